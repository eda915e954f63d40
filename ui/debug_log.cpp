/*
 * Tallies lines by exact text before calling the sink; asking about an unseen line adds no entry.
 */
#include "ui/debug_log.h"

namespace ui {

void DebugLog::write(std::string_view line) {
    ++counts_[std::string(line)];
    if (sink_) sink_(line);
}

int DebugLog::count(std::string_view line) const {
    auto it = counts_.find(std::string(line));
    return it == counts_.end() ? 0 : it->second;
}

} // namespace ui
