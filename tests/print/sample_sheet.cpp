/*
 * Builds the one character that the print tests and the sample program share, with data in every
 * list and table they look for. The tests compare printed rows word for word, so changing a value
 * here means changing the phrases expected there. The fields are filled by position, and several
 * are stored as codes that the sheet prints as words.
 */
#include "tests/print/sample_sheet.h"

namespace print::test_support {

PrintedCharacter sampleSheet() {
    PrintedCharacter c;
    c.name = "Tamsin Vale";
    c.file.personajeLista = {
        "Tamsin Orla Vale",                                       // real name
        "29",                                                     // age
        "Lowland Human",                                          // metatype
        "Channeler: 3 Magic",                                     // magic
        "4150",                                                   // cash
        "275",                                                    // debt
        "Grey coat, copper rings",                                // appearance
        "Courier: carries sealed letters across the river wards", // role
        "Owes a favour to the ferryman",                          // notes
        "Bruised ribs",                                           // condition notes
        "6",                                                      // device rating
    };
    // Gives every row a pair of values, so that none prints empty: row 1 gets 3 and 4, row 7
    // starts again at 2 and 3. The fixed rows below must come after the loop, or it would
    // overwrite them.
    for (std::size_t row = 0; row < storage::kAttributeRows; ++row)
        c.file.puntosAtributos[row] = {static_cast<double>(row % 7 + 2),
                                       static_cast<double>(row % 7 + 3)};
    c.file.puntosAtributos[0] = {5, 6};    // Body: 11 physical boxes
    c.file.puntosAtributos[4] = {4, 4};    // Willpower: 10 stun boxes
    c.file.puntosAtributos[18] = {10, 12}; // a value of two digits
    // Number of dice and their sides, printed as 1D6, 2D6 and 3D8.
    c.file.iniciativas = {{{1, 6}, {2, 6}, {3, 8}}};

    c.file.listaSkills = {{"Lockwork", "4", "9", "True", "False"},
                          {"Rooftop Running", "3", "7", "False", "True"}};
    c.file.listaCualidades = {{"Night Owl", "Positive", "Sees well by lamplight"},
                              {"Stubborn Streak", "Negative", "Never backs down"}};
    c.file.listaContactos = {{"Marla Fenwick", "Ferrywoman", "3"}};
    c.file.listaWeaponRange = {{"Copper Lantern Pistol", "6P", "-1", "8", "9", "11", "13", "12c"}};
    c.file.listaWeaponMelee = {{"Walking Cane", "4S", "10", "8"}};
    c.file.listaArmor = {{"Quilted Longcoat", "9", "Rain-proofed"}};
    // The last field is a code: 3 is printed as "Reaction", and before the 0.5, not in the stored
    // order. In the same way the gear's 8 prints as "Charisma" and the quick action's final 1 as
    // "Physical".
    c.file.listaAumentos = {{"Glasswire Reflexes", "2", "0.5", "Hums when cold", "3"}};
    c.file.listaOtherGear = {{"Lucky Pocketwatch", "1", "8"}};
    c.file.listaSpell = {{"Kindle Lamp", "Utility, instant", "7", "5", "3", "2"}};
    c.file.listaAccesoRapido = {{"Dodge the Tram", "5", "4", "1", "0", "1"}};
    c.file.listaVehiculo = {"Rust Moth Scooter", "3", "40", "6", "2", "1"};
    c.file.listaMatrix = {"Pocket Slate", "3", "2", "4", "5", "6"};

    // Box numbers from 0 for the three monitors: four marked on the physical one, none on the stun
    // one, and box 5 alone on the third, which prints as "1 of 11 marked".
    c.marks = {{{0, 1, 2, 3}, {}, {5}}};
    c.rolls = {
        {storage::RollKind::Chain, 1766530800, 9, 4, 1, 2, 0, "Lockwork"},
        {storage::RollKind::Initiative, 1766530700, 1, 0, 0, 0, 14, "Initiative"},
    };
    // The two rows agree with each other: 12 and +3 make 15, 3800 and +700 make 4500. Gains are
    // printed with a plus sign, and the 0 without one.
    c.ledger = {{"2025-03-02", "Quilted Longcoat", 0, -350, 12, 3800, "Bought for winter"},
                {"2025-03-09", "Courier run", 3, 700, 15, 4500, "Paid by the harbour office"}};
    return c;
}

} // namespace print::test_support
