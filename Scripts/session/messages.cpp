/*
 * Overwrites the labels of one shared panel and then shows it; nothing is queued, so a second
 * message replaces the first even if that was never closed.
 */
#include "Scripts/session/messages.h"

#include "ui/widgets.h"

bool Messages::bind() {
    panel_ = tree_.find("canvasMensaje");
    return panel_ != nullptr;
}

void Messages::show(const std::string& text, const std::string& detail) {
    if (ui::Node* l = ui::labelOf(panel_, 0)) tree_.setText(*l, text);
    if (ui::Node* l = ui::labelOf(panel_, 1)) tree_.setText(*l, detail);
    if (panel_) tree_.setShown(*panel_, true);
}

void Messages::close() {
    if (panel_) tree_.setShown(*panel_, false);
}
