// The attribute panel: the attribute and initiative tables on screen, their two editor panels,
// attribute rolls through the dice roller and initiative rolls through the message panel.
//
// Every handler checks that its position is a row of the panel and that the row's state exists
// before touching anything: a press can arrive before a character is open (the tables are then
// empty or zero), and a table read from a file may hold another number of rows than the panel.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"

#include <cstdint>
#include <optional>

#include "Scripts/rules/attribute_positions.h"
#include "Scripts/rules/dice_pool.h"
#include "Scripts/rules/field_refusals.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {
using ui::textOf;

// An initiative row may throw at most this many dice; a larger count is refused like a text that
// is not a whole number, so that a typed 2000000000 cannot freeze the roll. No table rolls more
// than a handful.
constexpr int kMaxInitiativeDice = 1000;

// The total of an initiative roll is kept in 64 bits, where it always fits: the base is a 32-bit
// number and each of at most kMaxInitiativeDice dice is one too. So the message shows the true
// sum and nothing needs clamping.
static_assert((kMaxInitiativeDice + 1) * static_cast<std::int64_t>(INT32_MAX) < INT64_MAX / 2);

// An initiative die has from 1 to this many sides: a die of 0 or fewer sides has no face to show.
constexpr int kMaxInitiativeSides = 1000;

// Rows 0 to 8 are the attributes and row 9 the karma: the values the ledger prices.
constexpr int kKarmaRow = 9;

// What the editors take, each empty input counting as 0: a base value any whole number; an
// effective value, which an attribute roll throws, at most what the roller throws; an
// initiative's dice from 0 to kMaxInitiativeDice, each of 1 to kMaxInitiativeSides sides.
constexpr refusals::Rule kRolled{true, {}, dice::kMaxPool};
constexpr refusals::Field kAttributeFields[] = {{0, refusals::kWholeOrEmpty}, {1, kRolled}};
constexpr refusals::Field kInitiativeFields[] = {
    {0, refusals::kWholeOrEmpty},
    {1, refusals::kWholeOrEmpty},
    {2, {true, 0, kMaxInitiativeDice}},
    {3, {true, 1, kMaxInitiativeSides}},
};

// An editor input: an empty text counts as 0; any other text must be a whole number.
std::optional<int> editorNumber(const std::string& text) {
    if (text.empty()) return 0;
    return plaintext::parseWholeNumber(text);
}

// Inputs 0 to n - 1 of an editor, into `inputs`; false when the editor lacks one.
bool inputsOf(ui::Node* editor, std::span<ui::Node*> inputs) {
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        inputs[k] = ui::inputOf(editor, static_cast<int>(k));
        if (!inputs[k]) return false;
    }
    return true;
}

} // namespace

void Sheet::mostrarAtributos() {
    auto write = [this](int position, std::string text) {
        if (ui::Node* l = ui::labelOf(canvasPersonajeAtributos, position))
            tree_.setText(*l, std::move(text));
    };
    for (int row = 0; row < attributes::kPanelRows; ++row) {
        const int p = attributes::basePosition(row);
        // A shorter table leaves its missing rows blank rather than showing an earlier character.
        const bool held = static_cast<std::size_t>(row) < character_.puntosAtributos.size();
        write(p, held ? plaintext::formatNumber(character_.puntosAtributos[row][0]) : "");
        write(p + 1, held ? plaintext::formatNumber(character_.puntosAtributos[row][1]) : "");
    }
    for (int k = 0; k < attributes::kInitiatives; ++k) {
        const int p = attributes::basePosition(attributes::kFirstInitiativeRow + k);
        write(p + 2, std::to_string(character_.iniciativas[k][0]) + "D" +
                         std::to_string(character_.iniciativas[k][1]));
    }
}

void Sheet::attributesChanged() {
    mostrarAtributos();
    followAttributes();
}

std::optional<int> Sheet::heldRowAt(int x) const {
    const auto row = attributes::rowAtBase(x);
    if (!row || static_cast<std::size_t>(*row) >= character_.puntosAtributos.size())
        return std::nullopt;
    return row;
}

