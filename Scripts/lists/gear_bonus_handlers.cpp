// Armor, augmentations and other gear: three item lists whose edits change the character's
// effective values. An armor's value goes to the armor total (attribute row 20); an
// augmentation's or other gear's bonus goes to the attribute its dropdown names (codes "1" to
// "8" for rows 0 to 7, "0" none). Only the difference a bonus makes at each apply is added, to
// the attribute chosen at that apply.
//
// Entries and records come from the common list mechanism (lists/list_entries.cpp); a code or
// bonus read from a file is never trusted as an index: a code outside "0" to "8" names no row.
#include "Scripts/handler_registration.h"
#include "Scripts/lists/lists.h"

#include "Scripts/lists/item_lists.h"
#include "Scripts/lists/number_fields.h"
#include "Scripts/rules/attribute_codes.h"
#include "Scripts/rules/derived_rows.h"
#include "text/numbers.h"
#include "ui/widgets.h"

namespace {
using ui::textOf;

using lists::ListId;

constexpr std::size_t kArmorTotalRow = 20;
// Attribute codes "1" to "8" are rows 0 to 7; the editors' dropdowns offer the nine codes.
constexpr int kAttributeCodes = 9;
// The attributes a gear bonus can raise: Body to Charisma, rows 0 to 7.
constexpr std::size_t kBonusAttributes = 8;

// The dropdown value a record's code opens the editor with: nothing when the code is not a
// whole number (the editor then stays closed), option 0 (none) for a whole number that is no
// code, since such a code gives its bonus to no attribute either.
std::optional<int> dropdownForCode(const std::string& code) {
    const auto value = plaintext::parseWholeNumber(code);
    if (!value) return std::nullopt;
    return *value >= 0 && *value < kAttributeCodes ? *value : 0;
}

ui::Node* attributeDropdownOf(ui::Node* panel) {
    return ui::dropdownOf(panel, 0);
}

// A whole-number difference of two 32-bit values, exact in 64 bits and in a double.
double difference(std::int32_t now, std::int32_t before) {
    return static_cast<double>(static_cast<std::int64_t>(now) - before);
}

} // namespace

void ItemLists::modificarArmor() {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!fieldsAccepted(ListId::Armor)) return;
    ui::Node* entry = listEntry(ListId::Armor, numAux);
    ui::Node* editor = listLayout(ListId::Armor).editorPanel;
    if (!entry || character_.puntosAtributos.size() <= kArmorTotalRow) return;
    const auto before =
        plaintext::parseWholeNumber(textOf(ui::Tree::widget(*entry, ui::Kind::Label, 1)));
    const auto now = plaintext::parseWholeNumber(textOf(ui::inputOf(editor, 1)));
    // A value that is no whole number changes nothing and keeps the editor open.
    if (!before || !now) return;
    if (!applyPlainEditor(ListId::Armor, lists::editorFields(ListId::Armor))) return;
    character_.puntosAtributos[kArmorTotalRow][1] += difference(*now, *before);
    sheet_.showEffectiveValue(kArmorTotalRow);
}

void ItemLists::abrirModificarAugmentation(int x) {
    ui::Node* entry = listEntry(ListId::Augmentations, x);
    const Record* record = listRecord(ListId::Augmentations, x);
    ui::Node* editor = listLayout(ListId::Augmentations).editorPanel;
    ui::Node* attribute = attributeDropdownOf(editor);
    if (!entry || !record || !attribute || ui::Tree::count(*editor, ui::Kind::Input) < 4) return;
    const auto code = dropdownForCode((*record)[4]);
    if (!code) return;
    numAux = x;
    refusals::clearFields(tree_, editor);
    for (int k = 0; k < 4; ++k)
        tree_.setText(*ui::inputOf(editor, k),
                      textOf(ui::Tree::widget(*entry, ui::Kind::Label, k + 1)));
    tree_.setValue(*attribute, *code);
    session_.show(editor, true);
}

