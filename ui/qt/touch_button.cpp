/*
 * Paints a push button in several looks and tells a tap from a long press. The setters store a
 * value and ask for a repaint when it changed; paintEvent then lays a cached surface, the caption
 * or picture and the focus ring over one another. A left press starts the hold timer: if it runs
 * out while the button is still down, holdElapsed raises the button and emits longPressed in place
 * of a click, while an earlier release is left to QAbstractButton, which clicks. Layout sizes are
 * multiplied by unit_, and caption sizes by the context's text scale as well.
 */
#include "ui/qt/touch_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "ui/qt/enter_key.h"
#include "ui/qt/fonts.h"
#include "ui/qt/text_fit.h"
#include "ui/qt/theme.h"

namespace ui::qt {

namespace {
// Layout units.
constexpr double kRadius = 16;
constexpr double kCardRadius = 22;
constexpr double kSwatchRadius = 10;
constexpr double kCaption = 26;
constexpr double kTabCaption = 20;
constexpr double kPadding = 14;
// The tick that marks the chosen one of a row of choices.
constexpr const char* kChosenPicture = "chosen";

// Picks the ink by the same 0.5 limit as the theme: pure red (0.2126) gets white, pure green
// (0.7152) the dark ink. The fill's alpha plays no part.
QColor readableOn(const QColor& fill) {
    const Colour c{fill.redF(), fill.greenF(), fill.blueF(), 1};
    return luminance(c) < 0.5 ? QColor("#ffffff") : QColor("#1c2130");
}
} // namespace

TouchButton::TouchButton(RenderContext& context, QWidget* parent)
    : QAbstractButton(parent), context_(context) {
    // A tap must not pull the keyboard focus away from the field being typed into; Tab and the
    // arrow keys reach it, and Enter or Space press it.
    setFocusPolicy(Qt::TabFocus);
    // One hold gives one long press: the timer does not repeat, and mousePressEvent starts it
    // anew.
    hold_.setSingleShot(true);
    hold_.setInterval(kLongPressMs);
    connect(&hold_, &QTimer::timeout, this, [this] { holdElapsed(); });
}

void TouchButton::setLook(ButtonLook look) {
    // Like the setters below, returns early on an unchanged value, so setting the same state again
    // costs no repaint.
    if (look_ == look) return;
    look_ = look;
    update();
}

void TouchButton::setPicture(const std::string& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

void TouchButton::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void TouchButton::setFontName(const std::string& fontName) {
    if (fontName_ == fontName) return;
    fontName_ = fontName;
    update();
}

void TouchButton::setMonitorBox(bool monitorBox) {
    if (monitorBox_ == monitorBox) return;
    monitorBox_ = monitorBox;
    update();
}

// Red must be more than twice green and more than twice blue: (200, 60, 50) is marked, a grey of
// 128 is not, since 128 is not above 256.
bool TouchButton::showsMark() const {
    // The monitors mark a box red (green is open, grey beyond the monitor's size).
    return monitorBox_ && colour_.red() > 2 * colour_.green() && colour_.red() > 2 * colour_.blue();
}

void TouchButton::setUnit(double unit) {
    if (unit_ == unit) return;
    unit_ = unit;
    update();
}

QSize TouchButton::sizeHint() const {
    const int side = static_cast<int>(std::lround(72 * unit_));
    return QSize(side, side);
}

void TouchButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, event)) QAbstractButton::keyPressEvent(event);
}

void TouchButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // With a mouse, a right click stands for holding a finger down.
        event->accept();
        // Emitted at once, and the base class never sees this press, so the button does not go
        // down and no click follows.
        emit longPressed();
        return;
    }
    longFired_ = false;
    QAbstractButton::mousePressEvent(event);
    // Must follow the base call, which is what sets the button down; a press the base class
    // ignores leaves it up and starts no timer.
    if (isDown()) hold_.start();
}

void TouchButton::holdElapsed() {
    if (!isDown()) return;
    // Set before the button is raised, so that mouseMoveEvent knows the rest of this touch is
    // spent.
    longFired_ = true;
    // Released later, the button is no longer down, so the release does not also press it.
    setDown(false);
    // Comes last, so a slot already finds the button raised.
    emit longPressed();
}

