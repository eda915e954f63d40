// The records of a list kept as views into the file's text: edited, copied, moved, grown and
// cut as a vector of string vectors would be, and written back byte for byte.
#include "storage/character_file.h"
#include "storage/record_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace storage {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows rowsOf(const RecordList& list) {
    Rows rows;
    for (const Record& r : list)
        rows.push_back(r.strings());
    return rows;
}

// Two armor records and two skills as a file holds them.
const std::string kText = "1\n0\n0\n0\n0\n0\n0\n0\n0\n"
                          "2\nVest\n6\nlight\nCoat\n4\n\n"
                          "0\n0\n0\n0\n"
                          "2\nClimbing\n3\nAGI\n\n0\nLore\n2\nLOG\nx\n1\n";

CharacterFile readSample() {
    ReadResult read = parseCharacterFile(kText);
    EXPECT_TRUE(read.file) << read.error;
    return read.file ? std::move(*read.file) : CharacterFile{};
}

TEST(RecordList, ARecordReadFromTheTextEditsAsOwnFieldsAndWritesBackAsTheFileWould) {
    CharacterFile file = readSample();
    EXPECT_EQ(rowsOf(file.listaArmor), (Rows{{"Vest", "6", "light"}, {"Coat", "4", ""}}));
    const std::string unchanged = formatCharacterFile(file);

    file.listaArmor[1][2] = "heavy";
    file.listaArmor[0][0] = file.listaArmor[0][0] + " of thorns";
    file.listaArmor[0][1] = file.listaArmor[0][1]; // a field set from itself keeps its text
    file.listaSkills[1][3] = file.listaArmor[1][2];
    EXPECT_EQ(file.listaArmor[0][0], "Vest of thorns");
    EXPECT_EQ(file.listaArmor[0][1], "6");
    EXPECT_EQ(file.listaSkills[1][3], "heavy");
    EXPECT_EQ(file.listaSkills[1][0], "Lore");

    std::string expected = unchanged;
    expected.replace(expected.find("Vest\n"), 5, "Vest of thorns\n");
    expected.replace(expected.find("4\n\n"), 3, "4\nheavy\n");
    expected.replace(expected.find("LOG\nx\n"), 6, "LOG\nheavy\n");
    EXPECT_EQ(formatCharacterFile(file), expected);
    const ReadResult again = parseCharacterFile(formatCharacterFile(file));
    ASSERT_TRUE(again.file);
    EXPECT_EQ(*again.file, file);
}

TEST(RecordList, ACopyAndAMovedListAreEachTheirOwn) {
    CharacterFile file = readSample();
    RecordList copy = file.listaSkills;
    copy[0][0] = "Swimming";
    EXPECT_EQ(file.listaSkills[0][0], "Climbing");
    EXPECT_NE(copy, file.listaSkills);

    // Moved, the records belong to their new list: an edit through it lands there.
    RecordList moved = std::move(copy);
    moved[0][1] = "5";
    EXPECT_EQ(rowsOf(moved)[0], (std::vector<std::string>{"Swimming", "5", "AGI", "", "0"}));
    CharacterFile other;
    other = std::move(file);
    other.listaArmor[0][0] = "Plate";
    EXPECT_EQ(other.listaArmor[0][0], "Plate");
    EXPECT_EQ(other.listaArmor[1][0], "Coat");
}

TEST(RecordList, RecordsAndFieldsGrowAndShrinkAsVectorsDo) {
    RecordList list{{"a", "b"}, {"c"}, {"d", "e", "f"}};
    list[1].push_back("c2"); // not the last record: its fields move, the others stay
    list[0].push_back("b2");
    list[2].resize(2);
    EXPECT_EQ(rowsOf(list), (Rows{{"a", "b", "b2"}, {"c", "c2"}, {"d", "e"}}));
    list.insert(list.begin() + 1, {"new"});
    list.erase(list.begin());
    list.emplace_back().push_back("last");
    list[1] = {"C", "C2", "C3"};
    EXPECT_EQ(rowsOf(list), (Rows{{"new"}, {"C", "C2", "C3"}, {"d", "e"}, {"last"}}));
    EXPECT_EQ(list, (RecordList{{"new"}, {"C", "C2", "C3"}, {"d", "e"}, {"last"}}));
    EXPECT_EQ(list[2], (std::vector<std::string>{"d", "e"}));
    EXPECT_THROW(list[0].at(1), std::out_of_range);
}

} // namespace
} // namespace storage
