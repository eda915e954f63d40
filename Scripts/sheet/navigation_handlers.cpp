// The sheet's navigation: the tab and section handlers of the panel table (sheet_panels.h), and the
// frame around the sections, which follows whatever is shown: the chosen tab and section are
// marked and the top bar names the character. The frame watches the tree rather than the
// handlers because opening a character, finishing the wizard and leaving the sheet show and
// hide these panels too.
#include "Scripts/sheet/sheet.h"

#include <algorithm>
#include <map>

#include "Scripts/sheet/sheet_panels.h"
#include "ui/widgets.h"

namespace {

// A chosen tab or section button: the renderer marks a tab-like button whose colour is not white.
constexpr ui::Colour kChosen{0.18, 0.38, 0.86, 1};

// The label of the top bar that shows the open character's name.
constexpr const char* kNameLabel = "sheetCharacterName";

class SheetFrame : public ui::TreeObserver {
  public:
    SheetFrame(ui::Tree& tree, const std::string& characterName)
        : tree_(tree), characterName_(characterName) {}
    ~SheetFrame() override { tree_.removeObserver(this); }
    SheetFrame(const SheetFrame&) = delete;
    SheetFrame& operator=(const SheetFrame&) = delete;

    void track(ui::Node& panel, ui::Node& button) { buttons_[&panel].push_back(&button); }
    void setNameLabel(ui::Node* label) { nameLabel_ = label; }
    void refreshAll() {
        for (auto& [panel, buttons] : buttons_)
            mark(*panel, buttons);
        showName();
    }

    void shownChanged(ui::Node& node) override {
        if (auto it = buttons_.find(&node); it != buttons_.end()) mark(node, it->second);
        showName();
    }
    void nodeChanged(ui::Node&) override {}
    void childAdded(ui::Node&, ui::Node&) override {}
    void nodeRemoving(ui::Node& node) override {
        // Entries and die images, the only nodes ever removed, carry a tag; layout nodes do not.
        if (!node.tag.empty()) return;
        auto within = [&node](const ui::Node* n) { return n && ui::isInside(*n, node); };
        if (within(nameLabel_)) nameLabel_ = nullptr;
        for (auto it = buttons_.begin(); it != buttons_.end();) {
            auto& buttons = it->second;
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(), within), buttons.end());
            it = within(it->first) || buttons.empty() ? buttons_.erase(it) : std::next(it);
        }
    }

  private:
    void mark(const ui::Node& panel, const std::vector<ui::Node*>& buttons) {
        for (ui::Node* button : buttons)
            tree_.setColour(*button, panel.shown ? kChosen : ui::kWhite);
    }
    void showName() {
        if (nameLabel_) tree_.setText(*nameLabel_, characterName_);
    }

    ui::Tree& tree_;
    const std::string& characterName_;
    std::map<const ui::Node*, std::vector<ui::Node*>> buttons_;
    ui::Node* nameLabel_ = nullptr;
};

// Every button under node bound to a navigation handler, with the panel that handler shows.
void trackNavigationButtons(ui::Tree& tree, SheetFrame& frame, ui::Node& node) {
    if (node.kind == ui::Kind::Button &&
        node.traits().binding.target == ui::Binding::Target::Controller)
        if (const sheet::SheetPanel* shown = sheet::panelShownBy(node.traits().binding.method))
            if (ui::Node* panel = tree.find(shown->name)) frame.track(*panel, node);
    for (auto& child : node.children)
        trackNavigationButtons(tree, frame, *child);
}

} // namespace

void Sheet::showMenu(std::size_t menu) {
    if (menu >= sheet::kSheetPanels.size()) return;
    const sheet::SheetPanel& shown = sheet::kSheetPanels[menu];
    session_.show(tree_.find(shown.name), true);
    for (const sheet::SheetPanel& other : sheet::kSheetPanels)
        if (&other != &shown && sheet::sameGroup(shown, other))
            session_.show(tree_.find(other.name), false);
    // A tab with none of its sections shown opens on its first; otherwise it keeps the one the
    // player chose in it.
    if (shown.role == sheet::PanelRole::Tab) {
        bool anyShown = false;
        for (const sheet::SheetPanel& section : sheet::kSheetPanels)
            if (section.role == sheet::PanelRole::Section && section.tab == shown.name)
                if (const ui::Node* panel = tree_.find(section.name))
                    anyShown = anyShown || panel->shown;
        if (!anyShown) session_.show(tree_.find(sheet::firstSectionOf(shown.name)), true);
    }
    // A text section left while it is being edited keeps what was typed.
    if (canvasPersonaje && ui::Tree::onScreen(*canvasPersonaje)) keepTypedTexts(false);
}

void Sheet::bindSheetFrame() {
    sheetFrame_.reset();
    auto frame = std::make_unique<SheetFrame>(tree_, session_.nombreArchivo);
    if (canvasPersonaje) trackNavigationButtons(tree_, *frame, *canvasPersonaje);
    frame->setNameLabel(tree_.find(kNameLabel));
    frame->refreshAll();
    tree_.addObserver(frame.get());
    sheetFrame_ = std::move(frame);
}

void Sheet::registerNavigationHandlers() {
    for (std::size_t m = 0; m < sheet::kSheetPanels.size(); ++m)
        if (!sheet::kSheetPanels[m].handler.empty())
            session_.handlers.add(std::string(sheet::kSheetPanels[m].handler), ui::ArgKind::None,
                                  [this, m](const ui::Argument&) { showMenu(m); });
}
