// The dice roller: throws a pool, writes the result labels of the dice panel and adds one face
// image per die to its grids.
#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "Scripts/rules/dice_pool.h"
#include "Scripts/rules/roll_summary.h"
#include "ui/widgets.h"

namespace {

// The dice panel's label that names the roll kind (after the five the roller always had).
constexpr int kKindLabel = 5;
// The label a screen reader speaks when it changes: the whole roll in one sentence.
constexpr int kSpokenSummary = 6;

// Die images carry this tag, so that closing the panel removes every one of them at once.
constexpr const char* kDiceTag = "Dice";

// The picture of a die face: d1 for 1 up to d6 for 6.
std::string facePicture(int face) {
    static const char* const pictures[dice::kSides] = {"d1", "d2", "d3", "d4", "d5", "d6"};
    return pictures[std::clamp(face, 1, dice::kSides) - 1];
}

void addDieImages(ui::Tree& tree, ui::Node* grid, const std::vector<int>& faces) {
    if (!grid) return;
    for (const int face : faces) {
        auto image = std::make_unique<ui::Node>();
        image->kind = ui::Kind::Image;
        image->tag = kDiceTag;
        image->ownTraits().picture = facePicture(face);
        tree.addChild(*grid, std::move(image));
    }
}

void setCellFor(ui::Tree& tree, ui::Node* grid, std::int64_t dice) {
    if (grid)
        tree.setCell(*grid,
                     dice::cellSizeFor(static_cast<int>(std::min<std::int64_t>(dice, INT_MAX))));
}

} // namespace

void Sheet::lanzarDados(int tipo, int tiradas, const std::string& nam) {
    // Callers refuse larger pools before showing the panel; this keeps a direct call sound too.
    if (tiradas > dice::kMaxPool) return;
    const dice::RollKind kind = dice::rollKindOf(tipo);
    const dice::Roll roll = dice::throwPool(platform_.random, kind, tiradas);
    recordRoll(tipo, tiradas, nam, roll.hits, roll.ones, roll.rerolls);

    auto write = [this](int position, std::string text) {
        if (ui::Node* l = ui::labelOf(canvasLanzarDados, position))
            tree_.setText(*l, std::move(text));
    };
    ultimaTirada = LastRoll{tipo, tiradas, nam};
    // Every roll writes every figure anew: nothing of an earlier roll stays on the panel.
    tree_.removeTagged(kDiceTag);
    write(0, nam);
    write(1, "Rolled " + std::to_string(tiradas) + " dice. Result:");
    // Which kind of roll it was, in the words of the panels' roll-kind choices.
    write(kKindLabel, kind == dice::RollKind::Plain          ? "Plain roll"
                      : kind == dice::RollKind::SingleReroll ? "Re-roll sixes once"
                                                             : "Chain sixes");
    write(2, "Hits: " + std::to_string(roll.hits));
    write(3, "Glitch: " + std::to_string(roll.ones));
    // A plain roll re-rolls nothing, so it shows no re-roll count at all.
    write(4, kind == dice::RollKind::Plain ? "" : "Re-Rolls: " + std::to_string(roll.rerolls));

    ui::Node* first = tree_.find("Dados");
    ui::Node* second = tree_.find("Dados2");
    setCellFor(tree_, first, tiradas);
    setCellFor(tree_, second, roll.rerolls);
    addDieImages(tree_, first, roll.firstFaces);
    addDieImages(tree_, second, roll.rerollFaces);
    // A box holding no die is not drawn: a plain roll, or no six to re-roll, leaves no empty
    // card under the dice.
    for (auto [grid, dice] :
         {std::pair{first, roll.firstFaces.size()}, std::pair{second, roll.rerollFaces.size()}})
        if (grid && grid->shown != (dice > 0)) tree_.setShown(*grid, dice > 0);
    // Emptied first, so that a roll with the same figures as the last one is spoken too.
    write(kSpokenSummary, "");
    write(kSpokenSummary, dice::rollSummary(kind, tiradas, roll));
}

void Sheet::cerrarLanzarDados() {
    tree_.removeTagged(kDiceTag);
    session_.show(canvasLanzarDados, false);
}

void Sheet::repetirTirada() {
    if (!ultimaTirada || !canvasLanzarDados || !canvasLanzarDados->shown) return;
    const LastRoll again = *ultimaTirada;
    tree_.removeTagged(kDiceTag);
    lanzarDados(again.tipo, again.tiradas, again.nam);
}

void Sheet::rollOnPanel(int kind, int pool, const std::string& title) {
    session_.show(canvasLanzarDados, true);
    lanzarDados(kind, pool, title);
}

// A roll that throws nothing says why, in one line, instead of opening the dice panel on the
// figures of an earlier roll.
void Sheet::refuseRoll(const std::string& why) {
    session_.messages.show("Not rolled: " + why);
}

void Sheet::registerDiceHandlers(HandlerRegistrar<Sheet>& r) {
    r.none("cerrarLanzarDados", &Sheet::cerrarLanzarDados);
    r.none("repetirTirada", &Sheet::repetirTirada);
}
