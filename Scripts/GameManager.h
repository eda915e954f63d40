#pragma once
// The application's one controller: every piece of state and every handler. Handlers read and
// write widgets of the tree, call storage/ for files, and are registered once in a table by name,
// which layout bindings, relay components and scripted runs all deliver through.
//
// Public handler names are the system's own (Spanish, lower camel case). Each subsystem keeps its
// handlers in a folder of its own under Scripts/ (shell/, sheet/, lists/, creation/), a file per
// job, and each file registers the handlers it defines.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/sheet/known_file_bytes.h"
#include "storage/roll_history_file.h"
#include "ui/messages.h"
#include "ui/platform.h"
#include "ui/tree.h"

class HandlerRegistrar;

namespace storage {
struct CharacterFile;
enum class ReadStatus;
} // namespace storage

// --- Item lists: the table of the ten lists (Scripts/lists/item_lists.h) ---
namespace lists {
enum class ListId : std::uint8_t;
}

class GameManager {
  public:
    using Record = std::vector<std::string>;
    using Records = std::vector<Record>;

    GameManager(ui::Tree& tree, ui::Platform& platform);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Binds the controller's panel and widget-group fields to the layout. Returns the names the
    // layout lacks; the controller may only start when none is missing.
    std::vector<std::string> bindLayout();
    // The start-up handler, called once by the platform when the interface is built.
    void start();

    const ui::HandlerTable& handlers() const { return handlers_; }

    // ===== State every subsystem shares: the panels of the main menu and its overlays, the
    //       chosen font, and the open character's lists and tables =====
    // Panels of the main menu and its overlays.
    ui::Node* canvasMenuPrincipal = nullptr;
    ui::Node* canvasCrearPersonaje = nullptr;
    ui::Node* canvasMensaje = nullptr;
    ui::Node* canvasMenuPersonaje = nullptr;
    ui::Node* botonPersonaje = nullptr;
    // The hidden group of every entry template (list entries, roster buttons, history rows).
    ui::Node* plantillas_ = nullptr;
    ui::Node* padrePersonajes = nullptr;
    ui::Node* canvasCrearPersonaje2 = nullptr;
    ui::Node* canvasPersonaje = nullptr;
    ui::Node* canvasAjustes = nullptr;
    ui::Node* imageFondo = nullptr;

    // The chosen font (a font name of the layout: fuente1, fuente2 or fuente3); every label of
    // every list entry created later gets it. Its configured value is the layout's default.
    std::string fuenteFin = "fuente2";

    // The open character's item lists, general data and tables.
    Records listaSpell, listaContactos, listaSkills, listaCualidades, listaWeaponRange,
        listaWeaponMelee, listaArmor, listaAumentos, listaOtherGear, listaAccesoRapido;
    std::string nombreArchivo;
    std::vector<std::string> personajeLista;
    std::vector<std::string> listaVehiculo;
    std::vector<std::string> listaPersonajes6;
    std::vector<std::string> listaMatrix;
    std::vector<std::array<double, 2>> puntosAtributos;
    std::array<std::array<int, 2>, 3> iniciativas{};

    int numFondo = 0;
    int numFuente = 0;

    // ===== The shell (Scripts/shell/): start-up and messages (startup.cpp), the Back key
    //       (back_key.cpp), the roster buttons (roster_buttons.cpp), the settings
    //       (appearance_settings.cpp), the roster menu (roster_menu.cpp), deletions asked
    //       first (confirm_deletion.cpp), export, import and backups (character_transfer.cpp,
    //       character_backup.cpp) =====
    // --- Start-up, messages and quitting (startup.cpp) ---
    void mostrarMensaje(const std::string& cad);
    // A message with a detail line beneath it (the name a clone was given, say); the message
    // text itself stays the fixed one.
    void showMessage(const std::string& text, const std::string& detail);
    void cerrarMensaje();
    void salir();
    // The Back key (shell/back_key.cpp): closes the topmost overlay, leaves the sheet, goes one
    // step back in the wizard, or on the main menu leaves the app.
    void pulsarAtras();

    // --- The name overlay of a new character (startup.cpp) ---
    void abrirCrearPersonaje();
    void cerrarCrearPersonaje();

    // --- Roster buttons and the roster file (roster_buttons.cpp) ---
    void crearBotonesPersonajes();
    void eliminarBotonesPersonajes();
    void reescribirPersonajes();

    // --- Appearance settings (appearance_settings.cpp) ---
    void abrirAjustes();
    void cerrarAjustes();
    void cambiarFondo(int x);
    void cambiarTextoFuente(int x);
    // Marks the settings overlay's chosen background and font (with a tick), the others not.
    void markSettingsChoices();

