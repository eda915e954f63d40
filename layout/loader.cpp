#include "layout/loader.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace layout {

namespace {

// Objects keep the order of the file: a "fill" may fill a panel that an earlier "fill" of the same
// file placed.
using json = nlohmann::ordered_json;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& why) {
    throw LoadError(where + ": " + why);
}

// The names a place in the file can substitute: the file's "define" values, the values of the
// repeats around it (their items and counters) and the parameters of a "use". A scope holds the
// names one of these adds and points to the scope around it; an inner name shadows an outer one
// of the same name. A name refers to its value where it stands (in the file's document, or in
// the expanded "repeat" or "with" that gave it): expanding a layout copies no JSON value that it
// does not change.
class Substitutions {
  public:
    explicit Substitutions(const Substitutions* outer = nullptr) : outer_(outer) {}
    Substitutions(const Substitutions&) = delete;
    Substitutions& operator=(const Substitutions&) = delete;

    // The value must outlive this scope.
    void refer(const std::string& name, const json& value) { names_.emplace_back(name, &value); }
    // A value made here (a repeat's counter).
    void own(const std::string& name, json value) {
        owned_.push_back(std::move(value));
        names_.emplace_back(name, &owned_.back());
    }
    const json* find(const std::string& name) const {
        for (const Substitutions* scope = this; scope; scope = scope->outer_)
            for (auto it = scope->names_.rbegin(); it != scope->names_.rend(); ++it)
                if (it->first == name) return it->second;
        return nullptr;
    }

  private:
    const Substitutions* outer_;
    std::vector<std::pair<std::string, const json*>> names_;
    std::deque<json> owned_;
};

// An expanded value: the value it came from, or the value a name stands for, when nothing in it
// changed; else a value of its own.
class Expanded {
  public:
    static Expanded same(const json& value) {
        Expanded e;
        e.ref_ = &value;
        return e;
    }
    static Expanded made(json value) {
        Expanded e;
        e.own_ = std::move(value);
        return e;
    }
    const json& get() const { return ref_ ? *ref_ : own_; }
    const json* operator->() const { return &get(); }
    // Whether it is exactly `value`, unchanged.
    bool is(const json& value) const { return ref_ == &value; }
    json take() && { return ref_ ? *ref_ : std::move(own_); }

  private:
    const json* ref_ = nullptr;
    json own_;
};

// "${...}" holds a name or whole-number arithmetic over names and numbers: + - * / % and
// parentheses, e.g. "${12 + 5 * k}". A name that is not in scope, or a division by zero, is an
// error naming its place.
class Expression {
  public:
    Expression(const std::string& text, const Substitutions& subs, const std::string& where)
        : text_(text), subs_(subs), where_(where) {}

    Expanded value() {
        skipBlanks();
        const std::size_t start = pos_;
        if (readName().size() > 0) {
            skipBlanks();
            // A plain name takes its value with its type (a text, a list, a node).
            if (pos_ == text_.size())
                return Expanded::same(lookup(text_.substr(start, pos_ - start)));
        }
        pos_ = start;
        const long long v = sum();
        skipBlanks();
        if (pos_ != text_.size()) fail(where_, "cannot read \"${" + text_ + "}\"");
        return Expanded::made(v);
    }

