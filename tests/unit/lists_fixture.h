#pragma once
// The item lists on the real layout with a character in hand: panels put on screen as the
// sheet's navigation or the wizard would, entries pressed through their relays, editors typed
// into and applied through their buttons.

#include "Scripts/lists/item_lists.h"
#include "tests/unit/app_fixture.h"

class ListsFixture : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
        openCharacter("Kestrel", blankCharacter());
    }

    // Puts a panel on screen: it and every panel around it shown, as navigation leaves them.
    void showOnScreen(const std::string& name) {
        for (ui::Node* n = &node(name); n; n = n->parent)
            app.tree.setShown(*n, true);
    }
    void hide(const std::string& name) { app.tree.setShown(node(name), false); }
    // The wizard's steps are laid out by the wizard; where one is still a placeholder without
    // the label 0 its budget is shown on, a label is put first in it.
    void giveBudgetLabel(const std::string& panel) {
        ui::Node& p = node(panel);
        if (ui::Tree::count(p, ui::Kind::Label) > 0) return;
        auto label = std::make_unique<ui::Node>();
        label->kind = ui::Kind::Label;
        label->parent = &p;
        p.children.insert(p.children.begin(), std::move(label));
    }

    // What the player does: press a control of an entry that its relay forwards.
    void relay(const std::string& entry, const std::string& method) {
        ASSERT_TRUE(app.dispatcher->relay(node(entry), method)) << entry << " " << method;
    }
    void type(const std::string& editor, const std::vector<std::string>& texts) {
        for (std::size_t k = 0; k < texts.size(); ++k)
            ASSERT_TRUE(ui::input::type(
                app.tree, widget(editor, ui::Kind::Input, static_cast<int>(k)), texts[k]));
    }
    // The editors' apply button is their only button.
    void apply(const std::string& editor) { press(editor, 0); }
    void choose(const std::string& panel, int dropdown, int option) {
        ASSERT_TRUE(ui::input::choose(app.tree, *app.dispatcher,
                                      widget(panel, ui::Kind::Dropdown, dropdown), option));
    }

    std::vector<std::string> labels(const std::string& target, int count) {
        std::vector<std::string> out;
        for (int k = 0; k < count; ++k)
            out.push_back(labelText(target, k));
        return out;
    }
    std::vector<std::string> inputs(const std::string& target, int count) {
        std::vector<std::string> out;
        for (int k = 0; k < count; ++k)
            out.push_back(widget(target, ui::Kind::Input, k).text);
        return out;
    }
    // The dice queued for the next roll, and the roll the dice panel shows.
    void dice(const std::vector<int>& faces) { app.platform.random.queue(faces); }
    std::string rolled() { return labelText("canvasLanzarDados", 1); }
    std::string rollTitle() { return labelText("canvasLanzarDados", 0); }
    void closeDice() { call("cerrarLanzarDados"); }

    storage::CharacterFile::Records& records(lists::ListId list) {
        return gm().session().character.*lists::descriptor(list).records;
    }
    double height(const std::string& container) { return node(container).height; }

    using Texts = std::vector<std::string>;
};
