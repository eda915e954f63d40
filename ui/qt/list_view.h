#pragma once
// A list container: a vertical scroll area whose content holds the entries one under another.
// It scrolls by dragging (a finger, or the mouse held down) and by the wheel, and shows a thin
// indicator over its right edge instead of a scroll bar, so entries keep their full width.

#include <QScrollArea>

#include "ui/qt/render_context.h"

namespace ui::qt {

class ListView : public QScrollArea {
  public:
    ListView(const RenderContext& context, QWidget* parent);
    // Where the entries' widgets go.
    QWidget* content() const { return content_; }
    void setContentHeight(int pixels);
    void setUnit(double pixelsPerUnit);
    // What an empty list says (how to add to it), shown while it holds no entry.
    void setEmptyHint(const QString& hint, const std::string& fontName);
    void setEmpty(bool empty);
    QString emptyHintShown() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    class Indicator;
    void placeIndicator();
    void placeHint();

    const RenderContext& context_;
    QWidget* content_;
    Indicator* indicator_;
    class LabelView* hint_;
    bool empty_ = true;
    int contentHeight_ = 0;
    double unit_ = 1;
    double textScale_ = 1;
};

} // namespace ui::qt
