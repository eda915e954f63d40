#pragma once
// Scripted runs: drives the app line by line through the real layout and controller, as a person
// would, and checks what the screens and files show. Exit statuses: 0 every line ran and every
// check held; 1 a check failed; 2 a line could not run.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ui/dispatcher.h"
#include "ui/platform.h"
#include "ui/tree.h"

namespace script {

struct Host {
    ui::Tree& tree;
    ui::Dispatcher& dispatcher;
    ui::Platform& platform;
    // Saves a PNG of the window; empty when there is no window. Returns an error text or "".
    std::function<std::string(const std::string& path)> shot;
    // Called after every line (the window lets Qt process its events there).
    std::function<void()> afterLine;
    // Presses the Back key as the window delivers it; empty headless, where `key back` goes
    // to the controller directly, as the window passes it on.
    std::function<void()> back;
};

enum Status { kPassed = 0, kCheckFailed = 1, kCannotRun = 2 };

// Runs every line of the script. Output of `print` goes to out, failures to err.
int run(const std::vector<std::string>& lines, Host& host, std::ostream& out, std::ostream& err);
int run(std::istream& script, Host& host, std::ostream& out, std::ostream& err);

} // namespace script
