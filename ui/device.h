#pragma once
// Requests the application makes of the device: a frame rate, a screen that never sleeps, and
// quitting. The desktop and headless front ends record them; a phone build implements them
// for real in ui/qt/device_services (see there).

namespace ui {

class Device {
  public:
    virtual ~Device() = default;
    virtual void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    virtual void keepScreenOn(bool on) { screenOn_ = on; }
    virtual void quit() { quitRequested_ = true; }

    int frameRate() const { return frameRate_; }
    bool screenKeptOn() const { return screenOn_; }
    bool quitRequested() const { return quitRequested_; }

  protected:
    int frameRate_ = 0;
    bool screenOn_ = false;
    bool quitRequested_ = false;
};

} // namespace ui
