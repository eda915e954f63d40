#pragma once
// A dropdown: a QComboBox drawn as a rounded field with a chevron in the theme's colours. The
// wheel is left to the list around it, so scrolling a list never changes a value by accident.

#include <QComboBox>

#include "ui/qt/render_context.h"

namespace ui::qt {

class ChoiceBox : public QComboBox {
  public:
    ChoiceBox(const RenderContext& context, QWidget* parent);
    void setUnit(double pixelsPerUnit);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    const RenderContext& context_;
    double unit_ = 1;
};

} // namespace ui::qt
