// The draft of the character being made: everything the wizard holds (its books, the character
// record being built, what every wizard widget shows, the blank cards written on) kept in the
// data directory after every change, so that quitting, a kill or the phone closing the app
// loses nothing. One draft at a time; Finish and Discard remove it. The main menu offers to
// continue it on the next start.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

#include "Scripts/creation/wizard.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "storage/draft_file.h"
#include "ui/widgets.h"

namespace {

// --- Fields as text and back ---
template <typename T> struct IsVector : std::false_type {};
// These two traits let decode tell a container that takes its size from the text from one whose
// size is fixed by its type.
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsArray : std::false_type {};
template <typename T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// Turns one value into text, choosing the form by type at compile time. Containers recurse: a
// vector of string vectors becomes a list whose items are themselves encoded lists. The bool
// branch must stay ahead of the integral one, because bool counts as integral and std::to_chars
// does not take it.
template <typename T> std::string encode(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "1" : "0";
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        // Called without a precision, std::to_chars writes the shortest text that reads back as
        // the same number. A 64-bit integer needs at most 20 characters, so the buffer has room to
        // spare. No terminator is written, hence the length taken from done.ptr.
        char buffer[64];
        const auto done = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, done.ptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, storage::RecordList>) {
        // A list of records: each a list of its fields.
        std::vector<std::string> records;
        records.reserve(v.size());
        for (const storage::Record& record : v) {
            std::vector<std::string> fields;
            for (std::size_t f = 0; f < record.size(); ++f)
                fields.push_back(record[f].str());
            records.push_back(storage::encodeDraftList(fields));
        }
        return storage::encodeDraftList(records);
    } else {
        std::vector<std::string> items;
        items.reserve(v.size());
        // The cast names the element type, so that an element handed out as a proxy, as
        // std::vector<bool> may do, is encoded as a plain bool.
        for (const auto& item : v)
            items.push_back(encode(static_cast<typename T::value_type>(item)));
        return storage::encodeDraftList(items);
    }
}

// The inverse of encode, branch for branch: a type added to one needs the same form in the other.
// Returns false when the text is not exactly one value of the type. A container may then be left
// partly filled, so callers decode into a copy or a local and use it only on success.
template <typename T> bool decode(std::string_view text, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text != "0" && text != "1") return false;
        v = text == "1";
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        T out{};
        const auto done = std::from_chars(text.data(), text.data() + text.size(), out);
        // The whole text must be the number: "12" reads, while "12x", an empty text, a leading
        // blank or a number out of the type's range does not.
        if (done.ec != std::errc() || done.ptr != text.data() + text.size()) return false;
        v = out;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, storage::RecordList>) {
        // The records go through the generic branch first, as a list of lists of texts, and v is
        // replaced only once all of them have read.
        std::vector<std::vector<std::string>> records;
        if (!decode(text, records)) return false;
        storage::RecordList out;
        for (const auto& fields : records)
            out.push_back(fields);
        v = std::move(out);
        return true;
    } else {
        const auto items = storage::decodeDraftList(text);
        if (!items) return false;
        using Item = typename T::value_type;
        // An array has its size from its type, so the count must match: four items do not read
        // into an array of five. A vector takes whatever count the text holds.
        if constexpr (IsArray<T>::value) {
            if (items->size() != v.size()) return false;
        } else {
            static_assert(IsVector<T>::value);
            v.assign(items->size(), Item{});
        }
        for (std::size_t i = 0; i < items->size(); ++i) {
            // Each item is decoded into a local and then assigned, because an element of
            // std::vector<bool> cannot be bound to the bool& that decode takes.
            Item item{};
            if (!decode((*items)[i], item)) return false;
            v[i] = item;
        }
        return true;
    }
}

