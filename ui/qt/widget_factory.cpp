/*
 * Turns nodes into Qt widgets in two steps: makeView picks the widget class from the node's kind
 * and connects its signals to UserActions, and applyProperties later copies the node's values onto
 * that widget, as often as needed. The second step casts the outer widget back to the class chosen
 * in the first, so the two switches have to agree on the class for each kind. Reports flow from a
 * widget's signal through a lambda to the actions object, and values flow the other way from the
 * node. Setters that would disturb typing, or rebuild a list for nothing, run only when the value
 * differs.
 */
#include "ui/qt/widget_factory.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <cmath>

#include "ui/qt/accessibility/node_names.h"
#include "ui/qt/choice_box.h"
#include "ui/qt/fonts.h"
#include "ui/qt/image_view.h"
#include "ui/qt/label_view.h"
#include "ui/qt/list_view.h"
#include "ui/qt/looks.h"
#include "ui/qt/panel_view.h"
#include "ui/qt/style_words.h"
#include "ui/qt/theme.h"
#include "ui/qt/toggle_switch.h"
#include "ui/qt/touch_button.h"

namespace ui::qt {

namespace {

constexpr double kControlText = 26; // layout units: fields, dropdowns
// A sign and ten digits: every 32-bit number, and no more.
constexpr int kNumberFieldLength = 11;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Rounds to the nearest whole pixel but never below 1, since Qt refuses a font pixel size of zero.
// At 0.75 pixels per unit, 26 units make 19.5, which rounds to 20.
int pixels(double units, double unit) {
    return std::max(1, static_cast<int>(std::lround(units * unit)));
}

// The multiline trait and the "number" style are read here alone, so changing either on a node
// later has no effect on a widget already made. A multi-line field reports typed but not
// submitted, as Enter starts a new line in it.
QWidget* makeInput(const Node& node, QWidget* parent, UserActions& actions, const QObject* guard) {
    if (node.traits().multiline) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setFrameShape(QFrame::NoFrame);
        // Tab moves on to the next control in reading order, as from any other field.
        edit->setTabChangesFocus(true);
        // This signal carries no text, unlike the line edit's, so the handler reads the whole
        // content back from the widget.
        QObject::connect(edit, &QPlainTextEdit::textChanged, guard,
                         [edit, &actions] { actions.typed(edit, edit->toPlainText()); });
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    if (hasStyle(node, "number")) {
        // A field read as a whole number: the number keypad, and no more than fits one (a sign
        // and ten digits). What it does not take the controller explains under the field.
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers);
        edit->setMaxLength(kNumberFieldLength);
        // The length limit alone would let eleven digits in: "-1234567890" fits both rules, while
        // the last digit of "12345678901" is refused by the pattern. An empty field and a lone
        // sign match too. The field owns the validator.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[+-]?[0-9]{0,10}")), edit));
    }
    // Every change of the text, typed or set by a screen reader (its "set text"); the
    // controller's own text is set while the renderer is quiet, which drops the report.
    QObject::connect(edit, &QLineEdit::textChanged, guard,
                     [edit, &actions](const QString& text) { actions.typed(edit, text); });
    // Comes on Enter and also when the focus leaves the field, but only with input the validator
    // accepts. As the pattern accepts an empty field, clearing a number is submitted as well.
    QObject::connect(edit, &QLineEdit::editingFinished, guard,
                     [edit, &actions] { actions.submitted(edit); });
    return edit;
}

// The caller passes the widget's present state because the two classes share no common getter for
// it. Equal states return early, which spares the costly restyling each time properties are
// applied.
void setReadOnly(QWidget* w, bool readOnly, bool current) {
    if (readOnly == current) return;
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setReadOnly(readOnly);
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) text->setReadOnly(readOnly);
    // The style sheet picks the read-only look by property: re-apply it.
    w->style()->unpolish(w);
    w->style()->polish(w);
}

