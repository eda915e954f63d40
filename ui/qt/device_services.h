#pragma once
// The device requests the controller makes (frame rate, screen kept on, quit) as a Qt front end
// answers them. On a desktop the screen and frame-rate requests are only recorded; a phone build
// (Q_OS_ANDROID) keeps the screen on for real, in device_services.cpp.

#include "ui/device.h"

namespace ui::qt {

class QtDevice : public Device {
  public:
    // Queued: the handler that asked to quit finishes first, then the event loop ends.
    void quit() override;
    void keepScreenOn(bool on) override;
    void setFrameRate(int framesPerSecond) override;
};

} // namespace ui::qt
