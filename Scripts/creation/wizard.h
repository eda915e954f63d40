#pragma once
// The creation wizard: every step from the role to the contacts, their budgets, and building
// the finished character. Each step handler first checks that its step is on screen. Budgets
// are conserved: each step records what it was entered with. The entries of the lists a step
// shows are the item lists' (lists/lists.h), which charge the wizard's budgets through
// CreationBudget; the finished character goes to the sheet (sheet/sheet.h), and its name to the
// shell's roster through ShellServices.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/creation/quality_prices.h"
#include "Scripts/creation/skill_counters.h"
#include "Scripts/lists/item_lists.h"
#include "Scripts/session/services.h"
#include "Scripts/session/session.h"

class ItemLists;
class Sheet;
template <typename Owner> class HandlerRegistrar;

class Wizard : public CreationBudget, private SessionParts {
  public:
    Wizard(Session& session, ItemLists& lists, Sheet& sheet, ShellServices& shell);
    ~Wizard() override;

    // Binds the wizard's panels from its step table; names the layout lacks go to `missing`.
    void bind(std::vector<std::string>& missing);
    void registerHandlers();

    // The wizard's budgets. Every change is taken exactly: one that would carry a budget past
    // the 32-bit range is refused, so nothing wraps.
    struct Budgets {
        std::int32_t puntosAtt = 0;
        std::int32_t puntosSkill = 0;
        // The magic or resonance points (the attribute table's row 10), and what is left of
        // them for spells on the spells step: one a spell.
        std::int32_t puntosSpells = 0;
        std::int32_t puntosSpellsLeft = 0;
        std::int32_t puntosKarma = 0;
        std::int32_t puntosKarma2 = 0;
        std::int32_t puntosResources = 0;
        std::int32_t puntosDebito = 0;
    };
    // The wizard's books, read only: the budgets the review before Finish reads, the nine
    // attribute values (created when the priorities step is left) and the 88 skill counters,
    // each above 0 one of the character's skills.
    const Budgets& budgets() const { return budgets_; }
    const std::vector<std::int32_t>& attributeValues() const { return puntAtt; }
    const std::array<std::int32_t, creation::kSkillCounterCount>& skillCounters() const {
        return puntSkill;
    }
    // Whether the wizard is on screen, and the Back key's step back within it: a tab of the
    // karma or gear step closes, a step goes back as its Back button does.
    bool onScreen() const;
    void stepBack();

    // --- Entrance, role and history (wizard_flow.cpp) ---
    void crearPersonaje();
    void limpiarCrear();
    void atrasRole();
    void siguienteDefinirRole();
    void atrasCrearHistoria();
    void siguienteCrearHistoria();
    // --- Priorities and metatype (priorities.cpp) ---
    void siguienteSeleccionarPrioridades();
    void atrasSeleccionarPrioridades();
    void seleccionarRaza();
    // A priority row changed: a hint that two rows clash is brought up to date (and goes once
    // they no longer do); it never appears before Next was refused.
    void comprobarPrioridades();
    // --- Attribute allocation (attribute_allocation.cpp) ---
    // sumarAtributo and restarAtributo: stepAttribute by 1 and -1.
    void siguienteAtributos();
    void atrasAtributos();
    // --- Skill allocation (skill_allocation.cpp) ---
    // sumarSkill and restarSkill: stepSkill by 1 and -1.
    void seleccionarAtributoSepecial(int x);
    void siguienteSkill();
    void atrasSkill();
    // --- Spells and qualities (spells_qualities.cpp) ---
    void siguienteSpell();
    void atrasSpell();
    void seleccionarCualidad(int x);
    void inputCualidad(int x);
    void siguienteCualidades();
    void atrasCualidades();
    // --- The karma stage (karma_stage.cpp) ---
    void abrirAtributos2();
    void abrirCualidades2();
    void abrirSpells2();
    void abrirSkill2();
    void sumarAtributo2(int x);
    void restarAtributo2(int x);
    // sumarSkill2 and restarSkill2: stepSkillForKarma by 1 and -1.
    void seleccionarAtributoSepecial2(int x);
    void seleccionarCualidad2(int x);
    void inputCualidad2(int x);
    void crearSpell2();
    void annadirSpellCombat();
    void sumarCash(int x);
    void siguienteKarma();
    void atrasKarma();
    // --- Cash, gear and contacts (gear_contacts.cpp) ---
    void comprarGearCash(int x);
    // abrirGearRange, abrirGearMelee, abrirGearArmor, abrirGearAugmentations, abrirGearVehicle
    // and abrirGearOthers: openGearTab with tabs 0 to 5.
    void siguienteGear();
    void atrasGear();
    void siguienteContactos();
    void atrasContacto();
    // --- Building the character (character_build.cpp) ---
    // Builds the character from the wizard's state and saves it first; only once the save
    // succeeded does it become the open character and fill the sheet. On a failed save it
    // returns false and every list, table and widget is as it was, so the contacts step that
    // calls it can stay on screen and say so.
    bool crearFichero();
    // --- What the player is asked and told on the way (leaving_questions.cpp, review.cpp) ---
    // Every step's Next button: asks first when leaving would leave a budget overspent or
    // unspent or a value above its limit, naming the figure; then the step's next handler.
    void avanzarPaso();
    // The role step's Back button and the Back key there: asks before the character is
    // discarded, then atrasRole.
    void abandonarCreacion();
    // The review of the whole character: opened from the header and the contacts step, and
    // once by the Finish button (terminarCreacion), whose review finishes (confirmarRevision).
    void abrirRevision();
    void cerrarRevision();
    void terminarCreacion();
    void confirmarRevision();
    // The settings opened from the wizard's header, over the step, which they return to.
    void abrirAjustesCreacion();
    // The magic or resonance option chosen on the attributes step: what it gives, in words.
    void seleccionarMagia();