    // --- The roster menu of one character (roster_menu.cpp) ---
    void abrirMenuPersonaje(const std::string& str);
    void cerrarMenuPersonaje();
    void eliminarPersonaje();
    void clonarPersonaje();
    void enviarPersonaje();

    // --- Deleting asks first (shell/confirm_deletion.cpp, lists/list_removal.cpp) ---
    // The overlay canvasConfirmar asks before a character or a list item is deleted: label 0
    // the question, button 0 Cancel, button 1 Delete.
    // The roster menu's Delete: asks whether to delete `nombreArchivo`.
    // (eliminarPersonaje above asks; the deletion itself is borrarPersonaje.)
    void borrarPersonaje();
    // An item editor's Delete: asks whether to remove the entry the editor shows.
    void eliminarElemento();
    // The overlay's two answers.
    void confirmarBorrado();
    void cancelarBorrado();
    // Removes record `index` of `list` and its entry from the sheet; the later entries are
    // renumbered to keep showing their own records, and gear bonuses are taken back. False
    // (nothing changed) for an index without its record and entry.
    bool removeListItem(lists::ListId list, int index);
    // What the overlay's Delete will do.
    struct PendingDeletion {
        enum class Kind { None, Character, ListItem } kind = Kind::None;
        std::string name;
        int list = 0;
        int index = 0;
    } pendingDeletion;
    // --- End of deleting ---

    // --- Characters in and out: export, import and backups (shell/character_transfer.cpp,
    //     shell/character_backup.cpp) ---
    // Export writes the roster menu's character's file, unchanged, where the player chooses.
    void exportarPersonaje();
    // Import takes a character file the player picks into the roster under a free name.
    void importarPersonaje();
    // Restoring the roster menu's character's backup: asks first, then swaps the two files.
    void restaurarCopia();
    void confirmarRestaurarCopia();
    void cerrarRestaurarCopia();
    // Before a save replaces the file of `nombreArchivo` for the first time this run, keeps the
    // file as it was as the character's backup. The character's save calls it.
    void keepSessionBackup();
    // The backup of a character, "backup/<name>.data"; nothing for a name that is no file name.
    std::optional<std::filesystem::path> backupFile(const std::string& name) const;
    // The files that follow a character: its backup and its roll history. Clone copies them,
    // delete removes them.
    void copyCompanionFiles(const std::string& from, const std::string& to);
    void removeCompanionFiles(const std::string& name);
    // Removes what saves of backups cut short by a crash left; start-up calls it.
    void removeCompanionLeftovers();
    // The characters whose backup this run has already kept.
    std::set<std::string> backedUpThisRun;

    // ===== The sheet (Scripts/sheet/): saving (character_save.cpp), opening (opening.cpp),
    //       the timed save (autosave.cpp), the editors' cancel (editor_cancel.cpp), dice and
    //       attributes, monitors, navigation, text sections, gear bonuses, quick rolls, roll
    //       refusals (roll_refusals.cpp), play state (play_state.cpp), the roll history
    //       (roll_history.cpp) =====
    // --- Saving the character file (character_save.cpp) ---
    // Writes the open character (`nombreArchivo`) whole and atomically; a failed save leaves
    // the previous file as it was and says why in the debug log. Returns whether it saved.
    bool guardarFicheros();
    // What the open character's play state and roll history files hold, as far as this run
    // knows: a save writes each only when its bytes differ. Opening a character or clearing the
    // sheet forgets them.
    KnownFileBytes playStateOnDisk;
    KnownFileBytes historyOnDisk;

    // --- Opening a character onto the sheet, and leaving the sheet (opening.cpp) ---
    void limpiarPersonaje();
    void abrirFicheros(const std::string& str);
    void cargarDatos();
    void abrirPersonaje2();
    void atrasPersonaje();

    // --- The timed save of the open character (autosave.cpp) ---
    // The task itself: log "Guardando", then save. Starting it is the caller's.
    std::function<void()> autoGuardado();
    // Stops a running timed save, then starts a new one: every 60 seconds from now.
    void iniciarAutoGuardado();
    // Saves the open character once, then stops the timed save. Does nothing when none runs.
    void detenerAutoGuardado();
    // Saves the open character when one is shown on the sheet (the timed save runs); called
    // when the app quits or goes to the background, so no change is lost.
    void guardarAntesDeSalir();
    ui::TaskHandle autoSave;

    // --- Leaving any open editor without applying it (editor_cancel.cpp) ---
    void cerrarEditor();

