// The layout data: the loader's strictness, its repeat construct, and the checks that hold the
// layout and the controller together (every binding names a real handler; every position a
// handler touches exists with the right kind).
#include "tests/unit/app_fixture.h"

#include "Scripts/lists/relays.h"
#include "layout/loader.h"

namespace {

// Loads one document into the given tree under the file name test.json, which is why the parse
// failure expected below starts with that name. The result holds `ok` and, on failure, an `error`
// text that the tests search.
layout::LoadResult loadText(ui::Tree& tree, const std::string& text) {
    return layout::load(tree, {{"test.json", text}});
}

// Table test: each row pairs a malformed document with a piece of the error it must produce. Most
// pieces start with a path of keys and zero-based indexes, so /nodes/0/children/0/text is the text
// of the first child of the first node.
TEST(LayoutLoader, RefusesUnknownKindsPropertiesAndWrongTypesWithTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"nodes": [{"kind": "slider"}]})", "/nodes/0/kind: unknown kind"},
        {R"({"nodes": [{"kind": "label", "colr": [1,1,1,1]}]})", "/nodes/0/colr: unknown property"},
        {R"({"nodes": [{"kind": "panel", "children": [{"kind": "label", "text": 3}]}]})",
         "/nodes/0/children/0/text: expected a text"},
        {R"({"nodes": [{"kind": "button", "bind": {"handler": "x", "arg": 1.5}}]})",
         "/nodes/0/bind/arg: expected a whole number"},
        {R"({"nodes": [{"kind": "dropdown", "options": ["a"], "value": 1}]})", "no such option"},
        {R"({"nodes": [{"name": "x"}]})", "missing \"kind\""},
        {R"({"nodes": [], "extra": 1})", "/extra: unknown property"},
        {R"({"nodes": [{"kind": "label",}]})", "test.json: [json.exception.parse_error"},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so nodes left by one load cannot affect the next.
        ui::Tree tree;
        const auto result = loadText(tree, c.text);
        EXPECT_FALSE(result.ok) << c.text;
        // A substring search, because some expected texts are only the part of the message that
        // matters. The full error is printed when it is absent.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// One template node is written once per entry of `items`. The entry's keys become names usable
// inside ${...}, and `i` is the position of the copy, starting at 0.
TEST(LayoutLoader, RepeatWritesRowsOnceWithSubstitutedNamesNumbersAndSteps) {
    ui::Tree tree;
    const auto result = loadText(tree, R"({
      // comments are allowed
      "nodes": [{ "kind": "panel", "name": "p", "children": [
        { "repeat": { "items": [{"caption": "Body", "p": 5}, {"caption": "Agility", "p": 8}],
                      "step": [0, 40] },
          "node": { "kind": "button", "name": "row${i}", "text": "${caption}", "rect": [10, 100, 50, 30],
                    "bind": { "handler": "edit", "arg": "${p}" } } }
      ]}]})");
    ASSERT_TRUE(result.ok) << result.error;
    // The second entry has i = 1, so "row${i}" becomes row1.
    ui::Node* second = tree.find("row1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "Agility");
    // The argument is written as the text "${p}" in the document but must arrive as the number 8.
    // The `p` here is the entry's key, unrelated to the panel that is also named p.
    EXPECT_EQ(second->traits().binding.arg, 8);
    // The step is multiplied by the position and added to the rect: y = 100 + 1 * 40 = 140, while
    // a step of 0 leaves x at 10.
    EXPECT_EQ(second->traits().rect.y, 140);
    // The repeat itself leaves no node behind; the panel's children are just the two buttons.
    EXPECT_EQ(tree.find("p")->children.size(), 2u);
}