bool Sheet::openTableEditor(ui::Node* editor, int x, std::span<ui::Node*> inputs) {
    if (!heldRowAt(x) || !inputsOf(editor, inputs)) return false;
    refusals::clearFields(tree_, editor);
    session_.show(editor, true);
    if (ui::Node* caption = ui::labelOf(editor, 0))
        tree_.setText(*caption, textOf(ui::labelOf(canvasPersonajeAtributos, x - 1)));
    tree_.setText(*inputs[0], textOf(ui::labelOf(canvasPersonajeAtributos, x)));
    tree_.setText(*inputs[1], textOf(ui::labelOf(canvasPersonajeAtributos, x + 1)));
    numAux = x;
    return true;
}

std::optional<Sheet::TableEdit> Sheet::acceptedTableEdit(ui::Node* editor,
                                                         std::span<const refusals::Field> fields,
                                                         std::size_t inputCount) {
    TableEdit edit;
    edit.x = numAux;
    const auto row = heldRowAt(edit.x);
    const std::span<ui::Node*> inputs = std::span(edit.inputs).first(inputCount);
    if (!row || !inputsOf(editor, inputs)) return std::nullopt;
    // A value its field does not take is explained under the field; the editor stays open.
    if (!refusals::checkFields(tree_, editor, fields)) return std::nullopt;
    edit.row = *row;
    for (std::size_t k = 0; k < inputCount; ++k) {
        // A text that is no number changes nothing and keeps the editor open for a correction.
        const auto number = editorNumber(inputs[k]->text);
        if (!number) return std::nullopt;
        edit.numbers[k] = *number;
    }
    return edit;
}

void Sheet::abrirModificarAtributo(int x) {
    ui::Node* inputs[2];
    if (!openTableEditor(canvasPersonajeAtributosModificar, x, inputs)) return;
    // The row edited stays in sight under the editor, wherever the table was scrolled.
    if (ui::Node* row = ui::labelOf(canvasPersonajeAtributos, x)) tree_.reveal(*row);
}

void Sheet::cerrarModificarAtributo() {
    const auto edit = acceptedTableEdit(canvasPersonajeAtributosModificar, kAttributeFields, 2);
    if (!edit) return;
    const int base = edit->numbers[0];
    const int effective = edit->numbers[1];
    for (int k = 0; k < 2; ++k)
        if (ui::Node* l = ui::labelOf(canvasPersonajeAtributos, edit->x + k))
            tree_.setText(*l, edit->inputs[static_cast<std::size_t>(k)]->text);
    auto& values = character_.puntosAtributos[static_cast<std::size_t>(edit->row)];
    const double before = values[0];
    values = {static_cast<double>(base), static_cast<double>(effective)};
    // Body and Willpower size the first two monitors: they follow at once, marks kept.
    followAttributes();
    session_.show(canvasPersonajeAtributosModificar, false);
    // A base value the ledger prices (an attribute, the karma row) changed by hand is recorded.
    if (edit->row <= kKarmaRow)
        ledger_.changedByHand(LedgerServices::ByHand::Attribute, edit->row,
                              plaintext::formatNumber(before), plaintext::formatNumber(base));
}

void Sheet::abrirModificarIniciativa(int x) {
    ui::Node* inputs[4];
    if (!openTableEditor(canvasPersonajeIniciativaModificar, x, inputs)) return;
    // Only the three initiative rows have dice; any other row leaves inputs 2 and 3 as they are.
    if (const auto k = attributes::initiativeAtBase(x)) {
        tree_.setText(*inputs[2], std::to_string(character_.iniciativas[*k][0]));
        tree_.setText(*inputs[3], std::to_string(character_.iniciativas[*k][1]));
    }
}

void Sheet::cerrarModificarIniciativa() {
    // Dice of no sides, or more dice than a roll throws, are refused before anything is kept.
    const auto edit = acceptedTableEdit(canvasPersonajeIniciativaModificar, kInitiativeFields, 4);
    if (!edit) return;
    const auto& numbers = edit->numbers;
    if (numbers[2] > kMaxInitiativeDice) return;
    if (const auto k = attributes::initiativeAtBase(edit->x)) {
        character_.iniciativas[*k] = {numbers[2], numbers[3]};
        character_.puntosAtributos[static_cast<std::size_t>(edit->row)] = {
            static_cast<double>(numbers[0]), static_cast<double>(numbers[1])};
    }
    const auto& inputs = edit->inputs;
    const std::string texts[3] = {inputs[0]->text, inputs[1]->text,
                                  inputs[2]->text + "D" + inputs[3]->text};
    for (int i = 0; i < 3; ++i)
        if (ui::Node* l = ui::labelOf(canvasPersonajeAtributos, edit->x + i))
            tree_.setText(*l, texts[i]);
    session_.show(canvasPersonajeIniciativaModificar, false);
}

