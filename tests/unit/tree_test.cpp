// The widget tree: lookup by kind and position, cloning, removal by tag, finding by name.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ui/tree.h"
#include "ui/widgets.h"

namespace {

// Builds small trees by hand and compares node addresses, so a lookup has to return the very node
// and not merely an equal one. A widget starts detached and is then handed to a tree, which owns
// it from there on while the test keeps a plain reference. The cloning tests compare the addresses
// of traits to tell a shared object from a copied one, and count notifications to see what a
// setter announced. The deferral tests register callbacks that make entries on request and count
// how often they run.
std::unique_ptr<ui::Node> node(ui::Kind kind, std::string name = {}, bool shown = true) {
    auto n = std::make_unique<ui::Node>();
    n->kind = kind;
    n->name = std::move(name);
    n->shown = shown;
    return n;
}

// The new node is handed over as a temporary, so the caller is left with a reference only. It is
// good for comparing addresses and must not be used once the node has been removed.
ui::Node& add(ui::Tree& tree, ui::Node& parent, ui::Kind kind, std::string name = {},
              bool shown = true) {
    return tree.addChild(parent, node(kind, std::move(name), shown));
}

TEST(TreeLookup, CountsWidgetsOfOneKindInPreOrderWithTheTargetFirst) {
    ui::Tree tree;
    ui::Node& panel = add(tree, tree.root(), ui::Kind::Panel, "p");
    ui::Node& group = add(tree, panel, ui::Kind::Group);
    ui::Node& deep = add(tree, group, ui::Kind::Label);
    ui::Node& after = add(tree, panel, ui::Kind::Label);
    ui::Node& button = add(tree, panel, ui::Kind::Button);
    // Pre-order goes down into the group before moving on to its sibling, so the nested label is
    // number 0 and the panel's direct child is number 1.
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 0), &deep);
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 1), &after);
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 2), nullptr);
    // A negative position gives null, just as one past the last match does.
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, -1), nullptr);
    // The starting node counts itself when its kind matches, so a button without children is its
    // own button 0.
    EXPECT_EQ(ui::Tree::widget(button, ui::Kind::Button, 0), &button);
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Panel, 0), &panel);
    EXPECT_EQ(ui::Tree::count(panel, ui::Kind::Label), 2);
}

TEST(TreeLookup, WidgetHelpersAreSafeOnAMissingPanelAndWalkInPositionOrder) {
    ui::Tree tree;
    ui::Node& panel = add(tree, tree.root(), ui::Kind::Panel, "p");
    ui::Node& group = add(tree, panel, ui::Kind::Group);
    ui::Node& deep = add(tree, group, ui::Kind::Input);
    ui::Node& after = add(tree, panel, ui::Kind::Input);
    ui::Node& other = add(tree, tree.root(), ui::Kind::Panel, "q");
    // A null panel acts like one without widgets: no input, a count of 0 and an empty text.
    EXPECT_EQ(ui::inputOf(nullptr, 0), nullptr);
    EXPECT_EQ(ui::countOf(nullptr, ui::Kind::Input), 0);
    EXPECT_EQ(ui::textOf(nullptr), "");
    EXPECT_EQ(ui::inputOf(&panel, 1), &after);
    std::vector<ui::Node*> walked;
    ui::forEachOfKind(panel, ui::Kind::Input, [&](ui::Node& n) { walked.push_back(&n); });
    EXPECT_EQ(walked, (std::vector<ui::Node*>{&deep, &after}));
    EXPECT_TRUE(ui::isInside(deep, panel));
    // A node counts as inside itself. The relation runs upwards only, so the panel is not inside
    // its own group.
    EXPECT_TRUE(ui::isInside(panel, panel));
    EXPECT_FALSE(ui::isInside(panel, group));
    EXPECT_FALSE(ui::isInside(deep, other));
}

