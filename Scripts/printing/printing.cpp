/*
 * Gathers characters into print records and writes them as one PDF to the place the player picks.
 * A record is filled either from the open session or from the character's files, and both routes
 * end in printToChosenFile, which applies the current settings. The tick list only narrows which
 * roster names are read. bind has to run before start, because showSettings skips a button that
 * has not been found and the loaded settings would then not appear.
 */
#include "Scripts/printing/printing.h"

#include "Scripts/handler_registration.h"
#include "Scripts/sheet/sheet.h"
#include "Scripts/shell/shell.h"
#include "print/pdf_export.h"
#include "storage/character_file.h"
#include "storage/play_state_file.h"
#include "storage/roll_history_file.h"
#include "ui/widgets.h"

namespace {

// The settings overlay's buttons that show and change the print options.
constexpr const char* kPaperButton = "printPaperChoice";
constexpr const char* kRollsButton = "printRollsChoice";

// The list of characters to tick for a printed group, its container and the row cloned per name.
constexpr RowListNames kChooseRows{"canvasImprimirVarios", "padreImprimir", "filaImprimir",
                                   "Imprimir", "ImprimirFila"};

// Used for the button's text only; the settings file gets its words from formatPrintSettings.
std::string paperText(print::PrintOptions::Paper paper) {
    return paper == print::PrintOptions::Paper::Letter ? "Letter" : "A4";
}

} // namespace

Printing::Printing(Session& session, Shell& shell, Sheet& sheet)
    : session_(session), shell_(shell), sheet_(sheet), chooseRows_(session.tree, kChooseRows) {}

void Printing::bind() {
    paperButton_ = session_.tree.find(kPaperButton);
    rollsButton_ = session_.tree.find(kRollsButton);
    chooseRows_.bind();
}

// The locale's paper counts only where the file names none: a stored "paper A4" holds even when
// the locale's default is Letter.
void Printing::start() {
    const PrintSettings defaults{print::defaultPaperForLocale(), false};
    settings_ = readPrintSettings(session_.dataFile(kPrintSettingsFile), defaults);
    showSettings();
}

void Printing::showSettings() {
    if (paperButton_) session_.tree.setText(*paperButton_, "Paper: " + paperText(settings_.paper));
    if (rollsButton_)
        session_.tree.setText(*rollsButton_, std::string("Last rolls: ") +
                                                 (settings_.includeRolls ? "On" : "Off"));
}

// The buttons change before the file is written, and a failed write is logged without undoing the
// choice. The new setting then still applies for this run, though the next start may read the old
// one.
void Printing::keepSettings() {
    showSettings();
    if (auto written = writePrintSettings(session_.dataFile(kPrintSettingsFile), settings_);
        !written.ok)
        session_.platform.log.write(std::string("Could not write ") + kPrintSettingsFile + ": " +
                                    written.error);
}

void Printing::cambiarPapelPdf() {
    settings_.paper = settings_.paper == print::PrintOptions::Paper::A4
                          ? print::PrintOptions::Paper::Letter
                          : print::PrintOptions::Paper::A4;
    keepSettings();
}

void Printing::cambiarTiradasPdf() {
    settings_.includeRolls = !settings_.includeRolls;
    keepSettings();
}

// Fills the record from memory and reads no file, unlike storedCharacter.
print::PrintedCharacter Printing::openCharacter() const {
    print::PrintedCharacter c;
    c.name = session_.nombreArchivo;
    c.file = session_.character;
    c.marks = sheet_.marks();
    c.rolls = sheet_.rollHistory();
    return c;
}

// Only the character file is essential: without it nothing is returned and `why` is set. The
// reason carries no full stop, because exportarPdf adds one when it shows it. On success `why` is
// left untouched.
std::optional<print::PrintedCharacter> Printing::storedCharacter(const std::string& name,
                                                                 std::string& why) const {
    const auto file = session_.characterFile(name);
    if (!file) {
        why = "Its name cannot be a file's name";
        return std::nullopt;
    }
    auto read = storage::readCharacterFile(*file);
    if (!read.file) {
        session_.platform.log.write("Could not print " + name + ": " + read.error);
        why = "Its file cannot be read";
        return std::nullopt;
    }
    print::PrintedCharacter c;
    c.name = name;
    c.file = std::move(*read.file);
    // Marks and rolls are extras. When there is no path for one of them, the record keeps its
    // default value and the character is still printed.
    if (const auto play = sheet_.playStateFile(name)) {
        const storage::PlayStateRead marks = storage::readPlayStateFile(*play);
        // The bound is the record's own count of marks, so the stored state must hold at least as
        // many.
        for (std::size_t m = 0; m < c.marks.size(); ++m)
            c.marks[m] = marks.state.marks[m];
    }
    if (const auto history = sheet_.historyFile(name))
        c.rolls = storage::readRollHistoryFile(*history);
    return c;
}

// `suggestedName` comes without its extension, which is added here. `skipped` is appended directly
// to the file name in the closing message, so it must bring its own separator, or be empty when
// nothing was left out.
void Printing::printToChosenFile(const std::vector<print::PrintedCharacter>& characters,
                                 const std::string& suggestedName, const std::string& skipped) {
    const auto target =
        session_.platform.dialogs().chooseSaveTarget("Print to PDF", suggestedName + ".pdf");
    if (!target) return; // cancelled: nothing is written
    // The options are built after the dialog returns, from the settings and the shell's font as
    // they are then.
    print::PrintOptions options;
    options.paper = settings_.paper;
    options.includeRolls = settings_.includeRolls;
    options.fontName = shell_.font();
    const auto written = print::writeSheetsPdf(*target, characters, options);
    if (!written.ok) {
        session_.platform.log.write("Could not print to " + target->string() + ": " +
                                    written.error);
        session_.messages.show("Cannot print: the file could not be written", written.error);
        return;
    }
    // A single character is named and several are counted: three records give "Printed 3
    // characters".
    const std::string what = characters.size() == 1
                                 ? characters.front().name
                                 : std::to_string(characters.size()) + " characters";
    session_.messages.show("Printed " + what, target->filename().string() + skipped);
}

