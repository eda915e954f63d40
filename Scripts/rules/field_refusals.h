#pragma once
// Number fields of the editors, and why a value is refused: every field that is read as a whole
// number has its rule (an empty text counting as 0 or not, a least and a greatest value), and a
// value the rule refuses is explained under its field in one line while the confirm button says
// why it does nothing. The value stays as typed, for the player to correct; nothing is applied.
//
// The line under input field k of an editor is the label named editor name + "Aviso" + k, which
// the layout places there, hidden; the confirm button is the editor's primary button.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/tree.h"

namespace refusals {

struct Rule {
    bool emptyIsZero = false;
    std::optional<std::int64_t> least;
    std::optional<std::int64_t> greatest;
};

// A whole number, an empty text read as 0.
inline constexpr Rule kWholeOrEmpty{true, {}, {}};
inline constexpr Rule kWhole{false, {}, {}};

// What the player reads under a field holding `text`, or nothing when the rule takes it:
// "Enter a whole number", "Enter a number from 1 to 1,000", "Enter a number up to 1,000,000".
std::optional<std::string> refusal(std::string_view text, const Rule& rule);

// The confirm button's caption while the editor shows `refused` refusals (1 or more).
std::string confirmCaption(int refused);
// Its caption otherwise.
inline constexpr const char* kConfirmCaption = "Done";

struct Field {
    int input;
    Rule rule;
};

// Checks the fields of editor: shows the refusal of each refused field under it, hides the line
// of each field that is fine, and sets the confirm button's caption. True when none is refused.
bool checkFields(ui::Tree& tree, ui::Node* editor, std::span<const Field> fields);
// Hides every refusal line of the editor and gives its confirm button back its caption.
void clearFields(ui::Tree& tree, ui::Node* editor);

// The label under input field k of editor, or nullptr where the layout has none.
ui::Node* refusalLine(const ui::Tree& tree, const ui::Node& editor, int k);

// A number written with a comma between thousands: 1000000 is "1,000,000".
std::string groupedNumber(std::int64_t n);

} // namespace refusals