    // --- Dice roller, attribute table and initiatives (sheet/dice_handlers.cpp,
    //     sheet/attribute_handlers.cpp) ---
    // Throws a pool onto the dice panel, which the caller has shown: tipo 0 plain, 1 single
    // re-roll of sixes, any other value chained re-roll. Internal: callers work out the pool.
    void lanzarDados(int tipo, int tiradas, const std::string& nam);
    void cerrarLanzarDados();
    // The dice panel's Roll again: the last roll thrown anew, of the same kind, pool and title,
    // in place of the faces shown.
    void repetirTirada();
    struct LastRoll {
        int tipo = 0;
        int tiradas = 0;
        std::string nam;
    };
    std::optional<LastRoll> ultimaTirada;
    void abrirModificarAtributo(int x);
    void cerrarModificarAtributo();
    void abrirModificarIniciativa(int x);
    void cerrarModificarIniciativa();
    void lanzarAtributos(int x);
    void lanzarIniciativa(int x);
    // Writes both tables onto the attribute panel; opening a character calls it.
    void mostrarAtributos();

    ui::Node* canvasLanzarDados = nullptr;
    ui::Node* canvasPersonajeAtributos = nullptr;
    ui::Node* canvasPersonajeAtributosModificar = nullptr;
    ui::Node* canvasPersonajeIniciativaModificar = nullptr;
    // The panel position (or list entry index) whose editor panel is open.
    int numAux = 0;

    // --- Condition monitors (sheet/monitor_handlers.cpp), sheet navigation
    //     (sheet/navigation_handlers.cpp) and text sections (sheet/text_section_handlers.cpp) ---
    ui::Node* canvasPersonajeCondicion = nullptr;
    // The box buttons of the physical, stun and matrix monitors, in child order.
    ui::Node* condicionFisica = nullptr;
    ui::Node* condicionStun = nullptr;
    ui::Node* condicionMatrix = nullptr;
    // Marks on each monitor since it was last painted: +1 for every box turned red, -1 for
    // every box turned green. Unbounded; they wrap rather than overflow.
    std::int32_t penalizadorFisico = 0;
    std::int32_t penalizadorStun = 0;
    std::int32_t penalizadorMatrix = 0;
    void modificarPenalizadorFisico(int x);
    void modificarPenalizadorStun(int x);
    void modificarPenalizadorMatrix(int x);
    // Paints the matrix monitor from the whole number in condition field 1.
    void calcularMonitorMatriz();
    // The condition panel's edit lock.
    void modificarCondicion();
    // Paints a monitor for size value v: its first 8 + ceil(v / 2) boxes green, the rest grey,
    // and its counter back to 0. Creating and opening a character call it.
    void paintMonitor(ui::Node* monitor, std::int32_t v, std::int32_t& counter);
    // Opening a character: the physical monitor from the base Body, the stun monitor from the
    // base Willpower (attribute rows 0 and 4, column 0). Nothing while the table lacks them.
    void paintMonitorsFromAttributes();
    // Writes each monitor's wound penalty into its heading.
    void showPenalties();
    // The text sections' edit locks.
    void modificarPersonalData();
    void modificarDescripcion();
    void modificarMAtrix();
    void modificarVehiculo();
    // Shows row `menu` of the sheet's panel table (sheet/sheet_panels.h) and hides the rest of
    // its group.
    void showMenu(std::size_t menu);
    // Registers the tab and section handlers, one per navigation row.
    void registerNavigationHandlers();
    // Binds the monitors and the condition panel, and sets the sheet's frame (the chosen tab
    // and section marked, the character's name in the top bar) to follow what is shown.
    void bindSheetFrame(std::vector<std::string>& missing);
    std::unique_ptr<ui::TreeObserver> sheetFrame_;
    // Armor, augmentations and other gear (sheet/gear_bonus_handlers.cpp).
    void crearNuevaArmor();
    void abrirModificarArmor(int x);
    void modificarArmor();
    void crearNuevaAugmentation();
    void abrirModificarAugmentation(int x);
    void modificarAugmentation();
    void crearNuevaOtherGear();
    void abrirModificarOtherGear(int x);
    void modificarOtherGear();
    // Writes row `row`'s effective value (column 1) on the attribute panel.
    void showEffectiveValue(std::size_t row);
    // Shows the name of `code` on label `attributeLabel` of a gear entry, adds `change` to the
    // effective value of the code's attribute, and shows the eight attributes' effective values.
    void applyBonus(ui::Node& entry, int attributeLabel, const std::string& code, double change);
    // Quick-access rolls (sheet/quick_roll_handlers.cpp).
    void crearNuevoAccesoRapido();
    void abrirModificarAccesoRapido(int x);
    void modificarAccesoRapido();
    void lanzarAccesoRapido(int x);
    // A quick roll's penalty dropdown changed: its record keeps the new source.
    void cambioPenalizador(int x);
    // --- End of condition monitors, navigation and text sections ---

