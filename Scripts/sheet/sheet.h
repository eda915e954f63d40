#pragma once
// The sheet: the open character's panels and what happens on them. Opening and saving the
// character, the timed save, the attribute and initiative tables with their editors, the dice
// panel, the three condition monitors and the marks kept beside the file, the navigation between
// tabs and sections, the text sections and the roll history. The item lists' entries on the
// sheet are the item lists' own (lists/lists.h); what they need of the sheet they ask through
// SheetServices.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Scripts/rules/field_refusals.h"
#include "Scripts/session/row_list.h"
#include "Scripts/session/services.h"
#include "Scripts/session/session.h"
#include "Scripts/sheet/condition_monitors.h"
#include "Scripts/sheet/known_file_bytes.h"
#include "storage/roll_history_file.h"
#include "ui/scheduler.h"

class ItemLists;
template <typename Owner> class HandlerRegistrar;

class Sheet : public SheetServices, private SessionParts {
  public:
    Sheet(Session& session, ItemLists& lists, ShellServices& shell, LedgerServices& ledger);
    ~Sheet() override;

    // Binds the sheet's panels, the monitors and the frame around the sections; names the
    // layout lacks go to `missing`.
    void bind(std::vector<std::string>& missing);
    void registerHandlers();

    // --- Opening a character onto the sheet, and leaving the sheet (opening.cpp) ---
    void limpiarPersonaje();
    void abrirFicheros(const std::string& str);
    // Fills every section of the sheet from the open character.
    void cargarDatos();
    void abrirPersonaje2();
    void atrasPersonaje();
    // Opens a character onto the sheet; false when its file cannot be read (nothing shown).
    bool openCharacter(const std::string& name);
    // Shows the sheet's frame on the personal data section, the tab a character opens on.
    void showOnOpeningSection(bool withTab);
    // Whether the sheet is on screen.
    bool onScreen() const;

    // --- Saving (character_save.cpp) and the timed save (autosave.cpp) ---
    // Writes the open character (`nombreArchivo`) whole and atomically; a failed save leaves
    // the previous file as it was and says why. Returns whether it saved.
    bool guardarFicheros();
    // The task itself: log "Guardando", then save. Starting it is the caller's.
    std::function<void()> autoGuardado();
    // Stops a running timed save, then starts a new one: every 60 seconds from now.
    void iniciarAutoGuardado();
    // Saves the open character when one is shown on the sheet (the timed save runs); called
    // when the app quits or goes to the background, so no change is lost.
    void guardarAntesDeSalir();

    // --- Editors, dice, attributes and initiatives ---
    // Leaves any open editor without applying it (editor_cancel.cpp).
    void cerrarEditor();
    // Throws a pool onto the dice panel, which the caller has shown: tipo 0 plain, 1 single
    // re-roll of sixes, any other value chained re-roll.
    void lanzarDados(int tipo, int tiradas, const std::string& nam);
    void cerrarLanzarDados();
    // The dice panel's Roll again: the last roll thrown anew, of the same kind, pool and title.
    void repetirTirada();
    void abrirModificarAtributo(int x);
    void cerrarModificarAtributo();
    void abrirModificarIniciativa(int x);
    void cerrarModificarIniciativa();
    void lanzarAtributos(int x);
    void lanzarIniciativa(int x);
    // The attribute table changed outside its editors (an improvement bought): the panel shows
    // it and the monitors that follow Body and Willpower resize, keeping their marks.
    void attributesChanged();
    // The panel position whose attribute or initiative editor was opened last.
    int editing() const { return numAux; }

    // --- Condition monitors (monitor_handlers.cpp, play_state.cpp) ---
    void modificarPenalizadorFisico(int x);
    void modificarPenalizadorStun(int x);
    void modificarPenalizadorMatrix(int x);
    // Paints the matrix monitor from the whole number in condition field 1.
    void calcularMonitorMatriz();
    // The condition panel's edit lock.
    void modificarCondicion();
    // The marked boxes of each monitor by position, in the order of sheet::kMonitors.
    std::array<std::vector<int>, sheet::kMonitorCount> marks() const;
    // Every box grey and every counter 0: the emptied sheet shows no one's marks.
    void clearMonitors();
    // The play-state file of a character: "play/<name>.data" in the data directory; nothing
    // for a name that is no plain file name.
    std::optional<std::filesystem::path> playStateFile(const std::string& name) const;
    // Gives the clone `to` the marks of `from` (none when `from` has none).
    void copyPlayState(const std::string& from, const std::string& to);
    // Start-up: removes what play-state saves cut short by a crash left in their folder.
    void removePlayStateLeftovers();

    // --- Text sections (text_section_handlers.cpp) ---
    void modificarPersonalData();
    void modificarDescripcion();
    void modificarMAtrix();
    void modificarVehiculo();

    // --- The roll history (roll_history.cpp) ---
    void abrirHistorial();
    void cerrarHistorial();
    // Clearing asks first.
    void borrarHistorial();
    void confirmarBorrarHistorial();
    void cerrarBorrarHistorial();
    // Every roll of the open character, newest first, at most storage::kRollHistoryCap.
    const std::vector<storage::RollRecord>& rollHistory() const { return historial; }
    // "play/<name>.history" in the data directory; nothing for a name that is no file name.
    std::optional<std::filesystem::path> historyFile(const std::string& name) const;

    // --- What the item lists ask of the sheet ---
    void rollOnPanel(int kind, int pool, const std::string& title) override;
    void refuseRoll(const std::string& why) override;
    // Writes row `row`'s effective value (column 1) on the attribute panel.
    void showEffectiveValue(std::size_t row) override;
    std::int32_t monitorMarks(std::size_t monitor) const override;

