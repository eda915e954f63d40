// The review of the whole character before Finish (canvasRevision): the name, role, metatype
// and magic, every attribute, the skills that will be saved with their ratings, the spells,
// qualities, gear, vehicle and contacts, what is left of cash, credit and karma, and every
// budget overspent or unspent in the warning look. Opened from the wizard's header and the
// contacts step at any time, and once by the Finish button before the character is built.
#include "Scripts/creation/guide_texts.h"
#include "Scripts/creation/priority_tables.h"
#include "Scripts/creation/quality_prices.h"
#include "Scripts/creation/wizard.h"
#include "Scripts/creation/wizard_steps.h"
#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"
#include "Scripts/sheet/sheet.h"
#include "ui/widgets.h"

namespace {

// The empty text covers a missing dropdown and a value outside its options alike; reviewLines
// shows it as "not chosen".
std::string selectedOption(const ui::Node* dropdown) {
    if (!dropdown || dropdown->value < 0 ||
        static_cast<std::size_t>(dropdown->value) >= dropdown->traits().options.size())
        return {};
    return dropdown->traits().options[static_cast<std::size_t>(dropdown->value)];
}

constexpr const char* kReviewToLook =
    "Everything your character will be. What is left over or overspent is marked.";
constexpr const char* kReviewBeforeFinish =
    "Check your character: Finish saves it and opens its sheet. Back returns to the contacts.";

} // namespace