  private:
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }
    static bool nameChar(char c, bool first) {
        return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (!first && c >= '0' && c <= '9');
    }
    std::string readName() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && nameChar(text_[pos_], pos_ == start))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    const json& lookup(const std::string& name) const {
        const json* value = subs_.find(name);
        if (!value) fail(where_, "unknown name \"" + name + "\" in \"${" + text_ + "}\"");
        return *value;
    }
    static long long checked(long long v, const std::string& where) {
        if (v < -2147483647LL - 1 || v > 2147483647LL) fail(where, "whole number out of range");
        return v;
    }
    long long sum() {
        long long v = product();
        for (;;) {
            skipBlanks();
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                const char op = text_[pos_++];
                const long long r = product();
                v = checked(op == '+' ? v + r : v - r, where_);
            } else {
                return v;
            }
        }
    }
    long long product() {
        long long v = factor();
        for (;;) {
            skipBlanks();
            if (pos_ < text_.size() &&
                (text_[pos_] == '*' || text_[pos_] == '/' || text_[pos_] == '%')) {
                const char op = text_[pos_++];
                const long long r = factor();
                if (op != '*' && r == 0) fail(where_, "division by zero in \"${" + text_ + "}\"");
                v = checked(op == '*' ? v * r : op == '/' ? v / r : v % r, where_);
            } else {
                return v;
            }
        }
    }
    long long factor() {
        skipBlanks();
        if (pos_ >= text_.size()) fail(where_, "cannot read \"${" + text_ + "}\"");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            const long long v = sum();
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != ')')
                fail(where_, "missing \")\" in \"${" + text_ + "}\"");
            ++pos_;
            return v;
        }
        if (c == '-') {
            ++pos_;
            return checked(-factor(), where_);
        }
        if (c >= '0' && c <= '9') {
            long long v = 0;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
                v = checked(v * 10 + (text_[pos_++] - '0'), where_);
            return v;
        }
        const std::string name = readName();
        if (name.empty()) fail(where_, "cannot read \"${" + text_ + "}\"");
        const json& v = lookup(name);
        if (!v.is_number_integer())
            fail(where_, "\"" + name + "\" is not a whole number in \"${" + text_ + "}\"");
        return v.get<long long>();
    }

    const std::string& text_;
    const Substitutions& subs_;
    const std::string& where_;
    std::size_t pos_ = 0;
};

Expanded evaluate(const std::string& inner, const Substitutions& subs, const std::string& where) {
    return Expression(inner, subs, where).value();
}

std::string substitute(const std::string& text, const Substitutions& subs,
                       const std::string& where) {
    if (text.find("${") == std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "${") == 0) {
            const std::size_t end = text.find('}', i + 2);
            if (end == std::string::npos) fail(where, "unclosed \"${\" in \"" + text + "\"");
            const Expanded e = evaluate(text.substr(i + 2, end - i - 2), subs, where);
            const json& v = e.get();
            out += v.is_string() ? v.get_ref<const std::string&>() : v.dump();
            i = end + 1;
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Replaces substitutions throughout a JSON value; a string that is exactly "${...}" takes the
// value with its type, so numbers stay numbers. A value with nothing to replace is given back as
// it is, not copied.
Expanded expand(const json& value, const Substitutions& subs, const std::string& where) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' && s.find('}') == s.size() - 1)
            return evaluate(s.substr(2, s.size() - 3), subs, where);
        if (s.find("${") == std::string::npos) return Expanded::same(value);
        return Expanded::made(substitute(s, subs, where));
    }
    if (value.is_array()) {
        std::vector<Expanded> parts;
        bool changed = false;
        for (const auto& v : value) {
            parts.push_back(expand(v, subs, where));
            changed = changed || !parts.back().is(v);
        }
        if (!changed) return Expanded::same(value);
        json out = json::array();
        for (Expanded& part : parts)
            out.push_back(std::move(part).take());
        return Expanded::made(std::move(out));
    }
    if (value.is_object()) {
        std::vector<Expanded> parts;
        bool changed = false;
        for (auto it = value.begin(); it != value.end(); ++it) {
            parts.push_back(expand(it.value(), subs, where + "/" + it.key()));
            changed = changed || !parts.back().is(it.value());
        }
        if (!changed) return Expanded::same(value);
        json out = json::object();
        std::size_t k = 0;
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = std::move(parts[k++]).take();
        return Expanded::made(std::move(out));
    }
    return Expanded::same(value);
}

const std::string& str(const json& v, const std::string& where) {
    if (!v.is_string()) fail(where, "expected a text");
    return v.get_ref<const std::string&>();
}

double num(const json& v, const std::string& where) {
    if (!v.is_number()) fail(where, "expected a number");
    return v.get<double>();
}

int integer(const json& v, const std::string& where) {
    if (!v.is_number_integer()) fail(where, "expected a whole number");
    const auto n = v.get<long long>();
    if (n < -2147483647LL - 1 || n > 2147483647LL) fail(where, "whole number out of range");
    return static_cast<int>(n);
}

bool boolean(const json& v, const std::string& where) {
    if (!v.is_boolean()) fail(where, "expected true or false");
    return v.get<bool>();
}

std::vector<double> numbers(const json& v, std::size_t count, const std::string& where) {
    if (!v.is_array() || v.size() != count)
        fail(where, "expected " + std::to_string(count) + " numbers");
    std::vector<double> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(num(v[i], where + "/" + std::to_string(i)));
    return out;
}

