#pragma once

// A character sheet, saved as "<name>.data": one value per line, every line ended by "\n",
// UTF-8 without BOM. In file order:
//   1. the version line, "1" (a reader takes "0" as the older layout, anything else as "1");
//   2. the count of general entries, then one line per entry;
//   3. the count of attribute rows, then per row its column 0 and column 1 (numbers);
//   4. six whole numbers: the initiative table row by row, column 0 then column 1;
//   5. the lists, each a count line then its records, a record being its fields one per line:
//      armor, augmentations, contacts, qualities, other gear, skills, spells, melee weapons,
//      ranged weapons, vehicles (one string each), quick rolls, matrix (one string each).
//      forEachListInFileOrder (character_file_lists.h) is the code's one copy of that order.
// Nothing follows; a reader ignores any lines after the last list.

#include "storage/atomic_file.h"
#include "storage/record_list.h"
#include "storage/whole_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// The attribute table has 21 rows; the initiative table 3 rows of 2 whole numbers.
inline constexpr std::size_t kAttributeRows = 21;
inline constexpr std::size_t kInitiativeRows = 3;

// Fields per record of each list. Records are written at exactly their list's width (missing
// fields as empty lines, extra fields dropped) so the file always reads back aligned.
inline constexpr std::size_t kArmorFields = 3;
inline constexpr std::size_t kAugmentationFields = 5;
inline constexpr std::size_t kContactFields = 3;
inline constexpr std::size_t kQualityFields = 3;
inline constexpr std::size_t kOtherGearFields = 3;
inline constexpr std::size_t kSkillFields = 5;
inline constexpr std::size_t kSpellFields = 6;
inline constexpr std::size_t kMeleeWeaponFields = 4;
inline constexpr std::size_t kRangedWeaponFields = 8;
inline constexpr std::size_t kQuickRollFields = 6;

struct CharacterFile {
    // Records read from a file keep its text in one buffer (record_list.h).
    using Records = RecordList;

    std::vector<std::string> personajeLista; // general data
    // Normally kAttributeRows rows. A file read with fewer is padded with rows of zeros up to
    // kAttributeRows, so indices 0..20 are always safe; one read with more keeps the extra
    // rows, so saving it again loses nothing.
    std::vector<std::array<double, 2>> puntosAtributos =
        std::vector<std::array<double, 2>>(kAttributeRows);
    std::array<std::array<std::int32_t, 2>, kInitiativeRows> iniciativas{};

    Records listaArmor, listaAumentos, listaContactos, listaCualidades, listaOtherGear, listaSkills,
        listaSpell, listaWeaponMelee, listaWeaponRange, listaAccesoRapido;
    std::vector<std::string> listaVehiculo, listaMatrix; // one string per entry

    friend bool operator==(const CharacterFile&, const CharacterFile&) = default;
};

// Either a file, or why there is none.
struct ReadResult {
    std::optional<CharacterFile> file;
    std::string error; // empty when file is set
    // Why there is none (Damaged: text that is not the layout; TooManyLines: more than
    // kCharacterFileMaxLines); Ok when file is set.
    ReadStatus status = ReadStatus::Ok;
};

// Receives one debug line per count read ("Personaje: 12", "Atributos: 21", "Armor: 2"...).
using ReadLog = std::function<void(std::string_view)>;

// The file's text. Every "\r" and every "\n" inside a string is written as one blank.
// The attribute row count written is the number of rows there are.
std::string formatCharacterFile(const CharacterFile& file);

WriteResult writeCharacterFile(const std::filesystem::path& path, const CharacterFile& file);

// Reading is bounded by the text, whatever its counts say:
//   - a count or number line that is present but not a whole number (attribute values: not
//     a number) makes the file unreadable;
//   - once the text has ended, a missing count or number reads as 0 and a missing field as
//     empty, but no further entry or record is made: a record cut by the end is completed
//     with empty fields, and every later list is empty;
//   - a negative count reads as 0;
//   - version "0" files get two empty general entries after the ones read.
// So an empty text reads as a blank character, and a huge count costs no more than the
// lines that are actually there.
ReadResult parseCharacterFile(std::string_view text, const ReadLog& log = {});

// The most lines a character file may have. Every line read becomes a string of its own, and
// every record an entry on the sheet, so the lines, not only the bytes, bound what opening a
// character costs: a file of kCharacterFileMaxBytes line feeds would otherwise make 64 million
// strings. Ten thousand entries in every one of the ten lists take some 460,000 lines.
inline constexpr std::size_t kCharacterFileMaxLines = 500'000;

// As parseCharacterFile; a file that is missing or refused is an error too (see
// readWholeFile: not a regular file, a link out of its directory, longer than
// kCharacterFileMaxBytes), and so is one of more than kCharacterFileMaxLines lines.
ReadResult readCharacterFile(const std::filesystem::path& path, const ReadLog& log = {});

} // namespace storage