// Writing: every field in order.
struct DraftWriter {
    // Kept in the order of the calls. keepDraft compares whole texts, so the same state has to
    // give the fields in the same order each time.
    std::vector<storage::DraftField> fields;
    template <typename T> void operator()(std::string_view key, const T& v) {
        fields.push_back({std::string(key), encode(v)});
    }
};

// Reading: a field the draft lacks keeps its value; one that does not read spoils the draft.
// A checking pass reads every field into a scratch copy first, so that nothing changes unless
// all of them read.
struct DraftReader {
    // Only a reference: the result of readDraftFile it comes from must outlive the reader.
    const std::map<std::string, std::string, std::less<>>& fields;
    bool apply = false;
    // The key of the first field that did not read, empty while all is well. Once it is set, every
    // later field is skipped, so the message names the first one.
    std::string bad;
    template <typename T> void operator()(std::string_view key, T& v) {
        const auto it = fields.find(key);
        if (it == fields.end() || !bad.empty()) return;
        // A failed decode can leave its target half filled, so the work is done on a copy and v is
        // touched only in an applying pass.
        T scratch = v;
        if (!decode(it->second, scratch)) {
            bad = std::string(key);
            return;
        }
        if (apply) v = std::move(scratch);
    }
};

// The widgets of the wizard's layout in tree order: every node under the frame but the entries
// cloned into its lists, which are rebuilt from their records.
template <typename Visit> void forEachLayoutWidget(ui::Node& node, Visit&& visit) {
    // A tagged child is skipped together with everything below it. The place of a widget in this
    // walk is its identity in the draft, so the order and the skipping rule must be the same when
    // the layout is recorded, when differences are written and when they are applied.
    for (auto& child : node.children) {
        if (!child->tag.empty()) continue;
        visit(*child);
        forEachLayoutWidget(*child, visit);
    }
}

// Packs seven parts in a fixed order: shown, text, value, on, style, colour, options.
// applyWidgetStates picks them out by index and ignores an entry that has another number of parts,
// so both must change together.
std::string widgetState(bool shown, const std::string& text, int value, bool on,
                        const std::string& style, const ui::Colour& c,
                        const std::vector<std::string>& options) {
    return encode(std::vector<std::string>{encode(shown), text, encode(value), encode(on), style,
                                           encode(std::vector<double>{c.r, c.g, c.b, c.a}),
                                           encode(options)});
}

std::string widgetState(const ui::Node& n) {
    return widgetState(n.shown, n.text, n.value, n.on, n.traits().style, n.traits().colour,
                       n.traits().options);
}

// Whether two numbers are written alike in a draft: the same number of the same sign, or both
// not a number.
bool writtenAlike(double a, double b) {
    // 0.0 and -0.0 compare equal but are written as "0" and "-0", so the sign is compared first.
    if (std::signbit(a) != std::signbit(b)) return false;
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The blank cards of the karma step's two containers, each by the texts typed on it.
constexpr const char* kBlankCardTag = "Spe";

} // namespace

