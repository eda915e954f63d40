/*
 * Fills a container with clones of a template row, which the tree builds as deferred entries. show
 * ends the previous run, removes its rows, sizes the container and hands the tree a count and a
 * builder; before bind has found the container and template it does nothing. A row's name is the
 * prefix plus its index, and positionOf reads the index back from it.
 */
#include "Scripts/session/row_list.h"

#include <utility>

#include "text/numbers.h"
#include "ui/widgets.h"

void RowList::bind() {
    panel_ = tree_.find(names_.panel);
    container_ = tree_.find(names_.container);
    template_ = tree_.find(names_.rowTemplate);
}

void RowList::show(std::function<std::size_t()> count,
                   std::function<void(ui::Node& row, std::size_t i)> fill) {
    if (!container_ || !template_) return;
    // Stopped before the removal, so that the old run cannot add rows to the new list.
    tree_.stopDeferring(*container_);
    tree_.removeTagged(std::string(names_.tag));
    // Leaves room for the full count at once, built or not: 50 rows at a slot of 40 take 2000.
    // count must be called here, before it is moved away below.
    tree_.setHeight(*container_, names_.slot * static_cast<double>(count()));
    // The builder keeps this and reads names_ and the nodes through it, so the RowList must
    // outlive the deferred run.
    tree_.deferEntries(*container_,
                       {.prefix = std::string(names_.prefix),
                        .count = std::move(count),
                        .build = [this, fill = std::move(fill)](std::size_t i) {
                            fill(tree_.clone(*template_, *container_,
                                             std::string(names_.prefix) + std::to_string(i),
                                             std::string(names_.tag), 1.0),
                                 i);
                        }});
}

void RowList::clear() {
    if (container_) {
        tree_.stopDeferring(*container_);
        tree_.setHeight(*container_, 0);
    }
    tree_.removeTagged(std::string(names_.tag));
}

void RowList::setLabels(ui::Node& row, std::span<const std::string> texts) {
    // Texts beyond the row's labels are dropped, and labels beyond the texts keep what they hold.
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (ui::Node* l = ui::labelOf(&row, static_cast<int>(k))) tree_.setText(*l, texts[k]);
}

std::optional<std::size_t> RowList::positionOf(const ui::Node& row) const {
    if (row.tag != names_.tag || !row.name.starts_with(names_.prefix)) return std::nullopt;
    const auto at =
        plaintext::parseWholeNumber(std::string_view(row.name).substr(names_.prefix.size()));
    if (!at || *at < 0) return std::nullopt;
    return static_cast<std::size_t>(*at);
}