    // --- The draft of the character being made (draft.cpp) ---
    // The main menu's Continue and Discard of a draft left by an earlier run.
    void continuarCreacion();
    void descartarCreacion();
    // Start-up: offers a draft on the main menu, or says why it cannot be read (leaving it as
    // it is).
    void offerDraft();
    // Writes the draft when what it holds changed since it was last written; runs after every
    // handler, after typing into a wizard field, and when the app quits or goes to the
    // background.
    void keepDraft();
    // Whether a draft file is there (a character not finished), and asking before it is
    // discarded; `then` runs once it is.
    bool draftThere() const;
    void askToDiscardDraft(std::function<void()> then);

    // --- What the item lists ask of the wizard ---
    void spendSkillPoints(std::int64_t points) override;
    void spendKarma(std::int64_t karma) override;
    void spendSpellPoints(std::int64_t points) override;
    std::optional<std::int64_t> karmaRatingCharge(int entry, std::int32_t from,
                                                  std::int32_t to) const override;
    std::optional<std::int32_t> karmaTogglePrice(int entry, int toggle, bool on) const override;
    std::optional<Refusal> skillEditRefusal(int entry, const std::string& name,
                                            const std::string& rating,
                                            bool karmaTab) const override;
    void skillEntryChanged(int entry) override;
    bool admitNewSpell(bool karmaTab) override;
    std::optional<std::string> removalRefusal(std::string_view field, bool karmaTab,
                                              int entry) const override;
    void removeWizardEntry(std::string_view field, bool karmaTab, int entry) override;

  private:
    static constexpr std::size_t kSkillCounterCount = creation::kSkillCounterCount;
    static constexpr std::size_t kQualityCount = creation::kQualityCount;

    // What the karma stage was entered with. Its raises go no lower than these values, what
    // was bought before costs nothing there and stays (a negative quality taken before is bought
    // off at twice its bonus), and going back to the qualities step undoes the stage's
    // purchases, so that entering it again with a fresh 50 hands out nothing.
    struct KarmaEntry {
        std::vector<std::int32_t> attributes;
        std::array<std::int32_t, creation::kSkillCounterCount> counters{};
        storage::CharacterFile::Records skills, spells;
        std::vector<bool> qualities;
        // The priced toggles of the skill allocation step's rows, which the skills tab shows
        // as chosen (toggle x of both panels).
        std::vector<bool> specialties;
        // The cash and credit bought with karma since (what going back takes away again).
        std::int32_t cashBought = 0;
        std::int32_t creditBought = 0;
    };
    // The credit the character took (bought with karma) and owes, whatever is left of it.
    std::int32_t creditTaken() const { return karmaEntry.creditBought; }
    // Records the choices and goes to the skill allocation step with `magicPoints`.
    void leaveAttributes(const std::string& metatype, const std::string& magic,
                         std::int32_t magicPoints);