// One list of fields serves writing, checking and applying, so that the keys cannot drift apart
// between them. With a DraftWriter the members are only read. With a DraftReader it runs twice,
// first with apply false, then with apply true. Fields held in another form go through a local
// that is filled from the members before its io call and put back after it.
template <typename Io> void Wizard::draftFields(Io& io) {
    // Who is being made and where the wizard stands.
    io("name", session_.nombreArchivo);
    // The books.
    io("puntosAtt", budgets_.puntosAtt);
    // The keys are what a kept draft is matched by. After a key is renamed, an older draft no
    // longer supplies that field, and the reader silently keeps the value already there.
    io("puntosSkill", budgets_.puntosSkill);
    io("puntosSpells", budgets_.puntosSpells);
    io("puntosKarma", budgets_.puntosKarma);
    io("puntosKarma2", budgets_.puntosKarma2);
    io("puntosResources", budgets_.puntosResources);
    io("puntosDebito", budgets_.puntosDebito);
    io("puntAtt", puntAtt);
    io("puntSkill", puntSkill);
    io("boolCualidades", boolCualidades);
    io("escritura", escritura);
    io("specialtyCharged", specialtyCharged);
    io("qualityCharge", qualityCharge);
    io("karmaQualityCharge", karmaQualityCharge);
    io("karmaToggleCharged", karmaToggleCharged);
    io("karmaEntry.attributes", karmaEntry.attributes);
    io("karmaEntry.counters", karmaEntry.counters);
    io("karmaEntry.skills", karmaEntry.skills);
    io("karmaEntry.spells", karmaEntry.spells);
    io("karmaEntry.qualities", karmaEntry.qualities);
    io("karmaEntry.specialties", karmaEntry.specialties);
    io("karmaEntry.cashBought", karmaEntry.cashBought);
    io("karmaEntry.creditBought", karmaEntry.creditBought);
    io("puntosSpellsLeft", budgets_.puntosSpellsLeft);
    io("paidCash", paidCash_);
    io("paidCredit", paidCredit_);
    io("qualitiesEntered", qualitiesEntered_);
    // What the priorities were last left with: none, or the five rows and the three budgets.
    std::vector<std::int64_t> left;
    // The vector is either empty or holds eight numbers: the ranking at 0 to 4, then attributes at
    // 5, skills at 6 and resources at 7.
    if (prioritiesLeftWith_) {
        left.assign(prioritiesLeftWith_->ranking.begin(), prioritiesLeftWith_->ranking.end());
        left.insert(left.end(), {prioritiesLeftWith_->attributes, prioritiesLeftWith_->skills,
                                 prioritiesLeftWith_->resources});
    }
    io("prioritiesLeftWith", left);
    // Rebuilt from the vector in every pass. When writing or checking, the vector is unchanged and
    // the same choice comes back. When applying, an empty vector leaves no choice, as it was when
    // the draft was kept.
    prioritiesLeftWith_.reset();
    if (left.size() == 8) {
        PriorityChoice choice;
        for (std::size_t r = 0; r < choice.ranking.size(); ++r)
            choice.ranking[r] = static_cast<int>(left[r]);
        choice.attributes = static_cast<std::int32_t>(left[5]);
        choice.skills = static_cast<std::int32_t>(left[6]);
        choice.resources = static_cast<std::int32_t>(left[7]);
        prioritiesLeftWith_ = choice;
    }
    // The character record being built.
    storage::CharacterFile& c = character_;
    io("character.personajeLista", c.personajeLista);
    io("character.puntosAtributos", c.puntosAtributos);
    io("character.iniciativas", c.iniciativas);
    io("character.listaArmor", c.listaArmor);
    io("character.listaAumentos", c.listaAumentos);
    io("character.listaContactos", c.listaContactos);
    io("character.listaCualidades", c.listaCualidades);
    io("character.listaOtherGear", c.listaOtherGear);
    io("character.listaSkills", c.listaSkills);
    io("character.listaSpell", c.listaSpell);
    io("character.listaWeaponMelee", c.listaWeaponMelee);
    io("character.listaWeaponRange", c.listaWeaponRange);
    io("character.listaAccesoRapido", c.listaAccesoRapido);
    io("character.listaVehiculo", c.listaVehiculo);
    io("character.listaMatrix", c.listaMatrix);
    // What the wizard's panels show and what was typed into them: every widget that differs
    // from the layout, and the blank cards of the karma step.
    std::vector<std::string> widgets = widgetStates();
    // A draft made with another layout cannot place its widgets: it does not read.
    std::size_t layoutWidgets = layoutStates_.size();
    io("layoutWidgets", layoutWidgets);
    // The general reading rule is too lenient here: it would accept a draft without the count, and
    // any count that is a number. This check asks for the exact count of the present layout,
    // because a widget is known only by its place in the walk. A draft made with 200 widgets does
    // not read into a layout of 201. An earlier bad field keeps its place as the one reported.
    if constexpr (std::is_same_v<Io, DraftReader>) {
        const auto it = io.fields.find("layoutWidgets");
        if (io.bad.empty() &&
            (it == io.fields.end() || it->second != std::to_string(layoutStates_.size())))
            io.bad = "layoutWidgets";
    }
    // The reader checks here only that this is a list of texts. Each entry is taken apart later,
    // in applyWidgetStates.
    io("widgets", widgets);
    // Each card becomes the list of its input texts. A container that is not bound gives an empty
    // list.
    std::vector<std::vector<std::string>> blankSpells, blankCombat;
    for (auto [container, cards] : {std::pair{padreSpell2, &blankSpells}, {padreCom, &blankCombat}})
        if (container)
            for (auto& card : container->children)
                if (card->tag == kBlankCardTag) {
                    std::vector<std::string> texts;
                    ui::forEachOfKind(*card, ui::Kind::Input,
                                      [&](ui::Node& in) { texts.push_back(in.text); });
                    cards->push_back(std::move(texts));
                }
    io("blankCards.spells", blankSpells);
    io("blankCards.combat", blankCombat);
    // The wizard containers that show their list's entries (those of the step on screen, and
    // of steps left that keep theirs), by name.
    std::vector<std::string> showing;
    // Having any child counts as showing, so a container whose list is empty is left out and is
    // not rebuilt on restoring.
    for (std::size_t l = 0; l < lists::kItemListCount; ++l)
        for (ui::Node* container :
             lists_.listLayout(static_cast<lists::ListId>(l)).wizardContainers)
            if (container && !container->children.empty()) showing.push_back(container->name);
    io("showing", showing);
    if constexpr (std::is_same_v<Io, DraftReader>) {
        // The checking pass ends here: up to this point only locals have been worked on, and from
        // here on the widget tree itself changes.
        if (!io.apply) return;
        applyWidgetStates(widgets);
        // The records were replaced by the calls above, so the entries are built only now.
        // Containers not named in the draft are left alone.
        for (std::size_t l = 0; l < lists::kItemListCount; ++l) {
            const auto list = static_cast<lists::ListId>(l);
            for (ui::Node* container : lists_.listLayout(list).wizardContainers)
                if (container &&
                    std::find(showing.begin(), showing.end(), container->name) != showing.end())
                    lists_.rebuildEntries(list, container);
        }
        removeBlankCards();
        for (auto [container, cards] :
             {std::pair{padreSpell2, &blankSpells}, {padreCom, &blankCombat}}) {
            if (!container || !spell) continue;
            for (const auto& texts : *cards) {
                ui::Node& card = tree_.clone(*spell, *container, kBlankCardTag, kBlankCardTag, 1.0);
                // Each card adds 100 to the height of its container, so two kept cards make it 200
                // taller.
                tree_.setHeight(*container, container->height + 100);
                // Texts go back by the position of the input on the card; a text with no input at
                // its position is dropped.
                for (std::size_t k = 0; k < texts.size(); ++k)
                    if (ui::Node* in = ui::inputOf(&card, static_cast<int>(k)))
                        tree_.setText(*in, texts[k]);
            }
        }
    }
}

