// The layout compiled when the program is built: it makes the same tree as the layout files, and
// bytes that are not a compiled layout are refused with nothing added.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "layout/compiled.h"
#include "layout/loader.h"
#include "ui/tree.h"

namespace {

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string binding(const ui::Binding& b) {
    return std::to_string(static_cast<int>(b.target)) + ":" + b.method + ":" +
           (b.arg ? std::to_string(*b.arg) : "-");
}

// Every property of every node, one line a node, indented by its depth; a child whose parent
// is not the node above it is marked.
void describe(const ui::Node& n, int depth, std::string& out) {
    const ui::NodeTraits& t = n.traits();
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    out += std::string(ui::kindName(n.kind)) + " name=" + n.name + " tag=" + n.tag +
           " text=" + n.text + " font=" + n.font + " shown=" + std::to_string(n.shown) +
           " on=" + std::to_string(n.on) + " value=" + std::to_string(n.value) +
           " scale=" + number(n.scale) + " height=" + number(n.height) +
           " rect=" + number(t.rect.x) + "," + number(t.rect.y) + "," + number(t.rect.w) + "," +
           number(t.rect.h) + " style=" + t.style + " hint=" + t.hint +
           " editable=" + std::to_string(t.editable) + " multiline=" + std::to_string(t.multiline) +
           " colour=" + number(t.colour.r) + "," + number(t.colour.g) + "," + number(t.colour.b) +
           "," + number(t.colour.a) + " picture=" + t.picture + " cell=" + std::to_string(t.cell) +
           " bind=" + binding(t.binding) + " long=" + binding(t.longPress) + " relay=" + t.relay;
    for (const auto& o : t.options)
        out += " option=" + o;
    for (const auto& c : t.captions)
        out += " caption=" + c;
    out += "\n";
    for (const auto& child : n.children) {
        if (child->parent != &n) out += "(wrong parent)\n";
        describe(*child, depth + 1, out);
    }
}

std::string describe(const ui::Tree& tree) {
    std::string out;
    describe(tree.root(), 0, out);
    return out;
}

// A node of each kind with every property away from its default, negative numbers and a text
// with a zero byte and bytes above 127 among them.
const char* const kEveryProperty = R"({"nodes": [
  {"kind": "panel", "name": "p", "tag": "t", "shown": false, "rect": [-1.5, 2.25, 300, 1e-3],
   "scale": 0.75, "style": "card dim", "relay": "character", "children": [
    {"kind": "label", "name": "l", "text": "Zeta \u0000 \u00e9\u4e2d", "font": "fuente2",
     "colour": [0.1, 0.2, 0.3, 0.4]},
    {"kind": "input", "hint": "Notes", "editable": false, "multiline": true,
     "bind": {"handler": "onNotes", "arg": -7}},
    {"kind": "dropdown", "options": ["a", "b", ""], "captions": ["x", "y"], "value": 2,
     "bind": {"relay": "choose"}, "long_press": "onHold"},
    {"kind": "toggle", "on": true, "value": -2147483648, "children": [
      {"kind": "button", "picture": "d6", "bind": {"handler": "onRoll", "arg": 2147483647}}]},
    {"kind": "grid", "cell": 48}, {"kind": "image"}, {"kind": "container", "height": 1234.5},
    {"kind": "group"}]},
  {"kind": "panel", "name": "q"}]})";

TEST(CompiledLayout, MakesTheTreeTheLayoutFilesMake) {
    struct Case {
        const char* what;
        std::vector<layout::LayoutFile> files;
    } cases[] = {
        {"every property", {{"all.json", kEveryProperty}}},
        {"the layout built into the program", layout::builtinFiles()},
    };
    for (const Case& c : cases) {
        ui::Tree fromFiles;
        const auto loaded = layout::load(fromFiles, c.files);
        ASSERT_TRUE(loaded.ok) << c.what << ": " << loaded.error;
        ui::Tree fromBytes;
        const auto compiled = layout::loadCompiled(fromBytes, layout::compile(fromFiles));
        ASSERT_TRUE(compiled.ok) << c.what << ": " << compiled.error;
        EXPECT_EQ(describe(fromBytes), describe(fromFiles)) << c.what;
        // The nodes are indexed: found by name as in the tree loaded from the files.
        for (const char* name : {"p", "l", "q", "plantillas", "botonPersonaje"})
            EXPECT_EQ(fromBytes.find(name) != nullptr, fromFiles.find(name) != nullptr)
                << c.what << ": " << name;
    }
    // What the program carries is what its layout files make now.
    ui::Tree fromFiles;
    ASSERT_TRUE(layout::load(fromFiles, layout::builtinFiles()).ok);
    EXPECT_EQ(layout::builtinCompiled(), layout::compile(fromFiles));
}

TEST(CompiledLayout, RefusesBytesThatAreNotACompiledLayoutAndAddsNothing) {
    ui::Tree source;
    ASSERT_TRUE(layout::load(source, {{"all.json", kEveryProperty}}).ok);
    const std::string bytes = layout::compile(source);
    const auto refused = [](const std::string& damaged, const std::string& why) {
        ui::Tree tree;
        const auto result = layout::loadCompiled(tree, damaged);
        EXPECT_FALSE(result.ok) << why;
        EXPECT_NE(result.error.find("the compiled layout is damaged"), std::string::npos)
            << why << ": " << result.error;
        EXPECT_TRUE(tree.root().children.empty()) << why;
        EXPECT_EQ(tree.find("p"), nullptr) << why;
    };
    // Cut short anywhere, even inside a number or a text.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        refused(bytes.substr(0, size), "cut to " + std::to_string(size) + " bytes");
    const auto changed = [&](std::size_t at, char to) {
        std::string damaged = bytes;
        damaged[at] = to;
        return damaged;
    };
    // The bytes after the header: the number of top nodes, then the first node's kind and flags.
    const std::size_t first = 9;
    struct Case {
        std::string bytes;
        const char* why;
        const char* error;
    } cases[] = {
        {bytes + '\0', "a byte after the last node", "bytes after the last node"},
        {changed(0, 'X'), "another kind of file", "not layout data"},
        {changed(8, 2), "another version", "another version"},
        {changed(first, 3), "more top nodes than there are", "cut short"},
        {bytes.substr(0, first) + "\xff\xff\x03" + bytes.substr(first + 1),
         "a count beyond the bytes", "a count beyond the data"},
        {changed(first + 1, 10), "a kind that does not exist", "an unknown kind"},
        {changed(first + 2, '\x40'), "unknown flags", "unknown flags"},
        {bytes.substr(0, first) + std::string(11, '\xff'), "a count too long", "too long"},
    };
    for (const Case& c : cases) {
        refused(c.bytes, c.why);
        ui::Tree tree;
        EXPECT_NE(layout::loadCompiled(tree, c.bytes).error.find(c.error), std::string::npos)
            << c.why;
    }
    // Nodes nested deeper than a layout nests them are refused, not followed down the stack.
    ui::Tree deep;
    ui::Node* at = &deep.root();
    for (int i = 0; i < 300; ++i)
        at = &deep.addChild(*at, std::make_unique<ui::Node>());
    refused(layout::compile(deep), "nodes nested 300 deep");
}

} // namespace