void applyInput(QWidget* w, const Node& node, double unit, double textScale) {
    const QString text = qs(node.text);
    const QFont font = makeFont(node.font, pixels(kControlText * textScale, unit));
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // Setting even the same text would throw the cursor to the end and drop the selection and
        // undo history, so text the user has just typed must not be written back over itself.
        if (line->text() != text) {
            line->setText(text);
            line->setCursorPosition(0); // a long text set by the controller shows its start
        }
        line->setPlaceholderText(qs(node.traits().hint));
        setReadOnly(line, !node.traits().editable, line->isReadOnly());
        line->setFont(font);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        // The same guard as for a single line: setPlainText resets the cursor and the undo
        // history.
        if (area->toPlainText() != text) area->setPlainText(text);
        area->setPlaceholderText(qs(node.traits().hint));
        setReadOnly(area, !node.traits().editable, area->isReadOnly());
        area->setFont(font);
    }
}

void applyDropdown(ChoiceBox* box, const Node& node, double unit, double textScale) {
    // Refilling the box and moving its index emit change signals; the blocker holds them back
    // until this function returns.
    const QSignalBlocker quiet(box);
    const std::vector<std::string>& texts = node.traits().options;
    const std::vector<std::string>& captions = node.traits().captions;
    QStringList options;
    options.reserve(static_cast<qsizetype>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A caption says what a bare amount stands for; the option's own text stays as it is.
        const bool captioned = i < captions.size() && !captions[i].empty();
        // Caption "Light" with option "3" shows as "Light · 3". The captions may be fewer than the
        // options; those without one show their bare text.
        options.push_back(captioned ? qs(captions[i] + " \u00b7 " + texts[i]) : qs(texts[i]));
    }
    // Compares count, texts and order, so unchanged options keep their items. The count is checked
    // first, which keeps the index within both lists.
    bool same = box->count() == options.size();
    for (int i = 0; same && i < box->count(); ++i)
        same = box->itemText(i) == options[i];
    if (!same) {
        box->clear();
        box->addItems(options);
    }
    // With three options, value 2 picks the last one, while 3 or a negative value gives -1, Qt's
    // "nothing selected". This has to follow the refill, because adding items to an emptied box
    // selects the first by itself.
    const bool inRange = node.value >= 0 && node.value < box->count();
    box->setCurrentIndex(inRange ? node.value : -1);
    const QFont font = makeFont(node.font, pixels(kControlText * textScale, unit));
    box->setFont(font);
    // The popup list is a widget of its own, so it is given the font separately.
    box->view()->setFont(font);
    box->setUnit(unit);
}

} // namespace

NodeView makeView(const Node& node, QWidget* parent, RenderContext& context, UserActions& actions,
                  const QObject& guardObject) {
    const QObject* guard = &guardObject;
    switch (node.kind) {
    case Kind::Panel:
    case Kind::Group:
    case Kind::Grid:
        if (isOverlay(node)) {
            auto* overlay = new OverlayView(context, parent);
            // Read once, when the overlay is made: applyProperties neither adds nor removes this
            // connection.
            if (hasStyle(node, "dismiss"))
                QObject::connect(overlay, &OverlayView::tappedOutside, guard,
                                 [overlay, &actions] { actions.tappedOutside(overlay); });
            return {overlay, overlay->card()};
        } else {
            auto* panel = new PanelView(context, parent);
            return {panel, panel};
        }
    case Kind::Container: {
        auto* list = new ListView(context, parent);
        // The scroll bar sends the signal, but the report names the list, which is the outer
        // widget of the node. It fires for moves made by code as well as by the user.
        QObject::connect(list->verticalScrollBar(), &QAbstractSlider::valueChanged, guard,
                         [list, &actions] { actions.scrolled(list); });
        return {list, list->content()};
    }
    case Kind::Label: {
        auto* label = new LabelView(context, parent);
        // Text never takes a press: one meant for the entry button under it must reach it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return {label, label};
    }
    case Kind::Image: {
        auto* image = new ImageView(context, parent);
        // Lets a press on the picture reach the widget beneath it, as with labels.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        return {image, image};
    }
    case Kind::Input: {
        QWidget* input = makeInput(node, parent, actions, guard);
        return {input, input};
    }
    case Kind::Dropdown: {
        auto* box = new ChoiceBox(context, parent);
        // Unlike currentIndexChanged, activated comes only from a user's choice, even of the
        // option already selected, so an index set by applyDropdown is not reported.
        QObject::connect(box, &QComboBox::activated, guard,
                         [box, &actions](int option) { actions.chosen(box, option); });
        return {box, box};
    }
    case Kind::Toggle: {
        auto* toggle = new ToggleSwitch(context, parent);
        // setChecked does not emit clicked, so copying node.on onto the toggle causes no report.
        QObject::connect(toggle, &QAbstractButton::clicked, guard,
                         [toggle, &actions](bool on) { actions.switched(toggle, on); });
        return {toggle, toggle};
    }
    case Kind::Button: {
        auto* button = new TouchButton(context, parent);
        QObject::connect(button, &QAbstractButton::clicked, guard,
                         [button, &actions] { actions.pressed(button); });
        QObject::connect(button, &TouchButton::longPressed, guard,
                         [button, &actions] { actions.longPressed(button); });
        return {button, button};
    }
    }
    // Reached only by a kind value without a case above; the caller still gets non-null widgets,
    // and applyProperties leaves this panel as it is.
    auto* fallback = new PanelView(context, parent);
    return {fallback, fallback};
}

