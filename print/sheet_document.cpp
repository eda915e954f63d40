/*
 * Turns one character's stored records into an ordered list of printable blocks: title, key-value
 * pairs, tables, condition monitors, paragraphs and page breaks. buildSheetDocument drives the
 * work, and its helpers append to the same document, so the order of the calls is the order of the
 * blocks. String records and the general data list are read through bounds-checked accessors that
 * give an empty string for an absent entry, so a short record still fills its row. A final pass
 * over the finished blocks cuts overlong text, so a block has to be added before that pass.
 */
#include "print/sheet_document.h"

#include "Scripts/rules/attribute_codes.h"
#include "Scripts/rules/condition_monitor.h"
#include "Scripts/rules/roll_kind_words.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <string_view>

#include "text/numbers.h"

namespace print {

namespace {

// The captions of the attribute table's 21 rows, as the sheet's attribute panel shows them.
constexpr std::array<std::string_view, storage::kAttributeRows> kAttributeCaptions = {
    "Body",
    "Agility",
    "Reaction",
    "Strength",
    "Willpower",
    "Logic",
    "Intuition",
    "Charisma",
    "Luck",
    "Karma",
    "Magic / Resonance",
    "Initiative",
    "Matrix initiative",
    "Spirit initiative",
    "Poise",
    "Insight",
    "Recall",
    "Endurance",
    "Movement",
    "Sprint",
    "Armor"};

// Captions and stored rows are matched by position alone: index 11 is "Initiative" in both.
// Reordering the captions would print values under the wrong names.
constexpr std::size_t kFirstInitiativeRow = 11;
constexpr std::size_t kPrimaryAttributeRows = 9; // Body to Luck; the rest are derived

// The personal data fields of the sheet in order; a general data list with more personal
// entries than these prints the rest under numbered captions.
constexpr std::array<std::string_view, 6> kPersonalCaptions = {"Real name", "Age",  "Metatype",
                                                               "Magic",     "Cash", "Debt"};
// Positions within kPersonalCaptions; the title's subtitle repeats these two entries.
constexpr std::size_t kMetatype = 2, kMagic = 3;
// Entries addressed from the end of the general data list.
constexpr std::size_t kAppearanceFromEnd = 5, kRoleFromEnd = 4, kNotesFromEnd = 3;
constexpr std::size_t kConditionNotesFromEnd = 2, kDeviceRatingFromEnd = 1;
// Equals the largest offset above, so the tail and the personal entries never overlap. With 11
// entries, 0 to 5 are personal, 6 is the appearance, 7 the role, 8 the notes, 9 the condition
// notes and 10 the device rating.
constexpr std::size_t kEntriesFromEnd = 5;

constexpr std::array<std::string_view, 6> kMatrixCaptions = {"Device", "Rating",     "Attack",
                                                             "Sleaze", "Data proc.", "Firewall"};
constexpr std::array<std::string_view, 6> kVehicleCaptions = {"Vehicle", "Handling", "Speed",
                                                              "Body",    "Armor",    "Sensor"};

// The options of a quick roll's penalty dropdown, by the value its record keeps.
constexpr std::array<std::string_view, 4> kPenaltySources = {"No wounds", "Physical", "Stun",
                                                             "Matrix"};

// Reads the general data list from both ends, so extra personal entries in front do not shift the
// fixed ones at the back. It holds a reference, not a copy: the list must outlive this object.
class GeneralData {
  public:
    explicit GeneralData(const std::vector<std::string>& entries) : entries_(entries) {}

    std::size_t personalCount() const {
        // The comparison comes first because the sizes are unsigned: with 3 entries, 3 - 5 would
        // wrap to a huge count instead of giving 0.
        return entries_.size() > kEntriesFromEnd ? entries_.size() - kEntriesFromEnd : 0;
    }
    std::string personal(std::size_t i) const {
        return i < personalCount() ? entries_[i] : std::string();
    }
    // k counts from 1, the last entry, and must not be 0. In a list of 3 entries, k = 3 gives the
    // first and k = 4 an empty string.
    std::string fromEnd(std::size_t k) const {
        return k <= entries_.size() ? entries_[entries_.size() - k] : std::string();
    }

