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