void applyProperties(const NodeView& view, const Node& node, double unit, double textScale) {
    QWidget* w = view.outer;
    switch (node.kind) {
    case Kind::Panel:
    case Kind::Group:
    case Kind::Grid:
        if (auto* overlay = dynamic_cast<OverlayView*>(w)) {
            overlay->setUnit(unit);
        } else if (auto* panel = dynamic_cast<PanelView*>(w)) {
            panel->setLook(panelLook(node));
            panel->setHeading(qs(node.text), node.font);
            panel->setUnit(unit);
        }
        break;
    case Kind::Container:
        if (auto* list = dynamic_cast<ListView*>(w)) {
            list->setUnit(unit);
            list->setEmptyHint(qs(node.traits().hint), node.font);
            // Judged by the node's children and not by the widgets, since a list may have widgets
            // for only some of its entries.
            list->setEmpty(node.children.empty());
        }
        break;
    case Kind::Label:
        if (auto* label = dynamic_cast<LabelView*>(w)) {
            label->setText(qs(std::string(shownText(node))));
            label->setFontName(node.font);
            label->setRole(textRole(node));
            label->setCentered(hasStyle(node, "center"));
            label->setSingleLine(hasStyle(node, "oneline"));
            label->setWarning(hasStyle(node, "warn"));
            label->setSpokenOnly(hasStyle(node, "spoken"));
            label->setUnit(unit);
        }
        break;
    case Kind::Image:
        if (auto* image = dynamic_cast<ImageView*>(w)) {
            image->setPicture(node.traits().picture);
            image->setColour(toQColor(node.traits().colour));
        }
        break;
    case Kind::Input:
        applyInput(w, node, unit, textScale);
        // A field's text is its value, so a screen reader needs the name set apart from it.
        w->setAccessibleName(qs(a11y::nameOf(node)));
        break;
    case Kind::Dropdown:
        if (auto* box = dynamic_cast<ChoiceBox*>(w)) applyDropdown(box, node, unit, textScale);
        w->setAccessibleName(qs(a11y::nameOf(node)));
        break;
    case Kind::Toggle:
        if (auto* toggle = dynamic_cast<ToggleSwitch*>(w)) {
            toggle->setText(qs(node.text));
            toggle->setChecked(node.on);
            toggle->setFontName(node.font);
            toggle->setUnit(unit);
        }
        break;
    case Kind::Button:
        if (auto* button = dynamic_cast<TouchButton*>(w)) {
            button->setText(qs(node.text));
            button->setPicture(node.traits().picture);
            button->setColour(toQColor(node.traits().colour));
            button->setFontName(node.font);
            button->setLook(buttonLook(node));
            button->setMonitorBox(hasStyle(node, "monitor"));
            button->setUnit(unit);
        }
        break;
    }
}

} // namespace ui::qt
