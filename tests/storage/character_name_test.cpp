/*
 * Runs isCharacterFileStem over a table of names, expecting refusal for path separators, line
 * breaks, NUL bytes, the two dot folders, two reserved words in whatever case, and names too long
 * once the suffix is added.
 */
#include "storage/character_name.h"

#include <gtest/gtest.h>

#include <string>

namespace storage {
namespace {

using namespace std::string_literals;

TEST(CharacterFileStem, RefusesEveryNameThatIsNotOnePlainFileOfItsOwn) {
    // The suffix counts towards the limit, so the stem gets what is left; one more "k" is too
    // long.
    const std::string longest(kMaxFileNameBytes - kCharacterFileSuffix.size(), 'k');
    // The last case is 250 letters but 251 bytes, since one letter takes two.
    const struct {
        std::string name;
        bool usable;
    } cases[] = {
        {"Kestrel", true},
        {"Mara \"Static\" Voss", true},
        {"ñandú", true},
        {" spaced ", true},
        {"...", true},
        {".hidden", true},
        {"personajes2", true},
        {"information", true},
        {longest, true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/", false},
        {"a\\b", false},
        {"two\nlines", false},
        {"carriage\rreturn", false},
        {"nul\0inside"s, false},
        {"personajes", false},
        {"PERSONAJES", false},
        {"Personajes", false},
        {"info", false},
        {"iNfO", false},
        {longest + "k", false},
        // 2-byte letters: the limit counts bytes, not letters.
        {std::string(126, 'x') + std::string(62, 'y') + std::string(31, 'z') + "\xc3\xa9" +
             std::string(30, 'w'),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCharacterFileStem(c.name), c.usable) << "\"" << c.name << "\"";
}

} // namespace
} // namespace storage