TEST(TreeFind, PrefersAnObjectOnScreenThenTheFirstInTreeOrder) {
    ui::Tree tree;
    ui::Node& hidden = add(tree, tree.root(), ui::Kind::Panel, "a", false);
    ui::Node& first = add(tree, hidden, ui::Kind::Label, "x");
    ui::Node& shownPanel = add(tree, tree.root(), ui::Kind::Panel, "b");
    ui::Node& second = add(tree, shownPanel, ui::Kind::Label, "x");
    // The first "x" has its own shown flag set, but its parent is hidden, so it is not on screen
    // and the later one wins.
    EXPECT_EQ(tree.find("x"), &second);
    tree.setShown(shownPanel, false);
    // With both panels hidden neither match is on screen, and tree order decides.
    EXPECT_EQ(tree.find("x"), &first);
    EXPECT_EQ(tree.find("nothing"), nullptr);
}

TEST(TreeClone, CopiesTheSubtreeUnderItsParentWithNameTagAndScale) {
    ui::Tree tree;
    ui::Node& templ = add(tree, tree.root(), ui::Kind::Group, "template");
    // The caption sits on a child, so the clones have to copy descendants as well as the group.
    add(tree, templ, ui::Kind::Label).text = "caption";
    ui::Node& list = add(tree, tree.root(), ui::Kind::Container, "list");
    for (int i = 0; i < 3; ++i)
        tree.clone(templ, list, "E" + std::to_string(i), "Entry", 1.0);
    ASSERT_EQ(list.children.size(), 3u);
    ui::Node* e2 = tree.find("E2");
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->parent, &list);
    EXPECT_EQ(e2->tag, "Entry");
    EXPECT_EQ(ui::Tree::widget(*e2, ui::Kind::Label, 0)->text, "caption");
    // The copied label must point up to its clone. A pointer left on the template would lead every
    // walk towards the root into the wrong branch.
    EXPECT_EQ(ui::Tree::widget(*e2, ui::Kind::Label, 0)->parent, e2);

    // All three clones carry this tag and go together. The template has no tag and stays.
    tree.removeTagged("Entry");
    EXPECT_TRUE(list.children.empty());
    EXPECT_EQ(tree.find("E0"), nullptr);
    EXPECT_NE(tree.find("template"), nullptr);
    // Names are free again for the next clones.
    tree.clone(templ, list, "E0", "Entry", 1.0);
    // The lookup must give the new node. An entry left over from the removed E0 would be a
    // dangling pointer here.
    EXPECT_EQ(tree.find("E0"), list.children.front().get());
}

TEST(TreeClone, RemovingATagAlsoUnindexesTaggedNodesNestedInsideIt) {
    ui::Tree tree;
    auto outer = node(ui::Kind::Group, "outer");
    outer->tag = "T";
    auto inner = node(ui::Kind::Image, "inner");
    inner->tag = "Dice";
    // The child is attached by hand, without addChild, so its parent pointer has to be set here,
    // before the move below empties inner.
    inner->parent = outer.get();
    outer->children.push_back(std::move(inner));
    tree.addChild(tree.root(), std::move(outer));
    // Adding the outer node has to register the names of its whole subtree, because inner never
    // passes through addChild itself.
    ASSERT_NE(tree.find("inner"), nullptr);
    // The outer node owns inner, so inner is destroyed with it although its own tag is a different
    // one. It must leave the lookups by name and by tag alike.
    tree.removeTagged("T");
    EXPECT_EQ(tree.find("inner"), nullptr);
    tree.removeTagged("Dice"); // must not touch the freed node
    EXPECT_TRUE(tree.root().children.empty());
}

// Counts the change notifications each node receives.
struct ChangeCounter : ui::TreeObserver {
    // Keyed by address. Use count() to check that a node was never announced, because reading it
    // with [] inserts a 0 entry.
    std::map<const ui::Node*, int> changes;
    void nodeChanged(ui::Node& node) override { ++changes[&node]; }
    void shownChanged(ui::Node&) override {}
    void childAdded(ui::Node&, ui::Node&) override {}
    void nodeRemoving(ui::Node&) override {}
};

