#pragma once
// The commands and checks of a scripted run, one line at a time.

#include <iosfwd>
#include <string>
#include <vector>

#include "ui/script/runner.h"
#include "ui/script/tokenizer.h"

namespace script {

struct Outcome {
    int status = kPassed;
    std::string message; // "expected ..., got ..." or why the line cannot run
};

Outcome runCommand(const std::vector<Word>& words, Host& host, std::ostream& out);

} // namespace script