// Gives one entry for each widget that differs from layoutStates_: its index in the walk and its
// packed state. If only the third and the eighth widgets differ, the entries carry 2 and 7. A
// widget beyond the recorded ones is written too, and without the canvas the result is empty.
std::vector<std::string> Wizard::widgetStates() const {
    std::vector<std::string> states;
    if (!canvasCrearPersonaje2) return states;
    std::size_t i = 0;
    forEachLayoutWidget(*canvasCrearPersonaje2, [&](ui::Node& n) {
        // Only what differs from the layout, by its place in the walk: compared as it would be
        // written, and written only when it differs.
        bool same = i < layoutStates_.size();
        if (same) {
            const LayoutState& l = layoutStates_[i];
            const ui::NodeTraits& t = n.traits();
            same = n.shown == l.shown && n.value == l.value && n.on == l.on && n.text == l.text &&
                   t.style == l.style && writtenAlike(t.colour.r, l.colour.r) &&
                   writtenAlike(t.colour.g, l.colour.g) && writtenAlike(t.colour.b, l.colour.b) &&
                   writtenAlike(t.colour.a, l.colour.a) && t.options == l.options;
        }
        if (!same)
            states.push_back(encode(std::vector<std::string>{std::to_string(i), widgetState(n)}));
        // Counts unchanged widgets as well, since the index is the place in the walk and not in
        // the result.
        ++i;
    });
    return states;
}

