#pragma once
// The layout expanded once, when the program is built, into data the program loads. The build
// runs the loader over the layout files (so a broken layout stops the build with the loader's
// message and its place in the file) and writes the resulting tree as bytes: a node's kind, its
// properties and its number of children, then its children, in tree order. Loading the bytes
// makes the same tree as loading the files, without parsing or expanding any JSON; bytes that do
// not read as a layout are refused with the place where they stop making sense.

#include <string>
#include <string_view>

#include "layout/loader.h"
#include "ui/tree.h"

namespace layout {

// The children of the tree's root, with their subtrees, as bytes.
std::string compile(const ui::Tree& tree);

// Adds the nodes the bytes hold under the tree's root. Refuses bytes that compile() did not make
// (another version, cut short, damaged) and then adds nothing.
LoadResult loadCompiled(ui::Tree& tree, std::string_view bytes);

// The layout built into the program, compiled from builtinFiles() when the program was built.
std::string_view builtinCompiled();

} // namespace layout
