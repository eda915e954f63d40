// Scripted runs: commands, checks, printed output and exit statuses, on the real layout.
#include "tests/unit/app_fixture.h"

#include "ui/script/runner.h"
#include "ui/script/tokenizer.h"

namespace {

// Runs a script against a started app and keeps its two streams for the checks. The status says
// how it ended: 0 when it ran through or quit, 1 for a check that failed, 2 for a line that could
// not be run.
class ScriptRunner : public AppFixture {
  protected:
    // Starts the app itself, so files a script relies on must be written before the call. Tests
    // that need to prepare the running app build their own host instead.
    int run(const std::string& script) {
        start();
        script::Host host{app.tree, *app.dispatcher, app.platform, {}, {}, {}};
        std::istringstream in(script);
        out.str("");
        err.str("");
        return script::run(in, host, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(ScriptRunner, PassesWhenEveryLineRunsAndEveryCheckHolds) {
    writeFile("personajes.data", "Ann\nBo\n");
    EXPECT_EQ(run("# a comment\n\n"
                  "expect canvasMenuPrincipal shown\n"
                  "expect Per1 label 0 \"Bo\"\n"
                  "expect padrePersonajes count button 4\n"
                  "press canvasMenuPrincipal button 1\n"
                  "expect canvasAjustes shown\n"
                  "press canvasAjustes button 1\n"
                  "expect imageFondo image 0 colour 0 0 0 1\n"
                  "expect file info.data line 2 \"1\"\n"
                  "expect file info.data lines 3\n"
                  "expect file missing.data missing\n"
                  "expect Per7 missing\n"
                  "print imageFondo image 0\n"
                  "call mostrarMensaje \"two\\nlines \\\\ \\\"q\\\"\"\n"
                  "print canvasMensaje label 0\n"
                  "print canvasAjustes count button\n"),
              0)
        << err.str();
    // A printed text stays on one line: its line break comes out as \n and its backslash doubled,
    // while quotes are left bare. The last value is the number of buttons.
    EXPECT_EQ(out.str(), "0 0 0 1\ntwo\\nlines \\\\ \"q\"\n12\n");
}

TEST_F(ScriptRunner, AFailedCheckEndsTheRunWithOneAndSaysWhatItGot) {
    // The second check would fail too, since the main menu is shown. The single message proves
    // that the run stopped at the first.
    EXPECT_EQ(run("expect canvasMensaje shown\nexpect canvasMenuPrincipal hidden\n"), 1);
    EXPECT_EQ(err.str(), "line 1: expected shown, got hidden\n");
}

// Adds the script line as a parameter, so each line is a test of its own with a newly started app.
class ScriptLineThatCannotRun : public ScriptRunner,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(ScriptLineThatCannotRun, EndsTheRunWithTwoNamingTheLine) {
    // The added check would fail with status 1 if it were reached, so a 2 also shows that the run
    // ended at the first line.
    EXPECT_EQ(run(std::string(GetParam()) + "\nexpect canvasMensaje shown\n"), 2);
    EXPECT_EQ(err.str().rfind("line 1: ", 0), 0u) << err.str();
}

// The lines range from unknown words and wrong positions to broken quoting and waits out of range.
// All must give the same status, whether the fault is in the text or in what it points at.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptLineThatCannotRun,
                         ::testing::Values("jump canvasMensaje",           // unknown command
                                           "call noSuchHandler",           // unknown handler
                                           "call cambiarFondo \"black\"",  // wrong argument
                                           "press nothingHere button 0",   // unknown target
                                           "press canvasMensaje button 9", // no such position
                                           "expect canvasMensaje label 0 \"open",  // open text
                                           "choose canvasMensaje dropdown 0 1",    // no dropdown
                                           "shot /tmp/x.png",                      // headless
                                           "relay canvasMensaje abrir",            // no relay
                                           "expect canvasMensaje label zero \"\"", // position
                                           "pick", "pick unquoted", "pick \"\"", "pick \"a\" \"b\"",
                                           "wait -1",
                                           "wait 1e300")); // would never end

TEST_F(ScriptRunner, TypingIntoAReadOnlyFieldCannotRun) {
    start();
    ui::Node& input = widget("canvasCrearPersonaje", ui::Kind::Input, 0);
    // The field has to be locked between the start and the script, which run() leaves no room for.
    app.tree.setEditable(input, false);
    script::Host host{app.tree, *app.dispatcher, app.platform, {}, {}, {}};
    std::istringstream in("type canvasCrearPersonaje input 0 \"Ann\"\n");
    EXPECT_EQ(script::run(in, host, out, err), 2);
    // The refused line must not leave part of its text behind.
    EXPECT_EQ(input.text, "");
}

TEST_F(ScriptRunner, QuittingEndsTheRunAndLaterLinesDoNotRun) {
    // The second line would end the run with 1, so the 0 shows that quitting counts as success and
    // that nothing after it ran.
    EXPECT_EQ(run("call salir\nexpect canvasMensaje shown\n"), 0);
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(ScriptRunner, FileLinesAreCountedAsATextReaderCountsThem) {
    // CR LF ends one line and not two, a lone CR ends one as well, and the last line counts
    // without an ending: three in all. An empty file has none.
    writeFile("a.txt", "one\r\ntwo\rthree");
    writeFile("empty.txt", "");
    EXPECT_EQ(run("expect file a.txt lines 3\nexpect file a.txt line 3 \"three\"\n"
                  "expect file empty.txt lines 0\n"),
              0)
        << err.str();
}

TEST_F(ScriptRunner, WaitRunsTimedTasksAndDiceQueueTheRandomSource) {
    start();
    int runs = 0;
    // Repeats each 60 seconds, so a wait of 125 reaches it at 60 and 120 and stops before 180: two
    // runs.
    app.platform.scheduler.every(60, [&] { ++runs; });
    script::Host host{app.tree, *app.dispatcher, app.platform, {}, {}, {}};
    std::istringstream in("wait 125\ndice 6 6 1\n");
    ASSERT_EQ(script::run(in, host, out, err), 0) << err.str();
    EXPECT_EQ(runs, 2);
    // The script's dice are left for whoever draws next. This takes the first six and two faces
    // remain.
    EXPECT_EQ(app.platform.random.uniform(1, 6), 6);
    EXPECT_EQ(app.platform.random.queued(), 2u);
}

TEST_F(ScriptRunner, PicksAnswerTheDialogsInOrderThenTheyAreCancelled) {
    start();
    script::Host host{app.tree, *app.dispatcher, app.platform, {}, {}, {}};
    // The picks are given before any dialog opens and wait in a queue. One queue serves both kinds
    // of dialog, so the order of the questions decides which path each receives.
    std::istringstream in("pick \"/tmp/one.data\"\npick \"two.data\"\n");
    ASSERT_EQ(script::run(in, host, out, err), 0) << err.str();
    ui::FileDialogs& dialogs = app.platform.dialogs();
    // The picked path wins over the suggested file name.
    EXPECT_EQ(dialogs.chooseSaveTarget("Export", "Ann.data"),
              std::filesystem::path("/tmp/one.data"));
    // A relative path is taken from the directory the run started in.
    EXPECT_EQ(dialogs.chooseFileToOpen("Import"), std::filesystem::current_path() / "two.data");
    // With the queue used up both kinds answer with no path, as if the user had cancelled, rather
    // than wait for someone.
    EXPECT_EQ(dialogs.chooseFileToOpen("Import"), std::nullopt);
    EXPECT_EQ(dialogs.chooseSaveTarget("Export", "Ann.data"), std::nullopt);
}

TEST(ScriptTokenizer, SplitsWordsAndTextsWithTheirEscapes) {
    // The spaces at both ends and the doubled one add no empty words. Inside the quotes spaces are
    // kept and the three escapes are turned into a quote, a backslash and a line break.
    auto t = script::tokenize("  type  Per0 input 0 \"a \\\"b\\\" \\\\ \\n\"  ");
    ASSERT_TRUE(t.error.empty());
    ASSERT_EQ(t.words.size(), 5u);
    EXPECT_EQ(t.words[4].text, "a \"b\" \\ \n");
    // The flag sets a quoted text apart from a bare word, which the text alone no longer shows.
    EXPECT_TRUE(t.words[4].quoted);
    EXPECT_FALSE(script::tokenize("expect x label 0 \"open").error.empty());
    // An escape that is not known is an error and is not passed through as it stands.
    EXPECT_FALSE(script::tokenize("\"bad\\q\"").error.empty());
}

} // namespace
