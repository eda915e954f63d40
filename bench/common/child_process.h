#pragma once
// Runs this very program again as a child process, with the given arguments and no shell, and
// gives back what it wrote to its standard output: how a benchmark measures what happens first
// in a fresh process.

#include <optional>
#include <string>
#include <vector>

namespace bench {

// The child's standard output; nullopt when it could not be started or did not exit with 0.
std::optional<std::string> runSelf(const std::vector<std::string>& arguments);

// runSelf, reading the one number the child printed (nanoseconds, say); nullopt when there
// was none.
std::optional<double> runSelfForNumber(const std::vector<std::string>& arguments);

// Starts the program at path with the given arguments (no shell, this process's environment)
// and gives back the seconds from just before it was started to the moment it wrote a line
// holding `line` to its standard output; then waits for it to end. nullopt when it could not be
// started, ended without that line, or did not exit with 0.
std::optional<double> secondsToLine(const std::string& path,
                                    const std::vector<std::string>& arguments,
                                    const std::string& line);

} // namespace bench
