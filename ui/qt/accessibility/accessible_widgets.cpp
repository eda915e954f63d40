/*
 * Gives the painted widgets one accessibility interface class, which finds the node behind its
 * widget and takes role, name and check state from it. Qt asks the installed factory for an
 * interface; the factory answers for the painted types and leaves the others to Qt. Nodes are
 * found through a shared registry of renderers, so a renderer must be in it for its widgets to
 * have nodes. Children and parents are worked out from the widget tree on each call, with a list's
 * inner widgets skipped in both directions.
 */
#include "ui/qt/accessibility/accessible_widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

#include "ui/qt/accessibility/node_names.h"
#include "ui/qt/accessibility/reading_order.h"
#include "ui/qt/image_view.h"
#include "ui/qt/label_view.h"
#include "ui/qt/list_view.h"
#include "ui/qt/panel_view.h"
#include "ui/qt/renderer.h"
#include "ui/qt/toggle_switch.h"
#include "ui/qt/touch_button.h"

namespace ui::qt {

void AccessibleNodes::add(const Renderer& renderer) {
    renderers_.push_back(&renderer);
}

void AccessibleNodes::remove(const Renderer& renderer) {
    // Takes out every entry of this renderer, and does nothing when it was not added. The registry
    // holds bare pointers that nodeFor() follows, so this must come before the renderer dies.
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), &renderer),
                     renderers_.end());
}

const Node* AccessibleNodes::nodeFor(const QWidget* widget) const {
    // The first renderer that knows the widget decides; null when none does, which callers must
    // expect.
    for (const Renderer* r : renderers_)
        if (const Node* node = r->nodeForWidget(widget)) return node;
    return nullptr;
}

AccessibleNodes& accessibleNodes() {
    static AccessibleNodes nodes;
    return nodes;
}

namespace {

bool isOurs(const QWidget* w) {
    return dynamic_cast<const TouchButton*>(w) || dynamic_cast<const ToggleSwitch*>(w) ||
           dynamic_cast<const LabelView*>(w) || dynamic_cast<const PanelView*>(w) ||
           dynamic_cast<const OverlayView*>(w) || dynamic_cast<const ListView*>(w) ||
           dynamic_cast<const ImageView*>(w);
}

// A list's viewport and content are its own: its entries are its children.
bool isListInside(const QWidget* w) {
    const QWidget* up = w->parentWidget();
    if (const auto* list = dynamic_cast<const ListView*>(up)) return w == list->viewport();
    // The content sits one level deeper, inside the viewport, so the list is its grandparent.
    if (const auto* list = dynamic_cast<const ListView*>(up ? up->parentWidget() : nullptr))
        return w == list->content();
    return false;
}

QAccessible::Role qtRole(a11y::Role role) {
    switch (role) {
    case a11y::Role::Pane:
        return QAccessible::Pane;
    case a11y::Role::Dialog:
        return QAccessible::Dialog;
    case a11y::Role::Group:
        return QAccessible::Grouping;
    case a11y::Role::List:
        return QAccessible::List;
    case a11y::Role::Heading:
        return QAccessible::Heading;
    case a11y::Role::StaticText:
        return QAccessible::StaticText;
    case a11y::Role::PushButton:
        return QAccessible::Button;
    case a11y::Role::RadioButton:
        return QAccessible::RadioButton;
    case a11y::Role::CheckBox:
        return QAccessible::CheckBox;
    case a11y::Role::PageTab:
        return QAccessible::PageTab;
    case a11y::Role::EditableText:
        return QAccessible::EditableText;
    case a11y::Role::ComboBox:
        return QAccessible::ComboBox;
    case a11y::Role::Graphic:
        return QAccessible::Graphic;
    }
    return QAccessible::Client;
}

// Keeps no node pointer: node() looks it up at each query, so a widget that now stands for another
// node, or for none, is reported as it is now. Each use of the node must therefore cope with null.
class NodeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit NodeAccessible(QWidget* w) : QAccessibleWidget(w) {}

    const Node* node() const { return accessibleNodes().nodeFor(widget()); }

    QAccessible::Role role() const override {
        if (const Node* n = node()) return qtRole(a11y::roleOf(*n));
        if (dynamic_cast<const LabelView*>(widget())) return QAccessible::StaticText;
        if (dynamic_cast<const ListView*>(widget())) return QAccessible::List;
        return QAccessible::Pane; // an overlay's card
    }

    QString text(QAccessible::Text t) const override {
        // Only the name comes from the node; descriptions, values and the rest stay Qt's.
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (const Node* n = node()) return QString::fromStdString(a11y::nameOf(*n));
        if (const auto* label = dynamic_cast<const LabelView*>(widget())) return label->text();
        return {};
    }

