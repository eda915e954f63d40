// Build step: loads the layout files built into the program and writes a C++ source that holds
// the tree they make as compiled bytes (layout/compiled.h). A layout the loader refuses stops the
// build with the loader's message, naming the file and the place in it.
//
//   compile_layout OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "layout/compiled.h"
#include "layout/loader.h"
#include "ui/tree.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: compile_layout OUTPUT.cpp\n";
        return 2;
    }
    ui::Tree tree;
    if (const auto loaded = layout::load(tree, layout::builtinFiles()); !loaded.ok) {
        std::cerr << "the layout could not be loaded: " << loaded.error << "\n";
        return 1;
    }
    const std::string bytes = layout::compile(tree);
    std::ostringstream out;
    out << "// Made by compile_layout from the layout files; not to be edited.\n"
           "#include \"layout/compiled.h\"\n\nnamespace layout {\n\nnamespace {\n\n"
           "const unsigned char kCompiled[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ")
            << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
    }
    out << "\n};\n\n} // namespace\n\nstd::string_view builtinCompiled() {\n"
           "    return {reinterpret_cast<const char*>(kCompiled), sizeof kCompiled};\n}\n\n"
           "} // namespace layout\n";
    const std::string text = out.str();
    // Unchanged bytes keep the file's time, so what includes it is not built again.
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream held;
        held << old.rdbuf();
        if (old && held.str() == text) return 0;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
        std::cerr << "could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
