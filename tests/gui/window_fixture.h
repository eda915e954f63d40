#pragma once
// A shown window over the sample screen, with shortcuts to the widgets made for its nodes.

#include <gtest/gtest.h>

#include "tests/gui/sample_screen.h"

namespace ui::qt::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        window.sync();
    }

    template <typename W = QWidget> W* widget(const Node* node) {
        return dynamic_cast<W*>(window.widgetFor(node));
    }

    SampleScreen screen;
    Window window{screen.tree, screen.dispatcher, screen.platform};
};

} // namespace ui::qt::test