    // A roll that throws nothing says why in one line and opens no dice panel.
    void refuseRoll(const std::string& why);
    // Why a pool text cannot be rolled: not a whole number, or beyond the roller's bound.
    static std::string poolRefusal(const std::string& text);
    // Rolls an entry whose pools 1 to `pools` are labels 1 + offset to pools + offset, by the
    // roll mode of its list panel; refuses, saying why, a mode that picks no pool or a pool it
    // cannot throw.
    void rollByMode(lists::ListId list, ui::Node& entry, int pools, int offset);

    // --- Play state: the marks of the three monitors, kept per character beside its file
    //     (sheet/play_state.cpp) ---
    // The marks are the red boxes on screen. Resizes a monitor for size value v keeping the
    // marks that still fit; its counter becomes the number of marks kept.
    void resizeMonitor(ui::Node* monitor, std::int32_t v, std::int32_t& counter);
    // The physical and stun monitors follow base Body and Willpower, keeping their marks.
    void followAttributes();
    // Every box grey and every counter 0: the emptied sheet shows no one's marks.
    void clearMonitors();
    // Writes the marks on screen to the play-state file of `nombreArchivo`; false on failure.
    bool savePlayState();
    // Marks the boxes the play-state file of `nombreArchivo` names, within each monitor's size.
    void restorePlayState();
    // The play-state file of a character: "play/<name>.data" in the data directory; nothing for
    // a name that is no plain file name.
    std::optional<std::filesystem::path> playStateFile(const std::string& name) const;
    // Keeps the typed texts of every text section still being edited, as its lock would; only
    // the sections off screen unless `all`. Leaving a section, the sheet or the app calls it.
    void keepTypedTexts(bool all);
    // Gives the clone `to` the marks of `from` (none when `from` has none).
    void copyPlayState(const std::string& from, const std::string& to);
    // Start-up: removes what play-state saves cut short by a crash left in their folder.
    void removePlayStateLeftovers();
    // --- End of play state ---

    // --- The roll history of the open character (sheet/roll_history.cpp) ---
    void abrirHistorial();
    void cerrarHistorial();
    // Clearing asks first.
    void borrarHistorial();
    void confirmarBorrarHistorial();
    void cerrarBorrarHistorial();
    // Every roll of the open character, newest first, at most storage::kRollHistoryCap.
    std::vector<storage::RollRecord> historial;
    // Keeps a roll of the dice roller, or an initiative roll, when a character is on the sheet.
    void recordRoll(int tipo, int pool, const std::string& title, std::int64_t hits,
                    std::int64_t ones, std::int64_t rerolls);
    void recordInitiative(const std::string& title, int dice, std::int64_t total);
    // "play/<name>.history" in the data directory; nothing for a name that is no file name.
    std::optional<std::filesystem::path> historyFile(const std::string& name) const;
    // Reads the history of `nombreArchivo` (empty when missing or garbage); writes it.
    void loadRollHistory();
    void saveRollHistory();
    // --- End of the roll history ---

    // ===== The item lists (Scripts/lists/): the common mechanism (list_entries.cpp), each
    //       list's handlers, item removal (list_removal.cpp) =====
    // --- Item lists (lists/list_entries.cpp; one row per list in lists/item_lists.h) ---
    // The common mechanism of the ten lists. Entry i of a list is a clone of the list's
    // template named prefix + i, tagged, under one of the list's containers, showing record i.
    static constexpr std::size_t kItemListCount = 10;
    // Adds entry `index` of `list` under `container` from record `index`, and makes the
    // container 100 layout units taller. On a container whose entries are deferred (the
    // sheet's, see deferSheetEntries) the entries before it are made first. Nothing (nullptr)
    // when the record does not exist or the list has no template.
    ui::Node* addListEntry(lists::ListId list, std::size_t index, ui::Node& container);
    // Builds entry `index` of `list` as the last child of `container` from record `index`:
    // named prefix + index, tagged, at scale 1, its widgets filled from the record as the list
    // shows it, its texts in the template's font (kept in `fuenteFin` by refitTemplates). This
    // is the one way entries are built: adding, opening a character and finishing the wizard
    // all come through here. The container's height is the caller's.
    ui::Node* buildListEntry(lists::ListId list, std::size_t index, ui::Node& container);
    // The sheet's list containers make their entries only when they are needed (shown, or
    // looked up): each is as tall as all of its records, and none is made now.
    void deferSheetEntries();
    // Every entry template takes the chosen font, so that the entries cloned from it have it.
    void refitTemplates();
    // Entry `index` of `list`, found by name through the tree's index (never a walk), or
    // nullptr when there is none.
    ui::Node* listEntry(lists::ListId list, int index) const;
    // Record `index` of `list`, or nullptr when there is none or it is narrower than the
    // list's width (a record handlers cannot trust).
    Record* listRecord(lists::ListId list, int index);
    // The layout nodes of a list, bound by bindLayout (nullptr where the layout lacks one).
    struct ListLayout {
        ui::Node* entryTemplate = nullptr;
        ui::Node* sheetContainer = nullptr;
        ui::Node* listPanel = nullptr;
        ui::Node* editorPanel = nullptr;
        std::array<ui::Node*, 2> wizardPanels{};
        std::array<ui::Node*, 2> wizardContainers{};
    };
    const ListLayout& listLayout(lists::ListId list) const;
    ui::Tree& tree() { return tree_; }

