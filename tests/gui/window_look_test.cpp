// What the window shows: the canvas scaled to the window, the theme following the background,
// the label fonts, and the shot saved as a PNG.

#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "tests/gui/window_fixture.h"
#include "ui/qt/fonts.h"
#include "ui/qt/theme.h"

namespace ui::qt::test {
namespace {

class WindowLook : public WindowTest {};

double brightness(QRgb p) {
    return luminance(Colour{qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0, 1});
}

TEST_F(WindowLook, CanvasScalesUniformlyAndSitsCentred) {
    const struct {
        QSize window;
        double unit;
        QRect canvas;
    } cases[] = {
        {{405, 720}, 0.75, {0, 0, 405, 720}},
        {{540, 720}, 0.75, {67, 0, 405, 720}}, // wide: bars left and right
        {{405, 900}, 0.75, {0, 90, 405, 720}}, // tall: bars above and below
        {{1080, 1920}, 2.0, {0, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        window.resize(c.window);
        window.sync();
        EXPECT_DOUBLE_EQ(window.pixelsPerUnit(), c.unit)
            << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(window.canvasGeometry(), c.canvas);
        // Edges are rounded on their own: the button spans 30 to 260 units.
        const auto px = [&](double units) { return static_cast<int>(std::lround(units * c.unit)); };
        EXPECT_EQ(widget(screen.roll)->width(), px(260) - px(30));
    }
}

TEST_F(WindowLook, BlackBackgroundTurnsTheWholeLookDark) {
    window.resize(540, 720); // leaves a letterbox at the sides
    screen.tree.setShown(*screen.overlay, true);
    window.sync();
    const QPoint letterbox(20, 360);
    // Inside the overlay's card (40, 300, 460 x 360 units), clear of its button.
    const double unit = window.pixelsPerUnit();
    const QPoint inCard = window.canvasGeometry().topLeft() +
                          QPoint(static_cast<int>(270 * unit), static_cast<int>(400 * unit));

    QImage light = window.snapshot();
    EXPECT_FALSE(window.theme().dark);
    EXPECT_EQ(light.pixelColor(letterbox), QColor(Qt::white));
    EXPECT_GT(brightness(light.pixel(inCard)), 0.8);

    screen.tree.setColour(*screen.background, kBlack);
    QImage dark = window.snapshot();
    EXPECT_TRUE(window.theme().dark);
    EXPECT_EQ(dark.pixelColor(letterbox), QColor(Qt::black));
    EXPECT_LT(brightness(dark.pixel(inCard)), 0.3);
    EXPECT_GT(brightness(window.theme().text.rgb()), 0.8) << "light text on a dark background";
}

TEST_F(WindowLook, LabelFontFollowsTheFontProperty) {
    const struct {
        const char* font;
        const char* family;
    } cases[] = {
        {"fuente1", "DejaVu Serif"},
        {"fuente3", "DejaVu Sans Mono"},
        {"fuente2", "DejaVu Sans"},
        {"", "DejaVu Sans"},
    };
    QWidget* label = widget(screen.title);
    ASSERT_NE(label, nullptr);
    for (const auto& c : cases) {
        screen.tree.setFont(*screen.title, c.font);
        EXPECT_EQ(QFontInfo(label->font()).family(), c.family) << "font '" << c.font << "'";
    }
}

TEST_F(WindowLook, ShotIsAPngOfTheWholeWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("shot.png");
    ASSERT_TRUE(window.saveShot(path));
    QImage shot(path, "PNG");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), window.size());
    // The primary button is drawn in the accent colour, not left blank.
    const QWidget* roll = widget(screen.roll);
    const QPoint inRoll = roll->mapTo(&window, QPoint(8, roll->height() / 2));
    EXPECT_EQ(shot.pixelColor(inRoll).rgb(), window.theme().accent.rgb());
    EXPECT_FALSE(window.saveShot(dir.filePath("no/such/dir/shot.png")));
}

} // namespace
} // namespace ui::qt::test
