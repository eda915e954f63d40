// Buttons of one look and size share one drawing of their surface: a button is drawn as it is
// now, never with the surface of another state, look, size or theme.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmapCache>
#include <functional>

#include "ui/qt/render_context.h"
#include "ui/qt/touch_button.h"

namespace ui::qt::test {
namespace {

QImage drawn(TouchButton& button) {
    return button.grab().toImage();
}

TEST(ButtonSurface, EachButtonIsDrawnInItsOwnStateWhateverWasDrawnBefore) {
    QPixmapCache::clear();
    RenderContext light;
    light.theme = themeFor(kWhite);
    RenderContext dark;
    dark.theme = themeFor(kBlack);
    const auto card = [](RenderContext& context, QSize size) {
        auto button = std::make_unique<TouchButton>(context, nullptr);
        button->setLook(ButtonLook::Card);
        button->resize(size);
        return button;
    };
    auto first = card(light, {300, 66});
    const QImage plain = drawn(*first);
    // A second card alike is drawn alike (from the same drawing).
    EXPECT_TRUE(drawn(*card(light, {300, 66})) == plain);

    // Whatever differs shows, however often the plain one was drawn before it.
    const struct {
        const char* what;
        std::function<std::unique_ptr<TouchButton>()> make;
    } others[] = {
        {"marked",
         [&] {
             auto b = card(light, {300, 66});
             b->setColour(QColor(200, 40, 40));
             return b;
         }},
        {"another look",
         [&] {
             auto b = card(light, {300, 66});
             b->setLook(ButtonLook::Primary);
             return b;
         }},
        {"pressed",
         [&] {
             auto b = card(light, {300, 66});
             b->setDown(true);
             return b;
         }},
        {"another size",
         [&] {
             return card(light, {240, 66});
         }},
        {"the dark theme",
         [&] {
             return card(dark, {300, 66});
         }},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.what);
        auto button = other.make();
        const QImage image = drawn(*button);
        EXPECT_FALSE(image == plain);
        // And it is drawn the same again: the state, not the order, decides.
        EXPECT_TRUE(drawn(*other.make()) == image);
    }
    // The plain card is still drawn as at first, after all the others.
    EXPECT_TRUE(drawn(*first) == plain);
    first->setColour(QColor(200, 40, 40));
    EXPECT_FALSE(drawn(*first) == plain);
    first->setColour(Qt::white);
    EXPECT_TRUE(drawn(*first) == plain);
}

} // namespace
} // namespace ui::qt::test