// A template of one widget of every kind that has traits, cloned twice.
struct ClonedEntries {
    // The template is put together detached and added as one subtree, then cloned twice into a
    // separate list.
    ClonedEntries() {
        auto group = node(ui::Kind::Group, "template");
        group->ownTraits().relay = "entryScript";
        // Uses group by reference, so it may be called only until group is moved into the tree
        // below.
        auto child = [&](ui::Kind kind, const std::function<void(ui::NodeTraits&)>& look) {
            auto n = node(kind);
            look(n->ownTraits());
            n->parent = group.get();
            group->children.push_back(std::move(n));
        };
        // The order of these calls fixes the positions the tests rely on: label, input, dropdown,
        // button and grid are children 0 to 4, which part() numbers 1 to 5.
        child(ui::Kind::Label, [](ui::NodeTraits& t) {
            t.style = "big";
            t.rect = {16, 4, 222, 38};
        });
        child(ui::Kind::Input, [](ui::NodeTraits& t) { t.hint = "Name"; });
        child(ui::Kind::Dropdown, [](ui::NodeTraits& t) { t.options = {"One", "Two"}; });
        child(ui::Kind::Button, [](ui::NodeTraits& t) {
            t.picture = "roll";
            t.binding = {ui::Binding::Target::Relay, "lanzar", std::nullopt};
        });
        child(ui::Kind::Grid, [](ui::NodeTraits& t) { t.cell = 40; });
        templ = &tree.addChild(tree.root(), std::move(group));
        ui::Node& list = add(tree, tree.root(), ui::Kind::Container, "list");
        first = &tree.clone(*templ, list, "E0", "Entry", 1.0);
        second = &tree.clone(*templ, list, "E1", "Entry", 1.0);
        // Attached last, so adding and cloning the nodes leave no counts behind and each test
        // starts from an empty map.
        tree.addObserver(&counter);
    }
    // Members are destroyed in reverse order, so counter goes before tree. Detaching it here keeps
    // the tree from holding a pointer to a dead observer.
    ~ClonedEntries() { tree.removeObserver(&counter); }
    ui::Tree tree;
    ChangeCounter counter;
    ui::Node* templ = nullptr;
    ui::Node* first = nullptr;
    ui::Node* second = nullptr;
};

// Node i of an entry in pre-order (0 the entry itself).
ui::Node& part(ui::Node& entry, std::size_t i) {
    // Direct children are enough for pre-order because none of them has children of its own. There
    // is no bounds check: i may be at most the number of children.
    return i == 0 ? entry : *entry.children[i - 1];
}

TEST(TreeClone, ClonesShareTheTemplatesTraitsUntilASetterChangesOneClone) {
    ClonedEntries e;
    const std::size_t parts = e.templ->children.size() + 1;
    for (std::size_t i = 0; i < parts; ++i) {
        // Equal addresses mean that one traits object serves the template and the clone. Comparing
        // values would also pass for a copy.
        EXPECT_EQ(&part(*e.first, i).traits(), &part(*e.templ, i).traits()) << i;
        EXPECT_EQ(&part(*e.second, i).traits(), &part(*e.templ, i).traits()) << i;
    }
    EXPECT_EQ(e.first->traits().relay, "entryScript");
    EXPECT_EQ(part(*e.first, 3).traits().options, (std::vector<std::string>{"One", "Two"}));
    // Own data is copied, not shared.
    EXPECT_EQ(e.first->name, "E0");
    EXPECT_EQ(e.templ->name, "template");
}

