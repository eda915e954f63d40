/*
 * Strips a scroll area of its frame and bars and lets a QScroller on its viewport move the
 * content.
 */
#include "ui/qt/drag_scroll.h"

#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace ui::qt {

void setUpDragScroll(QScrollArea& area, VerticalOvershoot overshoot) {
    area.setFrameShape(QFrame::NoFrame);
    area.setFocusPolicy(Qt::NoFocus);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area does not stretch its content to the viewport, so the content widget's own size sets
    // how far it scrolls.
    area.setWidgetResizable(false);
    area.setAutoFillBackground(false);
    area.viewport()->setAutoFillBackground(false);

#ifdef Q_OS_ANDROID
    QScroller::grabGesture(area.viewport(), QScroller::TouchGesture);
#else
    QScroller::grabGesture(area.viewport(), QScroller::LeftMouseButtonGesture);
#endif
    QScroller* scroller = QScroller::scroller(area.viewport());
    // This is a copy: the metrics changed below take effect only once setScrollerProperties hands
    // it back.
    QScrollerProperties props = scroller->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    if (overshoot == VerticalOvershoot::Off)
        props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                              QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    // The metric is in seconds, so a press waits 100 ms.
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.1);
    scroller->setScrollerProperties(props);
}

} // namespace ui::qt
