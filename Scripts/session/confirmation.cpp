/*
 * Runs one pending question at a time on a shared overlay. ask fills the widgets, stores the
 * action and shows the overlay; confirm and cancel both empty the stored action and hide it again,
 * so that an action runs at most once. bind has to find the overlay first, or ask returns false.
 */
#include "Scripts/session/confirmation.h"

#include "ui/widgets.h"

bool Confirmation::bind() {
    panel_ = tree_.find("canvasConfirmar");
    return panel_ != nullptr;
}

bool Confirmation::ask(const std::string& question, const std::string& choice,
                       std::function<void()> onConfirm, ui::Node* extra, Look look) {
    if (!panel_) return false;
    // Puts away the group of a question still open and brings label 0 back; otherwise the old
    // group would stay on show under the new question.
    hideExtra();
    extra_ = extra;
    if (ui::Node* text = ui::labelOf(panel_, 0)) {
        tree_.setText(*text, question);
        if (extra_) tree_.setShown(*text, false);
    }
    if (extra_) {
        if (ui::Node* text = ui::labelOf(extra_, 0)) tree_.setText(*text, question);
        tree_.setShown(*extra_, true);
    }
    if (ui::Node* button = ui::Tree::widget(*panel_, ui::Kind::Button, 1)) {
        if (button->text != choice) tree_.setText(*button, choice);
        setStyle(*button, look == Look::Danger ? "danger" : "primary");
    }
    // Cancel is the easy choice beside a danger; beside an onward choice it stays plain, so
    // that the one coloured button is the one that goes on.
    if (ui::Node* cancel = ui::Tree::widget(*panel_, ui::Kind::Button, 0))
        setStyle(*cancel, look == Look::Danger ? "primary" : "");
    onConfirm_ = std::move(onConfirm);
    tree_.setShown(*panel_, true);
    return true;
}

void Confirmation::confirm() {
    // Taken first: what confirming does may ask again.
    std::function<void()> action = std::move(onConfirm_);
    // A moved-from std::function may still hold something, so it is emptied explicitly for asking
    // to turn false.
    onConfirm_ = nullptr;
    hideExtra();
    if (panel_) tree_.setShown(*panel_, false);
    // Runs last, with the overlay already hidden, so that a question asked by the action stays on
    // screen.
    if (action) action();
}

void Confirmation::cancel() {
    onConfirm_ = nullptr;
    hideExtra();
    if (panel_) tree_.setShown(*panel_, false);
}

bool Confirmation::asking() const {
    return panel_ && panel_->shown && onConfirm_ != nullptr;
}

void Confirmation::setStyle(ui::Node& node, const char* style) {
    if (node.traits().style != style) tree_.setStyle(node, style);
}

// Undoes the swap made in ask, where the extra group took the place of label 0. Without a group
// there is nothing to undo.
void Confirmation::hideExtra() {
    if (!extra_) return;
    tree_.setShown(*extra_, false);
    extra_ = nullptr;
    if (ui::Node* text = ui::labelOf(panel_, 0)) tree_.setShown(*text, true);
}