// Brings every recorded widget to a known state: those the draft does not mention return to how
// the layout had them, so that nothing shown before the restore lingers.
void Wizard::applyWidgetStates(const std::vector<std::string>& changed) {
    if (!canvasCrearPersonaje2) return;
    // Each widget as the layout had it, or as the draft says it changed (the last word on it).
    std::vector<const std::string*> changedTo(layoutStates_.size(), nullptr);
    // Owns the strings that changedTo points into, so it has to live until the walk below is over.
    std::vector<std::vector<std::string>> pairs;
    pairs.reserve(changed.size());
    for (const std::string& entry : changed) {
        auto pair = storage::decodeDraftList(entry);
        std::size_t at = 0;
        // An entry that is not a pair, or whose index is no number or lies outside the layout, is
        // dropped alone; its widget then gets the layout's state. When two entries have the same
        // index, the later one wins.
        if (pair && pair->size() == 2 && decode((*pair)[0], at) && at < changedTo.size()) {
            pairs.push_back(std::move(*pair));
            changedTo[at] = &pairs.back()[1];
        }
    }
    // Calls a setter only where something differs. The options go before the value, so that the
    // comparison of the value already sees whatever setting them did to it.
    const auto show = [this](ui::Node& n, bool shown, const std::string& text, int value, bool on,
                             const std::string& style, const ui::Colour& c,
                             const std::vector<std::string>& options) {
        if (n.shown != shown) tree_.setShown(n, shown);
        if (n.text != text) tree_.setText(n, text);
        if (n.traits().options != options) tree_.setOptions(n, options);
        if (n.value != value) tree_.setValue(n, value);
        if (n.on != on) tree_.setOn(n, on);
        if (n.traits().style != style) tree_.setStyle(n, style);
        if (!ui::sameColour(n.traits().colour, c)) tree_.setColour(n, c);
    };
    std::size_t i = 0;
    forEachLayoutWidget(*canvasCrearPersonaje2, [&](ui::Node& n) {
        if (i >= layoutStates_.size()) return;
        const std::size_t at = i++;
        if (!changedTo[at]) {
            const LayoutState& l = layoutStates_[at];
            show(n, l.shown, l.text, l.value, l.on, l.style, l.colour, l.options);
            return;
        }
        // From here on, a state that cannot be taken apart leaves its widget as it stands. All
        // parts are decoded before show is called, so a widget is never set from half a state.
        const auto parts = storage::decodeDraftList(*changedTo[at]);
        if (!parts || parts->size() != 7) return;
        const auto& p = *parts;
        bool shown = n.shown, on = n.on;
        int value = n.value;
        std::vector<double> colour;
        std::vector<std::string> options;
        if (!decode(p[0], shown) || !decode(p[2], value) || !decode(p[3], on) ||
            !decode(p[5], colour) || colour.size() != 4 || !decode(p[6], options))
            return;
        show(n, shown, p[1], value, on, p[4],
             ui::Colour{colour[0], colour[1], colour[2], colour[3]}, options);
    });
}

