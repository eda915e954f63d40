// A dropdown whose options are bare amounts shows what each stands for, while the option the
// controller reads stays the amount.

#include <QComboBox>
#include <QTest>

#include "tests/gui/window_fixture.h"

namespace ui::qt::test {
namespace {

class WindowDropdownCaption : public WindowTest {};

TEST_F(WindowDropdownCaption, ShowsEachCaptionBeforeItsOptionAndKeepsTheOptionRead) {
    auto* box = widget<QComboBox>(screen.kind);
    ASSERT_NE(box, nullptr);
    screen.kind->ownTraits().captions = {"", "Attributes", "", "Resources"};
    screen.tree.setOptions(*screen.kind, {"Choose", "24", "Metatype", "\u00a5450,000", "46"});
    ASSERT_EQ(box->count(), 5);
    EXPECT_EQ(box->itemText(0), "Choose");
    EXPECT_EQ(box->itemText(1), QString::fromUtf8("Attributes \u00b7 24"));
    EXPECT_EQ(box->itemText(2), "Metatype");
    EXPECT_EQ(box->itemText(3), QString::fromUtf8("Resources \u00b7 \u00a5450,000"));
    EXPECT_EQ(box->itemText(4), "46"); // beyond the captions: the option alone
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(screen.kind->value, 1);
    EXPECT_EQ(screen.kind->traits().options[1], "24");
    EXPECT_EQ(box->currentText(), QString::fromUtf8("Attributes \u00b7 24"));
}

} // namespace
} // namespace ui::qt::test
