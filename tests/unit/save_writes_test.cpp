// A save writes what changed: the character's file every time; its marks and its roll history
// only when they differ from what this run last wrote there or read from there, and again after
// any write of theirs failed. Another character on the sheet in between changes nothing of that.
#include "tests/unit/app_fixture.h"

#include "storage/character_file.h"

namespace {

constexpr const char* kFiles[] = {"Ann.data", "play/Ann.data", "play/Ann.history"};

class SaveWrites : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        storage::CharacterFile file;
        file.personajeLista = std::vector<std::string>(11);
        file.puntosAtributos[0] = {5, 5}; // Body: 11 physical boxes
        file.puntosAtributos[4] = {4, 4};
        file.puntosAtributos[11] = {8, 8};
        file.iniciativas[0] = {2, 6};
        file.listaMatrix = std::vector<std::string>(6);
        ASSERT_TRUE(storage::writeCharacterFile(dir / "Ann.data", file).ok);
        ASSERT_TRUE(storage::writeCharacterFile(dir / "Bo.data", file).ok);
        writeFile("personajes.data", "Ann\nBo\n");
        start();
    }

    void timedSave(AppContext& run) { run.platform.scheduler.advance(60); }
    void timedSave() { timedSave(app); }
    void pressBox(int i) {
        ui::input::press(*app.dispatcher, widget("condicionFisica", ui::Kind::Button, i));
    }
    void roll() {
        app.platform.random.queue({5, 5});
        call("lanzarIniciativa", 39);
        call("cerrarLanzarDados");
        call("cerrarMensaje");
    }
    std::string marks(const std::string& name) { return readFile("play/" + name + ".data"); }
    std::size_t rollsSaved() {
        const std::string text = readFile("play/Ann.history");
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    }

    // Gives each file a second name, so that a file the app replaces shows as one link fewer:
    // an inode number can be reused, a link cannot be kept by a replaced file.
    void watch() {
        std::filesystem::remove_all(dir / "links");
        std::filesystem::create_directories(dir / "links");
        for (int i = 0; const char* name : kFiles)
            std::filesystem::create_hard_link(dir / name, dir / "links" / std::to_string(i++));
    }
    // Which of kFiles were written since watch(): "Ann.data play/Ann.data".
    std::string written() {
        std::string out;
        for (const char* name : kFiles)
            if (std::filesystem::hard_link_count(dir / name) == 1)
                out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }

    // A folder where the file is makes its write fail; taking it away leaves no file at all.
    void block(const std::string& name) {
        std::filesystem::remove(dir / name);
        std::filesystem::create_directories(dir / name);
    }
    void unblock(const std::string& name) { std::filesystem::remove(dir / name); }
};

const std::string kMarked1 = "play-state 1\n[monitors]\nphysical 1\nstun\nmatrix\n";
const std::string kMarked12 = "play-state 1\n[monitors]\nphysical 1 2\nstun\nmatrix\n";

TEST_F(SaveWrites, MarksAndRollsAreWrittenWhenTheyChangeAndTheCharacterEveryTime) {
    call("abrirFicheros", "Ann");
    pressBox(1);
    roll();
    timedSave();
    EXPECT_EQ(marks("Ann"), kMarked1);
    EXPECT_EQ(rollsSaved(), 1u);

    const struct {
        const char* change;
        std::function<void()> make;
        std::string written;
    } steps[] = {
        {"nothing", [] {}, "Ann.data"},
        {"a mark", [&] { pressBox(2); }, "Ann.data play/Ann.data"},
        {"a roll", [&] { roll(); }, "Ann.data play/Ann.history"},
        {"both",
         [&] {
             pressBox(2);
             roll();
         },
         "Ann.data play/Ann.data play/Ann.history"},
        {"nothing again", [] {}, "Ann.data"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        watch();
        step.make();
        timedSave();
        EXPECT_EQ(written(), step.written);
    }
    EXPECT_EQ(marks("Ann"), kMarked1);
    EXPECT_EQ(rollsSaved(), 3u);

    // What a run read counts as known too: a new run that opens Ann and saves at once writes
    // only the character.
    AppContext again;
    ui::Device device2;
    ASSERT_EQ(buildApp(again, dir, device2), "");
    again.controller->start();
    again.controller->handlers().deliver("abrirFicheros", "Ann");
    watch();
    timedSave(again);
    EXPECT_EQ(written(), "Ann.data");
}

TEST_F(SaveWrites, NothingIsTakenForKnownOnceTheSheetIsLeft) {
    call("abrirFicheros", "Ann");
    pressBox(1);
    call("atrasPersonaje");
    // Ann's files go while she is off the sheet; the same marks made again are saved again.
    std::filesystem::remove_all(dir / "play");
    call("abrirFicheros", "Ann");
    pressBox(1);
    call("atrasPersonaje");
    EXPECT_EQ(marks("Ann"), kMarked1);
    EXPECT_TRUE(std::filesystem::exists(dir / "play" / "Ann.history"));
    // Bo's marks are the very bytes Ann's file was last given: his file gets them all the same.
    call("abrirFicheros", "Bo");
    pressBox(1);
    call("atrasPersonaje");
    EXPECT_EQ(marks("Bo"), kMarked1);
}

TEST_F(SaveWrites, AWriteThatFailedIsTriedAgainAtTheNextSave) {
    call("abrirFicheros", "Ann");
    pressBox(1);
    timedSave();
    ASSERT_EQ(marks("Ann"), kMarked1);

    // Failed, then back to the marks last written: the file is gone, so they are written.
    pressBox(2);
    block("play/Ann.data");
    timedSave();
    EXPECT_TRUE(node("sheetSaveNotice").shown);
    pressBox(2);
    unblock("play/Ann.data");
    timedSave();
    EXPECT_EQ(marks("Ann"), kMarked1);
    EXPECT_FALSE(node("sheetSaveNotice").shown);

    // Failed, then no change at all: the marks that could not be written are written now.
    pressBox(2);
    block("play/Ann.data");
    timedSave();
    unblock("play/Ann.data");
    timedSave();
    EXPECT_EQ(marks("Ann"), kMarked12);

    roll();
    block("play/Ann.history");
    timedSave();
    unblock("play/Ann.history");
    timedSave();
    EXPECT_EQ(rollsSaved(), 1u);
}

} // namespace
