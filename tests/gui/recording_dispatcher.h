#pragma once
// A dispatcher that records what reaches it, so that tests can check which binding a touch
// fired. An optional hook runs inside a call, as a handler would.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/dispatcher.h"

namespace ui::qt::test {

struct Delivery {
    std::string method;
    Argument arg;
    bool operator==(const Delivery&) const = default;
};

inline void PrintTo(const Delivery& d, std::ostream* out) {
    *out << d.method;
    if (const int* n = std::get_if<int>(&d.arg)) *out << "(" << *n << ")";
    if (const std::string* t = std::get_if<std::string>(&d.arg)) *out << "(\"" << *t << "\")";
}

struct RelayCall {
    std::string entry;
    std::string method;
    bool operator==(const RelayCall&) const = default;
};

inline void PrintTo(const RelayCall& r, std::ostream* out) {
    *out << r.entry << "." << r.method;
}

class RecordingDispatcher : public Dispatcher {
  public:
    DeliverResult call(std::string_view method, const Argument& arg) override {
        calls.push_back({std::string(method), arg});
        if (onCall) onCall(method);
        return DeliverResult::Done;
    }
    bool relay(Node& entry, std::string_view method) override {
        relays.push_back({entry.name, std::string(method)});
        return true;
    }

    std::vector<Delivery> calls;
    std::vector<RelayCall> relays;
    std::function<void(std::string_view)> onCall;
};

} // namespace ui::qt::test
