// The ledger on the sheet: improvements priced as the karma stage prices them, asked first and
// undone; karma and money recorded; changes by hand recorded; balances that always equal the sum
// of the entries; and refusals that change nothing.
#include "tests/unit/ledger_fixture.h"

#include <functional>
#include <random>

namespace {

using storage::LedgerKind;

// Each test drives the sheet through the same named calls its buttons make, then reads back the
// character, the messages and the ledger's entries. A purchase goes through a question: the first
// call only asks, confirm() charges and records, and cancel() drops it. Entries are only ever
// added, so an undo is a new entry with the opposite sign and the sum of the entries stays the
// balance. The tests count on the fixture's opening 40 karma and ¥12,500, from which their
// expected figures are worked out.
class Ledger : public LedgerFixture {
  protected:
    // Counts the matches instead of stopping at the first, so a quality bought twice shows as 2
    // and one bought off as 0.
    int qualitiesNamed(const std::string& name) {
        int n = 0;
        for (const auto& q : character().listaCualidades)
            n += q[0] == name;
        return n;
    }
    // Field 1 is the rating, 2 the dice pool and 3 the specialty, held as the text "True" or
    // "False".
    std::string skillField(int skill, int field) { return character().listaSkills[skill][field]; }
};

TEST_F(Ledger, EachImprovementCostsTheKarmaStagesPriceAndItsUndoGivesItBack) {
    // The purchase and the reading are functions because they run later, in the loop: value is
    // called before the question, while it is open, after the purchase and after the undo.
    struct Case {
        const char* name;
        std::function<void()> buy;
        std::int64_t price;
        std::function<std::string()> value; // what the purchase changes, as the sheet holds it
        std::string before, after;
    };
    // Makes a reader for column 0 of one attribute row. The row is captured by copy because the
    // reader outlives this call.
    auto base = [this](int row) {
        return [this, row] { return plaintext::formatNumber(character().puntosAtributos[row][0]); };
    };
    // An attribute's argument is 5 + 3 x its row: 5 is row 0 (Body), 17 row 4 (Willpower), 20 row
    // 5 (Logic). Raising one costs 5 x the new value, so Logic to 6 is 30.
    const Case cases[] = {
        {"Body 4 to 5: 5 x 5", [this] { call("mejorarAtributo", 5); }, 25, base(0), "4", "5"},
        {"Willpower 3 to 4", [this] { call("mejorarAtributo", 17); }, 20, base(4), "3", "4"},
        {"Logic 5 to 6", [this] { call("mejorarAtributo", 20); }, 30, base(5), "5", "6"},
        {"a skill's rating 5 to 6", [this] { call("mejorarSkill", 0); }, 30,
         [this] { return skillField(0, 1) + "/" + skillField(0, 2); }, "5/9", "6/10"},
        {"a new skill: 3, then 5 for its first point", [this] { call("mejorarSkill", 1); }, 8,
         [this] { return skillField(1, 1); }, "0", "1"},
        {"a specialty", [this] { call("especializarSkill", 0); }, 5,
         [this] { return skillField(0, 3); }, "False", "True"},
        {"a spell", [this] { call("aprenderSpell"); }, 5,
         [this] { return std::to_string(character().listaSpell.size()); }, "0", "1"},
        {"a positive quality at twice 4", [this] { call("comprarCualidad", 0); }, 8,
         [this] { return std::to_string(qualitiesNamed("Light Sleeper")); }, "0", "1"},
        {"a positive quality at twice 36", [this] { call("comprarCualidad", 17); }, 72,
         [this] { return std::to_string(qualitiesNamed("Born Prodigy")); }, "0", "1"},
        {"buying off a negative quality at twice its 6", [this] { call("comprarCualidad", 42); },
         12, [this] { return std::to_string(qualitiesNamed("Short Fuse")); }, "1", "0"},
    };
    // Enough for the dearest of them.
    award("anotarKarma", "60");
    // The cases share one character and each must leave it as it found it. Together they cost 215,
    // more than the 100 karma at hand, so they can only all be paid for because each is undone
    // before the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = karma();
        // Also shows that the case before left nothing behind; a wrong start would make the later
        // comparisons meaningless.
        ASSERT_EQ(c.value(), c.before);
        c.buy();
        ASSERT_TRUE(asking());
        // The price and the karma after are shown before anything is charged.
        EXPECT_NE(question().find(std::to_string(c.price) + " karma, " +
                                  plaintext::formatNumber(before - c.price) + " left after"),
                  std::string::npos)
            << question();
        EXPECT_EQ(karma(), before);
        EXPECT_EQ(c.value(), c.before);
        confirm();
        call("cerrarEditor"); // the spell's editor opens once it is bought
        EXPECT_EQ(karma(), before - c.price);
        EXPECT_EQ(c.value(), c.after);
        EXPECT_EQ(entries().back().kind, LedgerKind::Purchase);
        // An entry holds the signed change: -25 for Body, and +25 for its undo.
        EXPECT_EQ(entries().back().karma, -c.price);

        // An undo asks first too, so nothing is given back until it is confirmed.
        call("deshacerRegistro");
        ASSERT_TRUE(asking());
        confirm();
        EXPECT_EQ(karma(), before);
        EXPECT_EQ(c.value(), c.before);
        EXPECT_EQ(entries().back().kind, LedgerKind::Undo);
        EXPECT_EQ(entries().back().karma, c.price);
        // Holds only if the purchase's entry stays beside its undo: the two cancel out, while
        // removing the first would leave the sum too high by the price.
        EXPECT_EQ(karmaOfEntries(), karma());
    }
}