    // Skills (lists/skill_handlers.cpp).
    void crearNuevaSkill();
    void abrirModificarSkill(int x);
    void modificarSkill();
    void lanzarSkill(int x);
    void abrirActivarEspeSkill(int x);
    // Qualities and contacts (lists/quality_contact_handlers.cpp).
    void crearNuevaCualidad();
    void abrirModificarCualidad(int x);
    void modificarCualidad();
    void crearNuevaContacto();
    void abrirModificarContacto(int x);
    void modificarContacto();
    // Ranged and melee weapons (lists/weapon_handlers.cpp).
    void crearNuevaRangedWeapon();
    void abrirModificarRangedWeapon(int x);
    void modificarRangedWeapon();
    void lanzarRangedWeapon(int x);
    void crearNuevaMeleeWeapon();
    void abrirModificarMeleedWeapon(int x);
    void modificarMeleedWeapon();
    void lanzarMeleeWeapon(int x);
    // Spells (lists/spell_handlers.cpp).
    void crearNuevaSpell();
    void abrirModificarSpell(int x);
    void modificarSpell();
    void lanzarSpell(int x);
    // The wizard budgets the list handlers charge: skill points on the skill allocation step,
    // karma on the karma step. Neither is bounded; arithmetic on them wraps, never overflows.
    std::int32_t puntosSkill = 0;
    std::int32_t puntosKarma2 = 0;
    // --- End of item lists ---

    // The wizard's steps and the sheet's panels, in the order the font refit walks them.
    static const std::vector<std::string>& wizardPanelNames();
    static const std::vector<std::string>& sheetPanelNames();

    // ===== The creation wizard (Scripts/creation/) =====
    // Its panels, one field each, bound from the wizard's panel table (creation/wizard_steps.h).
    ui::Node* canvasDefineRole2 = nullptr;
    ui::Node* canvasCrearHistoria = nullptr;
    ui::Node* canvasPrioridades = nullptr;
    ui::Node* canvasResume = nullptr;
    ui::Node* canvasCualidades = nullptr;
    ui::Node* canvasCrearSkill = nullptr;
    ui::Node* canvasCrearCosteAdv = nullptr;
    ui::Node* canvasCrearAtri2 = nullptr;
    ui::Node* canvasCrearSkill2 = nullptr;
    ui::Node* canvasCrearSpell = nullptr;
    ui::Node* canvasCualidades2 = nullptr;
    ui::Node* canvasCrearSpell2 = nullptr;
    ui::Node* canvasCrearGear = nullptr;
    ui::Node* canvasCrearGearRange = nullptr;
    ui::Node* canvasCrearGearMelee = nullptr;
    ui::Node* canvasCrearGearArmor = nullptr;
    ui::Node* canvasCrearGearOthers = nullptr;
    ui::Node* canvasCrearGearAugmentations = nullptr;
    ui::Node* canvasCrearGearVehicle = nullptr;
    ui::Node* canvasCrearContacto = nullptr;
    // The blank spell template of the karma step and the two containers it fills.
    ui::Node* spell = nullptr;
    ui::Node* padreSpell2 = nullptr;
    ui::Node* padreCom = nullptr;

    // The wizard's budgets (puntosSkill and puntosKarma2 sit with the item lists, which charge
    // them too). None is bounded; arithmetic on them wraps, never overflows.
    std::int32_t puntosAtt = 0;
    std::int32_t puntosResources = 0;
    std::int32_t puntosDebito = 0;
    std::int32_t puntosKarma = 0;
    std::int32_t puntosSpells = 0;
    // The nine attribute values; created when the priorities step is left.
    std::vector<std::int32_t> puntAtt;
    // The 88 skill counters: a worksheet that lasts the whole run, never created anew.
    static constexpr std::size_t kSkillCounterCount = 88;
    std::array<std::int32_t, kSkillCounterCount> puntSkill{};
    // The chosen qualities; created all false when the qualities step is entered.
    static constexpr std::size_t kQualityCount = 78;
    std::vector<bool> boolCualidades;
    // Configured with the layout: while true, the karma step's quality toggles charge nothing.
    bool escritura = false;

