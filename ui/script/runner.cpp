/*
 * Runs a script line by line and stops at the first one that is malformed, cannot run or fails its
 * check, returning that status. The stream version splits its input and passes the lines to the
 * vector version, which does the work.
 */
#include "ui/script/runner.h"

#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "text/lines.h"
#include "ui/script/commands.h"

namespace script {

int run(std::istream& script, Host& host, std::ostream& out, std::ostream& err) {
    // A script's lines end as a file's do ("\n", "\r\n" or a lone "\r"): one splitter for both.
    std::ostringstream whole;
    whole << script.rdbuf();
    return run(plaintext::splitLines(whole.str()), host, out, err);
}

int run(const std::vector<std::string>& lines, Host& host, std::ostream& out, std::ostream& err) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const auto first = line.find_first_not_of(" \t\r");
        // Skipped lines still count, so reported numbers match the script as written.
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        Tokens tokens = tokenize(line);
        if (!tokens.error.empty()) {
            err << where << tokens.error << "\n";
            return kCannotRun;
        }
        Outcome outcome = runCommand(tokens.words, host, out);
        if (outcome.status != kPassed) {
            err << where << outcome.message << "\n";
            return outcome.status;
        }
        if (host.afterLine) host.afterLine();
        // A quit asked for by this line ends the run as passed, without the remaining lines.
        if (host.platform.device && host.platform.device->quitRequested()) break;
    }
    return kPassed;
}

} // namespace script
