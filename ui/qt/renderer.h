#pragma once
// Mirrors the widget tree into Qt widgets under a canvas widget, and routes what a person does
// to those widgets back through ui::input, so that bindings fire exactly as in scripted runs.
//
// Widgets are made lazily: a node gets its widget only once it and every ancestor are shown,
// and keeps it (hidden when hidden) until the node is removed. Tree changes that make or show
// widgets, the theme and the layout of lists and grids are applied by sync(), which runs on its
// own once the current handler has returned; so a handler that shows every panel, refits every
// label and hides them again (the font change) costs only the widgets that already exist.
//
// A list container goes further: only the entries whose slots lie near its view (one screen
// above and below) have widgets. Scrolling makes the entries coming near from the tree as it is
// then, and destroys those that have gone far (beyond two screens), so a list of thousands
// costs, shown or hidden, what a dozen entries do.

#include <QObject>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/dispatcher.h"
#include "ui/qt/render_context.h"
#include "ui/qt/widget_factory.h"
#include "ui/tree.h"

class QWidget;

namespace ui::qt {

class Renderer final : public QObject, public TreeObserver, private UserActions {
  public:
    // The name of the image whose colour is the background and decides the theme.
    static constexpr const char* kBackgroundName = "imageFondo";

    // canvas is the widget the root's children are drawn in; it must outlive the renderer.
    Renderer(Tree& tree, Dispatcher& dispatcher, QWidget& canvas);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Applies every pending change now: theme, widgets to make, show or hide, lists and grids
    // to lay out. Runs by itself after each handler; call it before reading the widgets.
    void sync();
    // The Back key (a phone's Back, Escape): delivered to the controller as a press would be.
    void back();

    // Pixels per layout unit; lays everything out again.
    void setPixelsPerUnit(double unit);
    double pixelsPerUnit() const { return unit_; }
    // The player's text size (1 for the layout's own, 2 for twice as large): text grows by it,
    // and so does every place and height down the canvas, widths staying the screen's, so that
    // taller text keeps its room; the canvas is as much taller. Lays everything out again.
    void setTextScale(double scale);
    double textScale() const { return context_.textScale; }
    // While held, a list makes widgets only for the entries in its view, not for the screen of
    // margin around it that keeps a drag from uncovering an empty slot: the window holds them
    // until its first frame is painted, so that frame costs what it shows. Releasing has the
    // margins made at the next sync, which it schedules.
    void holdMargins() { marginsHeld_ = true; }
    void releaseMargins();
    bool marginsHeld() const { return marginsHeld_; }
    // The node a widget of this renderer stands for (its outer widget), or nullptr: what the
    // accessibility interfaces read, each time they are asked, so they never hold a node.
    const Node* nodeForWidget(const QWidget* widget) const;

    // The widget made for node (the outer one: a list's scroll area, an overlay's veil), or
    // nullptr while it has none (its panel never shown, or a list entry far from the view).
    QWidget* widgetFor(const Node* node) const;
    // How many nodes have widgets (the root not counted).
    std::size_t widgetCount() const { return views_.size() - 1; }
    const Theme& theme() const { return context_.theme; }
    // Called whenever the theme has been applied (the window repaints its letterbox).
    std::function<void()> onThemeChanged;
    // Called at the end of a sync with the card of each overlay that came on screen in it (the
    // window scrolls a tall canvas to it).
    std::function<void(QWidget*)> onOverlayShown;

    void nodeChanged(Node& node) override;
    void shownChanged(Node& node) override;
    void childAdded(Node& parent, Node& child) override;
    void nodeRemoving(Node& node) override;
    void revealRequested(Node& node) override;

  private:
    // Making widgets (renderer.cpp).
    void visit(Node& node);
    void schedule();
    void materialize(Node& node);
    void materializeChildren(Node& node);
    void createView(Node& node);
    void restack(const Node& node, QWidget* widget);
    void forget(Node& node);
    void purgePending(Node& node);
    void followBackground();
    void applyTheme();
    // Tells the accessibility bus of every live label whose text changed since the last sync.
    void announceLive();

    // Copies node's properties onto its widgets at its scale and the text size.
    void apply(const NodeView& view, const Node& node);

    // Placing them (renderer_layout.cpp).
    static bool laysOutChildren(const Node& node);
    void place(const Node& node);
    void layoutChildren(const Node& parent);
    void relayout(const Node& node);

    // The entries of a list that have widgets (renderer_lists.cpp).
    void windowList(const Node& list);
    // Makes the deferred entries of a list whose made ones end at `end` so that they reach down
    // to `bottom` (layout units); whether it made any.
    bool buildEntriesInView(const Node& list, double end, double bottom);
    void makeEntry(Node& entry, const QRect& slot);
    void dropEntry(Node& entry);
    void relayoutEntries(const Node& list);
    void revealAdded();

    // What a person did (renderer_actions.cpp).
    Node* nodeOf(QWidget* source) const;
    void refresh(QWidget* source);
    void pressed(QWidget* source) override;
    void longPressed(QWidget* source) override;
    void typed(QWidget* source, const QString& text) override;
    void submitted(QWidget* source) override;
    void chosen(QWidget* source, int option) override;
    void switched(QWidget* source, bool on) override;
    void scrolled(QWidget* source) override;
    void tappedOutside(QWidget* source) override;

    Tree& tree_;
    Dispatcher& dispatcher_;
    QWidget& canvas_;
    RenderContext context_;
    double unit_ = 1;
    QString styleSheet_;

    std::unordered_map<const Node*, NodeView> views_;
    std::unordered_map<const QWidget*, Node*> owners_;
    // Per list with a widget, its entries that have widgets; kept in step by forget(), so an
    // entry never made is in no table and one removed leaves none.
    std::unordered_map<const Node*, std::unordered_set<Node*>> liveEntries_;
    // Nodes whose shown flag changed or that were added, in the order it happened.
    std::vector<Node*> toVisit_;
    std::unordered_set<const Node*> pendingVisit_;
    // Lists and grids whose children must be placed again.
    std::unordered_set<const Node*> toLayout_;
    // Live labels whose text changed: announced at the end of the next sync.
    std::unordered_set<const Node*> liveChanged_;
    // Per list, the entry last asked to be seen: scrolled into view at the next sync.
    std::unordered_map<const Node*, const Node*> reveal_;
    Node* background_ = nullptr;
    // The list whose deferred entries windowList is making: it places them itself.
    const Node* buildingFor_ = nullptr;
    bool themeDirty_ = true;
    bool marginsHeld_ = false;
    bool scheduled_ = false;
    bool syncing_ = false;
    // While the renderer itself changes widgets, or a handler runs, widgets' reports are not
    // actions of the person (a field losing focus as its panel hides is no confirm).
    int quiet_ = 0;
};

} // namespace ui::qt
