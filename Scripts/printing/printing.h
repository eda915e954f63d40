#pragma once
// Printing: a character's sheet, or every character of the roster, as one PDF of real text, to
// print at home or to hand to the game master. Where it goes is asked at once with the
// platform's save dialog; the paper and whether the last rolls go with it are settings the app
// keeps (print_options.h), changed on the settings overlay, never asked first. The sheet on
// screen is printed as it stands; a character of the roster menu, or of the whole roster, as its
// files hold it.

#include <optional>
#include <string>
#include <vector>

#include "Scripts/printing/print_options.h"
#include "Scripts/session/row_list.h"
#include "Scripts/session/session.h"
#include "print/sheet_document.h"

class Sheet;
class Shell;
template <typename Owner> class HandlerRegistrar;

class Printing {
  public:
    Printing(Session& session, Shell& shell, Sheet& sheet);
    Printing(const Printing&) = delete;
    Printing& operator=(const Printing&) = delete;

    // Finds the settings overlay's print buttons; reads the kept options (start-up).
    void bind();
    void start();
    void registerHandlers();

    // The sheet's top bar and the roster menu's Print: the character on screen.
    void exportarPdf();
    // The main menu's Print all: a list of every character of the roster to tick, every one
    // ticked at first; its Print puts the ticked ones, in roster order, into one file. Called by
    // name with the list closed, it prints every character.
    void abrirImprimirVarios();
    void cerrarImprimirVarios();
    void exportarPdfTodos();
    // The settings overlay: the paper (A4, Letter) and whether the last rolls are printed.
    void cambiarPapelPdf();
    void cambiarTiradasPdf();

    const PrintSettings& settings() const { return settings_; }

  private:
    // The character on the sheet as it stands, with its marks and rolls.
    print::PrintedCharacter openCharacter() const;
    // A stored character as its files hold it; nothing (and why) when its file cannot be read.
    std::optional<print::PrintedCharacter> storedCharacter(const std::string& name,
                                                           std::string& why) const;
    // Asks where to write, then writes; tells the player what happened.
    void printToChosenFile(const std::vector<print::PrintedCharacter>& characters,
                           const std::string& suggestedName, const std::string& skipped);
    void showSettings();
    void keepSettings();

    Session& session_;
    Shell& shell_;
    Sheet& sheet_;
    PrintSettings settings_;
    // The roster names the player has not ticked on the list (rows not made yet are ticked).
    std::vector<bool> chosenOnList() const;
    // The list of characters to tick.
    RowList chooseRows_;
    // The settings overlay's two print buttons.
    ui::Node* paperButton_ = nullptr;
    ui::Node* rollsButton_ = nullptr;
};