ui::Binding binding(const json& v, const std::string& where) {
    ui::Binding b;
    if (v.is_string()) {
        b.target = ui::Binding::Target::Controller;
        b.method = v.get<std::string>();
        return b;
    }
    if (!v.is_object()) fail(where, "expected a handler name or an object");
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string key = it.key();
        const std::string at = where + "/" + key;
        if (key == "handler") {
            b.target = ui::Binding::Target::Controller;
            b.method = str(it.value(), at);
        } else if (key == "relay") {
            b.target = ui::Binding::Target::Relay;
            b.method = str(it.value(), at);
        } else if (key == "arg") {
            b.arg = integer(it.value(), at);
        } else {
            fail(at, "unknown binding property \"" + key + "\"");
        }
    }
    if (b.method.empty()) fail(where, "a binding needs \"handler\" or \"relay\"");
    if (v.contains("handler") && v.contains("relay")) fail(where, "a binding has one target");
    return b;
}

// Nested substitutions deeper than this are a loop (a define that names itself).
constexpr int kMaxDepth = 64;

void addNodes(ui::Node& parent, const json& list, const std::string& where,
              const Substitutions& subs, int depth);

std::unique_ptr<ui::Node> makeNode(const json& raw, const std::string& where,
                                   const Substitutions& subs, int depth) {
    if (!raw.is_object()) fail(where, "expected an object");
    auto node = std::make_unique<ui::Node>();
    auto kindIt = raw.find("kind");
    if (kindIt == raw.end()) fail(where, "missing \"kind\"");
    const Expanded kindValue = expand(*kindIt, subs, where + "/kind");
    const std::string& kindName = str(kindValue.get(), where + "/kind");
    auto kind = ui::kindFromName(kindName);
    if (!kind) fail(where + "/kind", "unknown kind \"" + kindName + "\"");
    node->kind = *kind;
    ui::NodeTraits& traits = node->ownTraits();
    const json* children = nullptr;
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        const std::string& key = it.key();
        const std::string at = where + "/" + key;
        if (key == "kind") continue;
        if (key == "children") {
            children = &it.value();
            continue;
        }
        Expanded expanded = expand(it.value(), subs, at);
        // A text given by a whole number alone ("${i}") is its decimal text.
        if ((key == "name" || key == "text" || key == "hint") && it.value().is_string() &&
            expanded->is_number_integer())
            expanded = Expanded::made(expanded->dump());
        const json& val = expanded.get();
        if (key == "name")
            node->name = str(val, at);
        else if (key == "tag")
            node->tag = str(val, at);
        else if (key == "shown")
            node->shown = boolean(val, at);
        else if (key == "rect") {
            auto r = numbers(val, 4, at);
            traits.rect = ui::Rect{r[0], r[1], r[2], r[3]};
        } else if (key == "scale")
            node->scale = num(val, at);
        else if (key == "style")
            traits.style = str(val, at);
        else if (key == "text")
            node->text = str(val, at);
        else if (key == "font")
            node->font = str(val, at);
        else if (key == "hint")
            traits.hint = str(val, at);
        else if (key == "editable")
            traits.editable = boolean(val, at);
        else if (key == "multiline")
            traits.multiline = boolean(val, at);
        else if (key == "options") {
            if (!val.is_array()) fail(at, "expected a list of texts");
            for (std::size_t i = 0; i < val.size(); ++i)
                traits.options.push_back(str(val[i], at + "/" + std::to_string(i)));
        } else if (key == "captions") {
            if (!val.is_array()) fail(at, "expected a list of texts");
            for (std::size_t i = 0; i < val.size(); ++i)
                traits.captions.push_back(str(val[i], at + "/" + std::to_string(i)));
        } else if (key == "value")
            node->value = integer(val, at);
        else if (key == "on")
            node->on = boolean(val, at);
        else if (key == "colour") {
            auto c = numbers(val, 4, at);
            traits.colour = ui::Colour{c[0], c[1], c[2], c[3]};
        } else if (key == "picture")
            traits.picture = str(val, at);
        else if (key == "cell")
            traits.cell = integer(val, at);
        else if (key == "height")
            node->height = num(val, at);
        else if (key == "bind")
            traits.binding = binding(val, at);
        else if (key == "long_press")
            traits.longPress = binding(val, at);
        else if (key == "relay")
            traits.relay = str(val, at);
        else
            fail(at, "unknown property \"" + key + "\"");
    }
    if (node->kind == ui::Kind::Dropdown && !traits.options.empty() &&
        (node->value < 0 || static_cast<std::size_t>(node->value) >= traits.options.size()))
        fail(where + "/value", "no such option");
    if (traits.captions.size() > traits.options.size())
        fail(where + "/captions", "more captions than options");
    // The subtree is built detached; Tree::addChild indexes it once it is complete.
    if (children) addNodes(*node, *children, where + "/children", subs, depth);
    return node;
}

