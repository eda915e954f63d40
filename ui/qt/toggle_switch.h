#pragma once
// A toggle drawn as a switch with its caption on the left; the whole row takes the press, so a
// thumb does not have to find the small knob.

#include <QAbstractButton>
#include <string>

#include "ui/qt/render_context.h"

namespace ui::qt {

class ToggleSwitch : public QAbstractButton {
  public:
    ToggleSwitch(const RenderContext& context, QWidget* parent);
    void setFontName(const std::string& fontName);
    void setUnit(double pixelsPerUnit);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;

  private:
    const RenderContext& context_;
    std::string fontName_;
    double unit_ = 1;
};

} // namespace ui::qt