// Reads the live character, budgets and widgets on each call and changes none of them; fillReview
// does the drawing. The lines come out in display order, and the sections after the role are added
// only for steps already reached, so an untouched budget is not reported as unspent too early.
std::vector<Wizard::ReviewLine> Wizard::reviewLines() const {
    std::vector<ReviewLine> lines;
    // ReviewLine is filled by position: the text, then the warning flag, then the heading flag.
    auto heading = [&](std::string text) { lines.push_back({std::move(text), false, true}); };
    auto line = [&](std::string text, bool warning = false) {
        lines.push_back({std::move(text), warning, false});
    };
    // How far the player has come: a budget counts once its step has been reached.
    const std::size_t row = currentStepRow();
    // Walks the panels in order up to the current one and compares the nodes themselves. With no
    // valid current row nothing counts as reached, and only the name, the role and the "Left over"
    // heading remain.
    auto reached = [&](ui::Node* step) {
        if (row >= creation::kWizardPanels.size()) return false;
        for (std::size_t r = 0; r <= row && r < creation::kWizardPanels.size(); ++r)
            if (this->*panelField(r) == step) return true;
        return false;
    };
    const std::vector<std::string>& general = character_.personajeLista;

    heading(session_.nombreArchivo);
    if (general.size() >= 2 && !(general[0].empty() && general[1].empty()))
        line("Role: " + general[0] + (general[1].empty() ? "" : ": " + general[1]));
    // Once personajeLista has six fields, the metatype and magic are taken from fields 4 and 5;
    // until then the dropdowns of the attributes step are read. Going back from the priorities
    // step cuts the list to two fields, which brings the dropdowns into use again.
    const std::string metatype =
        general.size() >= 6 ? general[4] : selectedOption(ui::dropdownOf(canvasResume, 0));
    const std::string magic =
        general.size() >= 6 ? general[5] : selectedOption(ui::dropdownOf(canvasResume, 1));
    if (reached(canvasResume)) {
        line("Metatype: " + (metatype.empty() ? std::string("not chosen") : metatype),
             metatype.empty() || metatype == "Select");
        line("Magic: " + (magic.empty() ? std::string("not chosen") : magic), magic == "Select");
        // The points the option gives, before the step has set them.
        const std::int32_t points =
            creation::magicPoints(magic == "Select" ? 0 : 1, magic).value_or(0);
        if (const std::string explained = creation::magicExplained(magic, points);
            !explained.empty())
            line(explained);

        heading("Attributes");
        // Without a known metatype there are no limits, so no attribute is marked.
        const auto limits = creation::metatypeLimits(metatype);
        for (std::size_t i = 0; i < puntAtt.size(); ++i) {
            // Each attribute takes five labels, its name first, starting at label 6: the third
            // attribute (i = 2) has its name in label 16.
            std::string text = ui::textOf(ui::labelOf(canvasResume, 6 + 5 * static_cast<int>(i))) +
                               " " + std::to_string(puntAtt[i]);
            // A value equal to its limit is allowed: an Elf's second attribute has limit 7, so 7
            // is plain and 8 is marked.
            const bool above = limits && i < limits->size() && puntAtt[i] > (*limits)[i];
            if (above) text += ", above its limit of " + std::to_string((*limits)[i]);
            line(std::move(text), above);
        }
    }
    // Field 0 of a record is its name and field 1 its rating. The heading is written even for an
    // empty list, with "None" under it, so a reached step is never silently left out.
    auto names = [&](const char* title, const storage::CharacterFile::Records& records,
                     bool withRating) {
        heading(title);
        if (records.empty()) line("None");
        for (const auto& r : records) {
            std::string text = r.empty() || r[0].empty() ? std::string("(no name)") : r[0];
            if (withRating && r.size() > 1) text += " " + r[1];
            line(std::move(text));
        }
    };
    if (reached(canvasCrearSkill)) names("Skills", character_.listaSkills, true);
    if (reached(canvasCrearSpell)) names("Spells", character_.listaSpell, false);
    if (reached(canvasCualidades)) {
        heading("Qualities");
        std::vector<std::string> chosen;
        // The stored qualities win when there are any; otherwise the toggles that are on are read
        // straight from the panel.
        if (!character_.listaCualidades.empty()) {
            for (const auto& q : character_.listaCualidades)
                if (!q.empty()) chosen.push_back(q[0]);
        } else {
            // On the karma step the toggles to read are those of canvasCualidades2, not those of
            // the qualities step.
            ui::Node* panel = stepShown(canvasCrearCosteAdv) ? canvasCualidades2 : canvasCualidades;
            for (int i = 0; i < creation::kQualityCount; ++i)
                if (const ui::Node* t = ui::toggleOf(panel, i); t && t->on)
                    chosen.push_back(ui::textOf(ui::labelOf(const_cast<ui::Node*>(t), 0)));
        }
        if (chosen.empty()) line("None");
        for (std::string& q : chosen)
            line(std::move(q));
    }
    if (reached(canvasCrearGear)) {
        // The five gear lists are merged into one, in the order below, so that they share a single
        // heading and a single "None".
        storage::CharacterFile::Records gear;
        for (const auto* list :
             {&character_.listaWeaponRange, &character_.listaWeaponMelee, &character_.listaArmor,
              &character_.listaAumentos, &character_.listaOtherGear})
            for (const auto& record : *list) {
                // Each field is turned into plain text first, the form that names takes.
                std::vector<std::string> fields;
                for (std::size_t f = 0; f < record.size(); ++f)
                    fields.push_back(record[f].str());
                gear.push_back(fields);
            }
        names("Gear", gear, false);
        std::vector<std::string> vehicle = character_.listaVehiculo;
        // While the gear step is on screen its input fields are the source and the stored vehicle
        // is ignored, so text typed but not yet stored is shown too.
        if (canvasCrearGearVehicle && stepShown(canvasCrearGear)) {
            vehicle.clear();
            ui::forEachOfKind(*canvasCrearGearVehicle, ui::Kind::Input,
                              [&](ui::Node& in) { vehicle.push_back(in.text); });
        }
        std::string carried;
        // Empty fields are skipped without leaving a stray comma: "Van", "" and "3" become "Van,
        // 3".
        for (const std::string& v : vehicle)
            if (!v.empty()) carried += (carried.empty() ? "" : ", ") + v;
        line("Vehicle: " + (carried.empty() ? std::string("none") : carried));
    }
    if (reached(canvasCrearContacto)) names("Contacts", character_.listaContactos, false);

    heading("Left over");
    // A budget at exactly 0 gives no line; a positive or negative one is marked either way.
    if (reached(canvasResume) && budgets_.puntosAtt != 0)
        line(creation::budgetLeftText(budgets_.puntosAtt, "attribute point", "attribute points"),
             true);
    if (reached(canvasCrearSkill) && budgets_.puntosSkill != 0)
        line(creation::budgetLeftText(budgets_.puntosSkill, "skill point", "skill points"), true);
    if (reached(canvasCualidades) && budgets_.puntosKarma != 0)
        line(creation::budgetLeftText(budgets_.puntosKarma, "quality karma", "quality karma"),
             true);
    // Unlike the budgets above, karma is listed even at 0, then unmarked. 5 left is marked and
    // carries the note; -3 is marked without it.
    if (reached(canvasCrearCosteAdv))
        line("Karma left: " + std::to_string(budgets_.puntosKarma2) +
                 (budgets_.puntosKarma2 > 0 ? " (karma left over is not kept)" : ""),
             budgets_.puntosKarma2 != 0);
    // Cash and credit stay out while the current row is 0 to 2, even if the priorities step counts
    // as reached.
    if (reached(canvasPrioridades) && row > 2) {
        // Marked, both, once the gear step spends them and either is left.
        const bool unspent = reached(canvasCrearGear) &&
                             (budgets_.puntosResources != 0 || budgets_.puntosDebito != 0);
        line("Cash left: \u00a5" + creation::moneyText(budgets_.puntosResources), unspent);
        line("Credit left: \u00a5" + creation::moneyText(budgets_.puntosDebito), unspent);
        // What the sheet's Debt will hold: the whole credit taken.
        if (creditTaken() != 0) line("Debt: \u00a5" + creation::moneyText(creditTaken()), false);
    }
    return lines;
}

