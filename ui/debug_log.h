#pragma once
// The debug log: plain lines with fixed texts, no levels. It counts every line it receives so
// that checks can ask how often a line was written, and passes each to an optional sink.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ui {

class DebugLog {
  public:
    void write(std::string_view line);
    int count(std::string_view line) const;
    void setSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

  private:
    std::unordered_map<std::string, int> counts_;
    std::function<void(std::string_view)> sink_;
};

} // namespace ui
