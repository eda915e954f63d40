// Qualities and contacts: three free-text fields each, added and edited on the sheet; contacts
// also on the wizard's contacts step, and each applied contact logged.
#include "tests/unit/lists_fixture.h"

namespace {

using lists::ListId;

// Drives two plain text lists end to end: entries are added through the controller, opened through
// their relay, typed into an editor and applied, and the result is checked both in the entry's
// labels and in the character's records. The number in an entry's name is its record's index, and
// it ties relay, editor and record together. For contacts, the panel on screen also decides which
// container receives a new entry.
class TextLists : public ListsFixture {};

TEST_F(TextLists, AQualityIsNamedQuaAndTaggedCualidadAndItsEditorWritesEveryField) {
    showOnScreen("canvasPersonajeCualidades");
    call("crearNuevaCualidad");
    call("crearNuevaCualidad");
    ui::Node& entry = node("Qua1");
    EXPECT_EQ(entry.tag, "Cualidad");
    EXPECT_EQ(entry.parent, &node("padreCualidadesPersonaje"));
    EXPECT_EQ(records(ListId::Qualities), (storage::CharacterFile::Records(2, {"", "", ""})));
    // A quality the wizard made, shown as opening a character shows it.
    storage::CharacterFile kestrel = blankCharacter();
    kestrel.listaCualidades = {{"", "", ""}, {"Butterfingers", "Negative", ""}};
    openCharacter("Kestrel", kestrel);
    showOnScreen("canvasPersonajeCualidades");
    relay("Qua1", "modificarCualidad");
    // The index is what remains of "Qua1" after its prefix. Editing the second entry lets the
    // later check on record 0 catch a write to the wrong place.
    EXPECT_EQ(gm().lists().editing(), 1);
    EXPECT_EQ(inputs("canvasPersonajeCualidadesMod", 3), (Texts{"Butterfingers", "Negative", ""}));
    type("canvasPersonajeCualidadesMod", {"Butterfingers", "Quirk", "level 2"});
    apply("canvasPersonajeCualidadesMod");
    EXPECT_FALSE(node("canvasPersonajeCualidadesMod").shown);
    EXPECT_EQ(labels("Qua1", 3), (Texts{"Butterfingers", "Quirk", "level 2"}));
    EXPECT_EQ(records(ListId::Qualities)[1],
              (std::vector<std::string>{"Butterfingers", "Quirk", "level 2"}));
    EXPECT_EQ(records(ListId::Qualities)[0], (std::vector<std::string>{"", "", ""}));
}

TEST_F(TextLists, AContactGoesToTheContactsStepWhileItIsShownAndEachApplyIsLogged) {
    showOnScreen("canvasCrearContacto");
    call("crearNuevaContacto");
    EXPECT_EQ(node("Contacto0").parent, &node("padreContactosCrear"));
    // With this panel hidden the next contact goes to the sheet. Both containers share one list,
    // so the numbering runs on to Contacto1.
    hide("canvasCrearContacto");
    showOnScreen("canvasPersonajeContactos");
    call("crearNuevaContacto");
    EXPECT_EQ(node("Contacto1").parent, &node("padreContactosPersonaje"));
    EXPECT_EQ(height("padreContactosCrear"), 100);
    EXPECT_EQ(height("padreContactosPersonaje"), 100);
    // The contacts' relay component uses this method name as well; from a Contacto entry it sends
    // abrirModificarContacto.
    relay("Contacto1", "modificarOtherGear");
    EXPECT_TRUE(node("canvasPersonajeContactoMod").shown);
    type("canvasPersonajeContactoMod", {"Dodger", "4", "3"});
    Texts log;
    // Set only now, so that lines logged while adding and opening are not collected.
    app.platform.log.setSink([&log](std::string_view line) { log.emplace_back(line); });
    apply("canvasPersonajeContactoMod");
    EXPECT_EQ(labels("Contacto1", 3), (Texts{"Dodger", "4", "3"}));
    EXPECT_EQ(records(ListId::Contacts)[1], (std::vector<std::string>{"Dodger", "4", "3"}));
    // The index applied, then the number of contacts.
    EXPECT_EQ(log, (Texts{"1", "2"}));
}

} // namespace