void TouchButton::mouseMoveEvent(QMouseEvent* event) {
    // QAbstractButton would see the pointer over a raised button and press it again, and letting
    // go would then click on top of the long press.
    if (longFired_) {
        event->accept();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
    // Sliding off the button raises it and ends the hold. Sliding back presses it again but does
    // not restart the timer, so that touch can only end in a click.
    if (!isDown()) hold_.stop();
}

// Ends the hold before the base class handles the release, so a short tap is a click alone, and
// clears the flag so that later moves reach the base class again.
void TouchButton::mouseReleaseEvent(QMouseEvent* event) {
    hold_.stop();
    longFired_ = false;
    QAbstractButton::mouseReleaseEvent(event);
}

// Opaque white stands for "no colour given"; a translucent white differs from it and counts as
// marked.
bool TouchButton::marked() const {
    return colour_ != QColor(Qt::white);
}

QColor TouchButton::contentColour() const {
    const Theme& t = context_.theme;
    switch (look_) {
    case ButtonLook::Primary:
        return t.onAccent;
    case ButtonLook::Danger:
        return t.onDanger;
    case ButtonLook::Swatch:
        // A swatch can have any fill, so its ink is worked out from the colour rather than taken
        // from the theme.
        return readableOn(colour_);
    default:
        return t.text;
    }
}

// Runs only when drawSurface finds no cached pixmap. Anything new that is read here must also go
// into the key there, or a button would show a surface drawn for another state.
void TouchButton::paintSurface(QPainter& p, const QRectF& r) {
    const Theme& t = context_.theme;
    const bool down = isDown();
    // Capped at half the shorter side: at unit 1 a button 20 px high gets a radius of 10 instead
    // of 16, which makes its ends half circles.
    const double radius = std::min(kRadius * unit_, std::min(r.width(), r.height()) / 2);
    const double line = std::max(1.0, 1.5 * unit_);
    p.setPen(Qt::NoPen);
    switch (look_) {
    case ButtonLook::Plain:
        p.setBrush(down ? t.surfacePressed : t.surface);
        if (marked()) {
            p.setPen(QPen(colour_, std::max(2.0, 3 * unit_)));
        } else {
            p.setPen(QPen(t.border, line));
        }
        // Qt centres a pen on the path, so moving the path in by half the plain outline's width
        // keeps that outline within the widget.
        p.drawRoundedRect(r.adjusted(line / 2, line / 2, -line / 2, -line / 2), radius, radius);
        break;
    case ButtonLook::Card: {
        const double cr = std::min(kCardRadius * unit_, std::min(r.width(), r.height()) / 2);
        p.setBrush(down ? t.surfacePressed : t.card);
        p.setPen(marked() ? QPen(colour_, std::max(2.0, 3 * unit_)) : QPen(t.cardBorder, 1));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), cr, cr);
        break;
    }
    case ButtonLook::Primary:
        p.setBrush(down ? t.accentPressed : t.accent);
        p.drawRoundedRect(r, radius, radius);
        break;
    case ButtonLook::Danger:
        p.setBrush(down ? t.dangerPressed : t.danger);
        p.drawRoundedRect(r, radius, radius);
        break;
    case ButtonLook::Swatch: {
        const double sr = std::min(kSwatchRadius * unit_, std::min(r.width(), r.height()) / 2);
        const QRectF inner = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
        p.setBrush(colour_);
        p.setPen(QPen(t.border, line));
        p.drawRoundedRect(inner, sr, sr);
        if (showsMark()) {
            // Half the cross's extent: an inner square of 50 px gives 14, a cross 28 px wide and
            // high.
            const double m = std::min(inner.width(), inner.height()) * 0.28;
            const QPointF c = inner.center();
            p.setPen(
                QPen(readableOn(colour_), std::max(2.0, 5 * unit_), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-m, -m), c + QPointF(m, m));
            p.drawLine(c + QPointF(m, -m), c + QPointF(-m, m));
        }
        // The veil goes on last, over fill and cross, because a swatch has no pressed colour of
        // its own.
        if (down) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.pressVeil);
            p.drawRoundedRect(inner, sr, sr);
        }
        break;
    }
    case ButtonLook::Tab:
        if (marked()) {
            // The chosen tab: a tinted pill and a bar in the controller's colour.
            QColor tint = colour_;
            // About 16% opaque, so the bar behind the tab shows through the pill.
            tint.setAlpha(40);
            p.setBrush(tint);
            p.drawRoundedRect(r.adjusted(4 * unit_, 6 * unit_, -4 * unit_, -6 * unit_), radius,
                              radius);
            p.setBrush(colour_);
            const double bar = std::max(2.0, 5 * unit_);
            p.drawRoundedRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, bar),
                              bar / 2, bar / 2);
        }
        // A tab shares the press veil below; the ring there tests for Flat again, so a tab does
        // not get it.
        [[fallthrough]];
    case ButtonLook::Flat:
    case ButtonLook::HitArea:
        if (look_ == ButtonLook::Flat && marked()) {
            p.setPen(QPen(colour_, std::max(2.0, 3 * unit_)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(line, line, -line, -line), radius, radius);
            // Back to no pen, or the press veil would be drawn with the ring's outline.
            p.setPen(Qt::NoPen);
        }
        if (down) {
            p.setBrush(t.pressVeil);
            p.drawRoundedRect(r, radius, radius);
        }
        break;
    }
}