  private:
    const std::vector<std::string>& entries_;
};

std::string field(const std::vector<std::string>& record, std::size_t i) {
    return i < record.size() ? record[i] : std::string();
}

// Toggles are stored as the words "True" and "False". Any other text, an empty one included, is
// printed as it is stored.
std::string toggleText(const std::string& state) {
    if (state == "True") return "Yes";
    if (state == "False") return "No";
    return state;
}

// The stored value is an index written as text: "2" gives "Stun". A number outside 0 to 3, or text
// that is no whole number, is returned unchanged, so the array is never read out of range.
std::string penaltySourceText(const std::string& value) {
    const auto source = plaintext::parseWholeNumber(value);
    if (source && *source >= 0 && *source < static_cast<std::int32_t>(kPenaltySources.size()))
        return std::string(kPenaltySources[static_cast<std::size_t>(*source)]);
    return value;
}

// Only a positive number needs its sign added: 5 gives "+5", -5 already carries its minus, and 0
// stays "0".
std::string signedText(std::int64_t n) {
    return n > 0 ? "+" + std::to_string(n) : std::to_string(n);
}

// The leading space belongs to the result, so callers append it straight after the number.
std::string diceWord(std::int32_t n) {
    return n == 1 || n == -1 ? " die" : " dice";
}

// Builds one monitor from its size value and the zero-based positions of its marked boxes. Without
// a size value, only the caption and an explaining summary are set, and the marks are ignored.
MonitorBlock::Monitor monitor(std::string caption, std::optional<std::int32_t> sizeValue,
                              const std::vector<int>& marks) {
    MonitorBlock::Monitor m;
    m.caption = std::move(caption);
    if (!sizeValue) {
        m.summary = "Not sized: no device rating";
        return m;
    }
    m.boxes = monitorBoxes(*sizeValue);
    m.marked.assign(static_cast<std::size_t>(m.boxes), false);
    std::int32_t count = 0;
    for (const int position : marks) {
        if (position < 0 || position >= m.boxes) continue; // beyond the monitor: not a mark
        auto box = m.marked.begin() + position;
        // The count rises only when a box is first marked, so a repeated position counts once.
        // With 10 boxes, the marks 0, 0, 3 and 12 give "2 of 10 marked": one is a duplicate and
        // one lies outside.
        if (!*box) ++count;
        *box = true;
    }
    const std::int32_t penalty = monitors::woundPenalty(count);
    m.summary = std::to_string(count) + " of " + std::to_string(m.boxes) + " marked \u00b7 " +
                (penalty == 0 ? std::string("no wound penalty")
                              : "wound penalty -" + std::to_string(penalty) + diceWord(penalty));
    return m;
}

// Makes one row per record by passing it through `row`. Columns, weights and the cells that `row`
// returns correspond by position, so all three need the same length. `row` is a plain function
// pointer: a lambda passed here cannot capture anything.
TableBlock recordTable(std::string heading, std::vector<std::string> columns,
                       std::vector<int> weights, const storage::CharacterFile::Records& records,
                       std::string_view emptyText,
                       std::vector<std::string> (*row)(const std::vector<std::string>&)) {
    TableBlock table{
        std::move(heading), std::move(columns), std::move(weights), {}, std::string(emptyText)};
    table.rows.reserve(records.size());
    for (const auto& record : records)
        table.rows.push_back(row(record));
    return table;
}

// Fields 0 .. n-1 of a record in order, missing ones empty.
template <std::size_t N> std::vector<std::string> fieldsInOrder(const std::vector<std::string>& r) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < N; ++i)
        cells.push_back(field(r, i));
    return cells;
}

