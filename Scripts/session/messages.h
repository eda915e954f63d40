#pragma once
// The message panel canvasMensaje, which every message to the player goes through: label 0 the
// message, label 1 a detail line beneath it (the name a clone was given, a reason).

#include <string>

#include "ui/tree.h"

class Messages {
  public:
    explicit Messages(ui::Tree& tree) : tree_(tree) {}

    // Finds the panel; false when the layout lacks it (then nothing is ever shown).
    bool bind();
    // The message alone; a detail of an earlier message never stays beneath it.
    void show(const std::string& text) { show(text, {}); }
    void show(const std::string& text, const std::string& detail);
    void close();
    ui::Node* panel() const { return panel_; }

  private:
    ui::Tree& tree_;
    ui::Node* panel_ = nullptr;
};
