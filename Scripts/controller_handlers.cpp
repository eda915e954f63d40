// The table of public handlers by name: what layout bindings, relays and scripted runs invoke.
#include "Scripts/GameManager.h"
#include "Scripts/handler_registration.h"

namespace {
int intArg(const ui::Argument& a) { return std::get<int>(a); }
const std::string& textArg(const ui::Argument& a) { return std::get<std::string>(a); }
} // namespace

void GameManager::registerHandlers() {
    using ui::ArgKind;
    auto none = [this](const char* name, void (GameManager::*fn)()) {
        handlers_.add(name, ArgKind::None, [this, fn](const ui::Argument&) { (this->*fn)(); });
    };
    auto whole = [this](const char* name, void (GameManager::*fn)(int)) {
        handlers_.add(name, ArgKind::Int,
                      [this, fn](const ui::Argument& a) { (this->*fn)(intArg(a)); });
    };
    auto text = [this](const char* name, void (GameManager::*fn)(const std::string&)) {
        handlers_.add(name, ArgKind::Text,
                      [this, fn](const ui::Argument& a) { (this->*fn)(textArg(a)); });
    };

    none("cerrarMensaje", &GameManager::cerrarMensaje);
    none("salir", &GameManager::salir);
    text("mostrarMensaje", &GameManager::mostrarMensaje);
    none("crearBotonesPersonajes", &GameManager::crearBotonesPersonajes);
    none("eliminarBotonesPersonajes", &GameManager::eliminarBotonesPersonajes);
    none("reescribirPersonajes", &GameManager::reescribirPersonajes);
    none("abrirAjustes", &GameManager::abrirAjustes);
    none("cerrarAjustes", &GameManager::cerrarAjustes);
    whole("cambiarFondo", &GameManager::cambiarFondo);
    whole("cambiarTextoFuente", &GameManager::cambiarTextoFuente);
    none("limpiarPersonaje", &GameManager::limpiarPersonaje);
    text("abrirFicheros", &GameManager::abrirFicheros);
    none("abrirPersonaje2", &GameManager::abrirPersonaje2);
    none("cerrarEditor", &GameManager::cerrarEditor);
    none("atrasPersonaje", &GameManager::atrasPersonaje);
    text("abrirMenuPersonaje", &GameManager::abrirMenuPersonaje);
    none("cerrarMenuPersonaje", &GameManager::cerrarMenuPersonaje);
    none("eliminarPersonaje", &GameManager::eliminarPersonaje);
    none("clonarPersonaje", &GameManager::clonarPersonaje);
    none("enviarPersonaje", &GameManager::enviarPersonaje);
    none("abrirCrearPersonaje", &GameManager::abrirCrearPersonaje);
    none("cerrarCrearPersonaje", &GameManager::cerrarCrearPersonaje);
    none("cerrarLanzarDados", &GameManager::cerrarLanzarDados);
    whole("abrirModificarAtributo", &GameManager::abrirModificarAtributo);
    none("cerrarModificarAtributo", &GameManager::cerrarModificarAtributo);
    whole("abrirModificarIniciativa", &GameManager::abrirModificarIniciativa);
    none("cerrarModificarIniciativa", &GameManager::cerrarModificarIniciativa);
    whole("lanzarAtributos", &GameManager::lanzarAtributos);
    whole("lanzarIniciativa", &GameManager::lanzarIniciativa);

    // --- Item lists: skills, qualities, contacts, weapons, spells ---
    none("crearNuevaSkill", &GameManager::crearNuevaSkill);
    whole("abrirModificarSkill", &GameManager::abrirModificarSkill);
    none("modificarSkill", &GameManager::modificarSkill);
    whole("lanzarSkill", &GameManager::lanzarSkill);
    whole("abrirActivarEspeSkill", &GameManager::abrirActivarEspeSkill);
    none("crearNuevaCualidad", &GameManager::crearNuevaCualidad);
    whole("abrirModificarCualidad", &GameManager::abrirModificarCualidad);
    none("modificarCualidad", &GameManager::modificarCualidad);
    none("crearNuevaContacto", &GameManager::crearNuevaContacto);
    whole("abrirModificarContacto", &GameManager::abrirModificarContacto);
    none("modificarContacto", &GameManager::modificarContacto);
    none("crearNuevaRangedWeapon", &GameManager::crearNuevaRangedWeapon);
    whole("abrirModificarRangedWeapon", &GameManager::abrirModificarRangedWeapon);
    none("modificarRangedWeapon", &GameManager::modificarRangedWeapon);
    whole("lanzarRangedWeapon", &GameManager::lanzarRangedWeapon);
    none("crearNuevaMeleeWeapon", &GameManager::crearNuevaMeleeWeapon);
    whole("abrirModificarMeleedWeapon", &GameManager::abrirModificarMeleedWeapon);
    none("modificarMeleedWeapon", &GameManager::modificarMeleedWeapon);
    whole("lanzarMeleeWeapon", &GameManager::lanzarMeleeWeapon);
    none("crearNuevaSpell", &GameManager::crearNuevaSpell);
    whole("abrirModificarSpell", &GameManager::abrirModificarSpell);
    none("modificarSpell", &GameManager::modificarSpell);
    whole("lanzarSpell", &GameManager::lanzarSpell);
    // --- End of item lists ---

    // --- Condition monitors, sheet navigation and text sections ---
    whole("modificarPenalizadorFisico", &GameManager::modificarPenalizadorFisico);
    whole("modificarPenalizadorStun", &GameManager::modificarPenalizadorStun);
    whole("modificarPenalizadorMatrix", &GameManager::modificarPenalizadorMatrix);
    none("calcularMonitorMatriz", &GameManager::calcularMonitorMatriz);
    none("modificarCondicion", &GameManager::modificarCondicion);
    none("modificarPersonalData", &GameManager::modificarPersonalData);
    none("modificarDescripcion", &GameManager::modificarDescripcion);
    none("modificarMAtrix", &GameManager::modificarMAtrix);
    none("modificarVehiculo", &GameManager::modificarVehiculo);
    registerNavigationHandlers();
    none("crearNuevaArmor", &GameManager::crearNuevaArmor);
    whole("abrirModificarArmor", &GameManager::abrirModificarArmor);
    none("modificarArmor", &GameManager::modificarArmor);
    none("crearNuevaAugmentation", &GameManager::crearNuevaAugmentation);
    whole("abrirModificarAugmentation", &GameManager::abrirModificarAugmentation);
    none("modificarAugmentation", &GameManager::modificarAugmentation);
    none("crearNuevaOtherGear", &GameManager::crearNuevaOtherGear);
    whole("abrirModificarOtherGear", &GameManager::abrirModificarOtherGear);
    none("modificarOtherGear", &GameManager::modificarOtherGear);
    none("crearNuevoAccesoRapido", &GameManager::crearNuevoAccesoRapido);
    whole("abrirModificarAccesoRapido", &GameManager::abrirModificarAccesoRapido);
    none("modificarAccesoRapido", &GameManager::modificarAccesoRapido);
    whole("lanzarAccesoRapido", &GameManager::lanzarAccesoRapido);
    whole("cambioPenalizador", &GameManager::cambioPenalizador);
    // --- End of condition monitors, sheet navigation and text sections ---

    // --- The creation wizard: each file registers its own handlers ---
    HandlerRegistrar r(*this, handlers_);
    registerWizardFlowHandlers(r);
    registerPriorityHandlers(r);
    registerAttributeAllocationHandlers(r);
    registerSkillAllocationHandlers(r);
    registerSpellsQualitiesHandlers(r);
    registerKarmaStageHandlers(r);
    registerGearContactsHandlers(r);
    registerCharacterBuildHandlers(r);
}