void adopt(ui::Node& parent, std::unique_ptr<ui::Node> node) {
    node->parent = &parent;
    parent.children.push_back(std::move(node));
}

void appendExpanded(ui::Node& parent, const json& v, const std::string& where,
                    const Substitutions& subs, int depth);

// {"repeat": {...}, "node": ...} gives one copy of the node per item. "items" is a list of
// objects whose keys become names, "names" a list of texts (the name ${name}), "count" a plain
// number of copies; "defaults" gives names that items may leave out. The copy's counter is ${i},
// or the name "as" gives it, counting from "from" (0 unless given); "step": [dx, dy] moves each
// copy. The repeat's own values may use the names
// around it, so a list written once in a "define" can be repeated anywhere.
void appendRepeat(ui::Node& parent, const json& v, const std::string& where,
                  const Substitutions& subs, int depth) {
    if (!v.contains("node")) fail(where, "a repeat needs \"node\"");
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "repeat" && it.key() != "node")
            fail(where + "/" + it.key(), "unknown property of a repeat");
    const Expanded expandedRepeat = expand(v.at("repeat"), subs, where + "/repeat");
    const json& rep = expandedRepeat.get();
    if (!rep.is_object()) fail(where + "/repeat", "expected an object");
    // Each copy's names: an item's object, or a text for ${name}, or none (a plain count).
    struct Item {
        const json* object = nullptr;
        const json* name = nullptr;
    };
    std::vector<Item> items;
    const json* defaults = nullptr;
    double dx = 0, dy = 0;
    std::string counter = "i";
    int from = 0;
    for (auto it = rep.begin(); it != rep.end(); ++it) {
        const std::string at = where + "/repeat/" + it.key();
        if (it.key() == "items") {
            if (!it.value().is_array()) fail(at, "expected a list");
            for (const auto& item : it.value()) {
                if (!item.is_object()) fail(at, "every item is an object");
                items.push_back({&item, nullptr});
            }
        } else if (it.key() == "names") {
            if (!it.value().is_array()) fail(at, "expected a list");
            for (const auto& n : it.value()) {
                str(n, at);
                items.push_back({nullptr, &n});
            }
        } else if (it.key() == "count") {
            const int count = integer(it.value(), at);
            if (count < 0 || count > 10000) fail(at, "count out of range");
            items.resize(items.size() + static_cast<std::size_t>(count));
        } else if (it.key() == "step") {
            auto s = numbers(it.value(), 2, at);
            dx = s[0];
            dy = s[1];
        } else if (it.key() == "as") {
            counter = str(it.value(), at);
            if (counter.empty()) fail(at, "expected a name");
        } else if (it.key() == "from") {
            from = integer(it.value(), at);
        } else if (it.key() == "defaults") {
            if (!it.value().is_object()) fail(at, "expected an object of names");
            defaults = &it.value();
        } else {
            fail(at, "unknown repeat property");
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        Substitutions inner(&subs);
        if (defaults)
            for (auto d = defaults->begin(); d != defaults->end(); ++d)
                inner.refer(d.key(), d.value());
        if (items[i].object)
            for (auto f = items[i].object->begin(); f != items[i].object->end(); ++f)
                inner.refer(f.key(), f.value());
        if (items[i].name) inner.refer("name", *items[i].name);
        inner.own(counter, from + static_cast<int>(i));
        ui::Node copies;
        appendExpanded(copies, v.at("node"), where + "[" + std::to_string(i) + "]", inner,
                       depth + 1);
        for (auto& node : copies.children) {
            node->ownTraits().rect.x += dx * static_cast<double>(i);
            node->ownTraits().rect.y += dy * static_cast<double>(i);
            adopt(parent, std::move(node));
        }
    }
}

