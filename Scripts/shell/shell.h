#pragma once
// The shell: start-up, the main menu and its overlays (the name overlay, the roster menu, the
// settings, messages and questions), the roster and its file, the appearance settings, export,
// import and backups, and the Back key. It opens the sheet and enters the wizard; what they ask
// of it they ask through ShellServices.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/session/services.h"
#include "Scripts/session/session.h"

class Sheet;
class Wizard;
template <typename Owner> class HandlerRegistrar;

class Shell : public ShellServices, private SessionParts {
  public:
    Shell(Session& session, Sheet& sheet, Wizard& wizard);

    // Binds the main menu, its overlays and the entry templates; names the layout lacks go to
    // `missing`. Fits the templates to the chosen font.
    void bind(std::vector<std::string>& missing);
    void registerHandlers();
    // The start-up handler, called once by the platform when the interface is built.
    void start();

    // The roster, in the order of the main menu.
    const std::vector<std::string>& roster() const { return listaPersonajes6; }
    // The chosen font (a font name of the layout: fuente1, fuente2 or fuente3).
    const std::string& font() const { return fuenteFin; }

    // --- Messages and quitting (startup.cpp) ---
    void mostrarMensaje(const std::string& cad);
    void cerrarMensaje();
    void salir();
    // The Back key (back_key.cpp): closes the topmost overlay, leaves the sheet, goes one step
    // back in the wizard, or on the main menu leaves the app.
    void pulsarAtras();
    // --- The name overlay of a new character (startup.cpp) ---
    void abrirCrearPersonaje();
    void cerrarCrearPersonaje();
    // --- Roster buttons and the roster file (roster_buttons.cpp) ---
    void crearBotonesPersonajes();
    void eliminarBotonesPersonajes();
    void reescribirPersonajes() override;
    // --- Appearance settings (appearance_settings.cpp) ---
    void abrirAjustes();
    void cerrarAjustes();
    void cambiarFondo(int x);
    void cambiarTextoFuente(int x);
    // The text size (text_size.cpp): 0 to 3 for 100%, 125%, 150% and 200% of the layout's text,
    // drawn at once and kept in a file of its own. Any other choice reads as 0.
    void cambiarTamanoTexto(int x);
    // --- The roster menu of one character (roster_menu.cpp) ---
    void abrirMenuPersonaje(const std::string& str);
    void cerrarMenuPersonaje();
    void eliminarPersonaje();
    void clonarPersonaje();
    void enviarPersonaje();
    // The roster menu's Delete asks (eliminarPersonaje); this deletes (confirm_deletion.cpp).
    void borrarPersonaje();
    // The question overlay's two answers.
    void confirmarBorrado();
    void cancelarBorrado();
    // --- Export, import and backups (character_transfer.cpp, character_backup.cpp) ---
    // Export writes the roster menu's character's file, unchanged, where the player chooses.
    void exportarPersonaje();
    // Import takes a character file the player picks into the roster under a free name.
    void importarPersonaje();
    // Restoring the roster menu's character's backup: asks first, then swaps the two files.
    void restaurarCopia();
    void confirmarRestaurarCopia();
    void cerrarRestaurarCopia();

    // --- What the sheet and the wizard ask of the shell ---
    void keepSessionBackup() override;
    void showMainMenu() override;
    void leaveMainMenu() override;
    bool refusedWhileRosterUnread(const std::string& action) override;
    void sayCannotOpen(const std::string& name, std::optional<storage::ReadStatus> why,
                       const std::string& error) override;
    bool listed(const std::string& name) const override;
    void addToRoster(const std::string& name) override;
    void removeFromRoster(const std::string& name) override;

  private:
    // Each handler file ends with the function that registers the handlers it defines.
    using HandlerGroup = void(HandlerRegistrar<Shell>&);
    HandlerGroup registerStartupHandlers, registerBackKeyHandlers, registerRosterButtonHandlers,
        registerRosterMenuHandlers, registerAppearanceSettingsHandlers, registerDeletionHandlers,
        registerCharacterTransferHandlers, registerTextSizeHandlers;

    // Marks the settings overlay's chosen background and font (with a tick), the others not.
    void markSettingsChoices();
    void writeSettings();
    // The background's colour for choice x, neither written nor marked on the settings.
    void showBackground(int x);
    // Start-up: the text size of its file, drawn before the first screen shows.
    void applyKeptTextSize();
    void refitFonts(ui::Node& panel, const std::string& font);
    // Every entry template takes the chosen font, so that the entries cloned from it have it.
    void refitTemplates();
    // The backup of a character, "backup/<name>.data"; nothing for a name that is no file name.
    std::optional<std::filesystem::path> backupFile(const std::string& name) const;
    // The ledger kept beside a backup: "backup/<name>.ledger".
    static std::filesystem::path ledgerBackup(const std::filesystem::path& backup);
    // The files that follow a character: its backup, its roll history and its ledger (and the
    // ledger kept with the backup). Clone copies them, delete removes them.
    void copyCompanionFiles(const std::string& from, const std::string& to);
    void removeCompanionFiles(const std::string& name);
    // Removes what saves of backups and histories cut short by a crash left; start-up calls it.
    void removeCompanionLeftovers();

    Sheet& sheet_;
    Wizard& wizard_;

    // Panels of the main menu and its overlays.
    ui::Node* canvasMenuPrincipal = nullptr;
    ui::Node* canvasCrearPersonaje = nullptr;
    ui::Node* canvasMenuPersonaje = nullptr;
    ui::Node* botonPersonaje = nullptr;
    ui::Node* padrePersonajes = nullptr;
    ui::Node* canvasAjustes = nullptr;
    ui::Node* imageFondo = nullptr;
    // The hidden group of every entry template (list entries, roster buttons, history rows).
    ui::Node* plantillas_ = nullptr;

    // The chosen font; every label of every list entry created later gets it. Its configured
    // value is the layout's default.
    std::string fuenteFin = "fuente2";
    std::vector<std::string> listaPersonajes6;
    int numFondo = 0;
    int numFuente = 0;
    int numTamanoTexto = 0;
    // Why the roster file was refused at start-up (not a plain file, too large), in the
    // player's words ("its file is too large"); empty when it was read. A refused roster is
    // never written over in this run, so the names it holds are not lost, and nothing that
    // would list or unlist a character is done.
    std::string rosterRefusal_;
    // The characters whose backup this run has already kept.
    std::set<std::string> backedUpThisRun;
};
