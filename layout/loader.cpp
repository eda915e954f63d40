#include "layout/loader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace layout {

namespace {

using nlohmann::json;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& why) {
    throw LoadError(where + ": " + why);
}

// Values a repeat construct gives to one expansion: "${key}" in any string is replaced by it.
using Substitutions = std::map<std::string, json>;

std::string substitute(const std::string& text, const Substitutions& subs) {
    if (subs.empty() || text.find("${") == std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "${") == 0) {
            const std::size_t end = text.find('}', i + 2);
            if (end != std::string::npos) {
                const std::string key = text.substr(i + 2, end - i - 2);
                auto it = subs.find(key);
                if (it != subs.end()) {
                    out += it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
                    i = end + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// Replaces substitutions throughout a JSON value; a string that is exactly "${key}" takes the
// key's value with its type, so numbers stay numbers.
json expand(const json& value, const Substitutions& subs) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' &&
            s.find('}') == s.size() - 1) {
            auto it = subs.find(s.substr(2, s.size() - 3));
            if (it != subs.end()) return it->second;
        }
        return substitute(s, subs);
    }
    if (value.is_array()) {
        json out = json::array();
        for (const auto& v : value) out.push_back(expand(v, subs));
        return out;
    }
    if (value.is_object()) {
        json out = json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = expand(it.value(), subs);
        return out;
    }
    return value;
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
    for (std::size_t i = 0; i < count; ++i) out.push_back(num(v[i], where + "/" + std::to_string(i)));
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

void addNodes(ui::Node& parent, const json& list, const std::string& where);

std::unique_ptr<ui::Node> makeNode(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where, "expected an object");
    auto node = std::make_unique<ui::Node>();
    auto kindIt = v.find("kind");
    if (kindIt == v.end()) fail(where, "missing \"kind\"");
    auto kind = ui::kindFromName(str(*kindIt, where + "/kind"));
    if (!kind) fail(where + "/kind", "unknown kind \"" + kindIt->get<std::string>() + "\"");
    node->kind = *kind;
    const json* children = nullptr;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const json& val = it.value();
        const std::string at = where + "/" + key;
        if (key == "kind") continue;
        if (key == "name") node->name = str(val, at);
        else if (key == "tag") node->tag = str(val, at);
        else if (key == "shown") node->shown = boolean(val, at);
        else if (key == "rect") {
            auto r = numbers(val, 4, at);
            node->rect = ui::Rect{r[0], r[1], r[2], r[3]};
        } else if (key == "scale") node->scale = num(val, at);
        else if (key == "style") node->style = str(val, at);
        else if (key == "text") node->text = str(val, at);
        else if (key == "font") node->font = str(val, at);
        else if (key == "hint") node->hint = str(val, at);
        else if (key == "editable") node->editable = boolean(val, at);
        else if (key == "multiline") node->multiline = boolean(val, at);
        else if (key == "options") {
            if (!val.is_array()) fail(at, "expected a list of texts");
            for (std::size_t i = 0; i < val.size(); ++i)
                node->options.push_back(str(val[i], at + "/" + std::to_string(i)));
        } else if (key == "captions") {
            if (!val.is_array()) fail(at, "expected a list of texts");
            for (std::size_t i = 0; i < val.size(); ++i)
                node->captions.push_back(str(val[i], at + "/" + std::to_string(i)));
        } else if (key == "value") node->value = integer(val, at);
        else if (key == "on") node->on = boolean(val, at);
        else if (key == "colour") {
            auto c = numbers(val, 4, at);
            node->colour = ui::Colour{c[0], c[1], c[2], c[3]};
        } else if (key == "picture") node->picture = str(val, at);
        else if (key == "cell") node->cell = integer(val, at);
        else if (key == "height") node->height = num(val, at);
        else if (key == "bind") node->binding = binding(val, at);
        else if (key == "long_press") node->longPress = binding(val, at);
        else if (key == "relay") node->relay = str(val, at);
        else if (key == "children") children = &val;
        else fail(at, "unknown property \"" + key + "\"");
    }
    if (node->kind == ui::Kind::Dropdown && !node->options.empty() &&
        (node->value < 0 || static_cast<std::size_t>(node->value) >= node->options.size()))
        fail(where + "/value", "no such option");
    if (node->captions.size() > node->options.size())
        fail(where + "/captions", "more captions than options");
    // The subtree is built detached; Tree::addChild indexes it once it is complete.
    if (children) addNodes(*node, *children, where + "/children");
    return node;
}