// Pairs strings with captions by position and runs to the longer of the two. A caption without a
// string keeps an empty value; a string beyond the six captions gets a numbered key, so the
// seventh under "Vehicle" is "Vehicle 7".
KeyValueBlock captionedStrings(std::string heading, const std::vector<std::string>& strings,
                               const std::array<std::string_view, 6>& captions) {
    KeyValueBlock block{std::move(heading), {}, 2};
    const std::size_t n = std::max(strings.size(), captions.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The heading is read from the block because the parameter has already been moved from.
        std::string key = i < captions.size() ? std::string(captions[i])
                                              : block.heading + " " + std::to_string(i + 1);
        block.rows.push_back({std::move(key), i < strings.size() ? strings[i] : std::string()});
    }
    return block;
}

// Gives the time in the system's local time zone. A time that cannot be converted is printed as
// its raw number of seconds.
std::string rollTime(std::int64_t secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::to_string(secondsSince1970);
    char text[32];
    // The text needs 16 characters and a terminator for a four-digit year. On a result of 0 the
    // buffer's contents are unspecified, so they must not be returned.
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) return "";
    return text;
}

// The nine attributes beside the nine derived values (rows 9, 10 and 14 to 20) in one table, as
// a paper sheet sets them; the initiatives, with their dice, in a table of their own.
void addAttributeTables(SheetDocument& doc, const storage::CharacterFile& file) {
    const auto& rows = file.puntosAtributos;
    std::vector<std::size_t> attributeRows, derivedRows;
    TableBlock initiatives{// Base and Now under those of the attribute table above.
                           "Initiatives",
                           {"Initiative", "Base", "Now", "Dice"},
                           {3, 1, 1, 5},
                           {},
                           "None"};
    // Initiative rows are written out at once, while the other two groups only collect row
    // numbers, because the two halves of the attribute table can be paired only when both lists
    // are complete.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row < kPrimaryAttributeRows) {
            attributeRows.push_back(row);
        } else if (row >= kFirstInitiativeRow &&
                   row < kFirstInitiativeRow + storage::kInitiativeRows) {
            // The dice have their own array that starts at 0, hence the subtraction: row 11 takes
            // entry 0 and row 12 entry 1.
            const auto& dice = file.iniciativas[row - kFirstInitiativeRow];
            initiatives.rows.push_back(
                {attributeCaption(row), plaintext::formatNumber(rows[row][0]),
                 plaintext::formatNumber(rows[row][1]), diceText(dice[0], dice[1])});
        } else {
            derivedRows.push_back(row);
        }
    }
    TableBlock attributes{"Attributes",
                          {"Attribute", "Base", "Now", "Derived value", "Base", "Now"},
                          {3, 1, 1, 3, 1, 1},
                          {},
                          "None"};
    // Each printed row joins the i-th entry of both lists: i = 0 sets Body beside Karma, and i = 2
    // sets Reaction beside Poise, since the derived list skips the initiatives.
    for (std::size_t i = 0; i < std::max(attributeRows.size(), derivedRows.size()); ++i) {
        std::vector<std::string> cells;
        for (const auto* half : {&attributeRows, &derivedRows}) {
            if (i < half->size()) {
                const std::size_t row = (*half)[i];
                cells.insert(cells.end(),
                             {attributeCaption(row), plaintext::formatNumber(rows[row][0]),
                              plaintext::formatNumber(rows[row][1])});
            } else {
                // Three blanks stand in for a used-up half, so that the other half stays under its
                // own captions.
                cells.insert(cells.end(), {"", "", ""});
            }
        }
        attributes.rows.push_back(std::move(cells));
    }
    doc.blocks.push_back(std::move(attributes));
    doc.blocks.push_back(std::move(initiatives));
}

