#pragma once
// What one subsystem asks of another, each a narrow interface: the subsystem that offers a
// service implements it, the one that asks holds a reference to it. So no two subsystem folders
// include each other, and what crosses between them is named here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/whole_file.h"

// What the item lists ask of the sheet: the dice panel, the attribute panel's effective values,
// and the marks on the condition monitors.
class SheetServices {
  public:
    virtual ~SheetServices() = default;
    // Shows the dice panel and throws `pool` dice of roll kind `kind` under `title`.
    virtual void rollOnPanel(int kind, int pool, const std::string& title) = 0;
    // A roll that throws nothing says why, in one line, and opens no dice panel.
    virtual void refuseRoll(const std::string& why) = 0;
    // Writes attribute row `row`'s effective value on the attribute panel.
    virtual void showEffectiveValue(std::size_t row) = 0;
    // The marks counted on monitor `monitor` (0 physical, 1 stun, 2 matrix).
    virtual std::int32_t monitorMarks(std::size_t monitor) const = 0;
};

// What the item lists ask of the wizard: the budgets that entries shown on its steps are bought
// with. A positive amount is spent, a negative one given back; the budget label follows.
class CreationBudget {
  public:
    virtual ~CreationBudget() = default;
    virtual void spendSkillPoints(std::int64_t points) = 0;
    virtual void spendKarma(std::int64_t karma) = 0;
    // One magic or resonance point per spell added on the spells step.
    virtual void spendSpellPoints(std::int64_t points) = 0;
    // The karma of taking skill entry `entry`'s rating from `from` to `to` on the karma step;
    // nothing when `to` is below the rating it had when the stage was entered.
    virtual std::optional<std::int64_t> karmaRatingCharge(int entry, std::int32_t from,
                                                          std::int32_t to) const = 0;
    // The karma of switching toggle `toggle` of skill entry `entry` on the karma step; nothing
    // when it may not be switched off there (it was bought before the stage, which would lose it
    // for nothing).
    virtual std::optional<std::int32_t> karmaTogglePrice(int entry, int toggle, bool on) const = 0;
    // Why an edit of skill entry `entry` to `name` and `rating` is refused on a wizard step
    // (`karmaTab`: on the karma step's skills tab), for the field it concerns (0 the name, 1 the
    // rating); nothing when it is taken.
    struct Refusal {
        int field;
        std::string why;
    };
    virtual std::optional<Refusal> skillEditRefusal(int entry, const std::string& name,
                                                    const std::string& rating,
                                                    bool karmaTab) const = 0;
    // Skill entry `entry` shown on a wizard step was added, edited or had a toggle switched: the
    // wizard keeps the skills of its counters and their entries as one.
    virtual void skillEntryChanged(int entry) = 0;
    // Whether a new spell may be added on the spells step, or on the karma step's spells tab;
    // the wizard says why not on the step.
    virtual bool admitNewSpell(bool karmaTab) = 0;
    // Removing entry `entry` of the list kept in `field` ("listaSkills") from a wizard step:
    // why it is refused there, or nothing; and removing it, giving back what adding and editing
    // it charged.
    virtual std::optional<std::string> removalRefusal(std::string_view field, bool karmaTab,
                                                      int entry) const = 0;
    virtual void removeWizardEntry(std::string_view field, bool karmaTab, int entry) = 0;
};

// What the sheet and the wizard ask of the shell: the roster and its buttons, the main menu, and
// the backup kept before a save first replaces a character's file.
class ShellServices {
  public:
    virtual ~ShellServices() = default;
    // Before the first save of this run replaces the open character's file, keeps the file as
    // it was.
    virtual void keepSessionBackup() = 0;
    // The main menu shown again, its roster buttons made anew; and left (with the roster menu)
    // for the sheet.
    virtual void showMainMenu() = 0;
    virtual void leaveMainMenu() = 0;
    // The roster in memory, and writing it with its buttons made anew.
    virtual bool listed(const std::string& name) const = 0;
    virtual void addToRoster(const std::string& name) = 0;
    virtual void removeFromRoster(const std::string& name) = 0;
    virtual void reescribirPersonajes() = 0;
    // While the roster file is refused: tells the player that `action` ("create a character")
    // cannot be done, and why, and returns true.
    virtual bool refusedWhileRosterUnread(const std::string& action) = 0;
    // Tells the player that the character `name` cannot be opened, and why (the reader's status
    // and reason; no status: its name is no file name); a usable backup is offered on its
    // roster menu.
    virtual void sayCannotOpen(const std::string& name, std::optional<storage::ReadStatus> why,
                               const std::string& error) = 0;
};

// What the sheet and the item lists tell the ledger: the character on the sheet shown, left and
// saved, and a value the ledger prices changed by hand through the sheet's editors, so that the
// ledger and the sheet never disagree unseen.
class LedgerServices {
  public:
    virtual ~LedgerServices() = default;
    // The sheet was filled from a character (opened, or just made by the wizard).
    virtual void characterShown() = 0;
    // The sheet was emptied: no character's ledger may reach the next one.
    virtual void characterLeft() = 0;
    // The character's file was written: the ledger follows it.
    virtual void characterSaved() = 0;
    // What a change by hand changed; `index` is the attribute row or the skill's record.
    enum class ByHand { Attribute, Rating, Specialty, Cash };
    virtual void changedByHand(ByHand what, int index, const std::string& before,
                               const std::string& after) = 0;
};