// Shared rows through `define` and `use`: the outer repeat walks the groups as k, the inner one
// walks each group's names as j, and both panels expand the same rows with their own `prefix` and
// `h` from `with`. Inside a row, names from the `with`, from the current group and from both
// repeats are all visible at once.
TEST(LayoutLoader, RowsComputeTheirNumbersAndAreWrittenOnceForSeveralPanels) {
    ui::Tree tree;
    const auto result = loadText(tree, R"({
      "define": {
        "groups": [ { "first": 10, "names": ["a", "b"] }, { "first": 20, "names": ["c"] } ],
        "row": [ { "kind": "button", "name": "${prefix}${name}", "text": "Row ${j + 1} of ${k}",
                   "bind": { "handler": "${h}", "arg": "${2 * (first + j) - 1}" } },
                 { "kind": "label", "text": "${tail}" } ],
        "rows": { "repeat": { "items": "${groups}", "as": "k" },
                  "node": { "repeat": { "names": "${names}", "as": "j", "defaults": { "tail": "-" } },
                            "node": { "use": "row" } } }
      },
      "nodes": [
        { "kind": "panel", "name": "p", "children": [ { "use": "rows", "with": { "prefix": "p", "h": "plus" } } ] },
        { "kind": "panel", "name": "q", "children": [ { "use": "rows", "with": { "prefix": "q", "h": "minus" } } ] },
        { "kind": "panel", "name": "r", "children": [
          { "repeat": { "count": 2, "from": 5 }, "node": { "kind": "group", "name": "outer${i}", "children": [
            { "repeat": { "count": 3 }, "node": { "kind": "label", "text": "${i}" } } ] } } ] }
      ]})");
    ASSERT_TRUE(result.ok) << result.error;
    // The arguments follow 2 * (first + j) - 1. For pa that is 2 * (10 + 0) - 1 = 19, for pb 2 *
    // (10 + 1) - 1 = 21, and for pc 2 * (20 + 0) - 1 = 39, since j starts again at 0 in the second
    // group. The text shows j + 1 but k as it is, so pc reads "Row 1 of 1".
    const struct {
        const char* name;
        const char* text;
        int arg;
        const char* handler;
    } rows[] = {{"pa", "Row 1 of 0", 19, "plus"},
                {"pb", "Row 2 of 0", 21, "plus"},
                {"pc", "Row 1 of 1", 39, "plus"},
                {"qc", "Row 1 of 1", 39, "minus"}};
    for (const auto& r : rows) {
        ui::Node* n = tree.find(r.name);
        // Fatal on purpose: the lines after it dereference the node, so a missing row must end the
        // test here.
        ASSERT_NE(n, nullptr) << r.name;
        EXPECT_EQ(n->text, r.text);
        EXPECT_EQ(n->traits().binding.arg, r.arg);
        EXPECT_EQ(n->traits().binding.method, r.handler);
    }
    // The row template adds one label beside each button, and the two groups hold 2 + 1 names, so
    // three labels are expected.
    EXPECT_EQ(ui::Tree::count(*tree.find("q"), ui::Kind::Label), 3);
    // Index 2 is the third label, counted from 0. Neither the group nor the `with` gives `tail`,
    // so the repeat's default "-" is used.
    EXPECT_EQ(ui::Tree::widget(*tree.find("q"), ui::Kind::Label, 2)->text, "-");
    // An inner repeat's counter shadows the outer one of the same name.
    EXPECT_NE(tree.find("outer6"), nullptr);
    // The outer repeat counts 5 and 6, the inner one 0, 1 and 2. The third label must therefore
    // read "2"; with the outer counter it would read "6".
    EXPECT_EQ(ui::Tree::widget(*tree.find("outer6"), ui::Kind::Label, 2)->text, "2");
}

