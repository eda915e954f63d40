#pragma once
// A character with karma and cash on the sheet, opened, for the ledger's tests: Body 4,
// Willpower 3, Logic 5, Intuition 4, 40 karma on the karma row and ¥12,500; the skills Pistols
// (rating 5, pool 9) and Climb (not learned: rating 0, pool 3); the negative quality Short Fuse.

#include "tests/unit/app_fixture.h"

#include <numeric>

#include "Scripts/rules/condition_monitor.h"
#include "storage/character_file.h"
#include "storage/ledger_file.h"
#include "text/numbers.h"
#include "ui/widgets.h"

class LedgerFixture : public AppFixture {
  protected:
    static constexpr std::size_t kKarmaRow = 9;

    static storage::CharacterFile sampleCharacter() {
        storage::CharacterFile c;
        c.personajeLista = {"Kes Arden", "29",           "Elf", "None", "12500", "0",
                            "",          "Scout: quiet", "",    "",     ""};
        const double rows[21] = {4, 2, 3, 2, 3, 5, 4, 2, 1, 40, 0, 7, 7, 8, 5, 7, 9, 7, 10, 5, 4};
        for (std::size_t r = 0; r < 21; ++r)
            c.puntosAtributos[r] = {rows[r], rows[r]};
        c.iniciativas = {{{1, 6}, {1, 6}, {2, 6}}};
        c.listaSkills = {{"Pistols", "5", "9", "False", "False"},
                         {"Climb", "0", "3", "False", "False"}};
        c.listaCualidades = {{"Short Fuse", "Negative", "since the fire"}};
        c.listaMatrix = std::vector<std::string>(6);
        return c;
    }

    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(storage::writeCharacterFile(dir / "Kes.data", sampleCharacter()).ok);
        writeFile("personajes.data", "Kes\n");
        start();
        openKes();
    }

    void openKes() {
        call("abrirFicheros", std::string("Kes"));
        ASSERT_TRUE(gm().sheet().onScreen());
    }

    storage::CharacterFile& character() { return gm().session().character; }
    double karma() { return character().puntosAtributos[kKarmaRow][0]; }
    std::string cash() { return character().personajeLista[4]; }
    // The entries the ledger keeps: the character is saved, and its ledger file read back.
    std::vector<storage::LedgerEntry> entries() {
        EXPECT_TRUE(gm().sheet().guardarFicheros());
        storage::LedgerRead read = storage::readLedgerFile(dir / "play" / "Kes.ledger");
        if (read.status == storage::ReadStatus::Missing) return {};
        EXPECT_EQ(read.status, storage::ReadStatus::Ok) << read.error;
        return read.entries;
    }
    std::int64_t karmaOfEntries() {
        std::int64_t sum = 0;
        for (const auto& e : entries())
            sum += e.karma;
        return sum;
    }
    std::int64_t cashOfEntries() {
        std::int64_t sum = 0;
        for (const auto& e : entries())
            sum += e.cash;
        return sum;
    }

    void type(const std::string& target, int k, const std::string& text) {
        ui::input::type(app.tree, widget(target, ui::Kind::Input, k), text);
    }
    // Records karma or money on the ledger screen as a player types it.
    void award(const char* handler, const std::string& amount, const std::string& reason = {}) {
        call("abrirRegistro");
        type("canvasRegistro", 0, amount);
        type("canvasRegistro", 1, reason);
        call(handler);
    }
    bool asking() { return node("canvasConfirmar").shown; }
    std::string question() { return labelText("canvasConfirmar", 0); }
    void confirm() { press("canvasConfirmar", 1); }
    void cancel() { press("canvasConfirmar", 0); }
    std::string message() {
        return node("canvasMensaje").shown ? labelText("canvasMensaje", 0) : "";
    }
    void closeMessage() { call("cerrarMensaje"); }

    // Sets attribute row `row`'s base and effective value through its editor, by hand.
    void editAttribute(int row, const std::string& value) {
        const int p = row <= 8 ? 5 + 3 * row : row == 9 ? 33 : 36;
        call("abrirModificarAtributo", p);
        type("canvasPersonajeAtributosModificar", 0, value);
        type("canvasPersonajeAtributosModificar", 1, value);
        call("cerrarModificarAtributo");
    }
    // The physical monitor's boxes a mark can go on.
    int physicalBoxes() {
        int open = 0;
        ui::forEachOfKind(node("condicionFisica"), ui::Kind::Button, [&open](ui::Node& box) {
            if (!ui::sameColour(box.traits().colour, monitors::kBeyondSize)) ++open;
        });
        return open;
    }
    std::string ledgerText(const std::string& name = "Kes") {
        return readFile("play/" + name + ".ledger");
    }
};