TEST(TreeClone, ASetterOnOneCloneLeavesTheTemplateAndTheOtherCloneAsTheyWere) {
    struct Case {
        const char* name;
        std::size_t part; // in pre-order within the entry
        std::function<void(ui::Tree&, ui::Node&)> set;
        // Must be false for the template's starting traits, so a new case needs a value that
        // differs from them, as cell 50 does from the fixture's 40.
        std::function<bool(const ui::NodeTraits&)> changed;
    };
    const std::vector<Case> cases = {
        {"style", 1, [](ui::Tree& t, ui::Node& n) { t.setStyle(n, "big warn"); },
         [](const ui::NodeTraits& t) { return t.style == "big warn"; }},
        {"editable", 2, [](ui::Tree& t, ui::Node& n) { t.setEditable(n, false); },
         [](const ui::NodeTraits& t) { return !t.editable; }},
        {"options", 3, [](ui::Tree& t, ui::Node& n) { t.setOptions(n, {"Three"}); },
         [](const ui::NodeTraits& t) { return t.options == std::vector<std::string>{"Three"}; }},
        {"colour", 4, [](ui::Tree& t, ui::Node& n) { t.setColour(n, ui::kBlack); },
         [](const ui::NodeTraits& t) { return ui::sameColour(t.colour, ui::kBlack); }},
        {"picture", 4, [](ui::Tree& t, ui::Node& n) { t.setPicture(n, "d6"); },
         [](const ui::NodeTraits& t) { return t.picture == "d6"; }},
        {"cell", 5, [](ui::Tree& t, ui::Node& n) { t.setCell(n, 50); },
         [](const ui::NodeTraits& t) { return t.cell == 50; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, since a clone that has its own traits would spoil the
        // sharing checks of the next one.
        ClonedEntries e;
        ui::Node& target = part(*e.first, c.part);
        // Taken before the setter runs. The template and the other clone keep this object alive,
        // so the copy cannot land on the same address and the inequality below means something.
        const ui::NodeTraits* shared = &target.traits();
        c.set(e.tree, target);
        EXPECT_TRUE(c.changed(target.traits()));
        EXPECT_NE(&target.traits(), shared);
        EXPECT_EQ(e.counter.changes[&target], 1);
        // The template and the other clone still read the layout's traits, and share them.
        EXPECT_FALSE(c.changed(part(*e.templ, c.part).traits()));
        EXPECT_EQ(&part(*e.templ, c.part).traits(), shared);
        EXPECT_EQ(&part(*e.second, c.part).traits(), shared);
        EXPECT_EQ(e.counter.changes.count(&part(*e.templ, c.part)), 0u);
        // The clone's other nodes keep sharing, and the rest of its traits are the template's.
        EXPECT_EQ(&part(*e.first, 0).traits(), &e.templ->traits());
        // The copy must start from the shared traits and not from defaults. The style case shows
        // it best, because the fixture gives the label a rect of its own.
        EXPECT_EQ(target.traits().rect.w, part(*e.templ, c.part).traits().rect.w);
        // A second change to the same clone writes in place: it owns its copy now.
        const ui::NodeTraits* own = &target.traits();
        c.set(e.tree, target);
        EXPECT_EQ(&target.traits(), own);
    }
}

TEST(TreeClone, ASetterThatChangesNothingKeepsTheTraitsShared) {
    ClonedEntries e;
    // Child indexes are one less than the numbers part() takes, so the dropdown is child 2 here
    // and part 3 above.
    ui::Node& label = *e.first->children[0];
    ui::Node& dropdown = *e.first->children[2];
    ui::Node& button = *e.first->children[3];
    // Both values are the ones the fixture set, so these setters neither copy the traits nor
    // notify.
    e.tree.setStyle(label, "big");
    e.tree.setPicture(button, "roll");
    EXPECT_EQ(e.counter.changes.count(&label), 0u);
    EXPECT_EQ(e.counter.changes.count(&button), 0u);
    // Options and colour are announced on every call, as always, but stay shared when equal.
    e.tree.setOptions(dropdown, {"One", "Two"});
    // The fixture sets no colour, so white counts as unchanged only while it is the colour new
    // traits start with.
    e.tree.setColour(button, ui::kWhite);
    EXPECT_EQ(e.counter.changes[&dropdown], 1);
    EXPECT_EQ(e.counter.changes[&button], 1);
    for (std::size_t i = 0; i <= e.templ->children.size(); ++i)
        EXPECT_EQ(&part(*e.first, i).traits(), &part(*e.templ, i).traits()) << i;
}

// A font change refits every entry already made, so the font is a node's own: refitting a clone
// copies nothing else.
TEST(TreeClone, FittingAClonesFontKeepsItsTraitsShared) {
    ClonedEntries e;
    ui::Node& label = *e.first->children[0];
    e.tree.setFont(label, "fuente3");
    EXPECT_EQ(label.font, "fuente3");
    EXPECT_EQ(e.templ->children[0]->font, "");
    EXPECT_EQ(e.second->children[0]->font, "");
    EXPECT_EQ(&label.traits(), &e.templ->children[0]->traits());
    // The change is announced although no traits were copied, so a notification does not tell that
    // a node left its shared traits.
    EXPECT_EQ(e.counter.changes[&label], 1);
}

TEST(TreeClone, AChangedTemplateGivesLaterClonesTheChangeAndEarlierOnesNot) {
    ClonedEntries e;
    ui::Node& label = *e.templ->children[0];
    // The template is itself one of the sharers. Changing it gives it new traits, while the two
    // existing clones keep the old object.
    e.tree.setStyle(label, "title");
    // The fixture does not keep the list, so it is reached as the parent of the first clone.
    ui::Node& third = e.tree.clone(*e.templ, *e.first->parent, "E2", "Entry", 1.0);
    EXPECT_EQ(third.children[0]->traits().style, "title");
    EXPECT_EQ(&third.children[0]->traits(), &label.traits());
    EXPECT_EQ(e.first->children[0]->traits().style, "big");
}

} // namespace

// A container whose entries "E0", "E1", ... are made on demand from a list of texts; each made
// entry holds one label showing its text.
struct DeferredList {
    // The callbacks capture this, so the object must stay where it was built for as long as the
    // tree may call them.
    explicit DeferredList(ui::Tree& t) : tree(t), list(add(t, t.root(), ui::Kind::Container, "l")) {
        tree.deferEntries(list, {.prefix = "E",
                                 .count = [this] { return texts.size(); },
                                 .build =
                                     [this](std::size_t i) {
                                         ++built;
                                         // The name has to be the prefix followed by the plain
                                         // index, since a lookup of "E2" is taken as a request for
                                         // entry 2.
                                         auto entry =
                                             node(ui::Kind::Group, "E" + std::to_string(i));
                                         entry->children.push_back(node(ui::Kind::Label));
                                         entry->children.back()->text = texts[i];
                                         // The label is attached by hand, so its parent is set
                                         // here, while entry still holds the group.
                                         entry->children.back()->parent = entry.get();
                                         // The callback adds the entry itself. It lands at the end
                                         // of the list, so entry i is child i only because the
                                         // indexes are asked for in order.
                                         tree.addChild(list, std::move(entry));
                                     }});
    }
    ui::Tree& tree;
    ui::Node& list;
    std::vector<std::string> texts{"a", "b", "c", "d", "e"};
    int built = 0;
};

TEST(TreeDeferredEntries, AreMadeInOrderOnlyAsFarAsALookupReaches) {
    ui::Tree tree;
    DeferredList d(tree);
    EXPECT_TRUE(d.list.children.empty());
    // Entries still to be made are counted too: 5 while there are no children. Asking makes none,
    // as the 3 children after the next lookup show.
    EXPECT_EQ(ui::Tree::entryCount(d.list), 5u);
    ASSERT_NE(tree.find("E2"), nullptr);
    EXPECT_EQ(ui::Tree::widget(*tree.find("E2"), ui::Kind::Label, 0)->text, "c");
    EXPECT_EQ(d.list.children.size(), 3u); // E0 to E2, in order, so entry i is child i
    EXPECT_EQ(d.list.children[1]->name, "E1");
    // Names that are no entry of it make nothing: beyond its records, or not as entries are
    // written.
    for (const char* other : {"E5", "E02", "E+3", "E", "E3x", "e3", "F3"})
        EXPECT_EQ(tree.find(other), nullptr) << other;
    EXPECT_EQ(d.built, 3);
    // The renderer's request is bounded by what there is.
    ui::Tree::buildEntries(d.list, 100);
    // Three entries exist already, so the request for 100 builds E3 and E4 and stops at 5.
    EXPECT_EQ(d.list.children.size(), 5u);
    EXPECT_EQ(d.built, 5);
}

TEST(TreeDeferredEntries, AWalkThroughTheListOrItsOwnNameMakesThemAll) {
    // Each way gets its own tree, because entries once made would hide whether the next way makes
    // them.
    for (int way = 0; way < 3; ++way) {
        ui::Tree tree;
        DeferredList d(tree);
        ui::Node& panel = add(tree, tree.root(), ui::Kind::Panel, "p");
        add(tree, panel, ui::Kind::Label);
        if (way == 0) {
            EXPECT_EQ(ui::Tree::count(d.list, ui::Kind::Label), 5);
        } else if (way == 1) {
            // Label 4 is the last one, one label per entry, so the walk has to make all five to
            // reach it.
            EXPECT_EQ(ui::Tree::widget(d.list, ui::Kind::Label, 4)->text, "e");
        } else {
            // Whoever finds the list by name may go on to read its children, so they are complete
            // by the time it is returned.
            EXPECT_EQ(tree.find("l"), &d.list);
        }
        EXPECT_EQ(d.list.children.size(), 5u) << way;
    }
    // A walk that stops before the list makes nothing.
    ui::Tree tree;
    ui::Node& panel = add(tree, tree.root(), ui::Kind::Panel, "p");
    ui::Node& first = add(tree, panel, ui::Kind::Label);
    ui::Node& list = add(tree, panel, ui::Kind::Container, "l");
    int built = 0;
    tree.deferEntries(list, {.prefix = "E",
                             .count = [] { return std::size_t{3}; },
                             .build = [&](std::size_t) { ++built; }});
    // The label comes before the list in pre-order and already answers position 0, so the walk
    // ends without asking for an entry.
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 0), &first);
    EXPECT_EQ(built, 0);
}

