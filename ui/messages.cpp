/*
 * Keeps handlers in a map by name and runs the one a message names, after checking its argument
 * against the declared kind. A depth counter tracks nested deliveries, so the after-delivery hook
 * waits for the outermost one.
 */
#include "ui/messages.h"

namespace ui {

void HandlerTable::add(std::string name, ArgKind kind, Function run) {
    // A name added twice keeps the later handler.
    handlers_[std::move(name)] = Handler{kind, std::move(run)};
}

const HandlerTable::Handler* HandlerTable::lookup(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> HandlerTable::names() const {
    std::vector<std::string> out;
    out.reserve(handlers_.size());
    for (const auto& [name, handler] : handlers_)
        out.push_back(name);
    return out;
}

DeliverResult HandlerTable::deliver(std::string_view method, const Argument& arg) const {
    const Handler* h = lookup(method);
    if (!h) return DeliverResult::UnknownMethod;
    // Restores the depth on leaving the scope, even when a handler throws; otherwise delivering()
    // would stay true and the hook would stay silent.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    DeliverResult result;
    {
        const Depth inside(depth_);
        result = run(*h, arg);
    }
    // Outside the scope, so depth_ is back to 0 for the outermost delivery: a handler that
    // delivers to another still sets off one hook, at the end.
    if (depth_ == 0 && result == DeliverResult::Done && after_) after_();
    return result;
}

DeliverResult HandlerTable::run(const Handler& handler, const Argument& arg) const {
    const Handler* h = &handler;
    switch (h->kind) {
    case ArgKind::None:
        h->run(std::monostate{});
        return DeliverResult::Done;
    case ArgKind::Int:
        if (const int* n = std::get_if<int>(&arg)) {
            h->run(*n);
            return DeliverResult::Done;
        }
        return DeliverResult::BadArgument;
    case ArgKind::Text:
        if (const std::string* s = std::get_if<std::string>(&arg)) {
            h->run(*s);
            return DeliverResult::Done;
        }
        if (const int* n = std::get_if<int>(&arg)) {
            h->run(std::to_string(*n));
            return DeliverResult::Done;
        }
        return DeliverResult::BadArgument;
    }
    return DeliverResult::UnknownMethod;
}

} // namespace ui