void Sheet::lanzarAtributos(int x) {
    // The first initiative's base value sits there; lanzarIniciativa rolls initiatives.
    if (x == attributes::basePosition(attributes::kFirstInitiativeRow) || x <= 0) return;
    // Only a column-1 position p + 1 of a row is rolled.
    const auto row = attributes::rowAtBase(x - 1);
    if (!row || static_cast<std::size_t>(*row) >= character_.puntosAtributos.size()) return;
    const std::string poolText = textOf(ui::labelOf(canvasPersonajeAtributos, x));
    const auto pool = dice::poolFromText(poolText);
    if (!pool) return refuseRoll(dice::poolRefusal(poolText));
    const ui::Node* kind = ui::dropdownOf(canvasPersonajeAtributos, 0);
    session_.show(canvasLanzarDados, true);
    lanzarDados(kind ? kind->value : 0, *pool,
                textOf(ui::labelOf(canvasPersonajeAtributos, x - 2)));
}

void Sheet::lanzarIniciativa(int x) {
    if (!attributes::rowAtBase(x)) return;
    const std::string baseText = textOf(ui::labelOf(canvasPersonajeAtributos, x));
    const auto base = plaintext::parseWholeNumber(baseText);
    if (!base) return;
    std::int64_t total = *base;
    std::string diceList;
    if (const auto k = attributes::initiativeAtBase(x)) {
        const int count = character_.iniciativas[*k][0];
        const int sides = character_.iniciativas[*k][1];
        // A row the editor would refuse (a file may hold one) is not thrown: the message says
        // how to mend it.
        if (count > kMaxInitiativeDice || (count > 0 && sides < 1)) {
            session_.messages.show(
                textOf(ui::labelOf(canvasPersonajeAtributos, x - 1)) + "\nGive it from 0 to " +
                refusals::groupedNumber(kMaxInitiativeDice) + " dice of 1 to " +
                refusals::groupedNumber(kMaxInitiativeSides) + " sides to roll it");
            return;
        }
        {
            for (int i = 0; i < count; ++i) {
                const int die = platform_.random.uniform(1, sides);
                total += die;
                if (i > 0) diceList += " + ";
                diceList += std::to_string(die);
            }
        }
    }
    const auto initiative = attributes::initiativeAtBase(x);
    recordInitiative(textOf(ui::labelOf(canvasPersonajeAtributos, x - 1)),
                     initiative ? character_.iniciativas[*initiative][0] : 0, total);
    session_.messages.show(textOf(ui::labelOf(canvasPersonajeAtributos, x - 1)) + "\n" +
                           std::to_string(total) + " = " + diceList + " + " + baseText);
}

void Sheet::showEffectiveValue(std::size_t row) {
    if (row >= character_.puntosAtributos.size()) return;
    const int position = attributes::basePosition(static_cast<int>(row)) + 1;
    if (ui::Node* l = ui::labelOf(canvasPersonajeAtributos, position))
        tree_.setText(*l, plaintext::formatNumber(character_.puntosAtributos[row][1]));
}

void Sheet::registerAttributeHandlers(HandlerRegistrar<Sheet>& r) {
    r.whole("abrirModificarAtributo", &Sheet::abrirModificarAtributo);
    r.none("cerrarModificarAtributo", &Sheet::cerrarModificarAtributo);
    r.whole("abrirModificarIniciativa", &Sheet::abrirModificarIniciativa);
    r.none("cerrarModificarIniciativa", &Sheet::cerrarModificarIniciativa);
    r.whole("lanzarAtributos", &Sheet::lanzarAtributos);
    r.whole("lanzarIniciativa", &Sheet::lanzarIniciativa);
}