    // Entrance, role and history (creation/wizard_flow.cpp).
    void crearPersonaje();
    void limpiarCrear();
    void atrasRole();
    void siguienteDefinirRole();
    void atrasCrearHistoria();
    void siguienteCrearHistoria();
    // -- helpers of the entrance, role and history --
    // Removes the entries of `list` from its wizard containers (the records stay), leaving
    // each container as tall as the entries it still holds.
    void clearWizardEntries(lists::ListId list);

    // Priorities and metatype (creation/priorities.cpp).
    void siguienteSeleccionarPrioridades();
    void atrasSeleccionarPrioridades();
    void seleccionarRaza();
    // A priority row changed: a hint that two rows clash is brought up to date (and goes once
    // they no longer do); it never appears before Next was refused.
    void comprobarPrioridades();
    // -- helpers of the priorities --

    // Attribute allocation (creation/attribute_allocation.cpp).
    void sumarAtributo(int x);
    void restarAtributo(int x);
    void siguienteAtributos();
    void atrasAtributos();
    // -- helpers of the attribute allocation --
    // Writes the points left on the attributes step, and the hint that says what holds it.
    void showAttributePoints();

    // Skill allocation (creation/skill_allocation.cpp).
    void sumarSkill(int y);
    void restarSkill(int y);
    void seleccionarAtributoSepecial(int x);
    void siguienteSkill();
    void atrasSkill();
    // -- helpers of the skill allocation --
    // Writes prefix + value on a budget label, in the warning look while it is overspent.
    void showBudget(ui::Node* label, const std::string& prefix, std::int32_t value);
    // Writes counter k's value on both skill panels, or every counter's.
    void showCounter(std::size_t k);
    void showCounters();
    // The counters' value labels on the two skill panels, found by position once: layout
    // widgets live as long as the app.
    std::array<std::array<ui::Node*, kSkillCounterCount>, 2> counterLabels{};
    // Whether the priced toggle 2x of the skill allocation step is paid for: its handler
    // charges or refunds only when the toggle's state differs, however often it runs.
    std::array<bool, kSkillCounterCount> specialtyCharged{};
    // Removes the entries of `list` (its records stay) and sets `container` back to the
    // height of an empty list; rebuildEntries then builds one per record under it, as adding
    // an entry builds them.
    void clearEntries(lists::ListId list, ui::Node* container);
    void rebuildEntries(lists::ListId list, ui::Node* container);
    // Puts the spending steps (both skill panels, both quality panels, the karma step) back to
    // their starting state for a new character; limpiarCrear calls it. Charges nothing.
    void resetSpendingSteps();

    // Spells and qualities (creation/spells_qualities.cpp).
    void siguienteSpell();
    void atrasSpell();
    void seleccionarCualidad(int x);
    void inputCualidad(int x);
    void siguienteCualidades();
    void atrasCualidades();
    // -- helpers of the spells and qualities --
    // What each quality adds to the karma left while chosen (0 while off): on the qualities
    // step, and on the karma step's qualities tab. Switching a quality or confirming its
    // typed value moves the budget by the difference to what it should add now, so no tap
    // creates or loses karma.
    std::array<std::int64_t, kQualityCount> qualityCharge{};
    std::array<std::int64_t, kQualityCount> karmaQualityCharge{};
    // Sets quality x's share of `budget` to `target`, given its share so far.
    static void settleCharge(std::int32_t& budget, std::int64_t& charged, std::int64_t target);
    // The whole number typed for quality x on `panel`: nullopt when x takes no typed value or
    // the field is empty or holds no whole number.
    std::optional<std::int32_t> typedQualityValue(ui::Node* panel, int x) const;
    void showQualityKarma();

    // The karma stage (creation/karma_stage.cpp).
    void abrirAtributos2();
    void abrirCualidades2();
    void abrirSpells2();
    void abrirSkill2();
    void sumarAtributo2(int x);
    void restarAtributo2(int x);
    void sumarSkill2(int y);
    void restarSkill2(int y);
    void seleccionarAtributoSepecial2(int x);
    void seleccionarCualidad2(int x);
    void inputCualidad2(int x);
    void crearSpell2();
    void annadirSpellCombat();
    void sumarCash(int x);
    void siguienteKarma();
    void atrasKarma();
    // -- helpers of the karma stage --
    // What the karma stage was entered with. Its raises go no lower than these values, what
    // was chosen before costs and returns nothing there, and going back to the qualities step
    // undoes the stage's purchases, so that entering it again with a fresh 50 hands out nothing.
    struct KarmaEntry {
        std::vector<std::int32_t> attributes;
        std::array<std::int32_t, kSkillCounterCount> counters{};
        Records skills, spells;
        std::vector<bool> qualities;
        // The priced toggles of the skill allocation step's rows, which the skills tab shows
        // as chosen (toggle x of both panels).
        std::vector<bool> specialties;
        // The cash and credit bought with karma since (what going back takes away again).
        std::int32_t cashBought = 0;
        std::int32_t creditBought = 0;
    };
    KarmaEntry karmaEntry;
    // Whether toggle x of the karma skills tab is paid for.
    std::array<bool, 2 * kSkillCounterCount> karmaToggleCharged{};
    void enterKarmaStage();
    void undoKarmaStage();
    void openKarmaTab(ui::Node* tab);
    // The karma of switching toggle t of skill entry `entry` on the karma tab: 0 for a toggle
    // that was on when the stage was entered.
    std::int32_t karmaEntryTogglePrice(int entry, int t) const;
    // The karma of taking skill entry `entry`'s rating from `from` to `to` on the karma tab;
    // nullopt when `to` is below the rating the entry had when the stage was entered.
    std::optional<std::int32_t> karmaRatingCharge(int entry, std::int32_t from,
                                                  std::int32_t to) const;
    // Sets the skills tab's row toggles to what the stage was entered with.
    void showSpecialties();
    // Removes the blank cards of the karma step.
    void removeBlankCards();