void TouchButton::paintContent(QPainter& p, const QRectF& r) {
    const QString caption = text();
    // Emptied first, so a button that shows no caption this time does not keep the text and size
    // of an earlier paint.
    shown_ = {};
    // A picture name unknown to the store counts as no picture, and the caption then gets the
    // whole button.
    const bool hasPicture = context_.pictures.exists(picture_);
    if (caption.isEmpty() && !hasPicture) return;
    const QColor ink = contentColour();
    const bool tab = look_ == ButtonLook::Tab;
    const double pad = kPadding * unit_;
    // A tab gives up 7 units at top and bottom; the other looks keep their full height for the
    // content.
    const QRectF inner = r.adjusted(pad, tab ? pad / 2 : 0, -pad, tab ? -pad / 2 : 0);

    QFont font = makeFont(
        fontName_,
        static_cast<int>(std::lround((tab ? kTabCaption : kCaption) * unit_ * context_.textScale)),
        look_ == ButtonLook::Primary || look_ == ButtonLook::Danger);
    p.setPen(ink);

    if (hasPicture && picture_ == kChosenPicture && !caption.isEmpty()) {
        // A chosen choice: its caption keeps the whole button, the tick sits in a corner.
        const double side = std::min(r.height() * 0.3, 24 * unit_);
        const double inset = 6 * unit_;
        context_.pictures.draw(p, QRectF(r.right() - inset - side, r.top() + inset, side, side),
                               picture_, ink);
    }
    if (!hasPicture || picture_ == kChosenPicture) {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        // The tabs of one bar read as one row: each takes the size the tightest of them fits.
        if (tab && parentWidget())
            for (QObject* o : parentWidget()->children()) {
                // The parent's children may be objects of other kinds; the cast gives null for
                // those and they are passed over.
                auto* other = qobject_cast<TouchButton*>(o);
                if (!other || other == this || other->look_ != ButtonLook::Tab ||
                    other->isHidden() || other->text().isEmpty() ||
                    context_.pictures.exists(other->picture_))
                    continue;
                // The same inset as a tab's inner box above; the two must change together, or the
                // tabs would settle on different sizes.
                const QRectF theirs = QRectF(other->rect()).adjusted(pad, pad / 2, -pad, -pad / 2);
                // Each result is the upper limit for the next search, so the size only shrinks:
                // from 20 px, siblings that fit at 17 and 19 leave 17, in whatever order they
                // come.
                font.setPixelSize(
                    fittingPixelSize(font, other->text(), theirs.size().toSize(), flags, 0));
            }
        const FittedText fitted = fitText(font, caption, inner.size().toSize(), flags, 0);
        font.setPixelSize(fitted.pixelSize);
        shown_ = fitted;
        p.setFont(font);
        p.drawText(inner, flags, fitted.text);
        return;
    }
    // On a button 72 px square a die face is 57.6 px wide, another picture about 40.
    const double pictureScale = isDieFace(picture_) ? 0.8 : 0.56;
    if (caption.isEmpty()) {
        const double side = std::min(r.width(), r.height()) * pictureScale;
        const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        context_.pictures.draw(p, box, picture_, ink);
        return;
    }
    if (tab) {
        // Picture above caption, as tab bars usually are.
        const double side = inner.height() * 0.5;
        // The picture takes the upper half of the inner box and the caption the rest: a tab 72
        // units high has 58 inside, so 29 for each.
        const QRectF box(inner.center().x() - side / 2, inner.top(), side, side);
        context_.pictures.draw(p, box, picture_, ink);
        const QRectF textBox(inner.left(), box.bottom(), inner.width(),
                             inner.bottom() - box.bottom());
        // No word wrap here, so a caption that is too long is cut to one line with an ellipsis.
        const int flags = Qt::AlignCenter;
        const FittedText fitted = fitText(font, caption, textBox.size().toSize(), flags, 0);
        font.setPixelSize(fitted.pixelSize);
        shown_ = fitted;
        p.setFont(font);
        p.drawText(textBox, flags, fitted.text);
        return;
    }
    // Picture left of caption, the pair centred.
    // Sized by the layout's height, not the taller one of a larger text size, which leaves the
    // caption its room.
    const double side = std::min(inner.height() / context_.textScale * 0.5, 40 * unit_);
    const double gap = 10 * unit_;
    const int flags = Qt::AlignVCenter | Qt::AlignLeft;
    const QSize room(static_cast<int>(inner.width() - side - gap),
                     static_cast<int>(inner.height()));
    const FittedText fitted = fitText(font, caption, room, flags, 0);
    font.setPixelSize(fitted.pixelSize);
    shown_ = fitted;
    // Must precede the measuring below, since p.fontMetrics() describes the font the painter has
    // now.
    p.setFont(font);
    const double textWidth =
        std::min<double>(room.width(), p.fontMetrics().horizontalAdvance(fitted.text));
    // With the centre at 100, a picture of 36, a gap of 10 and a text 80 wide, the pair is 126
    // wide: the picture starts at 37, the caption runs from 83 to 163.
    const double left = inner.center().x() - (side + gap + textWidth) / 2;
    context_.pictures.draw(p, QRectF(left, inner.center().y() - side / 2, side, side), picture_,
                           ink);
    // The advance is in whole pixels, so the box is one wider in case it was rounded down.
    p.drawText(QRectF(left + side + gap, inner.top(), textWidth + 1, inner.height()), flags,
               fitted.text);
}