// Sizes the Physical monitor from Body (row 0), Stun from Willpower (row 4) and Matrix from the
// device rating. The first two use column 0, the Base value, so a change to the Now value alone
// does not resize them.
void addCondition(SheetDocument& doc, const PrintedCharacter& c, const GeneralData& general) {
    const auto& rows = c.file.puntosAtributos;
    // An absent row counts as 0, which still gives a sized monitor, unlike an empty optional.
    auto base = [&](std::size_t row) -> std::optional<std::int32_t> {
        return row < rows.size() ? monitors::wholeValue(rows[row][0]) : 0;
    };
    const std::string deviceRating = general.fromEnd(kDeviceRatingFromEnd);
    MonitorBlock monitors{"Condition", {}};
    monitors.monitors.push_back(monitor("Physical", base(0), c.marks[0]));
    monitors.monitors.push_back(monitor("Stun", base(4), c.marks[1]));
    monitors.monitors.push_back(
        monitor("Matrix", plaintext::parseWholeNumber(deviceRating), c.marks[2]));
    doc.blocks.push_back(std::move(monitors));
    // The device rating is printed as stored, so text that could not size the Matrix monitor
    // remains readable here.
    doc.blocks.push_back(KeyValueBlock{
        "", {{"Notes", general.fromEnd(kConditionNotesFromEnd)}, {"Device rating", deviceRating}}});
}

void addLists(SheetDocument& doc, const storage::CharacterFile& f) {
    doc.blocks.push_back(recordTable(
        "Skills", {"Name", "Rating", "Dice pool", "Specialty", "Bonus"}, {5, 1, 1, 1, 1},
        f.listaSkills, "No skills", [](const std::vector<std::string>& r) {
            return std::vector<std::string>{field(r, 0), field(r, 1), field(r, 2),
                                            toggleText(field(r, 3)), toggleText(field(r, 4))};
        }));
    // The constant given to fieldsInOrder sets the number of cells in a row. Changing it calls for
    // the same change to the captions and weights; this holds for the other tables built this way.
    doc.blocks.push_back(recordTable("Qualities", {"Name", "Kind", "Notes"}, {4, 2, 4},
                                     f.listaCualidades, "No qualities",
                                     fieldsInOrder<storage::kQualityFields>));
    doc.blocks.push_back(recordTable("Contacts", {"Name", "Connection", "Loyalty"}, {4, 2, 2},
                                     f.listaContactos, "No contacts",
                                     fieldsInOrder<storage::kContactFields>));
    doc.blocks.push_back(recordTable(
        "Ranged weapons",
        {"Name", "Damage", "Pierce", "Single shot", "Semi-auto", "Burst fire", "Full auto", "Ammo"},
        {5, 2, 2, 2, 2, 2, 2, 2}, f.listaWeaponRange, "No ranged weapons",
        fieldsInOrder<storage::kRangedWeaponFields>));
    doc.blocks.push_back(recordTable(
        "Melee weapons", {"Name", "Damage", "Attack pool", "Parry pool"}, {4, 2, 1, 1},
        f.listaWeaponMelee, "No melee weapons", fieldsInOrder<storage::kMeleeWeaponFields>));
    doc.blocks.push_back(recordTable("Armor", {"Name", "Armor value", "Notes"}, {4, 1, 4},
                                     f.listaArmor, "No armor",
                                     fieldsInOrder<storage::kArmorFields>));
    doc.blocks.push_back(recordTable(
        "Spells", {"Name", "Type", "Cast pool", "Resist pool", "Sustain pool", "Other pool"},
        {4, 3, 1, 1, 1, 1}, f.listaSpell, "No spells", fieldsInOrder<storage::kSpellFields>));
    // The stored order is name, bonus, strain, notes, attribute code. The lambda moves the code,
    // field 4, to the third column to match the captions.
    doc.blocks.push_back(recordTable(
        "Augmentations", {"Name", "Bonus", "Attribute", "Strain", "Notes"}, {4, 1, 2, 1, 3},
        f.listaAumentos, "No augmentations", [](const std::vector<std::string>& r) {
            return std::vector<std::string>{
                field(r, 0), field(r, 1), attributeCodeText(field(r, 4)), field(r, 2), field(r, 3)};
        }));
    doc.blocks.push_back(
        recordTable("Gear", {"Name", "Bonus", "Attribute"}, {5, 1, 2}, f.listaOtherGear, "No gear",
                    [](const std::vector<std::string>& r) {
                        return std::vector<std::string>{field(r, 0), field(r, 1),
                                                        attributeCodeText(field(r, 2))};
                    }));
    doc.blocks.push_back(recordTable(
        "Quick rolls", {"Name", "Attribute", "Skill", "Modifier", "Modifier", "Wound penalty"},
        {4, 1, 1, 1, 1, 2}, f.listaAccesoRapido, "No quick rolls",
        [](const std::vector<std::string>& r) {
            return std::vector<std::string>{field(r, 0), field(r, 1),
                                            field(r, 2), field(r, 3),
                                            field(r, 4), penaltySourceText(field(r, 5))};
        }));
}

