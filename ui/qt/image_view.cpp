#include "ui/qt/image_view.h"

#include <QPainter>

namespace ui::qt {

ImageView::ImageView(RenderContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

void ImageView::setPicture(const std::string& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

void ImageView::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.empty()) {
        p.fillRect(rect(), colour_);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // An icon left white by the layout takes the theme's text colour, so it reads on either
    // background; a die face keeps its own colours unless the controller tints it.
    QColor tint = colour_;
    if (!isDieFace(picture_) && colour_ == QColor(Qt::white)) tint = context_.theme.text;
    context_.pictures.draw(p, QRectF(rect()), picture_, tint);
}

} // namespace ui::qt