namespace {

// Keeps the draft as the player types into a wizard field: typing runs no handler, so nothing
// else would notice.
class DraftWatch : public ui::TreeObserver {
  public:
    DraftWatch(const ui::HandlerTable& handlers, const ui::Node* frame, std::function<void()> keep)
        : handlers_(handlers), frame_(frame), keep_(std::move(keep)) {}
    // Reacts only to input fields that sit somewhere under the frame, found by climbing the
    // parents; entries cloned into the lists count too. Changes made while a handler is being
    // delivered are passed over, so a handler that fills several fields does not write the draft
    // once for each.
    void nodeChanged(ui::Node& node) override {
        if (node.kind != ui::Kind::Input || handlers_.delivering()) return;
        for (const ui::Node* n = &node; n; n = n->parent)
            if (n == frame_) {
                keep_();
                return;
            }
    }
    void shownChanged(ui::Node&) override {}
    void childAdded(ui::Node&, ui::Node&) override {}
    void nodeRemoving(ui::Node&) override {}

  private:
    const ui::HandlerTable& handlers_;
    // Compared by address only, never read through.
    const ui::Node* frame_;
    std::function<void()> keep_;
};

} // namespace

std::filesystem::path Wizard::draftFile() const {
    return session_.dataFile(std::string(storage::kDraftFileName));
}

// The link itself is looked at, not its target, so a dangling link counts as a draft. If the
// status cannot be read, the answer is no.
bool Wizard::draftThere() const {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(draftFile(), ec));
}

// Gives the text keepDraft would write for the present state, without writing it.
// continuarCreacion uses it to note what counts as already kept.
std::string Wizard::draftText() {
    DraftWriter writer;
    draftFields(writer);
    return storage::formatDraft(writer.fields);
}

// Can be called after any change, however small: outside a creation it does nothing, and a state
// whose text equals the last one written costs no write.
void Wizard::keepDraft() {
    if (!drafting_) return;
    // Comes before the comparison below, so the header is refreshed even when there is nothing to
    // write.
    showHeader();
    DraftWriter writer;
    draftFields(writer);
    std::string text = storage::formatDraft(writer.fields);
    if (text == draftWritten_) return;
    if (const auto written = storage::writeFileAtomically(draftFile(), text); !written.ok) {
        // Said once a run would be noise on every tap: the log has it, and the next change
        // tries again.
        platform_.log.write("Could not keep the draft: " + written.error);
        // Forgetting the last text makes the next call write even if the character has by then
        // gone back to exactly what was last kept.
        draftWritten_.clear();
        return;
    }
    draftWritten_ = std::move(text);
}

// drafting_ has to be set first, because keepDraft returns at once without it. The emptied text
// keeps a draft written earlier in the run from being taken for this one.
void Wizard::startDraft() {
    drafting_ = true;
    draftWritten_.clear();
    keepDraft();
    showDraftBanner();
}

// drafting_ goes first, so that no change from here on writes the file again. Removing a file that
// is not there is no error. If the removal fails, the banner finds the file still in place and
// offers it again.
void Wizard::endDraft() {
    drafting_ = false;
    draftWritten_.clear();
    std::error_code ec;
    std::filesystem::remove(draftFile(), ec);
    if (ec) platform_.log.write("Could not remove the draft: " + ec.message());
    showDraftBanner();
}

// Gives the first row of the panel table that is a step and is shown. With no step shown it gives
// the size of the table, so a caller must compare against that before indexing with it.
std::size_t Wizard::currentStepRow() const {
    for (std::size_t row = 0; row < creation::kWizardPanels.size(); ++row)
        if (creation::kWizardPanels[row].role == creation::PanelRole::Step &&
            stepShown(this->*panelField(row)))
            return row;
    return creation::kWizardPanels.size();
}

