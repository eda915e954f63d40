#pragma once
// How large the text is drawn: a factor of the layout's own sizes (1 for 100%, 2 for 200%),
// which the controller sets from the player's choice and a front end with a screen follows at
// once. Headless runs only keep it.

#include <functional>

namespace ui {

class Display {
  public:
    void setTextScale(double scale) {
        if (scale <= 0 || scale == textScale_) return;
        textScale_ = scale;
        if (onTextScaleChanged) onTextScaleChanged(scale);
    }
    double textScale() const { return textScale_; }
    // The front end that draws: called on every change.
    std::function<void(double)> onTextScaleChanged;

  private:
    double textScale_ = 1;
};

} // namespace ui
