/*
 * Wraps a scroll area around one content widget whose height the caller sets, and lays two
 * children over it: a scroll indicator and a hint for an empty list. A resize or a new unit places
 * both again, while a new content height concerns only the indicator. Scrolling just repaints the
 * indicator, which reads the vertical scroll bar afresh at each paint.
 */
#include "ui/qt/list_view.h"

#include "ui/qt/drag_scroll.h"
#include "ui/qt/label_view.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ui::qt {

// A child of the list rather than of the content, so it stays put while the entries move beneath
// it.
class ListView::Indicator : public QWidget {
  public:
    Indicator(const RenderContext& context, ListView* list)
        : QWidget(list), context_(context), list_(list) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QScrollBar* bar = list_->verticalScrollBar();
        // A maximum of 0 means everything fits. Leaving here also keeps the division by the
        // maximum below from dividing by zero.
        if (bar->maximum() <= 0) return;
        const double page = bar->pageStep();
        const double total = bar->maximum() + page;
        // The bar's share of the height is the page's share of the content, but at least four
        // times its width. With a height and page of 400 and a maximum of 1200, h is 400 * 400 /
        // 1600 = 100, and at value 600 y is 300 * 600 / 1200 = 150.
        const double h = std::max(height() * page / total, width() * 4.0);
        const double y = (height() - h) * bar->value() / bar->maximum();
        QColor ink = context_.theme.mutedText;
        ink.setAlpha(150);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(0, y, width(), h), width() / 2.0, width() / 2.0);
    }

  private:
    const RenderContext& context_;
    ListView* list_;
};

ListView::ListView(const RenderContext& context, QWidget* parent)
    : QScrollArea(parent), context_(context), content_(new QWidget), indicator_(nullptr),
      hint_(new LabelView(context, this)) {
    hint_->setRole(TextRole::Caption);
    hint_->setCentered(true);
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint_->hide();
    // Lists bounce at their ends; Tab goes through the entries, never stops at the list.
    setUpDragScroll(*this, VerticalOvershoot::Allowed);
    // content_ was made without a parent; the scroll area takes ownership of it here.
    setWidget(content_);
    content_->setAutoFillBackground(false); // setWidget turns it on
    indicator_ = new Indicator(context, this);
}

void ListView::setUnit(double unit) {
    unit_ = unit;
    textScale_ = context_.textScale;
    hint_->setUnit(unit);
    placeIndicator();
    placeHint();
}

void ListView::setEmptyHint(const QString& hint, const std::string& fontName) {
    hint_->setText(hint);
    hint_->setFontName(fontName);
    hint_->setVisible(empty_ && !hint.isEmpty());
}

// Both this and setEmptyHint test the flag and the text together, so they can be called in either
// order.
void ListView::setEmpty(bool empty) {
    empty_ = empty;
    hint_->setVisible(empty_ && !hint_->text().isEmpty());
}

// isVisibleTo asks whether the hint would show if the list did, so the answer also holds while the
// list itself is hidden.
QString ListView::emptyHintShown() const {
    return hint_->isVisibleTo(this) ? hint_->text() : QString();
}

void ListView::placeHint() {
    // Where the first entries would be: the top of the list, a few lines tall.
    const int pad = static_cast<int>(std::lround(16 * unit_));
    hint_->setGeometry(pad, pad, std::max(0, width() - 2 * pad),
                       std::min(height(), static_cast<int>(std::lround(140 * unit_ * textScale_))));
    hint_->raise();
}

void ListView::setContentHeight(int pixels) {
    contentHeight_ = pixels;
    content_->resize(viewport()->width(), pixels);
    placeIndicator();
}

void ListView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The width follows the viewport; the height is the last one given to setContentHeight, kept
    // for this moment.
    content_->resize(viewport()->width(), contentHeight_);
    placeIndicator();
    placeHint();
}

void ListView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    indicator_->update();
}

void ListView::placeIndicator() {
    // Never thinner than 3 pixels: at unit 0.4 the 6 units would round to 2.
    const int w = std::max(3, static_cast<int>(std::lround(6 * unit_)));
    indicator_->setGeometry(width() - w - 2, 4, w, std::max(0, height() - 8));
    indicator_->raise();
    indicator_->update();
}

} // namespace ui::qt
