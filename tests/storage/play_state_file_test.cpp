/*
 * Takes the marks of three monitors through their text form and their file. A read gives three
 * separate answers: found tells whether something was there, error why it could not be used, and
 * state the marks, which stay empty unless the text was accepted. A missing file is thus not found
 * and has no error, while garbage is found and has one. Texts written by hand show what the parser
 * tolerates and what it refuses.
 */
#include "storage/play_state_file.h"
#include "storage/whole_file.h"

#include "tests/storage/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace storage {
namespace {

using test_support::TempDir;

// Stores the positions just as given, unsorted or repeated, so tests can hand the writer a state
// that is not yet in its kept form.
PlayState marks(std::vector<int> physical, std::vector<int> stun, std::vector<int> matrix) {
    PlayState s;
    s.of(MonitorId::Physical) = std::move(physical);
    s.of(MonitorId::Stun) = std::move(stun);
    s.of(MonitorId::Matrix) = std::move(matrix);
    return s;
}

TEST(PlayStateFile, WritesNamedSectionsAndReadsBackWhatItWrote) {
    TempDir dir;
    const auto path = dir / "play" / "Ann.play";
    // The folder is made by the first write.
    const PlayState state = marks({0, 1, 4}, {}, {17});
    ASSERT_TRUE(writePlayStateFile(path, state).ok);
    // A monitor without marks still gets its line, with the name alone, and reads back as empty.
    EXPECT_EQ(readWholeFile(path), "play-state 1\n[monitors]\nphysical 0 1 4\nstun\nmatrix 17\n");
    const PlayStateRead read = readPlayStateFile(path);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.state, state);
    // Positions are kept ascending and once each, however the state held them.
    ASSERT_TRUE(writePlayStateFile(path, marks({5, 2, 5, 0}, {3, 3}, {})).ok);
    // 5, 2, 5, 0 comes back as 0, 2, 5, and 3, 3 as a single 3. A state equals its read copy only
    // if it was already in ascending order without repeats.
    EXPECT_EQ(readPlayStateFile(path).state, marks({0, 2, 5}, {3}, {}));
}

TEST(PlayStateFile, AMissingFileIsNoMarksAndNoError) {
    TempDir dir;
    // Here the folder is missing as well as the file, and that too must count as no marks yet
    // rather than as a failed read.
    const PlayStateRead read = readPlayStateFile(dir / "play" / "Nobody.play");
    EXPECT_FALSE(read.found);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.state, PlayState{});
}

TEST(PlayStateFile, ReadsWhatALaterWriterMayAddAndToleratesLooseSpacing) {
    // In the loose spacing case the positions stand as "1  0" and are expected as 0, 1, so the
    // order is put right when reading and does not depend on who wrote the file.
    const struct {
        const char* name;
        std::string text;
        PlayState state;
    } cases[] = {
        {"sections it does not know are skipped",
         "play-state 1\n[rolls]\nSneak 6 hits 2\n[monitors]\nstun 2\n[notes]\nx y\n",
         marks({}, {2}, {})},
        {"monitors left out have no marks", "play-state 1\n[monitors]\nmatrix 3\n",
         marks({}, {}, {3})},
        {"blank lines, tabs, CRLF and no final line feed",
         "play-state  1\r\n\r\n[monitors]\r\n  physical\t1  0 \r\nstun 7", marks({0, 1}, {7}, {})},
        {"just the header", "play-state 1\n", PlayState{}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto state = parsePlayState(c.text, error);
        // Fatal, because state is dereferenced next; the parser's reason is printed with the case.
        ASSERT_TRUE(state) << c.name << ": " << error;
        EXPECT_EQ(*state, c.state) << c.name;
    }
}

TEST(PlayStateFile, GarbageIsRefusedWithItsReasonAndReadsAsNoMarks) {
    // Positions have an upper bound, and 1000 is past it. 99999999999 does not fit in 32 bits and
    // must be refused, not wrapped round into some smaller position. A monitor named twice is
    // refused rather than merged or overwritten.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another file", "1\n11\nMara Voss\n"},
        {"a later version", "play-state 2\n[monitors]\nphysical 1\n"},
        {"no version", "play-state\n"},
        {"line before any section", "play-state 1\nphysical 1\n"},
        {"unknown monitor", "play-state 1\n[monitors]\nastral 1\n"},
        {"monitor twice", "play-state 1\n[monitors]\nstun 1\nstun 2\n"},
        {"negative box", "play-state 1\n[monitors]\nstun -1\n"},
        {"box too far", "play-state 1\n[monitors]\nstun 1000\n"},
        {"box beyond 32 bits", "play-state 1\n[monitors]\nstun 99999999999\n"},
        {"not a number", "play-state 1\n[monitors]\nstun two\n"},
        {"broken section", "play-state 1\n[monitors\nstun 1\n"},
        {"binary", std::string("play-state 1\n[monitors]\nstun \0\xff", 30)},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parsePlayState(c.text, error)) << c.name;
        EXPECT_NE(error, "") << c.name;

        // The same text now goes through a file, in a fresh folder for each case, to show that the
        // reader passes on the parser's refusal.
        TempDir dir;
        std::ofstream(dir / "x.play", std::ios::binary) << c.text;
        const PlayStateRead read = readPlayStateFile(dir / "x.play");
        // Found stays true for a refused file, which is how a caller tells it from one that does
        // not exist.
        EXPECT_TRUE(read.found) << c.name;
        EXPECT_NE(read.error, "") << c.name;
        // Nothing is kept of the lines that were good before the bad one.
        EXPECT_EQ(read.state, PlayState{}) << c.name;
    }
}

TEST(PlayStateFile, AHugeFileIsRefusedUnreadAndADirectoryInItsPlaceToo) {
    TempDir dir;
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // read.
        std::ofstream out(dir / "big.play", std::ios::binary);
        out << "play-state 1\n[monitors]\n";
        const std::string filler(64 * 1024, ' ');
        // Stops once the filler alone is past the limit; the header and the line feeds are not
        // counted and come on top.
        for (std::size_t written = 0; written <= kPlayStateMaxBytes; written += filler.size())
            out << filler << "\n";
    }
    PlayStateRead read = readPlayStateFile(dir / "big.play");
    EXPECT_TRUE(read.found);
    // The wording shows that the length was the reason, not something the parser found in the
    // text.
    EXPECT_NE(read.error.find("longer than"), std::string::npos) << read.error;
    EXPECT_EQ(read.state, PlayState{});

    // A folder under the file's name must give an error and no marks, not look like an empty file.
    std::filesystem::create_directories(dir / "odd.play");
    read = readPlayStateFile(dir / "odd.play");
    EXPECT_NE(read.error, "");
    EXPECT_EQ(read.state, PlayState{});
}

TEST(PlayStateFile, AFailedWriteLeavesTheLastStateWhole) {
    TempDir dir;
    const auto path = dir / "play" / "Ann.play";
    // The good state is saved first, in a folder the failing write does not use.
    ASSERT_TRUE(writePlayStateFile(path, marks({1}, {}, {})).ok);
    // A file where the folder should be: the folder cannot be made, nothing is written.
    std::ofstream(dir / "blocked", std::ios::binary) << "x";
    const WriteResult failed = writePlayStateFile(dir / "blocked" / "Ann.play", marks({2}, {}, {}));
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error, "");
    // The state saved earlier still reads back in full, with nothing of the refused mark 2.
    EXPECT_EQ(readPlayStateFile(path).state, marks({1}, {}, {}));
}

} // namespace
} // namespace storage