// Takes rolls from the front of the list in the order given, without sorting, up to the history
// cap.
void addRolls(SheetDocument& doc, const std::vector<storage::RollRecord>& rolls) {
    TableBlock table{"Last rolls",
                     {"When", "Roll", "Kind", "Dice", "Hits", "Ones", "Re-rolls", "Total"},
                     {3, 4, 2, 1, 1, 1, 2, 1},
                     {},
                     "No rolls yet"};
    const std::size_t shown = std::min(rolls.size(), storage::kRollHistoryCap);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& r = rolls[i];
        const bool initiative = r.kind == storage::RollKind::Initiative;
        // A blank marks a number that does not apply, where a 0 would read as a result. Initiative
        // rolls fill only Total; other kinds fill Hits, Ones and Re-rolls and leave Total blank.
        auto unlessInitiative = [&](std::int64_t n) {
            return initiative ? std::string() : std::to_string(n);
        };
        table.rows.push_back({rollTime(r.time), r.title, dice::rollKindWords(r.kind),
                              std::to_string(r.pool), unlessInitiative(r.hits),
                              unlessInitiative(r.ones), unlessInitiative(r.rerolls),
                              initiative ? std::to_string(r.total) : std::string()});
    }
    doc.blocks.push_back(std::move(table));
}

// Adds a page break before the table whatever the ledger holds, so the caller checks for an empty
// one first. Changes carry a sign, while the balances after them are plain numbers.
void addLedger(SheetDocument& doc, const std::vector<LedgerLine>& ledger) {
    TableBlock table{"Ledger",
                     {"Date", "What", "Karma", "Cash", "Karma after", "Cash after", "Reason"},
                     {2, 3, 1, 1, 1, 1, 3},
                     {},
                     ""};
    for (const LedgerLine& line : ledger)
        table.rows.push_back({line.date, line.what, signedText(line.karma), signedText(line.cash),
                              std::to_string(line.karmaAfter), std::to_string(line.cashAfter),
                              line.reason});
    doc.blocks.push_back(PageBreakBlock{});
    doc.blocks.push_back(std::move(table));
}

// The text up to kPrintedTextLimit bytes, cut before a character rather than inside one.
void bound(std::string& text) {
    if (text.size() <= kPrintedTextLimit) return;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. If the byte at the
    // limit is one of these, the cut moves back to that character's first byte, dropping it whole.
    std::size_t cut = kPrintedTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    const std::size_t left = text.size() - cut;
    text.resize(cut);
    // The note can take the text past the limit again, so a second pass would cut into the note:
    // bound each text once.
    text += " \u2026 [" + std::to_string(left) + " more characters not printed]";
}

// Visitor that shortens the text coming from the character's data. Headings and column captions
// are left alone, as they are literals here. std::visit needs an overload for every kind of block,
// so adding a kind without one fails to compile.
struct TextBounder {
    void operator()(TitleBlock& b) const {
        bound(b.name);
        bound(b.subtitle);
    }
    void operator()(KeyValueBlock& b) const {
        for (auto& row : b.rows) {
            bound(row.key);
            bound(row.value);
        }
    }
    void operator()(TableBlock& b) const {
        for (auto& row : b.rows)
            for (std::string& cell : row)
                bound(cell);
    }
    void operator()(MonitorBlock&) const {}
    void operator()(ParagraphBlock& b) const { bound(b.text); }
    void operator()(PageBreakBlock&) const {}
};

} // namespace