TEST(TreeDeferredEntries, EndWithTheirSourceOrTheirListAndNeverLoopOnASourceThatMakesNothing) {
    ui::Tree tree;
    DeferredList d(tree);
    tree.find("E1");
    // E0 and E1 exist at this point. Once deferring stops, E3 can no longer be made and the entry
    // count drops from 5 to the 2 real children.
    tree.stopDeferring(d.list);
    EXPECT_EQ(tree.find("E3"), nullptr);
    EXPECT_NE(tree.find("E1"), nullptr); // the made ones stay
    EXPECT_EQ(ui::Tree::entryCount(d.list), 2u);

    // A source whose build adds nothing, or that looks itself up while building, ends.
    ui::Node& other = add(tree, tree.root(), ui::Kind::Container, "m");
    int calls = 0;
    // A lookup of M3 would need entries 0 to 3. The first build adds no child, so the making gives
    // up there, and the lookup nested inside it must not start a second round. Either failing
    // would push calls above 1.
    tree.deferEntries(other, {.prefix = "M",
                              .count = [] { return std::size_t{4}; },
                              .build =
                                  [&](std::size_t) {
                                      ++calls;
                                      tree.find("M3");
                                  }});
    EXPECT_EQ(tree.find("M3"), nullptr);
    EXPECT_EQ(calls, 1);
    // A removed list takes its deferral with it: later lookups reach nothing of it.
    tree.remove(other);
    EXPECT_EQ(tree.find("M2"), nullptr);
    // Still 1: the callback captured by the removed list was not run again.
    EXPECT_EQ(calls, 1);
}
