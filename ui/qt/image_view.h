#pragma once
// An image: its picture (a die face or an icon) or, without one, a solid fill of its colour
// (the full-screen background is such an image).

#include <QColor>
#include <QWidget>
#include <string>

#include "ui/qt/render_context.h"

namespace ui::qt {

class ImageView : public QWidget {
  public:
    ImageView(RenderContext& context, QWidget* parent);
    void setPicture(const std::string& picture);
    void setColour(const QColor& colour);
    const std::string& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    RenderContext& context_;
    std::string picture_;
    QColor colour_ = Qt::white;
};

} // namespace ui::qt
