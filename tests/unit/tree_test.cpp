// The widget tree: lookup by kind and position, cloning, removal by tag, finding by name.
#include <gtest/gtest.h>

#include "ui/tree.h"
#include "ui/widgets.h"

namespace {

std::unique_ptr<ui::Node> node(ui::Kind kind, std::string name = {}, bool shown = true) {
    auto n = std::make_unique<ui::Node>();
    n->kind = kind;
    n->name = std::move(name);
    n->shown = shown;
    return n;
}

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
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 0), &deep);
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 1), &after);
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 2), nullptr);
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, -1), nullptr);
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
    EXPECT_EQ(ui::inputOf(nullptr, 0), nullptr);
    EXPECT_EQ(ui::countOf(nullptr, ui::Kind::Input), 0);
    EXPECT_EQ(ui::textOf(nullptr), "");
    EXPECT_EQ(ui::inputOf(&panel, 1), &after);
    std::vector<ui::Node*> walked;
    ui::forEachOfKind(panel, ui::Kind::Input, [&](ui::Node& n) { walked.push_back(&n); });
    EXPECT_EQ(walked, (std::vector<ui::Node*>{&deep, &after}));
    EXPECT_TRUE(ui::isInside(deep, panel));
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
    EXPECT_EQ(tree.find("x"), &second);
    tree.setShown(shownPanel, false);
    EXPECT_EQ(tree.find("x"), &first);
    EXPECT_EQ(tree.find("nothing"), nullptr);
}

TEST(TreeClone, CopiesTheSubtreeUnderItsParentWithNameTagAndScale) {
    ui::Tree tree;
    ui::Node& templ = add(tree, tree.root(), ui::Kind::Group, "template");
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
    EXPECT_EQ(ui::Tree::widget(*e2, ui::Kind::Label, 0)->parent, e2);

    tree.removeTagged("Entry");
    EXPECT_TRUE(list.children.empty());
    EXPECT_EQ(tree.find("E0"), nullptr);
    EXPECT_NE(tree.find("template"), nullptr);
    // Names are free again for the next clones.
    tree.clone(templ, list, "E0", "Entry", 1.0);
    EXPECT_EQ(tree.find("E0"), list.children.front().get());
}

TEST(TreeClone, RemovingATagAlsoUnindexesTaggedNodesNestedInsideIt) {
    ui::Tree tree;
    auto outer = node(ui::Kind::Group, "outer");
    outer->tag = "T";
    auto inner = node(ui::Kind::Image, "inner");
    inner->tag = "Dice";
    inner->parent = outer.get();
    outer->children.push_back(std::move(inner));
    tree.addChild(tree.root(), std::move(outer));
    ASSERT_NE(tree.find("inner"), nullptr);
    tree.removeTagged("T");
    EXPECT_EQ(tree.find("inner"), nullptr);
    tree.removeTagged("Dice"); // must not touch the freed node
    EXPECT_TRUE(tree.root().children.empty());
}

} // namespace

// A container whose entries "E0", "E1", ... are made on demand from a list of texts; each made
// entry holds one label showing its text.
struct DeferredList {
    explicit DeferredList(ui::Tree& t) : tree(t), list(add(t, t.root(), ui::Kind::Container, "l")) {
        tree.deferEntries(list, {.prefix = "E",
                                 .count = [this] { return texts.size(); },
                                 .build =
                                     [this](std::size_t i) {
                                         ++built;
                                         auto entry =
                                             node(ui::Kind::Group, "E" + std::to_string(i));
                                         entry->children.push_back(node(ui::Kind::Label));
                                         entry->children.back()->text = texts[i];
                                         entry->children.back()->parent = entry.get();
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
    EXPECT_EQ(d.list.children.size(), 5u);
    EXPECT_EQ(d.built, 5);
}

TEST(TreeDeferredEntries, AWalkThroughTheListOrItsOwnNameMakesThemAll) {
    for (int way = 0; way < 3; ++way) {
        ui::Tree tree;
        DeferredList d(tree);
        ui::Node& panel = add(tree, tree.root(), ui::Kind::Panel, "p");
        add(tree, panel, ui::Kind::Label);
        if (way == 0) {
            EXPECT_EQ(ui::Tree::count(d.list, ui::Kind::Label), 5);
        } else if (way == 1) {
            EXPECT_EQ(ui::Tree::widget(d.list, ui::Kind::Label, 4)->text, "e");
        } else {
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
    EXPECT_EQ(ui::Tree::widget(panel, ui::Kind::Label, 0), &first);
    EXPECT_EQ(built, 0);
}

TEST(TreeDeferredEntries, EndWithTheirSourceOrTheirListAndNeverLoopOnASourceThatMakesNothing) {
    ui::Tree tree;
    DeferredList d(tree);
    tree.find("E1");
    tree.stopDeferring(d.list);
    EXPECT_EQ(tree.find("E3"), nullptr);
    EXPECT_NE(tree.find("E1"), nullptr); // the made ones stay
    EXPECT_EQ(ui::Tree::entryCount(d.list), 2u);

    // A source whose build adds nothing, or that looks itself up while building, ends.
    ui::Node& other = add(tree, tree.root(), ui::Kind::Container, "m");
    int calls = 0;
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
    EXPECT_EQ(calls, 1);
}