    // --- What a step shows when it is entered, and the resets of a new character ---
    // Puts the gear and contacts steps back to their starting state for a new character;
    // limpiarCrear calls it. Only here are the gear lists, the vehicle list and the contacts
    // emptied, together with the entries that show them.
    void resetGearSteps();
    // What entering the gear step shows, whichever way it is entered (forward from the karma
    // step, back from the contacts step): both cash amounts, and the entries of the five gear
    // lists rebuilt from their records, so that no entry is shown twice or without its record.
    void enterGearStep();
    // Puts the spending steps (both skill panels, both quality panels, the karma step) back to
    // their starting state for a new character; limpiarCrear calls it. Charges nothing.
    void resetSpendingSteps();
    // Whether `step` is on screen (every step handler checks it first), and moving from one
    // step to another (wizard_steps.cpp).
    bool stepShown(const ui::Node* step) const;
    void switchStep(ui::Node* from, ui::Node* to);

    // What the review lists now, one line each (and whether it is a warning).
    struct ReviewLine {
        std::string text;
        bool warning = false;
        bool heading = false;
    };
    std::vector<ReviewLine> reviewLines() const;
    // The draft's text as it would be written now: every field of the wizard's state, of the
    // character being built, and of the wizard's widgets.
    std::string draftText();

    // Each handler file ends with the function that registers the handlers it defines.
    using HandlerGroup = void(HandlerRegistrar<Wizard>&);
    HandlerGroup registerWizardFlowHandlers, registerPriorityHandlers,
        registerAttributeAllocationHandlers, registerSkillAllocationHandlers,
        registerSpellsQualitiesHandlers, registerKarmaStageHandlers, registerGearContactsHandlers,
        registerGuideHandlers;

    // The field a row of the wizard's panel table is bound to; the gear step's six tabs, in the
    // order of their buttons 0 to 5.
    static ui::Node* Wizard::*panelField(std::size_t row);
    std::vector<ui::Node*> gearTabs() const;
    // Removes the entries of `list` from its wizard containers (the records stay), leaving
    // each container as tall as the entries it still holds.
    void clearWizardEntries(lists::ListId list);
    // Writes the points left on the attributes step, and the hint that says what holds it.
    void showAttributePoints();
    // Writes prefix + value on a budget label, in the warning look while it is overspent.
    void showBudget(ui::Node* label, const std::string& prefix, std::int32_t value);
    // Writes "Skill points: " or "Karma Points: " with the budget on its step's label 0.
    void showSkillPoints();
    void showKarmaPoints();
    // Writes counter k's value on both skill panels, or every counter's.
    void showCounter(std::size_t k);
    void showCounters();
    // One press of a plus (`by` 1) or minus (-1) button: an attribute on the attributes step,
    // a skill counter on the skills step or on the karma step's skills tab, each charged to
    // its budget.
    void stepAttribute(int x, std::int32_t by);
    void stepSkill(int y, std::int32_t by);
    void stepSkillForKarma(int y, std::int32_t by);
    // Sets quality x's share of `budget` to `target`, given its share so far.
    static void settleCharge(std::int32_t& budget, std::int64_t& charged, std::int64_t target);
    // The whole number typed for quality x on `panel`: nullopt when x takes no typed value or
    // the field is empty or holds no whole number.
    std::optional<std::int32_t> typedQualityValue(ui::Node* panel, int x) const;
    // Settles quality x's share of `budget` after its toggle on `panel` was pressed: nothing
    // when it is off, else its effect times `factor` of its fixed price or of the value typed
    // for it; unchanged while neither is there.
    void settleQuality(std::int32_t& budget, std::int64_t& charged, const ui::Node& toggle,
                       ui::Node* panel, int x, int factor) const;
    // Shows under quality x's field of `panel` why its typed value is refused, or nothing.
    void sayTypedQualityRefusal(ui::Node* panel, int x);
    void showQualityKarma();
    void enterKarmaStage();
    void undoKarmaStage();
    void openKarmaTab(ui::Node* tab);
    // Sets the skills tab's row toggles to what the stage was entered with.
    void showSpecialties();
    // Removes the blank cards of the karma step.
    void removeBlankCards();
    // What entering the contacts step shows: its entries rebuilt from the contact list.
    void enterContactsStep();
    // Binds the gear and contacts steps' own widgets (the empty-list hints).
    void bindGearSteps(std::vector<std::string>& missing);
    // Shows gear tab `tab` (0 ranged to 5 others) and marks its button; closeGearTab leaves the
    // step with no tab open, as a new character first sees it.
    void openGearTab(std::size_t tab);
    void closeGearTab();
    // Removes the entries of `list` from its wizard container, or rebuilds them there from the
    // list's records.
    void removeStepEntries(lists::ListId list);
    void rebuildStepEntries(lists::ListId list);

    // --- The books (wizard_books.cpp): every budget change taken exactly ---
    // Takes `amount` from `budget` (a negative amount gives back); false, and nothing changes,
    // when the result would not be a 32-bit number.
    static bool charge(std::int32_t& budget, std::int64_t amount);