  private:
    // Each handler file ends with the function that registers the handlers it defines.
    using HandlerGroup = void(HandlerRegistrar<Sheet>&);
    HandlerGroup registerOpeningHandlers, registerEditorCancelHandlers, registerDiceHandlers,
        registerAttributeHandlers, registerMonitorHandlers, registerTextSectionHandlers,
        registerRollHistoryHandlers;
    void registerNavigationHandlers();

    // Writes both tables onto the attribute panel.
    void mostrarAtributos();
    // Saves the open character once, then stops the timed save. Does nothing when none runs.
    void detenerAutoGuardado();
    // Paints monitor `m` (a row of sheet::kMonitors) for size value v: its first
    // 8 + ceil(v / 2) boxes green, the rest grey, and its counter back to 0.
    void paintMonitor(std::size_t m, std::int32_t v);
    // The physical monitor from the base Body, the stun monitor from the base Willpower, with
    // no box marked. Nothing while the table lacks them.
    void paintMonitorsFromAttributes();

    // Shows row `menu` of the sheet's panel table (sheet_panels.h) and hides the rest of its
    // group.
    void showMenu(std::size_t menu);
    // Sets the sheet's frame (the chosen tab and section marked, the character's name in the
    // top bar) to follow what is shown.
    void bindSheetFrame();
    // Adds x to monitor m's marks and shows the penalties.
    void addMarks(std::size_t m, int x);
    // Writes each monitor's wound penalty into its heading and the top bar.
    void showPenalties();
    // Resizes monitor m for size value v keeping the marks that still fit; its counter becomes
    // the number of marks kept.
    void resizeMonitor(std::size_t m, std::int32_t v);
    // The physical and stun monitors follow base Body and Willpower, keeping their marks.
    void followAttributes();
    // Sizes each monitor that follows an attribute by `size` (painting afresh or keeping the
    // marks) from that attribute's base value; nothing while the table lacks one of them.
    void sizeMonitorsFromAttributes(void (Sheet::*size)(std::size_t, std::int32_t));
    // Writes the marks on screen to the play-state file of `nombreArchivo`; false on failure.
    bool savePlayState();
    // Marks the boxes the play-state file of `nombreArchivo` names, within each monitor's size.
    void restorePlayState();
    // Keeps the typed texts of every text section still being edited, as its lock would; only
    // the sections off screen unless `all`. Leaving a section, the sheet or the app calls it.
    void keepTypedTexts(bool all);
    // Keeps a roll of the dice roller, or an initiative roll, when a character is on the sheet.
    void recordRoll(int tipo, int pool, const std::string& title, std::int64_t hits,
                    std::int64_t ones, std::int64_t rerolls);
    void recordInitiative(const std::string& title, int dice, std::int64_t total);
    // Reads the history of `nombreArchivo` (empty when missing or garbage); writes it.
    void loadRollHistory();
    void saveRollHistory();

    ItemLists& lists_;
    ShellServices& shell_;
    LedgerServices& ledger_;

    ui::Node* canvasPersonaje = nullptr;
    ui::Node* canvasLanzarDados = nullptr;
    ui::Node* canvasPersonajeAtributos = nullptr;
    ui::Node* canvasPersonajeAtributosModificar = nullptr;
    ui::Node* canvasPersonajeIniciativaModificar = nullptr;
    ui::Node* canvasPersonajeCondicion = nullptr;
    // The panel position whose attribute or initiative editor is open.
    int numAux = 0;
    // The attribute table's row whose base value sits at panel position x, when the character
    // has it.
    std::optional<int> heldRowAt(int x) const;
    // Opens the attribute or initiative editor over the row at x, taking its first inputs:
    // the refusals under its fields cleared, its caption the row's name, inputs 0 and 1 the
    // row's base and effective value. False (nothing opened) for a row not held or an editor
    // short of inputs.
    bool openTableEditor(ui::Node* editor, int x, std::span<ui::Node*> inputs);
    // What the attribute or initiative editor being confirmed holds: its position and row, its
    // first inputs and their numbers (an empty input 0). Nothing when the row is not held, an
    // input is missing, a field refuses its value (explained under the field) or a text is no
    // number: the editor then stays open for a correction.
    struct TableEdit {
        int x = 0;
        int row = 0;
        std::array<ui::Node*, 4> inputs{};
        std::array<int, 4> numbers{};
    };
    std::optional<TableEdit> acceptedTableEdit(ui::Node* editor,
                                               std::span<const refusals::Field> fields,
                                               std::size_t inputCount);

    // The monitors, a row of sheet::kMonitors each: the box buttons in child order, and the
    // marks since it was last painted (+1 for every box turned red, -1 for every box turned
    // green; unbounded, wrapping rather than overflowing).
    struct Monitor {
        ui::Node* boxes = nullptr;
        std::int32_t marks = 0;
    };
    std::array<Monitor, sheet::kMonitorCount> monitors_{};

    struct LastRoll {
        int tipo = 0;
        int tiradas = 0;
        std::string nam;
    };
    std::optional<LastRoll> ultimaTirada;
    ui::TaskHandle autoSave;
    std::vector<storage::RollRecord> historial;
    // The roll history's list (roll_history.cpp) and the history its rows show, as it stood
    // when the list was opened.
    static const RowListNames kHistoryRows;
    RowList historyRows_;
    std::vector<storage::RollRecord> historyShown_;
    // What the open character's play state and roll history files hold, as far as this run
    // knows: a save writes each only when its bytes differ. Opening a character or clearing the
    // sheet forgets them.
    KnownFileBytes playStateOnDisk;
    KnownFileBytes historyOnDisk;
    std::unique_ptr<ui::TreeObserver> sheetFrame_;
};