// Rebuilds the panel from nothing on each opening, so it cannot show lines from an earlier look.
// If the panel, its container or either template is missing, it returns without showing anything.
void Wizard::fillReview(bool finishing) {
    if (!canvasRevision || !padreRevision || !filaRevision || !tituloRevision) return;
    // The loop ends only because remove takes the child out of the list. Both templates are used
    // after this, so they must not be children of this container.
    while (!padreRevision->children.empty())
        tree_.remove(*padreRevision->children.back());
    double height = 0;
    int n = 0;
    for (const ReviewLine& l : reviewLines()) {
        const ui::Node& templ = l.heading ? *tituloRevision : *filaRevision;
        // The running number gives each clone its own name: Revision0, Revision1 and so on.
        ui::Node& row =
            tree_.clone(templ, *padreRevision, "Revision" + std::to_string(n++), "Revision", 1.0);
        if (ui::Node* text = ui::labelOf(&row, 0)) {
            tree_.setText(*text, l.text);
            // The style is a list of words parted by spaces, so the leading space keeps "warn"
            // apart from the template's own look. Only the clone is changed.
            if (l.warning) tree_.setStyle(*text, text->traits().style + " warn");
        }
        // Headings and plain lines may differ in height, so the template actually used is the one
        // added.
        height += templ.traits().rect.h;
    }
    tree_.setHeight(*padreRevision, height);
    // Opened by Finish, it says that Finish saves the character; opened to look, only Back.
    if (ui::Node* finish = ui::buttonOf(canvasRevision, 1)) tree_.setShown(*finish, finishing);
    if (ui::Node* what = ui::labelOf(canvasRevision, 1))
        tree_.setText(*what, finishing ? kReviewBeforeFinish : kReviewToLook);
    // Shown last, when the rows, the height and the button are already in place.
    session_.show(canvasRevision, true);
}

void Wizard::abrirRevision() {
    if (!onScreen()) return;
    fillReview(false);
}

void Wizard::cerrarRevision() {
    session_.show(canvasRevision, false);
}

// Finish on the contacts step only opens the review; the character goes on from confirmarRevision.
void Wizard::terminarCreacion() {
    if (!stepShown(canvasCrearContacto)) return;
    fillReview(true);
}

void Wizard::confirmarRevision() {
    // Confirming needs both the review open and the contacts step beneath it, since the handler
    // delivered below belongs to that step.
    if (!canvasRevision || !canvasRevision->shown || !stepShown(canvasCrearContacto)) return;
    // The review is closed before the handler runs, so it does not stay over whatever comes next.
    session_.show(canvasRevision, false);
    session_.handlers.deliver("siguienteContactos", {});
}