// The banner shows only when a draft exists and no creation is under way; the file is read only in
// that case. Button 0 needs a file that reads and a name that is not empty, otherwise the banner
// stays with the message that it could not be read.
void Wizard::showDraftBanner() {
    if (!draftBanner_) return;
    const bool there = !drafting_ && draftThere();
    tree_.setShown(*draftBanner_, there);
    if (!there) return;
    const auto read = storage::readDraftFile(draftFile());
    std::string text = "A character you began could not be read. Discard it to start afresh.";
    bool readable = false;
    if (read.status == storage::ReadStatus::Ok) {
        const auto name = read.fields.find("name");
        if (name != read.fields.end() && !name->second.empty()) {
            text = "Unfinished: " + name->second;
            readable = true;
        }
    }
    if (ui::Node* l = ui::labelOf(draftBanner_, 0)) tree_.setText(*l, text);
    if (ui::Node* b = ui::buttonOf(draftBanner_, 0)) tree_.setShown(*b, readable);
}

void Wizard::offerDraft() {
    // What every wizard widget shows now, as it is: written out only for a draft, and then only
    // for the widgets that differ from it.
    layoutStates_.clear();
    if (canvasCrearPersonaje2)
        forEachLayoutWidget(*canvasCrearPersonaje2, [&](ui::Node& n) {
            const ui::NodeTraits& t = n.traits();
            layoutStates_.push_back({n.text, t.style, t.options, t.colour, n.value, n.shown, n.on});
        });
    // Added once, however often this is called, so that one keystroke does not keep the draft
    // twice.
    if (!draftWatch_ && canvasCrearPersonaje2) {
        draftWatch_ = std::make_unique<DraftWatch>(session_.handlers, canvasCrearPersonaje2,
                                                   [this] { keepDraft(); });
        tree_.addObserver(draftWatch_.get());
    }
    showDraftBanner();
    if (!draftThere()) return;
    const auto read = storage::readDraftFile(draftFile());
    std::string why = read.error;
    if (read.status == storage::ReadStatus::Ok) {
        // A rehearsal with apply false: it finds out whether every field reads without changing
        // the wizard. A draft that passes needs no message, as the banner already offers it.
        DraftReader check{read.fields, false, {}};
        draftFields(check);
        if (check.bad.empty()) return;
        why = "its field " + check.bad + " is garbled";
    }
    platform_.log.write("Could not read the draft: " + why);
    session_.messages.show("A character you began could not be read",
                           "It was left as it was. Discard it on the main menu to start afresh.");
}

// Reads the file, rehearses all fields, and only then applies them with the same reader. On false,
// why holds the reason and nothing of the draft has been applied.
bool Wizard::restoreDraft(std::string& why) {
    const auto read = storage::readDraftFile(draftFile());
    if (read.status != storage::ReadStatus::Ok) {
        why = read.error;
        return false;
    }
    DraftReader reader{read.fields, false, {}};
    draftFields(reader);
    if (!reader.bad.empty()) {
        why = "its field " + reader.bad + " is garbled";
        return false;
    }
    reader.apply = true;
    draftFields(reader);
    return true;
}