// Failures inside ${...} and in `use`. The [1] in /nodes/0[1] names the copy made by the repeat: 1
// / (i - 1) is -1 for i = 0 and divides by zero only at i = 1. A define that uses itself must end
// in an error instead of recursing without end. Several documents put `define` after `nodes`, and
// its names must still be found.
TEST(LayoutLoader, RefusesBadSubstitutionsWithTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"nodes": [{"kind": "label", "text": "${nope}"}]})",
         "/nodes/0/text: unknown name \"nope\""},
        {R"({"nodes": [{"repeat": {"count": 2}, "node": {"kind": "button", "bind": {"handler": "h", "arg": "${1 / (i - 1)}"}}}]})",
         "/nodes/0[1]/bind/arg: division by zero"},
        {R"({"nodes": [{"kind": "label", "text": "${1 +}"}]})", "cannot read \"${1 +}\""},
        {R"({"nodes": [{"kind": "label", "text": "${2 * name}"}], "define": {"name": "x"}})",
         "\"name\" is not a whole number"},
        {R"({"nodes": [{"use": "row"}]})", "/nodes/0/use: no define named \"row\""},
        {R"({"define": {"row": {"use": "row"}}, "nodes": [{"use": "row"}]})", "nested too deep"},
        {R"({"nodes": [{"use": "row", "width": 3}], "define": {"row": []}})",
         "/nodes/0/width: unknown property of a use"},
        {R"({"nodes": [{"kind": "label", "text": "${"}]})", "unclosed"},
        {R"({"nodes": [{"repeat": {"items": "${rows}"}, "node": {"kind": "label"}}], "define": {"rows": 3}})",
         "/nodes/0/repeat/items: expected a list"},
    };
    for (const Case& c : cases) {
        ui::Tree tree;
        const auto result = loadText(tree, c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// Files are loaded in the order given into one tree, so a later file can add children to a panel
// by name.
TEST(LayoutLoader, FillLaysOutAPanelThatAnEarlierFilePlaced) {
    ui::Tree tree;
    const auto result = layout::load(
        tree, {{"a.json", R"({"nodes": [{"kind": "panel", "name": "p", "children": [
                                 {"kind": "label", "text": "first"}]}]})"},
               {"b.json", R"({"fill": {"p": [{"kind": "label", "text": "second"}]}})"}});
    ASSERT_TRUE(result.ok) << result.error;
    // Index 1, because the filled label goes after the one the first file placed and does not
    // replace it.
    EXPECT_EQ(ui::Tree::widget(*tree.find("p"), ui::Kind::Label, 1)->text, "second");
    // An empty tree has no panel p, so the same kind of fill must fail, even though its list of
    // children is empty.
    ui::Tree other;
    const auto missing = layout::load(other, {{"b.json", R"({"fill": {"p": []}})"}});
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("no panel named \"p\""), std::string::npos) << missing.error;
}

using BuiltinLayout = AppFixture;

// Walks the whole built-in layout and checks every binding against the controller's table and
// the relay components.
TEST_F(BuiltinLayout, EveryBindingNamesAHandlerThatTakesItsArgument) {
    start();
    // Faults are gathered instead of asserted one at a time, so the walk covers the whole tree
    // before the verdict.
    std::vector<std::string> faults;
    // Held in a std::function and captured by reference so that the lambda can call itself for the
    // children.
    std::function<void(ui::Node&)> check = [&](ui::Node& n) {
        // A node can carry two bindings, and both are held to the same rules. One that targets
        // neither the controller nor a relay is passed over.
        for (const ui::Binding* b : {&n.traits().binding, &n.traits().longPress}) {
            if (b->target == ui::Binding::Target::Controller) {
                const auto* h = gm().handlers().lookup(b->method);
                if (!h)
                    faults.push_back("no handler " + b->method);
                else if ((h->kind == ui::ArgKind::Int) != b->arg.has_value())
                    faults.push_back("argument of " + b->method);
            } else if (b->target == ui::Binding::Target::Relay) {
                // The methods allowed depend on the relay of the carrier node found for n. Without
                // a carrier the list is empty, so the binding is reported as having no relay
                // method.
                ui::Node* carrier = ui::relayCarrier(n);
                const auto methods = carrier ? relays::methodsOf(carrier->traits().relay)
                                             : std::vector<std::string_view>{};
                if (std::find(methods.begin(), methods.end(), b->method) == methods.end())
                    faults.push_back("no relay method " + b->method);
            }
        }
        for (auto& child : n.children)
            check(*child);
    };
    check(app.tree.root());
    // The streamed message is evaluated only when the expectation fails, so `front()` is never
    // called on an empty list. Only the first fault is printed; others may remain after it is
    // dealt with.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// A position is a node name, a kind and a zero-based index among the widgets of that kind under
// it. Reordering or removing widgets in the layout can therefore break a handler even when the
// names stay the same.
TEST_F(BuiltinLayout, EveryPositionTheHandlersTouchExistsWithItsKind) {
    start();
    struct Position {
        const char* target;
        ui::Kind kind;
        int index;
    } positions[] = {
        {"canvasMensaje", ui::Kind::Label, 0},
        {"canvasMensaje", ui::Kind::Button, 0},
        {"canvasCrearPersonaje", ui::Kind::Input, 0},
        {"canvasMenuPersonaje", ui::Kind::Label, 0},
        {"botonPersonaje", ui::Kind::Label, 0},
        {"canvasMenuPrincipal", ui::Kind::Container, 0},
        {"imageFondo", ui::Kind::Image, 0},
    };
    for (const Position& p : positions)
        EXPECT_NE(ui::Tree::widget(node(p.target), p.kind, p.index), nullptr)
            << p.target << " " << ui::kindName(p.kind) << " " << p.index;
    // The first screen: the main menu shown and every other panel hidden.
    for (auto& top : app.tree.root().children) {
        // Only panels directly under the root are checked; other top-level kinds and nested panels
        // may start shown or hidden.
        if (top->kind == ui::Kind::Panel) {
            EXPECT_EQ(top->shown, top->name == "canvasMenuPrincipal") << top->name;
        }
    }
    // The settings buttons carry the choices 0 and 1 and 0, 1 and 2.
    const int expected[] = {0, 1, 0, 1, 2};
    // Depends on the order of the first five buttons in canvasAjustes, so a button inserted among
    // them shifts the pairs. A button without an argument fails too, as an empty optional equals
    // no number.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(widget("canvasAjustes", ui::Kind::Button, k).traits().binding.arg, expected[k]);
}

TEST_F(BuiltinLayout, TouchTargetsAreAtLeastAThumbHigh) {
    start();
    std::function<void(const ui::Node&)> check = [&](const ui::Node& n) {
        // Only buttons and inputs are measured, at any depth and whether shown or hidden.
        if (n.kind == ui::Kind::Button || n.kind == ui::Kind::Input) {
            EXPECT_GE(n.traits().rect.h, 72) << n.name << " " << n.text;
        }
        for (const auto& child : n.children)
            check(*child);
    };
    check(app.tree.root());
}

} // namespace