// The sheet takes precedence: while it is on screen the character is printed from memory, and only
// otherwise are the files read. Both cases use nombreArchivo as the suggested file name.
void Printing::exportarPdf() {
    if (sheet_.onScreen()) {
        printToChosenFile({openCharacter()}, session_.nombreArchivo, {});
        return;
    }
    // The roster menu's character, as its files hold it.
    if (!session_.characterInHand()) return;
    std::string why;
    auto stored = storedCharacter(session_.nombreArchivo, why);
    if (!stored) {
        session_.messages.show("Cannot print " + session_.nombreArchivo, why + ".");
        return;
    }
    printToChosenFile({std::move(*stored)}, session_.nombreArchivo, {});
}

// Closes the list before filling it, so that rows left from an earlier opening are cleared and
// their ticks do not carry over. An empty roster gets a message instead of an empty list.
void Printing::abrirImprimirVarios() {
    if (!chooseRows_.bound()) return;
    const std::vector<std::string>& roster = shell_.roster();
    if (roster.empty()) {
        session_.messages.show("Nothing to print", "There are no characters yet.");
        return;
    }
    // A roster of thousands makes only the rows that come into view, as its buttons do.
    cerrarImprimirVarios();
    // Rows can be made after this method has returned, so the callbacks capture only `this` and
    // look the roster up again each time instead of holding on to the local reference.
    chooseRows_.show([this] { return shell_.roster().size(); },
                     [this](ui::Node& row, std::size_t i) {
                         ui::Tree& t = session_.tree;
                         if (ui::Node* toggle = ui::Tree::widget(row, ui::Kind::Toggle, 0))
                             t.setOn(*toggle, true);
                         if (ui::Node* name = ui::labelOf(&row, 0))
                             t.setText(*name, shell_.roster()[i]);
                     });
    session_.show(chooseRows_.panel(), true);
}

void Printing::cerrarImprimirVarios() {
    chooseRows_.clear();
    session_.show(chooseRows_.panel(), false);
}

// Gives one flag per roster position, in roster order, which is how exportarPdfTodos indexes it.
std::vector<bool> Printing::chosenOnList() const {
    // Starting from true covers the rows not made yet: with 1000 names and 20 rows made, the other
    // 980 stay chosen.
    std::vector<bool> chosen(shell_.roster().size(), true);
    // Only the rows made can have been unticked; their names say which character each is.
    chooseRows_.forEachMadeRow([&chosen](ui::Node& row, std::size_t at) {
        // A row past the end of the roster is ignored, and one without a toggle leaves its
        // character chosen.
        const ui::Node* toggle = ui::Tree::widget(row, ui::Kind::Toggle, 0);
        if (at < chosen.size() && toggle) chosen[at] = toggle->on;
    });
    return chosen;
}

void Printing::exportarPdfTodos() {
    const bool fromList = chooseRows_.panel() && ui::Tree::onScreen(*chooseRows_.panel());
    // The ticks live in the rows themselves, so they have to be read before cerrarImprimirVarios
    // clears the list.
    const std::vector<bool> chosen =
        fromList ? chosenOnList() : std::vector<bool>(shell_.roster().size(), true);
    if (fromList) cerrarImprimirVarios();
    std::vector<print::PrintedCharacter> characters;
    std::vector<std::string> unread;
    bool anyChosen = false;
    // `chosen` was sized from this same roster, so the roster must not change between reading the
    // ticks and the end of this loop.
    for (std::size_t i = 0; i < shell_.roster().size(); ++i) {
        if (!chosen[i]) continue;
        anyChosen = true;
        const std::string& name = shell_.roster()[i];
        std::string why;
        // An unreadable file does not stop the others: its name is kept for the closing message
        // and the loop goes on.
        if (auto stored = storedCharacter(name, why))
            characters.push_back(std::move(*stored));
        else
            unread.push_back(name);
    }
    // No save dialog opens when there is nothing to write. anyChosen separates a list with every
    // tick removed from one whose ticked files all failed to read.
    if (characters.empty()) {
        session_.messages.show("Nothing to print",
                               shell_.roster().empty() ? "There are no characters yet."
                               : !anyChosen            ? "No character was ticked."
                                                       : "No ticked character's file can be read.");
        return;
    }
    std::string skipped;
    if (!unread.empty()) {
        // With A and B unread, the text ends in "cannot be read: A, B"; the comma is put before
        // each name but the first.
        skipped = " · not printed, their files cannot be read: ";
        for (std::size_t i = 0; i < unread.size(); ++i)
            skipped += (i ? ", " : "") + unread[i];
    }
    printToChosenFile(characters, "Characters", skipped);
}

// The strings are the names the handlers are called by, so renaming a method must leave its string
// as it is.
void Printing::registerHandlers() {
    HandlerRegistrar<Printing> r(*this, session_.handlers);
    r.none("exportarPdf", &Printing::exportarPdf);
    r.none("exportarPdfTodos", &Printing::exportarPdfTodos);
    r.none("abrirImprimirVarios", &Printing::abrirImprimirVarios);
    r.none("cerrarImprimirVarios", &Printing::cerrarImprimirVarios);
    r.none("cambiarPapelPdf", &Printing::cambiarPapelPdf);
    r.none("cambiarTiradasPdf", &Printing::cambiarTiradasPdf);
}