// Whatever can refuse by name or by an unreadable file is tested before anything is cleared. Only
// then is the old state emptied, the draft restored, the name added to the roster and the wizard
// shown.
void Wizard::continuarCreacion() {
    if (drafting_ || !mainMenu_ || !ui::Tree::onScreen(*mainMenu_)) return;
    if (shell_.refusedWhileRosterUnread("continue a character")) return;
    const auto read = storage::readDraftFile(draftFile());
    const auto name = read.fields.find("name");
    if (read.status != storage::ReadStatus::Ok || name == read.fields.end()) {
        session_.messages.show("A character you began could not be read", "It was left as it was.");
        showDraftBanner();
        return;
    }
    // The name may have been taken since (an import): the draft stays for the player to see.
    const auto file = session_.characterFile(name->second);
    std::error_code ec;
    // Refused when the name gives no file, when the roster lists it, or when anything, even a
    // dangling link, stands at its path. The last case covers a file that the roster does not know
    // of.
    if (!file || shell_.listed(name->second) ||
        std::filesystem::exists(std::filesystem::symlink_status(*file, ec))) {
        session_.messages.show("The name is invalid",
                               "A character named " + name->second + " already exists");
        return;
    }
    // As a new character begins: nothing of the one on the sheet comes in.
    character_ = {};
    // The clearing has to come before the restore, because the reader leaves a field the draft
    // lacks at its present value, which would otherwise be that of the previous character.
    limpiarCrear();
    sheet_.limpiarPersonaje();
    std::string why;
    if (!restoreDraft(why)) {
        session_.nombreArchivo.clear();
        platform_.log.write("Could not read the draft: " + why);
        session_.messages.show("A character you began could not be read", "It was left as it was.");
        return;
    }
    // Follows the restore, since that is what puts the draft's name into nombreArchivo.
    shell_.addToRoster(session_.nombreArchivo);
    session_.show(mainMenu_, false);
    session_.show(nameOverlay_, false);
    session_.show(canvasCrearPersonaje2, true);
    // The empty-list hints as their containers now stand.
    const std::size_t row = currentStepRow();
    // A row equal to the table's size means that no step is shown, and the table must not be
    // indexed with it.
    ui::Node* step = row < creation::kWizardPanels.size() ? this->*panelField(row) : nullptr;
    if (step == canvasCrearGear) enterGearStep();
    if (step == canvasCrearContacto) enterContactsStep();
    // Stays false until here, so that the changes made while restoring do not make the watch write
    // a half-restored draft. The text noted next is that of the finished state, so nothing is
    // written until something changes.
    drafting_ = true;
    draftWritten_ = draftText();
    showHeader();
    showDraftBanner();
}

// Works only from outside a creation; the null function means that nothing follows the removal.
void Wizard::descartarCreacion() {
    if (drafting_ || !draftThere()) return;
    askToDiscardDraft(nullptr);
}

void Wizard::bindGuide(std::vector<std::string>& missing) {
    session_.bind(draftBanner_, "grupoBorrador", missing);
    session_.bind(canvasRevision, "canvasRevision", missing);
    session_.bind(padreRevision, "padreRevision", missing);
    session_.bind(filaRevision, "filaRevision", missing);
    session_.bind(tituloRevision, "tituloRevision", missing);
    session_.bind(header_, "cabeceraCreacion", missing);
}

// Used with or without a follow-up. The question names the character when the draft reads and has
// a name field, and falls back to a general phrase, so an unreadable draft can be discarded too.
void Wizard::askToDiscardDraft(std::function<void()> then) {
    const auto read = storage::readDraftFile(draftFile());
    const auto name = read.fields.find("name");
    const std::string who = read.status == storage::ReadStatus::Ok && name != read.fields.end()
                                ? name->second
                                : "the character you began";
    // Runs only when the player confirms. The draft is ended first, so that the follow-up already
    // finds drafting_ false and the file removed, unless the removal failed.
    session_.confirmation.ask("Discard " + who + "?", "Discard", [this, then = std::move(then)] {
        endDraft();
        if (then) then();
    });
}

// The strings are the names the handlers are known by and are independent of the methods' own
// names, so a method can be renamed without touching its string. All of these handlers take no
// argument.
void Wizard::registerGuideHandlers(HandlerRegistrar<Wizard>& r) {
    r.none("avanzarPaso", &Wizard::avanzarPaso);
    r.none("abandonarCreacion", &Wizard::abandonarCreacion);
    r.none("abrirRevision", &Wizard::abrirRevision);
    r.none("cerrarRevision", &Wizard::cerrarRevision);
    r.none("terminarCreacion", &Wizard::terminarCreacion);
    r.none("confirmarRevision", &Wizard::confirmarRevision);
    r.none("abrirAjustesCreacion", &Wizard::abrirAjustesCreacion);
    r.none("seleccionarMagia", &Wizard::seleccionarMagia);
    r.none("continuarCreacion", &Wizard::continuarCreacion);
    r.none("descartarCreacion", &Wizard::descartarCreacion);
}