TEST_F(Ledger, ATypedQualityCostsTwiceTheValueTyped) {
    storage::CharacterFile kes = sampleCharacter();
    kes.listaCualidades.push_back({"Burdened Past", "Negative", ""});
    // The file has to be written before openKes(), so that the quality is already on the character
    // when it opens.
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Kes.data", kes).ok);
    openKes();
    type("comprarCualidadGrupo", 0, "");
    // With no value typed there is no price to work out, so the purchase stops at a message
    // instead of a question.
    call("comprarCualidad", 46);
    EXPECT_EQ(message(), "Type the karma value of Burdened Past first");
    EXPECT_FALSE(asking());
    closeMessage();
    type("comprarCualidadGrupo", 0, "3");
    ui::input::choose(app.tree, *app.dispatcher,
                      widget("comprarCualidadGrupo", ui::Kind::Dropdown, 0), 46);
    // Takes no index: it buys what the dropdown was just set to, at the value typed beside it.
    call("comprarCualidadElegida");
    ASSERT_TRUE(asking());
    confirm();
    // 40 less twice the typed 3.
    EXPECT_EQ(karma(), 34);
    EXPECT_EQ(qualitiesNamed("Burdened Past"), 0);
}

TEST_F(Ledger, AnAttributePointMovesItsSumsAndItsMonitor) {
    // A copy, while now below is a reference that follows the sheet, so the two can be compared
    // after each purchase.
    const auto table = character().puntosAtributos;
    EXPECT_EQ(physicalBoxes(), 10);
    call("mejorarAtributo", 5); // Body 4 to 5
    confirm();
    const auto& now = character().puntosAtributos;
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Body is row 0, and rows 17 and 20 are sums that include it. The karma row falls by the
        // 25 paid, and every other row must stay put, in both columns.
        const double rise = r == 0 || r == 17 || r == 20 ? 1 : r == kKarmaRow ? -25 : 0;
        EXPECT_EQ(now[r][0], table[r][0] + rise) << "row " << r;
        EXPECT_EQ(now[r][1], table[r][1] + rise) << "row " << r;
    }
    EXPECT_EQ(physicalBoxes(), 11);
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 5), "5");
    EXPECT_EQ(labelText("canvasPersonajeAtributos", 33), "15");

    // Body left 15 karma and Intuition at 5 costs 25, so without this award the purchase would be
    // refused.
    award("anotarKarma", "25");
    call("mejorarAtributo", 23); // Intuition 4 to 5: both initiatives, twice in the third
    confirm();
    // Still compared with the copy taken before Body was raised, which works because that purchase
    // moved none of these five rows.
    for (const auto& [row, rise] : {std::pair{11, 1}, {12, 1}, {13, 2}, {15, 1}, {16, 1}})
        EXPECT_EQ(now[row][0], table[row][0] + rise) << "row " << row;
}

