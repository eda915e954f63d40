// The command line: every option parsed, --help, unknown options, and the window's display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_context.h"

namespace {

// Puts the program name in as argv[0], so a test lists only the arguments after it. The insert has
// to come before the pointers are collected, because it can move the strings they point into. args
// is this function's own copy, which keeps those pointers writable and valid until the parser
// returns. No null pointer ends argv, so the parser has to stop at argc.
std::optional<CommandLine> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "pocketsheet");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    const auto cl = parse({"--headless", "--data-dir", "/tmp/d", "--script", "f.txt"}, error);
    // An assertion that ends the test here, since the lines below dereference the optional.
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->dataDir->string(), "/tmp/d");
    EXPECT_EQ(cl->script->string(), "f.txt");
    EXPECT_FALSE(cl->help);
    EXPECT_FALSE(cl->quitAfterFirstFrame);
    const auto measured = parse({"--quit-after-first-frame", "--data-dir", "/tmp/e"}, error);
    ASSERT_TRUE(measured) << error;
    EXPECT_TRUE(measured->quitAfterFirstFrame);
    EXPECT_EQ(measured->dataDir->string(), "/tmp/e");
    for (const char* help : {"--help", "-h"}) {
        const auto h = parse({help}, error);
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->help) << help;
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = helpText();
    // The placeholders DIR and FILE are part of the match, so rewording them in the help text
    // fails this test too.
    for (const char* option : {"--data-dir DIR", "--script FILE", "--headless", "--help", "-h",
                               "--quit-after-first-frame", "QT_QPA_PLATFORM=offscreen"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLine, RefusalsNameTheArgumentAndPointToHelp) {
    struct Case {
        std::vector<std::string> args;
        // A fragment the error has to contain, not the whole message.
        const char* named;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--headless", "extra"}, "unknown option extra"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--script"}, "--script needs a file"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that one case's message cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    std::string error;
    parse({"--frobnicate"}, error);
    EXPECT_NE(error.find("--help"), std::string::npos) << error;
}

TEST(CommandLine, TheWindowWithoutADisplaySaysHowToRunInstead) {
    const std::string hint = missingDisplayHint(nullptr, nullptr, "");
    EXPECT_NE(hint.find("--headless"), std::string::npos);
    EXPECT_NE(hint.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
    // Each of these three calls sets one argument and leaves the other two null, so the platform
    // name, the X display and the Wayland display are tested independently.
    EXPECT_EQ(missingDisplayHint("offscreen", nullptr, nullptr), "");
    EXPECT_EQ(missingDisplayHint(nullptr, ":0", nullptr), "");
    EXPECT_EQ(missingDisplayHint(nullptr, nullptr, "wayland-0"), "");
}

} // namespace