    // --- The counters' skills (counter_skills.cpp) ---
    // Reads each counter's skill name and hint attribute from the skill step's rows.
    void bindCounterNames();
    // The counter whose skill is called `name` (letter case and blanks around aside).
    std::optional<std::size_t> counterNamed(const std::string& name) const;
    // The skill record of counter k in the skill list, or nullopt.
    std::optional<std::size_t> counterRecord(std::size_t k) const;
    // The dice pool of counter k's skill at `rating`: the rating plus its hint attribute.
    std::string counterPool(std::size_t k, std::int32_t rating) const;
    // Counter k moved (a plus or minus, on the step or the karma tab): its skill follows, made,
    // rated or removed with what its toggles cost given back.
    void counterChanged(std::size_t k);
    // Counter k's specialty switched on the skill step or the karma tab: its skill follows.
    void counterSpecialtyChanged(std::size_t k, bool on);
    // The pools of the counters' skills after an attribute changed.
    void refreshCounterPools();
    // The skill entries of the skill panel on screen, rebuilt from the list, or one entry shown
    // again from its record.
    void showSkillEntries();
    void showSkillEntry(std::size_t i);
    // The skills step's specialty toggles and the karma tab's as the records hold them.
    void showCounterSpecialties();

    // --- The spells (spells_qualities.cpp) ---
    void showSpellPoints();
    // Says why a spell cannot be added, under the spells step's or tab's button.
    void saySpellRefused(bool karmaTab, const std::string& why);
    // Says on the spells step or tab whether the character has a magic or resonance option.
    void sayWhetherSpellsAllowed(bool karmaTab);

    // --- Going back through the priorities (priority_change.cpp) ---
    // What the priorities step was last left with, forwards.
    struct PriorityChoice {
        std::array<int, 5> ranking{};
        std::int32_t attributes = 0, skills = 0, resources = 0;
    };
    // What leaving the priorities step with `next` resets of what the player did since, named
    // for the question; empty when nothing is lost.
    std::vector<std::string> resetsOf(const PriorityChoice& next) const;
    // Leaves the priorities step with `next`: what it changes is reset, the rest kept.
    void leavePriorities(const PriorityChoice& next, const std::vector<std::string>& metatypes,
                         const std::vector<std::string>& magics);
    // Empties the gear lists and gives back what the pay fields took.
    void resetGearAndPayments();
    // Empties the skill list and the counters, giving the points back to the budget.
    void resetSkills(std::int32_t budget);
    std::optional<PriorityChoice> prioritiesLeftWith_;

    ItemLists& lists_;
    Sheet& sheet_;
    ShellServices& shell_;

    // The panels of the name overlay and the main menu the wizard is entered from and left
    // for, and its frame.
    ui::Node* nameOverlay_ = nullptr;
    ui::Node* mainMenu_ = nullptr;
    ui::Node* canvasCrearPersonaje2 = nullptr;
    // Its panels, one field each, bound from the wizard's panel table (wizard_steps.h).
    ui::Node* canvasDefineRole2 = nullptr;
    ui::Node* canvasCrearHistoria = nullptr;
    ui::Node* canvasPrioridades = nullptr;
    ui::Node* canvasResume = nullptr;
    ui::Node* canvasCualidades = nullptr;
    ui::Node* canvasCrearSkill = nullptr;
    ui::Node* canvasCrearCosteAdv = nullptr;
    ui::Node* canvasCrearAtri2 = nullptr;
    ui::Node* canvasCrearSkill2 = nullptr;
    ui::Node* canvasCrearSpell = nullptr;
    ui::Node* canvasCualidades2 = nullptr;
    ui::Node* canvasCrearSpell2 = nullptr;
    ui::Node* canvasCrearGear = nullptr;
    ui::Node* canvasCrearGearRange = nullptr;
    ui::Node* canvasCrearGearMelee = nullptr;
    ui::Node* canvasCrearGearArmor = nullptr;
    ui::Node* canvasCrearGearOthers = nullptr;
    ui::Node* canvasCrearGearAugmentations = nullptr;
    ui::Node* canvasCrearGearVehicle = nullptr;
    ui::Node* canvasCrearContacto = nullptr;
    std::vector<ui::Node*> wizardPanels_;
    // The blank spell template of the karma step and the two containers it fills.
    ui::Node* spell = nullptr;
    ui::Node* padreSpell2 = nullptr;
    ui::Node* padreCom = nullptr;

