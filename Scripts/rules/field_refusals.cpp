/*
 * Judges the typed number fields of an editor and shows the verdict in its widgets. checkFields
 * takes each field's text through refusal, which parses it and holds it to the rule's bounds, then
 * writes the reason on the field's line and the number of refusals on the confirm button. Nothing
 * is remembered between checks: lines and caption are worked out anew each time, and clearFields
 * resets them without reading a field.
 */
#include "Scripts/rules/field_refusals.h"

#include <cstdint>

#include "text/numbers.h"
#include "ui/widgets.h"

namespace refusals {

namespace {

// A sign and digits only, blanks around allowed: the shape of a whole number, whatever its size.
bool looksWhole(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const auto last = text.find_last_not_of(" \t");
    std::string_view core = text.substr(first, last - first + 1);
    if (core.front() == '+' || core.front() == '-') core.remove_prefix(1);
    // A sign with nothing after it is no number.
    if (core.empty()) return false;
    for (const char c : core)
        if (c < '0' || c > '9') return false;
    return true;
}

// The two defaults reach the text only when the rule has neither bound, since a single bound has
// its own wording; the sentence then names the full range passed in.
std::string range(const Rule& rule, std::int64_t least, std::int64_t greatest) {
    const auto lo = rule.least.value_or(least);
    const auto hi = rule.greatest.value_or(greatest);
    // Only a greatest value: a pool, whose least is no concern of the player's.
    if (rule.greatest && !rule.least) return "Enter a number up to " + groupedNumber(hi);
    if (rule.least && !rule.greatest) return "Enter a number of " + groupedNumber(lo) + " or more";
    return "Enter a number from " + groupedNumber(lo) + " to " + groupedNumber(hi);
}

// The editor's confirm button: its primary one (Cancel and Delete are not).
ui::Node* confirmButton(ui::Node& editor) {
    // The first match in the walk wins. The style is searched for the word, so it may hold others
    // beside it, and a button bound to cerrarEditor is passed over even if it is styled primary.
    ui::Node* found = nullptr;
    ui::forEachOfKind(editor, ui::Kind::Button, [&](ui::Node& b) {
        if (!found && b.traits().binding.method != "cerrarEditor" &&
            b.traits().style.find("primary") != std::string::npos)
            found = &b;
    });
    return found;
}

} // namespace

std::string groupedNumber(std::int64_t n) {
    // The sign is dropped in unsigned arithmetic, because the lowest 64-bit value has no positive
    // counterpart and negating it as signed would overflow.
    std::string digits =
        std::to_string(n < 0 ? -static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
    // Commas go in from the right, so that an insertion never shifts the places still to come:
    // 1000000 gets one at 4, then one at 1. Stopping above 0 keeps 100 from becoming ",100".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

std::optional<std::string> refusal(std::string_view text, const Rule& rule) {
    constexpr std::int64_t kLeast = INT32_MIN, kGreatest = INT32_MAX;
    std::int64_t value = 0;
    // A blank text skips the parser and stands as 0 under emptyIsZero, but the bounds below still
    // apply to it: with a least value of 1 it is refused.
    if (!(rule.emptyIsZero && text.find_first_not_of(" \t") == std::string_view::npos)) {
        const auto parsed = plaintext::parseWholeNumber(text);
        if (!parsed) {
            // Digits too many for a number the sheet keeps: say which numbers it takes.
            if (looksWhole(text)) return range(rule, kLeast, kGreatest);
            return "Enter a whole number";
        }
        value = *parsed;
    }
    if ((rule.least && value < *rule.least) || (rule.greatest && value > *rule.greatest))
        return range(rule, kLeast, kGreatest);
    return std::nullopt;
}

std::string confirmCaption(int refused) {
    return refused == 1 ? "Fix the value above"
                        : "Fix the " + std::to_string(refused) + " values above";
}

// The name alone is not enough: the node must also be a label inside this editor, so that callers
// never write a refusal into some other widget. They must expect nullptr.
ui::Node* refusalLine(const ui::Tree& tree, const ui::Node& editor, int k) {
    ui::Node* line = tree.find(editor.name + "Aviso" + std::to_string(k));
    return line && line->kind == ui::Kind::Label && ui::isInside(*line, editor) ? line : nullptr;
}

bool checkFields(ui::Tree& tree, ui::Node* editor, std::span<const Field> fields) {
    if (!editor) return true;
    int refused = 0;
    for (const Field& f : fields) {
        const auto why = refusal(ui::textOf(ui::inputOf(editor, f.input)), f.rule);
        if (ui::Node* line = refusalLine(tree, *editor, f.input)) {
            tree.setText(*line, why.value_or(""));
            tree.setShown(*line, why.has_value());
        }
        // Counted whether or not the layout has a line to show it on, so a missing label never
        // lets a refused value through.
        refused += why.has_value();
    }
    if (ui::Node* confirm = confirmButton(*editor))
        tree.setText(*confirm, refused ? confirmCaption(refused) : kConfirmCaption);
    return refused == 0;
}

void clearFields(ui::Tree& tree, ui::Node* editor) {
    if (!editor) return;
    const int inputs = ui::countOf(editor, ui::Kind::Input);
    // Tries each input number, as it is not told which fields have rules. The lines are only
    // hidden; their old text stays until the next check rewrites it.
    for (int k = 0; k < inputs; ++k)
        if (ui::Node* line = refusalLine(tree, *editor, k)) tree.setShown(*line, false);
    if (ui::Node* confirm = confirmButton(*editor))
        if (confirm->text != kConfirmCaption) tree.setText(*confirm, kConfirmCaption);
}

} // namespace refusals