    QAccessible::State state() const override {
        // Starts from Qt's own state, so flags such as focused and disabled stay; only the check
        // flags are added.
        QAccessible::State s = QAccessibleWidget::state();
        if (const Node* n = node(); n && a11y::isCheckable(*n)) {
            s.checkable = true;
            s.checked = a11y::isChecked(*n);
            if (a11y::roleOf(*n) == a11y::Role::PageTab) s.selected = s.checked;
        }
        return s;
    }

    // --- Children in reading order; a list's entries are its own.
    std::vector<QWidget*> kids() const {
        // Built afresh on each call, and the one source for childCount(), child() and
        // indexOfChild(), so that an index from one fits the others while the widgets stay the
        // same.
        std::vector<QWidget*> out;
        QWidget* from = widget();
        if (auto* list = dynamic_cast<ListView*>(from)) {
            for (QObject* o : list->content()->children())
                if (auto* w = qobject_cast<QWidget*>(o)) out.push_back(w);
            // Sorted before the hint goes in: the hint belongs to the list, not to its content,
            // and must stay first.
            sortInReadingOrder(out);
            // The empty list's hint, where the first entry would be.
            for (QObject* o : list->children())
                if (auto* hint = dynamic_cast<LabelView*>(o); hint && !hint->isHidden())
                    out.insert(out.begin(), hint);
            return out;
        }
        for (QObject* o : from->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) out.push_back(w);
        sortInReadingOrder(out);
        return out;
    }
    int childCount() const override { return static_cast<int>(kids().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> k = kids();
        if (index < 0 || index >= static_cast<int>(k.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(k[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const std::vector<QWidget*> k = kids();
        const auto it = std::find(k.begin(), k.end(), child->object());
        return it == k.end() ? -1 : static_cast<int>(it - k.begin());
    }
    QAccessibleInterface* parent() const override {
        QWidget* up = widget()->parentWidget();
        // Climbs over a list's content and viewport, so that an entry's parent is the list.
        // Without this the way up would pass through widgets that kids() does not hand out on the
        // way down.
        while (up && !isOurs(up) && isListInside(up))
            up = up->parentWidget();
        return up ? QAccessible::queryAccessibleInterface(up) : QAccessibleWidget::parent();
    }

    // --- Actions: a press, a switch, and the long press of an entry that opens two ways.
    QStringList actionNames() const override {
        QStringList names;
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
            names << (button->isCheckable() ? toggleAction() : pressAction());
            if (const Node* n = node(); n && !n->traits().longPress.empty())
                names << showMenuAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        if (button && (action == pressAction() || action == toggleAction())) {
            // Gives the same signals as a real click and does nothing on a disabled button.
            button->click();
            return;
        }
        if (auto* touch = dynamic_cast<TouchButton*>(widget());
            touch && action == showMenuAction()) {
            emit touch->longPressed();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only static text offers the text interface. The cast matters: that interface is a second
        // base class at its own address, and a void pointer made from plain this would not point
        // to it.
        if (type == QAccessible::TextInterface && role() == QAccessible::StaticText)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // --- A label's text, read as a whole or in part.
    QString whole() const { return text(QAccessible::Name); }
    // A label has no selection and no caret, so these report zero and ignore changes.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        // A negative end means the end of the text, and both ends are clamped so that start never
        // passes end. For an 8-character text, 3 and -1 give the 5 characters from 3; 6 and 2 give
        // an empty text.
        const QString t = whole();
        start = std::clamp(start, 0, static_cast<int>(t.size()));
        end = end < 0 ? static_cast<int>(t.size())
                      : std::clamp(end, start, static_cast<int>(t.size()));
        return t.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    // Null lets Qt try its other factories, so fields and dropdowns keep Qt's interfaces.
    if (!w || !isOurs(w)) return nullptr;
    return new NodeAccessible(w);
}

} // namespace

void installAccessibleWidgets() {
    static bool done = false;
    if (done) return;
    done = true;
    QAccessible::installFactory(factory);
}

void announceTextChange(QWidget* widget) {
    if (!widget || !QAccessible::isActive()) return;
    QAccessibleEvent named(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface) return;
    // The earlier text is not kept, so the event gives an empty old text at position 0 and the
    // whole current name as the new one.
    QAccessibleTextUpdateEvent changed(widget, 0, QString(), iface->text(QAccessible::Name));
    QAccessible::updateAccessibility(&changed);
}

} // namespace ui::qt
