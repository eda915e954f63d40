/*
 * Builds the character data and sheet text that the character file tests share. One function fills
 * a character in memory with awkward values for round trips, another spells out a sheet line by
 * line for checking the reader, and a counter adds up what a read produced. The sheet's text
 * depends on field order and counts, so a change of layout has to be followed there by hand.
 */
#include "tests/storage/sample_character.h"

namespace storage::test_support {

namespace {

// Gives three records whose text names its own place, such as "armor 0.1" for record 0, field 1.
// It needs at least one field, since record 1's first and record 2's last are overwritten.
CharacterFile::Records makeRecords(const std::string& list, std::size_t fields) {
    CharacterFile::Records records;
    for (int r = 0; r < 3; ++r) {
        auto& record = records.emplace_back();
        for (std::size_t f = 0; f < fields; ++f)
            record.push_back(list + " " + std::to_string(r) + "." + std::to_string(f));
    }
    records[1][0] = "";            // an empty first field must not end the record
    records[2].back() = "ñandú 🐉"; // multi-byte text in the last field
    return records;
}

} // namespace

CharacterFile sampleCharacter() {
    CharacterFile c;
    c.personajeLista = {"Ana María", "", "漢字 ÆØÅ", "12", " blanks kept "};
    // Fills the rows first, so that the special values below replace rows 0 to 3 while row 4, for
    // one, keeps {4, 2}.
    for (std::size_t row = 0; row < kAttributeRows; ++row)
        c.puntosAtributos[row] = {static_cast<double>(row), row * 0.5};
    c.puntosAtributos[0] = {3.5, 4};
    c.puntosAtributos[1] = {-2.25, 0};
    c.puntosAtributos[2] = {123456.789012345, -0.000123456789012345};
    // 1e20 is beyond a 64-bit integer, so it survives only if handled as a floating-point number.
    c.puntosAtributos[3] = {1e20, 1.5e-7};
    // The last pair holds both ends of the 32-bit range, where a narrower type or a sign slip
    // would show.
    c.iniciativas = {{{1, 2}, {-3, 4}, {INT32_MAX, INT32_MIN}}};
    c.listaArmor = makeRecords("armor", kArmorFields);
    c.listaAumentos = makeRecords("aug", kAugmentationFields);
    c.listaContactos = makeRecords("contact", kContactFields);
    c.listaCualidades = makeRecords("quality", kQualityFields);
    c.listaOtherGear = makeRecords("gear", kOtherGearFields);
    c.listaSkills = makeRecords("skill", kSkillFields);
    c.listaSpell = makeRecords("spell", kSpellFields);
    c.listaWeaponMelee = makeRecords("melee", kMeleeWeaponFields);
    c.listaWeaponRange = makeRecords("ranged", kRangedWeaponFields);
    c.listaVehiculo = {"bike", "", "van ü"};
    c.listaAccesoRapido = makeRecords("roll", kQuickRollFields);
    c.listaMatrix = {"deck", "", "ice"};
    return c;
}

std::string zeroRows(int rows) {
    std::string text;
    for (int i = 0; i < rows; ++i)
        text += "0\n0\n";
    return text;
}

// Lists start with their count, but the six numbers after the attributes have none. The attribute
// count of 21 is two rows written out, 18 of zeros and a last one, so changing one part means
// adjusting zeroRows too.
std::string handWrittenSheet() {
    return "1\n"
           "2\nAna\n\n"
           "21\n3.5\n4\n-2.25\n0\n" +
           zeroRows(18) + "123456.789012345\n1e+20\n" +
           "1\n2\n-3\n4\n5\n6\n"
           "1\nvest\n6\n\n"
           "1\neye\n1\n0.5\nea\neb\n"
           "1\nbroker\n3\n4\n"
           "1\nlucky\n5\npos\n"
           "1\nrope\n1\nkg\n"
           "1\nstealth\n2\nagi\nsa\nsb\n"
           "1\nbolt\nct\nrg\ndu\ndv\nsd\n"
           "1\nknife\n2\nma\nmb\n"
           "1\npistol\nr1\nr2\nr3\nr4\nr5\nr6\nr7\n"
           "2\nbike\nvan\n"
           "1\ndodge\nq1\nq2\nq3\nq4\nq5\n"
           "1\ndeck\n";
}

// Counts records, not their fields: sampleCharacter gives 5 entries, ten lists of 3, then 3 and 3,
// which makes 41.
std::size_t recordsMade(const CharacterFile& file) {
    return file.personajeLista.size() + file.listaArmor.size() + file.listaAumentos.size() +
           file.listaContactos.size() + file.listaCualidades.size() + file.listaOtherGear.size() +
           file.listaSkills.size() + file.listaSpell.size() + file.listaWeaponMelee.size() +
           file.listaWeaponRange.size() + file.listaAccesoRapido.size() +
           file.listaVehiculo.size() + file.listaMatrix.size();
}

} // namespace storage::test_support
