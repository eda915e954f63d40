// The ledger's file through the character's life: read back after a restart, reconciled with a
// sheet that changed without it, left as it is while it cannot be read, and carried along by
// clone, delete, backup and restore, export and import.
#include "tests/unit/ledger_fixture.h"

#include <memory>

#include "storage/whole_file.h"

namespace {

using storage::LedgerKind;

class LedgerFiles : public LedgerFixture {
  protected:
    void leaveSheet() { call("atrasPersonaje"); }
    std::vector<storage::LedgerEntry> ledgerOnDisk(const std::string& name = "Kes") {
        storage::LedgerRead read = storage::readLedgerFile(dir / "play" / (name + ".ledger"));
        EXPECT_EQ(read.status, storage::ReadStatus::Ok) << read.error;
        return read.entries;
    }
    // A second run of the app on the same data directory, with the character open.
    void restart() {
        leaveSheet();
        std::destroy_at(&app);
        std::construct_at(&app);
        start();
        openKes();
    }
};

TEST_F(LedgerFiles, AfterARestartTheLedgerAndTheSheetAgreeToThePoint) {
    award("anotarKarma", "10", "Session 5");
    call("mejorarAtributo", 17);
    confirm();
    award("anotarDinero", "-700", "Medkit");
    const auto kept = entries();
    restart();
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(karma(), 30);
    EXPECT_EQ(cash(), "11800");
    EXPECT_EQ(character().puntosAtributos[4][0], 4);
    // Undo reaches back across the restart.
    call("deshacerRegistro");
    confirm();
    EXPECT_EQ(karma(), 50);
}

TEST_F(LedgerFiles, ASheetThatChangedWithoutItsLedgerIsFoundOutOnOpening) {
    award("anotarKarma", "10");
    leaveSheet();
    // The character saved, its ledger not (a kill between the two writes).
    storage::CharacterFile file = *storage::readCharacterFile(dir / "Kes.data").file;
    file.puntosAtributos[kKarmaRow] = {35, 35};
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Kes.data", file).ok);
    openKes();
    EXPECT_EQ(entries().back().kind, LedgerKind::Found);
    EXPECT_EQ(entries().back().karma, -15);
    EXPECT_EQ(karmaOfEntries(), 35);
    EXPECT_EQ(karma(), 35);
}

TEST_F(LedgerFiles, WithoutALedgerTheFirstEntryRecordsWhatTheSheetHeld) {
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / "Kes.ledger"));
    leaveSheet();
    // Opening and saving a character that earns nothing writes no ledger.
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / "Kes.ledger"));
    openKes();
    award("anotarKarma", "3");
    leaveSheet();
    const auto onDisk = ledgerOnDisk();
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[0].what, "Ledger started: 40 karma, \u00a512,500");
    EXPECT_EQ(onDisk[1].karmaAfter, 43);
}

TEST_F(LedgerFiles, ALedgerThatCannotBeReadIsKeptAsItIsUntilThePlayerAgreesToANewOne) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* why;
    } cases[] = {
        {"damaged", [](const auto& p) { std::ofstream(p) << "ledger 1\n[entries]\nhalf a line"; },
         "It is damaged. It is kept as it is; nothing is added to it."},
        {"oversized",
         [](const auto& p) {
             std::ofstream(p) << "ledger 1\n[entries]\n";
             std::filesystem::resize_file(p, storage::kLedgerMaxBytes + 1);
         },
         "It is too large. It is kept as it is; nothing is added to it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        leaveSheet();
        const auto file = dir / "play" / "Kes.ledger";
        std::filesystem::create_directories(file.parent_path());
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with("Kes.ledger"))
                std::filesystem::remove(entry.path());
        c.spoil(file);
        const std::string bytes = readFile("play/Kes.ledger");
        openKes();
        const double held = karma();
        EXPECT_EQ(message(), "The ledger of Kes cannot be read");
        EXPECT_EQ(labelText("canvasMensaje", 1), c.why);
        closeMessage();
        // A change by hand goes through, unrecorded; saves leave the file as it is.
        editAttribute(0, "6");
        gm().sheet().guardarFicheros();
        EXPECT_EQ(readFile("play/Kes.ledger"), bytes);
        // An award asks first; Cancel changes nothing.
        award("anotarKarma", "5");
        ASSERT_TRUE(asking());
        EXPECT_EQ(question(), "The ledger cannot be read. Start a new one? The old one is kept as "
                              "Kes.ledger.unreadable.");
        cancel();
        EXPECT_EQ(karma(), held);
        EXPECT_EQ(readFile("play/Kes.ledger"), bytes);
        // Agreeing moves it aside whole and starts anew with what the sheet holds.
        award("anotarKarma", "5");
        confirm();
        EXPECT_EQ(readFile("play/Kes.ledger.unreadable"), bytes);
        EXPECT_EQ(karma(), held + 5);
        ASSERT_EQ(entries().size(), 2u);
        EXPECT_EQ(entries()[0].karmaAfter, held);
    }
}

