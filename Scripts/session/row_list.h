#pragma once
// A screen that shows records kept elsewhere (the ledger's entries, the roster to print from,
// the roll history) as a list of rows: row i a clone of one template, named the list's prefix
// and i, tagged by the list, one slot tall. The container is as tall as all of its rows and
// makes a row only when something needs it (ui::EntrySource), so a list of thousands costs the
// rows in view.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/tree.h"

// The layout's names of one such screen.
struct RowListNames {
    const char* panel;       // the screen
    const char* container;   // the container of its rows
    const char* rowTemplate; // the row each is cloned from
    std::string_view prefix; // row i is named prefix + i
    std::string_view tag;    // and tagged so
    double slot = 100;       // the height each row takes in the list
};

class RowList {
  public:
    RowList(ui::Tree& tree, const RowListNames& names) : tree_(tree), names_(names) {}
    // Rows point back at their list: it is never copied.
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    // Finds the screen, the container and the template in the tree.
    void bind();
    ui::Node* panel() const { return panel_; }
    // The screen, its container and the row template are all there.
    bool bound() const { return panel_ && container_ && template_; }

    // The rows anew: as many as count() says, row i filled by fill(row, i) when it is made.
    // Nothing without the container or the template.
    void show(std::function<std::size_t()> count,
              std::function<void(ui::Node& row, std::size_t i)> fill);
    // Every row gone, made or not, and the container of no height.
    void clear();
    // The rows made so far, in order.
    template <typename Visit> void forEachMadeRow(Visit visit) const {
        if (!container_) return;
        for (const auto& child : container_->children)
            if (const auto i = positionOf(*child)) visit(*child, *i);
    }
    // Writes texts[k] into label k of a row.
    void setLabels(ui::Node& row, std::span<const std::string> texts);

  private:
    // The position a row of this list stands for; nothing for any other node.
    std::optional<std::size_t> positionOf(const ui::Node& row) const;

    ui::Tree& tree_;
    RowListNames names_;
    ui::Node* panel_ = nullptr;
    ui::Node* container_ = nullptr;
    ui::Node* template_ = nullptr;
};