namespace {

// Every panel and widget group the controller is bound to exists under its name.
TEST_F(BuiltinLayout, EveryPanelAndWidgetGroupOfTheControllerExists) {
    start();
    std::vector<std::string> names = wizardPanels();
    // Kept in a variable so that `begin` and `end` in the insert below come from the same
    // container.
    const auto sheet = sheetPanels();
    names.insert(names.end(), sheet.begin(), sheet.end());
    for (const char* name : {"canvasCrearPersonaje2",
                             "spell",
                             "padreCom",
                             "padreSpell2",
                             "padreSkillCrear",
                             "padreSkillCrear2",
                             "padreSpellCrear",
                             "padreSpellCrear2",
                             "padreRanged",
                             "padreMelee",
                             "padreArmor",
                             "padreAugmentation",
                             "padreOtherGear",
                             "padreContactosCrear",
                             "canvasMenuPrincipal",
                             "canvasCrearPersonaje",
                             "canvasMensaje",
                             "canvasMenuPersonaje",
                             "botonPersonaje",
                             "padrePersonajes",
                             "contacto",
                             "canvasPersonaje",
                             "condicionFisica",
                             "condicionStun",
                             "condicionMatrix",
                             "padreSkillPersonaje",
                             "skill",
                             "padreCualidadesPersonaje",
                             "cualidades",
                             "padreWeaponRanged",
                             "weaponRanged",
                             "padreWeaponMelee",
                             "weaponMelee",
                             "padreArmorPersonaje",
                             "armorPersonaje",
                             "padreSpell",
                             "spellPersonaje",
                             "padreAugmentationPersonaje",
                             "augmentationPersonaje",
                             "padreContactosPersonaje",
                             "accesoRapido",
                             "padreAccesoRapido",
                             "padreOtherGearPersonaje",
                             "otherGearPersonaje",
                             "canvasAjustes",
                             "imageFondo"})
        names.emplace_back(name);
    // Checks presence only, not kind or contents. A name that occurs twice in the list is
    // harmless, and every missing name is reported in one run.
    for (const auto& name : names)
        EXPECT_TRUE(app.tree.exists(name)) << name;
}

} // namespace