TEST_F(Ledger, WithoutEnoughKarmaNothingIsAskedAndNothingChanges) {
    award("anotarKarma", "-30", "Penalty");
    ASSERT_EQ(karma(), 10);
    // A copy of the whole character, so a change to any field it compares would show, not just one
    // to Willpower or karma.
    const auto held = character();
    const std::size_t n = entries().size();
    call("mejorarAtributo", 17); // Willpower 3 to 4: 20
    EXPECT_EQ(message(), "Not enough karma: 20 needed, 10 left");
    EXPECT_FALSE(asking());
    EXPECT_EQ(character(), held);
    EXPECT_EQ(entries().size(), n);
    // Nor may a penalty or a spending take a balance below nothing.
    closeMessage();
    award("anotarDinero", "-20000");
    EXPECT_EQ(message(), "Not enough cash: \u00a520,000 needed, \u00a512,500 left");
    EXPECT_EQ(entries().size(), n);
}

TEST_F(Ledger, APriceSetByHandIsChargedAndSaysSo) {
    call("mejorarAtributo", 17); // 20 by the rules
    call("abrirPrecio");
    // Text that is no number leaves the price panel open and the purchase waiting, so a second try
    // can follow.
    type("canvasPrecio", 0, "many");
    call("aplicarPrecio");
    EXPECT_TRUE(node("canvasPrecio").shown);
    type("canvasPrecio", 0, "6");
    call("aplicarPrecio");
    EXPECT_FALSE(node("canvasPrecio").shown);
    ASSERT_TRUE(asking());
    EXPECT_NE(question().find("6 karma (set by hand; the rules ask 20), 34 left after"),
              std::string::npos)
        << question();
    confirm();
    EXPECT_EQ(karma(), 34);
    EXPECT_TRUE(entries().back().priceByHand);
    EXPECT_EQ(entries().back().what,
              "Willpower raised from 3 to 4 (price set by hand; the rules ask 20)");
    // Undone, it gives back what was paid then.
    call("deshacerRegistro");
    confirm();
    // 34 + 6. Giving back the rules' price would make it 54.
    EXPECT_EQ(karma(), 40);
}

TEST_F(Ledger, ChangesByHandOfPricedValuesAreEntriesThatMoveNoKarma) {
    editAttribute(0, "6");
    // The opening balances are entered along with the first change, so that first edit leaves two
    // entries.
    EXPECT_EQ(entries().front().what, "Ledger started: 40 karma, \u00a512,500");
    EXPECT_EQ(entries().back().what, "Body changed by hand: 4 \u2192 6");
    EXPECT_EQ(entries().back().karma, 0);

    call("abrirModificarSkill", 0);
    type("canvasPersonajeSkillMod", 1, "7");
    call("modificarSkill");
    EXPECT_EQ(entries().back().what, "Pistols's rating changed by hand: 5 \u2192 7");

    ui::input::switchToggle(app.tree, *app.dispatcher, widget("Skill0", ui::Kind::Toggle, 0), true);
    EXPECT_EQ(entries().back().what, "Pistols's specialty changed by hand: False \u2192 True");

    // The karma row and the cash are the balances: a hand moves them, and says so.
    editAttribute(9, "55");
    // 55 - 40: the entry holds the difference and the balance after it, not just the number typed.
    EXPECT_EQ(entries().back().karma, 15);
    EXPECT_EQ(entries().back().karmaAfter, 55);
    // Called on both sides of the typing; the second call takes in what was typed. The comma in
    // 13,000 is accepted, and the entry records 13,000 - 12,500 = 500.
    call("modificarPersonalData");
    type("canvasPersonajePerData", 4, "13,000");
    call("modificarPersonalData");
    EXPECT_EQ(entries().back().cash, 500);
    EXPECT_EQ(entries().back().cashAfter, 13000);
    // The opening entry, then Body, the rating, the specialty, the karma and the cash.
    EXPECT_EQ(entries().size(), 6u);
    // An edit that changes nothing priced adds nothing.
    editAttribute(1, "2");
    EXPECT_EQ(entries().size(), 6u);
}