void TouchButton::drawSurface(QPainter& p) {
    const bool down = isDown();
    const bool mark = marked();
    const bool bare =
        look_ == ButtonLook::Flat || look_ == ButtonLook::HitArea || look_ == ButtonLook::Tab;
    // An idle, unmarked button without a fill needs no pixmap, and one without an area could not
    // have any.
    if ((bare && !down && !mark) || width() <= 0 || height() <= 0) return; // nothing to draw
    // The buttons of a list's entries look alike: a surface is drawn once, for the first of
    // them, and copied for the others. Everything paintSurface reads is in the key.
    const Theme& t = context_.theme;
    // The ratio is part of the key, so a window moved to a screen of another density gets a
    // surface drawn for it.
    const qreal ratio = devicePixelRatioF();
    QString key = QStringLiteral("button:%1:%2x%3@%4:%5:%6:%7:%8")
                      .arg(static_cast<int>(look_))
                      .arg(width())
                      .arg(height())
                      .arg(ratio)
                      .arg(unit_)
                      .arg(down)
                      .arg(mark)
                      .arg(showsMark());
    // With the colours in the key, a change of theme needs no clearing of the cache: new colours
    // make a new key and the old entries are no longer asked for.
    for (const QColor& c : {colour_, t.card, t.cardBorder, t.surface, t.surfacePressed, t.border,
                            t.accent, t.accentPressed, t.danger, t.dangerPressed, t.pressVeil})
        key += QLatin1Char(':') + QString::number(c.rgba64(), 16);
    QPixmap surface;
    if (!QPixmapCache::find(key, &surface)) {
        // Sized in device pixels: 72 by 72 at a ratio of 2 makes 144 by 144. Setting the ratio
        // lets paintSurface go on drawing in logical coordinates.
        surface = QPixmap(size() * ratio);
        surface.setDevicePixelRatio(ratio);
        // A new pixmap's contents are undefined; the clear ground also lets the parent show around
        // the rounded corners.
        surface.fill(Qt::transparent);
        QPainter sp(&surface);
        sp.setRenderHint(QPainter::Antialiasing);
        paintSurface(sp, QRectF(rect()));
        // Painting has to end before the pixmap is handed to the cache and drawn.
        sp.end();
        // The cache may refuse or later drop the entry; this paint uses the local pixmap either
        // way.
        QPixmapCache::insert(key, surface);
    }
    p.drawPixmap(0, 0, surface);
}

void TouchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r(rect());
    drawSurface(p);
    paintContent(p, r);
    // Drawn live and last: focus is not in the cache key, and the ring has to lie above surface
    // and caption.
    if (hasFocus()) {
        // Where the keyboard is: a ring in the accent colour just inside the edge.
        const double w = std::max(2.0, 3 * unit_);
        p.setPen(QPen(context_.theme.accent, w));
        p.setBrush(Qt::NoBrush);
        const double radius = std::min(kRadius * unit_, std::min(r.width(), r.height()) / 2);
        p.drawRoundedRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
    }
}

} // namespace ui::qt