// {"use": "NAME", "with": {...}} puts the nodes of the define NAME here, with the names of
// "with" added to those around it: one row written once serves several panels.
void appendUse(ui::Node& parent, const json& v, const std::string& where, const Substitutions& subs,
               int depth) {
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "use" && it.key() != "with")
            fail(where + "/" + it.key(), "unknown property of a use");
    const Expanded useName = expand(v.at("use"), subs, where + "/use");
    const std::string& name = str(useName.get(), where + "/use");
    const json* body = subs.find(name);
    if (!body) fail(where + "/use", "no define named \"" + name + "\"");
    Substitutions inner(&subs);
    Expanded values = Expanded::made(json::object());
    if (auto with = v.find("with"); with != v.end()) {
        values = expand(*with, subs, where + "/with");
        if (!values->is_object()) fail(where + "/with", "expected an object of names");
        for (auto it = values->begin(); it != values->end(); ++it)
            inner.refer(it.key(), it.value());
    }
    appendExpanded(parent, *body, where + "(" + name + ")", inner, depth + 1);
}

void appendExpanded(ui::Node& parent, const json& v, const std::string& where,
                    const Substitutions& subs, int depth) {
    if (depth > kMaxDepth) fail(where, "substitutions nested too deep");
    if (v.is_string()) {
        // "${extra}": a node (or a list of nodes) given by a name.
        const Expanded value = expand(v, subs, where);
        if (value->is_string()) fail(where, "expected a node");
        appendExpanded(parent, value.get(), where, subs, depth + 1);
    } else if (v.is_array()) {
        for (std::size_t j = 0; j < v.size(); ++j)
            appendExpanded(parent, v[j], where + "/" + std::to_string(j), subs, depth + 1);
    } else if (v.is_object() && v.contains("repeat")) {
        appendRepeat(parent, v, where, subs, depth);
    } else if (v.is_object() && v.contains("use")) {
        appendUse(parent, v, where, subs, depth);
    } else {
        adopt(parent, makeNode(v, where, subs, depth));
    }
}

void addNodes(ui::Node& parent, const json& list, const std::string& where,
              const Substitutions& subs, int depth) {
    const Expanded expanded = list.is_string() ? expand(list, subs, where) : Expanded::same(list);
    const json& items = expanded.get();
    if (!items.is_array()) fail(where, "expected a list of nodes");
    for (std::size_t i = 0; i < items.size(); ++i)
        appendExpanded(parent, items[i], where + "/" + std::to_string(i), subs, depth + 1);
}

} // namespace

LoadResult load(ui::Tree& tree, const std::vector<LayoutFile>& files) {
    for (const LayoutFile& file : files) {
        json doc;
        try {
            doc = json::parse(file.text.begin(), file.text.end(), nullptr, true, true);
        } catch (const json::parse_error& e) {
            return {false, file.name + ": " + e.what()};
        }
        try {
            if (!doc.is_object()) fail("", "expected an object with \"nodes\"");
            for (auto it = doc.begin(); it != doc.end(); ++it)
                if (it.key() != "nodes" && it.key() != "fill" && it.key() != "define")
                    fail("/" + it.key(), "unknown property");
            // "define": {"NAME": value} names values (lists, nodes) the rest of the file uses
            // as ${NAME} or {"use": "NAME"}.
            Substitutions defines;
            if (auto define = doc.find("define"); define != doc.end()) {
                if (!define->is_object()) fail("/define", "expected an object of names");
                for (auto it = define->begin(); it != define->end(); ++it)
                    defines.refer(it.key(), it.value());
            }
            ui::Node staging;
            addNodes(staging, doc.value("nodes", json::array()), "/nodes", defines, 0);
            for (auto& node : staging.children)
                tree.addChild(tree.root(), std::move(node));
            // "fill": {"panelName": [nodes]} lays out a panel that an earlier file placed, so
            // each screen family keeps its widgets in a file of its own.
            if (auto fill = doc.find("fill"); fill != doc.end()) {
                if (!fill->is_object()) fail("/fill", "expected an object of panel names");
                for (auto it = fill->begin(); it != fill->end(); ++it) {
                    const std::string at = "/fill/" + it.key();
                    ui::Node* parent = tree.find(it.key());
                    if (!parent) fail(at, "no panel named \"" + it.key() + "\" to fill");
                    ui::Node children;
                    addNodes(children, it.value(), at, defines, 0);
                    for (auto& node : children.children)
                        tree.addChild(*parent, std::move(node));
                }
            }
        } catch (const LoadError& e) {
            return {false, file.name + ": " + e.what()};
        } catch (const json::exception& e) {
            return {false, file.name + ": " + e.what()};
        }
    }
    return {};
}

} // namespace layout
