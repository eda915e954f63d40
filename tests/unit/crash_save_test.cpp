// A child process saves a character with its ledger, the roster and the skill-case listing over and
// over through the app's own save paths and is killed with SIGKILL at random moments. After every
// kill each file is whole and one of the versions written; the next start removes every
// temporary the kills left. One more child is killed half way through writing the listing, for
// certain: the file-size limit stops that write and its signal ends the child.
#include "tests/unit/app_fixture.h"

#include <csignal>
#include <random>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "Scripts/creation/skill_case_generator.h"

#include "storage/atomic_file.h"
#include "storage/character_file.h"
#include "storage/ledger_file.h"
#include "storage/roster_file.h"

namespace {

constexpr int kVersions = 7;
constexpr int kKills = 40;

// Version v of the character: its sizes differ widely, so a torn or mixed file cannot pass
// for any whole one.
storage::CharacterFile characterVersion(int v) {
    storage::CharacterFile c;
    c.personajeLista = std::vector<std::string>(11, "version " + std::to_string(v));
    c.puntosAtributos[0] = {static_cast<double>(v), v + 0.5};
    c.iniciativas = {{{v, 6}, {1, 6}, {2, 6}}};
    for (int i = 0; i < v * v * 40; ++i)
        c.listaSkills.push_back(
            {"Skill " + std::to_string(i), std::to_string(v), "Agility", "False", "True"});
    c.listaMatrix = std::vector<std::string>(6, std::to_string(v));
    c.listaVehiculo = std::vector<std::string>(6, "bike " + std::to_string(v));
    return c;
}

std::vector<std::string> rosterVersion(int v) {
    std::vector<std::string> names = {"Ann"};
    for (int i = 0; i < v * 50; ++i)
        names.push_back("Extra " + std::to_string(v) + "-" + std::to_string(i));
    return names;
}

class CrashSave : public AppFixture {
  protected:
    // Runs in the child: never returns; it is killed.
    [[noreturn]] void saveForever() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int round = 0; round < 1'000'000; ++round) {
            const int v = round % kVersions;
            // The ledger grows by an entry a round, and is written after the character (which
            // is then set to a version whatever the entry put on it).
            call("abrirRegistro");
            ui::input::type(app.tree, widget("canvasRegistro", ui::Kind::Input, 0), "1");
            call("anotarKarma");
            gm().session().character = characterVersion(v);
            gm().sheet().guardarFicheros();
            if (round % 3 == 0) {
                Shell& shell = gm().shell();
                while (!shell.roster().empty())
                    shell.removeFromRoster(shell.roster().back());
                for (const std::string& name : rosterVersion(v))
                    shell.addToRoster(name);
                call("reescribirPersonajes");
            }
            if (round % 3 == 1) generadorCodigo(dir, app.platform.log).start();
        }
        _exit(0);
    }

    // Runs in the child: writes the listing under a file-size limit far below its size, so the
    // write stops part way and SIGXFSZ, left to its default, ends the child there.
    [[noreturn]] void dieWritingTheListing() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
        generadorCodigo(dir, app.platform.log).start();
        _exit(0);
    }

    // In the data directory and in its play folder, where the ledger and the marks go.
    std::size_t temporariesInDir() const {
        std::size_t count = 0;
        for (const auto& folder : {dir, dir / "play"}) {
            if (!std::filesystem::is_directory(folder)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
        }
        return count;
    }
};

TEST_F(CrashSave, EveryFileIsWholeAfterEachKillAndTheNextStartLeavesNoTemporary) {
    std::vector<std::string> characterTexts, rosterTexts;
    for (int v = 0; v < kVersions; ++v) {
        characterTexts.push_back(storage::formatCharacterFile(characterVersion(v)));
        rosterTexts.push_back(storage::formatRoster(rosterVersion(v)));
    }
    std::string listing;
    for (const std::string& line : generadorCodigo::lines())
        listing += line + "\n";
    writeFile("personajes.data", rosterTexts[0]);
    ASSERT_TRUE(storage::writeCharacterFile(dir / "Ann.data", characterVersion(0)).ok);
    start();
    const std::string settings = readFile("info.data");
    press("Per0", 0);
    ASSERT_EQ(gm().session().nombreArchivo, "Ann");

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 40'000);
    int whole = 0;
    int ledgersWhole = 0;
    std::size_t mostTemporaries = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever();
        ::usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

        const std::string character = readFile("Ann.data");
        const std::string roster = readFile("personajes.data");
        const bool characterWhole = std::find(characterTexts.begin(), characterTexts.end(),
                                              character) != characterTexts.end();
        const bool rosterWhole =
            std::find(rosterTexts.begin(), rosterTexts.end(), roster) != rosterTexts.end();
        EXPECT_TRUE(characterWhole)
            << "kill " << kill << ", seed " << seed << ": " << character.size() << " bytes";
        EXPECT_TRUE(rosterWhole) << "kill " << kill << ", seed " << seed;
        EXPECT_EQ(readFile("info.data"), settings);
        if (std::filesystem::exists(dir / "data.txt")) {
            EXPECT_EQ(readFile("data.txt"), listing) << "kill " << kill << ", seed " << seed;
        }
        whole += (characterWhole ? 1 : 0) + (rosterWhole ? 1 : 0);
        // The ledger reads whole: every entry of a version written, its balances adding up.
        if (std::filesystem::exists(dir / "play" / "Ann.ledger")) {
            const storage::LedgerRead ledger = storage::readLedgerFile(dir / "play" / "Ann.ledger");
            EXPECT_EQ(ledger.status, storage::ReadStatus::Ok)
                << "kill " << kill << ", seed " << seed << ": " << ledger.error;
            ledgersWhole += ledger.status == storage::ReadStatus::Ok;
        }
        mostTemporaries = std::max(mostTemporaries, temporariesInDir());
    }
    {
        std::filesystem::remove(dir / "data.txt");
        const std::size_t before = temporariesInDir();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) dieWritingTheListing();
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        EXPECT_FALSE(std::filesystem::exists(dir / "data.txt"));
        EXPECT_EQ(temporariesInDir(), before + 1) << "the listing's temporary is left behind";
    }
    const std::size_t leftBehind = temporariesInDir();

    AppContext next;
    ui::Device nextDevice;
    ASSERT_EQ(buildApp(next, dir, nextDevice), "");
    next.controller->start();
    EXPECT_EQ(temporariesInDir(), 0u);
    EXPECT_EQ(next.controller->shell().roster().front(), "Ann");

    std::cout << "[ figures ] " << kKills << " kills, " << whole << " of " << 2 * kKills
              << " files whole after them, " << ledgersWhole << " ledgers whole, " << leftBehind
              << " temporaries left by the kills (at most " << mostTemporaries
              << " at once), 0 after the next start; seed " << seed << "\n";
}

} // namespace
