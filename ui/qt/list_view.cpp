#include "ui/qt/list_view.h"

#include "ui/qt/label_view.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <algorithm>
#include <cmath>

namespace ui::qt {

class ListView::Indicator : public QWidget {
  public:
    Indicator(const RenderContext& context, ListView* list)
        : QWidget(list), context_(context), list_(list) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QScrollBar* bar = list_->verticalScrollBar();
        if (bar->maximum() <= 0) return;
        const double page = bar->pageStep();
        const double total = bar->maximum() + page;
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
    setFrameShape(QFrame::NoFrame);
    // Tab goes through the entries, never stops at the list.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    // Transparent: the entries sit on whatever is under the list (a card, the background).
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(content_);
    content_->setAutoFillBackground(false); // setWidget turns it on
    indicator_ = new Indicator(context, this);

#ifdef Q_OS_ANDROID
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
#else
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
#endif
    QScroller* scroller = QScroller::scroller(viewport());
    QScrollerProperties props = scroller->scrollerProperties();
    // Lists move only up and down; a short hold before a press reaches an entry is enough to
    // tell a tap from the start of a drag.
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.1);
    scroller->setScrollerProperties(props);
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

void ListView::setEmpty(bool empty) {
    empty_ = empty;
    hint_->setVisible(empty_ && !hint_->text().isEmpty());
}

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
    content_->resize(viewport()->width(), contentHeight_);
    placeIndicator();
    placeHint();
}

void ListView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    indicator_->update();
}

void ListView::placeIndicator() {
    const int w = std::max(3, static_cast<int>(std::lround(6 * unit_)));
    indicator_->setGeometry(width() - w - 2, 4, w, std::max(0, height() - 8));
    indicator_->raise();
    indicator_->update();
}

} // namespace ui::qt
