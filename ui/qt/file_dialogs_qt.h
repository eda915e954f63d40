#pragma once
// The desktop's own open and save dialogs behind the app's file-dialog interface. The dialogs are
// modal: while one is up the player can touch nothing else of the app.

#include <QPointer>
#include <QWidget>

#include "ui/file_dialogs.h"

namespace ui::qt {

class QtFileDialogs : public FileDialogs {
  public:
    // The dialogs open over `parent` (the window), in the player's documents folder.
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path>
    chooseSaveTarget(const std::string& title, const std::string& suggestedName) override;
    std::optional<std::filesystem::path> chooseFileToOpen(const std::string& title) override;

  private:
    QPointer<QWidget> parent_;
};

} // namespace ui::qt
