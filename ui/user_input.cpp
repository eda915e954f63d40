/*
 * Turns user actions into tree changes and handler calls. A value is written through Tree before
 * its binding fires, so the handler already reads the new state. Typing only stores text; the
 * binding waits for submit.
 */
#include "ui/user_input.h"

namespace ui::input {

void back(Dispatcher& dispatcher) {
    dispatcher.call(kBackHandler, {});
}

void press(Dispatcher& dispatcher, Node& button) {
    dispatcher.fire(button.traits().binding, button);
}

void longPress(Dispatcher& dispatcher, Node& button) {
    // A widget without a second press treats a long press like a press.
    dispatcher.fire(button.traits().longPress.empty() ? button.traits().binding
                                                      : button.traits().longPress,
                    button);
}

bool type(Tree& tree, Node& input, std::string text) {
    if (!input.traits().editable) return false;
    tree.setText(input, std::move(text));
    return true;
}

void submit(Dispatcher& dispatcher, Node& input) {
    dispatcher.fire(input.traits().binding, input);
}

bool choose(Tree& tree, Dispatcher& dispatcher, Node& dropdown, int n) {
    // With 3 options, 0 to 2 pass; -1 and 3 return false with nothing changed or fired.
    if (n < 0 || static_cast<std::size_t>(n) >= dropdown.traits().options.size()) return false;
    // Picking the current option counts as success, but no handler runs.
    if (dropdown.value == n) return true;
    tree.setValue(dropdown, n);
    dispatcher.fire(dropdown.traits().binding, dropdown);
    return true;
}

void switchToggle(Tree& tree, Dispatcher& dispatcher, Node& toggle, bool on) {
    if (toggle.on == on) return;
    tree.setOn(toggle, on);
    dispatcher.fire(toggle.traits().binding, toggle);
}

} // namespace ui::input