    // Cash, gear and contacts (creation/gear_contacts.cpp).
    void comprarGearCash(int x);
    void abrirGearRange();
    void abrirGearMelee();
    void abrirGearArmor();
    void abrirGearAugmentations();
    void abrirGearVehicle();
    void abrirGearOthers();
    void siguienteGear();
    void atrasGear();
    void siguienteContactos();
    void atrasContacto();
    // -- helpers of the gear and contacts --
    // Puts the gear and contacts steps back to their starting state for a new character;
    // limpiarCrear calls it. Only here are the gear lists, the vehicle list and the contacts
    // emptied, together with the entries that show them.
    void resetGearSteps();
    // What entering the gear step shows, whichever way it is entered (forward from the karma
    // step, back from the contacts step): both cash amounts, and the entries of the five gear
    // lists rebuilt from their records, so that no entry is shown twice or without its record.
    void enterGearStep();
    // What entering the contacts step shows: its entries rebuilt from listaContactos.
    void enterContactsStep();
    // Binds the gear and contacts steps' own widgets (the empty-list hints); bindWizard calls it.
    void bindGearSteps(std::vector<std::string>& missing);
    // Shows gear tab `tab` (0 ranged to 5 others) and marks its button; closeGearTab leaves the
    // step with no tab open, as a new character first sees it.
    void openGearTab(std::size_t tab);
    void closeGearTab();
    // Removes the entries of `list` from its wizard container, or rebuilds them there from the
    // list's records.
    void removeStepEntries(lists::ListId list);
    void rebuildStepEntries(lists::ListId list);
    // Shows the empty-list hints of the gear and contacts steps while their containers are empty.
    std::unique_ptr<ui::TreeObserver> gearHints_;

    // Building the character from the wizard (creation/character_build.cpp).
    void crearFichero();
    // -- helpers of the character build --
    // What finishing the wizard runs in place of crearFichero: builds the character from the
    // wizard's state and saves it first; only once the save succeeded does the controller take
    // the character and fill the sheet. On a failed save it returns false and every list, table
    // and widget is as it was.
    bool buildAndSaveCharacter();

    // Shared by the steps (creation/wizard_steps.cpp): whether `step` is on screen (every step
    // handler checks it first), and moving from one step to another.
    bool stepShown(const ui::Node* step) const;
    void switchStep(ui::Node* from, ui::Node* to);
    // ===== End of the creation wizard =====

