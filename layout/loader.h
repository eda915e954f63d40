#pragma once
// Reads the layout data files into the widget tree. The loader is strict: an unknown kind or
// property, a value of the wrong type or a malformed repeat is refused with its place in the file,
// so a typo in a layout never silently drops a widget.

#include <string>
#include <string_view>
#include <vector>

#include "ui/tree.h"

namespace layout {

struct LayoutFile {
    std::string name; // for error messages, e.g. "main_menu.json"
    std::string_view text;
};

struct LoadResult {
    bool ok = true;
    std::string error; // "main_menu.json: /nodes/3/children/1: unknown property \"colr\""
};

// Adds the nodes of each file, in order, under the tree's root (later files draw on top). A
// file's "fill" object lays out panels that an earlier file placed: {"name": [nodes]} appends
// the nodes to the children of the object of that name. Rows that repeat are written once:
// "repeat" copies a node per item or counter, "${...}" substitutes a name or whole-number
// arithmetic on names ("${12 + 5 * k}"), and a file's "define" names lists and nodes that
// {"use": "NAME", "with": {...}} puts in several places.
LoadResult load(ui::Tree& tree, const std::vector<LayoutFile>& files);

// The layout files built into the program, in drawing order.
const std::vector<LayoutFile>& builtinFiles();

} // namespace layout