// Rows count from 0 but are numbered from 1 for readers: a row 21, just past the table, gives "Row
// 22".
std::string attributeCaption(std::size_t row) {
    if (row < kAttributeCaptions.size()) return std::string(kAttributeCaptions[row]);
    return "Row " + std::to_string(row + 1);
}

// A code without a known name is printed as it is, so the entry does not vanish from the sheet.
std::string attributeCodeText(const std::string& code) {
    const auto name = attributes::nameOfCode(code);
    return name ? std::string(*name) : code;
}

// The clamp keeps the count from 0 to kBoxes; monitor() relies on that when it converts the count
// to an unsigned vector size.
int monitorBoxes(std::int32_t v) {
    return std::clamp<std::int32_t>(monitors::size(v), 0, monitors::kBoxes);
}

std::string diceText(std::int32_t count, std::int32_t sides) {
    return std::to_string(count) + "D" + std::to_string(sides);
}

SheetDocument buildSheetDocument(const PrintedCharacter& c, const PrintOptions& options) {
    SheetDocument doc;
    doc.name = c.name;
    const GeneralData general(c.file.personajeLista);

    std::string subtitle;
    // Empty parts are skipped before the separator is considered, so none is left leading,
    // trailing or doubled: an empty role, "Elf" and no magic give just "Elf".
    for (const std::string& part :
         {general.fromEnd(kRoleFromEnd), general.personal(kMetatype), general.personal(kMagic)}) {
        if (part.empty()) continue;
        if (!subtitle.empty()) subtitle += " \u00b7 ";
        subtitle += part;
    }
    doc.blocks.push_back(TitleBlock{c.name, subtitle});

    // The personal data as the sheet shows them, cash and debt among them.
    KeyValueBlock personal{"Personal data", {}, 2};
    // Runs over at least the six captions, so missing entries still get a line. With 8 personal
    // entries, the last two are captioned "Personal data 7" and "Personal data 8".
    for (std::size_t i = 0; i < std::max(general.personalCount(), kPersonalCaptions.size()); ++i) {
        std::string key = i < kPersonalCaptions.size() ? std::string(kPersonalCaptions[i])
                                                       : "Personal data " + std::to_string(i + 1);
        personal.rows.push_back({std::move(key), general.personal(i)});
    }
    doc.blocks.push_back(std::move(personal));

    addAttributeTables(doc, c.file);
    addCondition(doc, c, general);
    addLists(doc, c.file);
    doc.blocks.push_back(captionedStrings("Vehicle", c.file.listaVehiculo, kVehicleCaptions));
    doc.blocks.push_back(captionedStrings("Matrix", c.file.listaMatrix, kMatrixCaptions));

    // Only the first of these three paragraphs carries the "Description" heading, so it has to
    // stay in front of the other two.
    doc.blocks.push_back(
        ParagraphBlock{"Description", "Appearance", general.fromEnd(kAppearanceFromEnd)});
    doc.blocks.push_back(ParagraphBlock{"", "Role", general.fromEnd(kRoleFromEnd)});
    doc.blocks.push_back(ParagraphBlock{"", "Notes", general.fromEnd(kNotesFromEnd)});

    if (options.includeRolls) addRolls(doc, c.rolls);
    // The ledger stays last because it begins with a page break: a block added after it would land
    // behind the ledger instead of with the rest of the sheet.
    if (!c.ledger.empty()) addLedger(doc, c.ledger);
    // The title block holds its own copy of the name, so the document's copy is cut separately, to
    // the same result.
    bound(doc.name);
    for (Block& block : doc.blocks)
        std::visit(TextBounder{}, block);
    return doc;
}

} // namespace print