// Expands {"repeat": {...}, "node": {...}} into one node per item. "items" is a list of objects
// whose keys become substitutions, "names" a list of texts (substituted as ${name}), "count" a
// plain number of copies; ${i} is the copy's index and "step": [dx, dy] moves each copy.
std::vector<json> expandRepeat(const json& v, const std::string& where) {
    const json& rep = v.at("repeat");
    if (!rep.is_object()) fail(where + "/repeat", "expected an object");
    if (!v.contains("node")) fail(where, "a repeat needs \"node\"");
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "repeat" && it.key() != "node")
            fail(where + "/" + it.key(), "unknown property of a repeat");
    std::vector<Substitutions> items;
    double dx = 0, dy = 0;
    for (auto it = rep.begin(); it != rep.end(); ++it) {
        const std::string at = where + "/repeat/" + it.key();
        if (it.key() == "items") {
            if (!it.value().is_array()) fail(at, "expected a list");
            for (const auto& item : it.value()) {
                if (!item.is_object()) fail(at, "every item is an object");
                Substitutions s;
                for (auto f = item.begin(); f != item.end(); ++f) s[f.key()] = f.value();
                items.push_back(std::move(s));
            }
        } else if (it.key() == "names") {
            if (!it.value().is_array()) fail(at, "expected a list");
            for (const auto& n : it.value()) items.push_back({{"name", json(str(n, at))}});
        } else if (it.key() == "count") {
            const int count = integer(it.value(), at);
            if (count < 0 || count > 10000) fail(at, "count out of range");
            for (int i = 0; i < count; ++i) items.emplace_back();
        } else if (it.key() == "step") {
            auto s = numbers(it.value(), 2, at);
            dx = s[0];
            dy = s[1];
        } else {
            fail(at, "unknown repeat property");
        }
    }
    std::vector<json> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Substitutions subs = items[i];
        subs["i"] = static_cast<int>(i);
        json node = expand(v.at("node"), subs);
        if (node.is_object() && node.contains("rect") && node["rect"].is_array() &&
            node["rect"].size() == 4 && node["rect"][0].is_number() && node["rect"][1].is_number()) {
            node["rect"][0] = node["rect"][0].get<double>() + dx * static_cast<double>(i);
            node["rect"][1] = node["rect"][1].get<double>() + dy * static_cast<double>(i);
        }
        out.push_back(std::move(node));
    }
    return out;
}

void addNodes(ui::Node& parent, const json& list, const std::string& where) {
    if (!list.is_array()) fail(where, "expected a list of nodes");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        const json& v = list[i];
        if (v.is_object() && v.contains("repeat")) {
            const auto copies = expandRepeat(v, at);
            for (std::size_t k = 0; k < copies.size(); ++k) {
                auto node = makeNode(copies[k], at + "[" + std::to_string(k) + "]");
                node->parent = &parent;
                parent.children.push_back(std::move(node));
            }
            continue;
        }
        auto node = makeNode(v, at);
        node->parent = &parent;
        parent.children.push_back(std::move(node));
    }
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
                if (it.key() != "nodes" && it.key() != "fill")
                    fail("/" + it.key(), "unknown property");
            ui::Node staging;
            addNodes(staging, doc.value("nodes", json::array()), "/nodes");
            for (auto& node : staging.children) tree.addChild(tree.root(), std::move(node));
            // "fill": {"panelName": [nodes]} lays out a panel that an earlier file placed, so
            // each screen family keeps its widgets in a file of its own.
            if (auto fill = doc.find("fill"); fill != doc.end()) {
                if (!fill->is_object()) fail("/fill", "expected an object of panel names");
                for (auto it = fill->begin(); it != fill->end(); ++it) {
                    const std::string at = "/fill/" + it.key();
                    ui::Node* parent = tree.find(it.key());
                    if (!parent) fail(at, "no panel named \"" + it.key() + "\" to fill");
                    ui::Node children;
                    addNodes(children, it.value(), at);
                    for (auto& node : children.children) tree.addChild(*parent, std::move(node));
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