std::optional<ItemLists::BonusEdit> ItemLists::acceptedBonusEdit(ListId list, int bonusLabel) {
    // A value its field does not take is explained under the field; nothing is applied.
    if (!fieldsAccepted(list)) return std::nullopt;
    BonusEdit edit{listEntry(list, numAux), listRecord(list, numAux), listLayout(list).editorPanel};
    edit.attribute = attributeDropdownOf(edit.editor);
    if (!edit.entry || !edit.record || !edit.attribute ||
        character_.puntosAtributos.size() < kBonusAttributes)
        return std::nullopt;
    const auto now = plaintext::parseWholeNumber(textOf(ui::inputOf(edit.editor, 1)));
    const auto before = plaintext::parseWholeNumber(
        textOf(ui::Tree::widget(*edit.entry, ui::Kind::Label, bonusLabel)));
    if (!now || !before) return std::nullopt;
    edit.change = difference(*now, *before);
    return edit;
}

void ItemLists::modificarAugmentation() {
    const auto edit = acceptedBonusEdit(ListId::Augmentations, 2);
    if (!edit || ui::Tree::count(*edit->editor, ui::Kind::Input) < 4) return;
    Record& record = *edit->record;
    for (int k = 0; k < 4; ++k) {
        const std::string text = ui::inputOf(edit->editor, k)->text;
        if (ui::Node* l = ui::Tree::widget(*edit->entry, ui::Kind::Label, k + 1))
            tree_.setText(*l, text);
        record[static_cast<std::size_t>(k)] = text;
    }
    record[4] = std::to_string(edit->attribute->value);
    applyBonus(*edit->entry, 0, record[4], edit->change);
    session_.show(edit->editor, false);
}

void ItemLists::abrirModificarOtherGear(int x) {
    const Record* record = listRecord(ListId::OtherGear, x);
    ui::Node* editor = listLayout(ListId::OtherGear).editorPanel;
    ui::Node* attribute = attributeDropdownOf(editor);
    if (!record || !attribute) return;
    const auto code = dropdownForCode((*record)[2]);
    if (!code) return;
    if (!openPlainEditor(ListId::OtherGear, x, lists::editorFields(ListId::OtherGear))) return;
    tree_.setValue(*attribute, *code);
}

void ItemLists::modificarOtherGear() {
    const auto edit = acceptedBonusEdit(ListId::OtherGear, 1);
    if (!edit) return;
    platform_.log.write(plaintext::formatNumber(edit->change));
    if (!applyPlainEditor(ListId::OtherGear, lists::editorFields(ListId::OtherGear))) return;
    (*edit->record)[2] = std::to_string(edit->attribute->value);
    applyBonus(*edit->entry, 2, (*edit->record)[2], edit->change);
}

void ItemLists::applyBonus(ui::Node& entry, int attributeLabel, const std::string& code,
                           double change) {
    if (const auto name = attributes::nameOfCode(code))
        if (ui::Node* l = ui::Tree::widget(entry, ui::Kind::Label, attributeLabel))
            tree_.setText(*l, std::string(*name));
    if (const auto row = attributes::rowOfCode(code)) {
        character_.puntosAtributos[*row][1] += change;
        // The initiatives and the other sums of the attribute follow its effective value.
        attributes::followEffective(
            character_.puntosAtributos, *row, change,
            [this](std::size_t derived) { sheet_.showEffectiveValue(derived); });
    }
    for (std::size_t row = 0; row < kBonusAttributes; ++row)
        sheet_.showEffectiveValue(row);
}

void ItemLists::registerGearBonusHandlers(HandlerRegistrar<ItemLists>& r) {
    r.none("modificarArmor", &ItemLists::modificarArmor);
    r.whole("abrirModificarAugmentation", &ItemLists::abrirModificarAugmentation);
    r.none("modificarAugmentation", &ItemLists::modificarAugmentation);
    r.whole("abrirModificarOtherGear", &ItemLists::abrirModificarOtherGear);
    r.none("modificarOtherGear", &ItemLists::modificarOtherGear);
}
