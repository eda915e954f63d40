#include "ui/qt/device_services.h"

#include <QCoreApplication>
#include <QMetaObject>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>
#endif

namespace ui::qt {

void QtDevice::quit() {
    Device::quit();
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtDevice::setFrameRate(int framesPerSecond) {
    // Qt widgets repaint on demand; the request is recorded for the controller to read back.
    Device::setFrameRate(framesPerSecond);
}

void QtDevice::keepScreenOn(bool on) {
    Device::keepScreenOn(on);
#ifdef Q_OS_ANDROID
    // The phone build's one real request: the activity window's FLAG_KEEP_SCREEN_ON, which
    // must be changed on Android's main thread.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([on]() {
        QJniObject activity = QNativeInterface::QAndroidApplication::context();
        QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
        constexpr jint kKeepScreenOn = 0x00000080; // WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON
        if (window.isValid())
            window.callMethod<void>(on ? "addFlags" : "clearFlags", "(I)V", kKeepScreenOn);
        return QVariant();
    });
#endif
}

} // namespace ui::qt