TEST_F(Ledger, AnUndoIsRefusedWhenItsTargetNoLongerHoldsWhatThePurchaseMade) {
    call("mejorarAtributo", 5); // Body 4 to 5
    confirm();
    // The purchase made Body 5; undoing it now would overwrite the 7 set by hand.
    editAttribute(0, "7");
    const std::size_t n = entries().size();
    call("deshacerRegistro");
    EXPECT_FALSE(asking());
    EXPECT_EQ(message(), "Cannot undo \"Body raised from 4 to 5\"");
    EXPECT_EQ(labelText("canvasMensaje", 1), "Not undone: Body is no longer 5.");
    EXPECT_EQ(entries().size(), n);
    closeMessage();
    // Put back, it is undone; with nothing left to undo, that is said.
    editAttribute(0, "5");
    // The newest entries are now changes by hand, yet the undo reaches past them to the last
    // purchase.
    call("deshacerRegistro");
    confirm();
    EXPECT_EQ(character().puntosAtributos[0][0], 4);
    // The entries are all still there, but a purchase already undone is not offered again, nor is
    // its undo.
    call("deshacerRegistro");
    EXPECT_EQ(message(), "Nothing to undo");
}

TEST_F(Ledger, BalancesAfterASequenceAreTheEntriesSums) {
    award("anotarKarma", "12", "Session 3");
    award("anotarDinero", "4000", "Paid");
    call("mejorarSkill", 0);
    confirm();
    award("anotarDinero", "-1500", "Armor");
    editAttribute(4, "5");
    call("especializarSkill", 0);
    confirm();
    call("deshacerRegistro");
    confirm();
    award("anotarKarma", "-2", "Late");
    // 40 + 12 - 30 (Pistols to 6) - 5 (specialty) + 5 (undone) - 2
    EXPECT_EQ(karma(), 20);
    // 12,500 + 4,000 - 1,500. The hand edit of Willpower and the skill purchases leave the cash
    // alone.
    EXPECT_EQ(cash(), "15000");
    EXPECT_EQ(karmaOfEntries(), 20);
    EXPECT_EQ(cashOfEntries(), 15000);
    EXPECT_EQ(entries().back().karmaAfter, 20);
    EXPECT_EQ(entries().back().cashAfter, 15000);
    EXPECT_EQ(entries().back().reason, "Late");
    // The screen shows them, and the entries newest first.
    call("abrirRegistro");
    EXPECT_EQ(labelText("canvasRegistro", 2), "20");
    EXPECT_EQ(labelText("canvasRegistro", 4), "\u00a515,000");
    // Row 0 is the newest entry, the late penalty; row 1 is the undo confirmed just before it.
    EXPECT_EQ(labelText("Registro0", 0), "Karma penalty");
    EXPECT_EQ(labelText("Registro0", 1), "-2 karma \u00b7 20 karma \u00b7 \u00a515,000");
    EXPECT_EQ(labelText("Registro1", 0), "Undone: Specialty for Pistols");
}

