#pragma once
// Message delivery by method name: a receiver keeps one table of its handlers (name, kind of
// argument, function); layout bindings, relay components and scripted runs all deliver through it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui {

using Argument = std::variant<std::monostate, int, std::string>;

enum class ArgKind { None, Int, Text };

enum class DeliverResult { Done, UnknownMethod, BadArgument };

class HandlerTable {
  public:
    using Function = std::function<void(const Argument&)>;
    struct Handler {
        ArgKind kind = ArgKind::None;
        Function run;
    };

    void add(std::string name, ArgKind kind, Function run);
    const Handler* lookup(std::string_view name) const;
    std::vector<std::string> names() const;

    // Runs the handler at once. An unknown method runs nothing. A whole-number handler takes only
    // a whole number; a text handler takes a text or a number (as its decimal text); a handler
    // without argument ignores one.
    DeliverResult deliver(std::string_view method, const Argument& arg) const;

    // Runs `after` once every delivery that no other delivery encloses has run: what a press,
    // a relay or a scripted line set off, once all of it is done.
    void setAfterDelivery(std::function<void()> after) { after_ = std::move(after); }
    // Whether a handler is running now.
    bool delivering() const { return depth_ > 0; }

  private:
    DeliverResult run(const Handler& h, const Argument& arg) const;

    std::map<std::string, Handler, std::less<>> handlers_;
    std::function<void()> after_;
    mutable int depth_ = 0;
};

} // namespace ui