TEST_F(LedgerFiles, CloneCopiesItAndDeleteRemovesIt) {
    award("anotarKarma", "5");
    leaveSheet();
    const std::string ledger = ledgerText();
    call("abrirMenuPersonaje", std::string("Kes"));
    call("clonarPersonaje");
    EXPECT_EQ(ledgerText("Kes1"), ledger);

    call("abrirMenuPersonaje", std::string("Kes1"));
    call("eliminarPersonaje");
    call("confirmarBorrado");
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / "Kes1.ledger"));
    EXPECT_EQ(ledgerText(), ledger);
    // One that cannot be read is moved aside, never destroyed.
    writeFile("play/Kes.ledger", "not a ledger");
    call("abrirMenuPersonaje", std::string("Kes"));
    call("eliminarPersonaje");
    call("confirmarBorrado");
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / "Kes.ledger"));
    EXPECT_EQ(readFile("play/Kes.ledger.unreadable"), "not a ledger");
}

TEST_F(LedgerFiles, ARestoredBackupComesBackWithItsLedger) {
    award("anotarKarma", "5");
    restart(); // the first run's save kept the file from before any ledger
    award("anotarKarma", "7");
    leaveSheet(); // this run's first save keeps the 45 karma and its ledger of two entries
    const std::string newer = ledgerText();
    EXPECT_EQ(readFile("backup/Kes.ledger").empty(), false);
    call("abrirMenuPersonaje", std::string("Kes"));
    call("restaurarCopia");
    call("confirmarRestaurarCopia");
    EXPECT_EQ(readFile("backup/Kes.ledger"), newer);
    openKes();
    EXPECT_EQ(karma(), 45);
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_EQ(entries().back().kind, LedgerKind::Karma);
    EXPECT_EQ(karmaOfEntries(), 45);
}

TEST_F(LedgerFiles, ExportWritesItBesideTheCharacterAndImportTakesItWhenItReadsCleanly) {
    award("anotarKarma", "5");
    leaveSheet();
    const auto outside = dir.parent_path() / (dir.filename().string() + "-outside");
    std::filesystem::remove_all(outside);
    std::filesystem::create_directories(outside);
    call("abrirMenuPersonaje", std::string("Kes"));
    app.platform.scriptedFileDialogs.queue(outside / "Kes.data");
    call("exportarPersonaje");
    EXPECT_EQ(labelText("canvasMensaje", 1), "With its ledger, Kes.ledger.");
    EXPECT_EQ(*storage::readWholeFile(outside / "Kes.ledger"), ledgerText());
    closeMessage();

    app.platform.scriptedFileDialogs.queue(outside / "Kes.data");
    call("importarPersonaje");
    EXPECT_EQ(message(), "Imported as Kes (2)");
    EXPECT_EQ(ledgerText("Kes (2)"), ledgerText());
    closeMessage();
    // One beside it that cannot be read stays where it is.
    std::ofstream(outside / "Kes.ledger") << "ledger 1\n[entries]\nbroken\n";
    app.platform.scriptedFileDialogs.queue(outside / "Kes.data");
    call("importarPersonaje");
    EXPECT_EQ(message(), "Imported as Kes (3)");
    EXPECT_EQ(labelText("canvasMensaje", 1), "The ledger beside it cannot be read and was left.");
    EXPECT_FALSE(std::filesystem::exists(dir / "play" / "Kes (3).ledger"));
    std::filesystem::remove_all(outside);
}

} // namespace