  private:
    void registerHandlers();
    // Each subsystem file registers the handlers it defines.
    void registerStartupHandlers(HandlerRegistrar& r);
    void registerBackKeyHandlers(HandlerRegistrar& r);
    void registerRosterButtonHandlers(HandlerRegistrar& r);
    void registerRosterMenuHandlers(HandlerRegistrar& r);
    void registerAppearanceSettingsHandlers(HandlerRegistrar& r);
    void registerOpeningHandlers(HandlerRegistrar& r);
    void registerEditorCancelHandlers(HandlerRegistrar& r);
    void registerDiceHandlers(HandlerRegistrar& r);
    void registerAttributeHandlers(HandlerRegistrar& r);
    void registerMonitorHandlers(HandlerRegistrar& r);
    void registerTextSectionHandlers(HandlerRegistrar& r);
    void registerGearBonusHandlers(HandlerRegistrar& r);
    void registerQuickRollHandlers(HandlerRegistrar& r);
    void registerSkillHandlers(HandlerRegistrar& r);
    void registerQualityContactHandlers(HandlerRegistrar& r);
    void registerWeaponHandlers(HandlerRegistrar& r);
    void registerSpellHandlers(HandlerRegistrar& r);
    void registerDeletionHandlers(HandlerRegistrar& r);
    void registerCharacterTransferHandlers(HandlerRegistrar& r);
    void registerRollHistoryHandlers(HandlerRegistrar& r);
    // The wizard's files (creation/*.cpp).
    void bindWizard(std::vector<std::string>& missing);
    void registerWizardFlowHandlers(HandlerRegistrar& r);
    void registerPriorityHandlers(HandlerRegistrar& r);
    void registerAttributeAllocationHandlers(HandlerRegistrar& r);
    void registerSkillAllocationHandlers(HandlerRegistrar& r);
    void registerSpellsQualitiesHandlers(HandlerRegistrar& r);
    void registerKarmaStageHandlers(HandlerRegistrar& r);
    void registerGearContactsHandlers(HandlerRegistrar& r);
    void registerCharacterBuildHandlers(HandlerRegistrar& r);
    // Binds one field to the layout's object of that name, noting the name when it is missing.
    void bindField(ui::Node*& field, const char* name, std::vector<std::string>& missing);
    std::filesystem::path dataFile(const std::string& name) const;
    // The file of a character: the name and ".data" in the data directory. Nothing for a name
    // that is not one plain file name of a character (storage/character_name.h), so a
    // hand-edited roster can never make the app touch a file outside its directory, nor the
    // roster or the settings.
    std::optional<std::filesystem::path> characterFile(const std::string& name) const;
    // Exchanges the open character's lists and tables with those of a character file.
    void swapCharacterState(storage::CharacterFile& data);
    // Opens a character onto the sheet; false when its file cannot be read (the player is told).
    bool openCharacter(const std::string& name);
    void writeSettings();
    // Why the roster file was refused at start-up (not a plain file, too large), in the
    // player's words ("its file is too large"); empty when it was read. A refused roster is
    // never written over in this run, so the names it holds are not lost, and nothing that
    // would list or unlist a character is done.
    std::string rosterRefusal_;
    // While the roster is refused: tells the player that `action` ("import", "clone"...) cannot
    // be done, and why, and returns true.
    bool refusedWhileRosterUnread(const std::string& action);
    // Tells the player that the character `name` cannot be opened, and why (the reader's status
    // and reason; no status: its name is no file name); a usable backup is offered on its
    // roster menu.
    void sayCannotOpen(const std::string& name, std::optional<storage::ReadStatus> why,
                       const std::string& error);
    void refitFonts(ui::Node& panel, const std::string& font);
    ui::Node* label(ui::Node* within, int index) const;
    void show(ui::Node* panel, bool shown);

    ui::Tree& tree_;
    ui::Platform& platform_;
    ui::HandlerTable handlers_;
    std::vector<ui::Node*> wizardPanels_;
    std::vector<ui::Node*> sheetPanels_;

    // --- Item lists (lists/list_entries.cpp) ---
    void bindLists();
    // True once a character has been named (the wizard) or opened: the sheet's lists belong
    // to it.
    bool characterInHand() const;
    // Where a list's entries are being shown and charged: on the sheet, on the wizard step
    // that shows the list (the skill allocation, spells, gear or contacts step; the list
    // table's first wizard slot), or on the karma stage's tab (its second slot).
    enum class ListPlace : std::uint8_t { Sheet, WizardStep, KarmaTab };
    // The container a new entry of `list` goes to: the wizard step or karma tab of the list on
    // screen, else the sheet.
    struct EntryDestination {
        ui::Node* container = nullptr;
        ListPlace place = ListPlace::Sheet;
    };
    EntryDestination destinationOf(lists::ListId list) const;
    // Appends a new record of the list's defaults and its entry at `to`. Nothing without a
    // container or a template, nor on the sheet before any character exists.
    ui::Node* appendNewEntry(lists::ListId list, const EntryDestination& to);
    // Opens the editor of an entry as a press on its card does (the card's relay).
    void openEditorOf(ui::Node& entry);
    // Editors whose input field k mirrors label k and record field k, for k below `fields`:
    // opening copies the labels in and shows the editor; applying writes labels and record and
    // hides it. Both do nothing for an index without its entry, record or editor inputs.
    bool openPlainEditor(lists::ListId list, int x, int fields);
    bool applyPlainEditor(lists::ListId list, int fields);
    // Rolls `pool` dice titled by label 0 of `entry`, of the kind in dropdown `kindDropdown` of
    // the list's panel; shows the dice panel first.
    void rollEntry(lists::ListId list, ui::Node& entry, int kindDropdown, int pool);
    // Writes "Skill points: " or "Karma Points: " with the budget on its step's label 0.
    void showSkillPoints();
    void showKarmaPoints();
    std::array<ListLayout, kItemListCount> lists_{};
    // The karma step (canvasCrearCosteAdv), whose label 0 shows the karma left.
    ui::Node* karmaStep_ = nullptr;
};