    Budgets budgets_;
    // The nine attribute values; created when the priorities step is left.
    std::vector<std::int32_t> puntAtt;
    // The 88 skill counters, each above 0 a skill of the list; put back to 0 for a new character.
    std::array<std::int32_t, kSkillCounterCount> puntSkill{};
    // The chosen qualities; created all false when the qualities step is entered.
    std::vector<bool> boolCualidades;
    // Configured with the layout: while true, the karma step's quality toggles charge nothing.
    bool escritura = false;
    // The counters' value labels on the two skill panels, found by position once: layout
    // widgets live as long as the app.
    std::array<std::array<ui::Node*, kSkillCounterCount>, 2> counterLabels{};
    // Whether the priced toggle 2x of the skill allocation step is paid for: its handler
    // charges or refunds only when the toggle's state differs, however often it runs.
    std::array<bool, kSkillCounterCount> specialtyCharged{};
    // What each quality adds to the karma left while chosen (0 while off): on the qualities
    // step, and on the karma step's qualities tab. Switching a quality or confirming its typed
    // value moves the budget by the difference to what it should add now, so no tap creates or
    // loses karma.
    std::array<std::int64_t, kQualityCount> qualityCharge{};
    std::array<std::int64_t, kQualityCount> karmaQualityCharge{};
    KarmaEntry karmaEntry;
    // Whether toggle x of the karma skills tab is paid for.
    std::array<bool, 2 * kSkillCounterCount> karmaToggleCharged{};
    // Shows the empty-list hints of the gear and contacts steps while their containers are
    // empty.
    std::unique_ptr<ui::TreeObserver> gearHints_;
    // The counters' skill names and hint attribute rows (-1 none), read from the layout.
    std::array<std::string, kSkillCounterCount> counterNames_;
    std::array<int, kSkillCounterCount> counterHints_{};
    // The priced toggles of counters 0 to 69 on the two skill panels, found once.
    std::array<std::array<ui::Node*, 70>, 2> specialtyToggles_{};
    // The counters by their names, in lower case.
    std::unordered_map<std::string, std::size_t> counterByName_;
    // What the pay fields took from the cash and the credit since the gear was last reset.
    std::int64_t paidCash_ = 0;
    std::int64_t paidCredit_ = 0;
    // Whether the qualities step was entered since the character was begun: entering it again
    // keeps what was chosen there.
    bool qualitiesEntered_ = false;

    // --- The draft (draft.cpp) ---
    // Lists every field the draft keeps, once, for writing and for reading alike: `io(key,
    // field)` for each. A field added to the wizard's state is one line here.
    template <typename Io> void draftFields(Io& io);
    // Binds the review, the header and the main menu's draft banner.
    void bindGuide(std::vector<std::string>& missing);
    // Reads the draft into the wizard; false (and nothing changed) when it cannot be read.
    bool restoreDraft(std::string& why);
    void startDraft();
    void endDraft();
    std::filesystem::path draftFile() const;
    // The draft's banner on the main menu: the character's name and step, or that it cannot be
    // read.
    void showDraftBanner();
    // The row of the step on screen in the panel table, or the table's size.
    std::size_t currentStepRow() const;
    // What every wizard widget of the layout shows (text, value, toggle, shown, look, options),
    // in tree order, as the layout first gave it and as it is now.
    std::vector<std::string> widgetStates() const;
    void applyWidgetStates(const std::vector<std::string>& states);
    // The question the step on screen asks before it is left, or empty.
    std::string leavingQuestion() const;
    // Writes the character's name and the step on the wizard's header.
    void showHeader();
    // Shows each attribute value above its metatype's limit in the warning look.
    void showAttributeLimits();
    // Label 50 of the attributes step and label 3 of the spells step say what the magic gives.
    static constexpr int kMagicExplainedLabel = 50;
    static constexpr int kSpellsMagicLabel = 3;
    // The review's rows written on its panel.
    void fillReview(bool finishing);

    std::unique_ptr<ui::TreeObserver> draftWatch_;
    bool drafting_ = false;
    std::string draftWritten_;
    // What a wizard widget of the layout shows: a draft records the widgets that differ from
    // what they showed as start-up ended.
    struct LayoutState {
        std::string text;
        std::string style;
        std::vector<std::string> options;
        ui::Colour colour;
        int value = 0;
        bool shown = true;
        bool on = false;
    };
    std::vector<LayoutState> layoutStates_;
    ui::Node* draftBanner_ = nullptr;
    ui::Node* canvasRevision = nullptr;
    ui::Node* padreRevision = nullptr;
    ui::Node* filaRevision = nullptr;
    ui::Node* tituloRevision = nullptr;
    ui::Node* header_ = nullptr;
};