TEST_F(Ledger, ARandomWalkKeepsTheKarmaBalanceTheSumOfTheEntries) {
    // A new walk on each run. The failure messages print the seed, so a failing walk can be
    // repeated by setting it here.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const std::function<void()> steps[] = {
        [&] {
            // Leans towards gains, 7.5 karma on average, so the walk can keep affording purchases;
            // a large enough penalty is still refused.
            award("anotarKarma", std::to_string(std::uniform_int_distribution(-15, 30)(random)));
        },
        [&] {
            award("anotarDinero", std::to_string(std::uniform_int_distribution(-900, 900)(random)));
        },
        [&] { call("mejorarAtributo", 5 + 3 * std::uniform_int_distribution(0, 8)(random)); },
        [&] { call("mejorarSkill", std::uniform_int_distribution(0, 1)(random)); },
        [&] { call("especializarSkill", std::uniform_int_distribution(0, 1)(random)); },
        [&] { call("comprarCualidad", std::uniform_int_distribution(0, 45)(random)); },
        [&] { call("aprenderSpell"); },
        [&] { call("deshacerRegistro"); },
        [&] {
            // Row 9 is the karma row, so this step sometimes sets the balance itself by hand.
            editAttribute(std::uniform_int_distribution(0, 9)(random),
                          std::to_string(std::uniform_int_distribution(1, 60)(random)));
        },
    };
    for (int step = 0; step < 400; ++step) {
        steps[std::uniform_int_distribution<std::size_t>(0, std::size(steps) - 1)(random)]();
        // About one question in four is cancelled, which must leave the balance and the entries in
        // step too.
        if (asking()) (random() % 4 == 0 ? cancel() : confirm());
        // Closes whatever the step opened, so the next one does not start behind an editor or a
        // message.
        call("cerrarEditor");
        call("cerrarMensaje");
        // Until the first entry nothing may have moved the balance.
        ASSERT_EQ(entries().empty() ? 40 : karmaOfEntries(), karma())
            << "step " << step << ", seed " << seed;
        if (!entries().empty()) {
            ASSERT_EQ(entries().back().karmaAfter, karma()) << "step " << step << ", seed " << seed;
            ASSERT_EQ(std::to_string(entries().back().cashAfter), cash()) << "seed " << seed;
        }
        ASSERT_GE(karma(), 0) << "step " << step << ", seed " << seed;
    }
    // The walk bought and undid, not only refused.
    int purchases = 0, undos = 0;
    for (const auto& e : entries()) {
        purchases += e.kind == LedgerKind::Purchase;
        undos += e.kind == LedgerKind::Undo;
    }
    // A walk in which everything was refused would pass each check above without testing much.
    EXPECT_GT(purchases, 5) << "seed " << seed;
    EXPECT_GT(undos, 0) << "seed " << seed;
}

TEST_F(Ledger, TenThousandEntriesOpenMakingOnlyTheRowsInView) {
    for (int i = 0; i < 10'000; ++i)
        award("anotarKarma", "1");
    // Closed and opened again so that the rows are laid out afresh for the full ledger, which has
    // the 10,000 awards and the opening entry.
    call("cerrarRegistro");
    call("abrirRegistro");
    EXPECT_EQ(labelText("canvasRegistro", 5), "10001 entries, newest first");
    // Found by walking, not by name: a lookup by its name would make every row.
    const ui::Node* rows = childNamed(node("canvasRegistro"), "padreRegistro");
    ASSERT_NE(rows, nullptr);
    // The height is set aside for all the entries at 100 each, though no row exists yet.
    EXPECT_EQ(rows->height, 100.0 * 10'001);
    // None is made until it is needed; the newest is the first.
    EXPECT_EQ(rows->children.size(), 0u);
    // Has to come after the count of children, because looking up Registro0 by name makes rows.
    // The balance is 40 + 10,000.
    EXPECT_EQ(labelText("Registro0", 1), "+1 karma \u00b7 10,040 karma \u00b7 \u00a512,500");
}

} // namespace
