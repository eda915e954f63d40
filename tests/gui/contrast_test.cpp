// Every text colour of both themes against each surface it is drawn on: 4.5 to 1 or more.
#include <gtest/gtest.h>

#include "ui/qt/accessibility/contrast.h"
#include "ui/qt/theme.h"

namespace ui::qt {
namespace {

// Pins the scale that the theme test below relies on. The ratio is (lighter + 0.05) / (darker +
// 0.05) in relative luminance, so black on white gives 1.05 / 0.05 = 21 and a colour on itself
// gives 1. The grey sits just above the 4.5 limit, where a small error in the formula would change
// a verdict. The last check needs the text's alpha blended over what is behind it before
// measuring: 128 of 255 over white leaves about 127.
TEST(Contrast, MeasuresAsTheGuidelinesDo) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01);
    // Half-transparent black over white is drawn grey.
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 0, 128), Qt::white),
                contrastRatio(QColor(127, 127, 127), Qt::white), 0.05);
}

// Checks only the pairs listed, so a new text colour or surface in the theme needs a row here to
// be covered. One text colour appears against several surfaces because each surface gives its own
// ratio.
TEST(Contrast, EveryTextOfBothBackgroundsStandsOutFromWhatIsBehindIt) {
    for (const Colour background : {kWhite, kBlack}) {
        const Theme t = themeFor(background);
        const struct {
            const char* what;
            QColor text, behind;
        } pairs[] = {
            {"text on the background", t.text, t.background},
            {"text on a card", t.text, t.card},
            {"text on a plain button", t.text, t.surface},
            {"text on a held button", t.text, t.surfacePressed},
            {"text in a field", t.text, t.field},
            {"a caption on the background", t.mutedText, t.background},
            {"a caption on a card", t.mutedText, t.card},
            {"a hint in a field", t.mutedText, t.field},
            {"a caption on a plain button", t.mutedText, t.surface},
            {"a figure on a card", t.strongText, t.card},
            {"a figure on the background", t.strongText, t.background},
            {"a refusal on a card", t.refusalText, t.card},
            {"a refusal on the background", t.refusalText, t.background},
            {"a warning on a card", t.warningText, t.card},
            {"a warning on the background", t.warningText, t.background},
            {"a primary button's caption", t.onAccent, t.accent},
            {"a held primary button's caption", t.onAccent, t.accentPressed},
            {"a danger button's caption", t.onDanger, t.danger},
            {"a held danger button's caption", t.onDanger, t.dangerPressed},
        };
        // EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports every
        // pair that falls short, with its theme and both colours. The printed names leave out any
        // alpha.
        for (const auto& p : pairs)
            EXPECT_GE(contrastRatio(p.text, p.behind), kMinimumTextContrast)
                << (t.dark ? "black: " : "white: ") << p.what << " " << p.text.name().toStdString()
                << " on " << p.behind.name().toStdString();
    }
}

} // namespace
} // namespace ui::qt
