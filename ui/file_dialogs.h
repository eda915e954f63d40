#pragma once
// The platform's file dialogs: where to save a file the player sends away, and which file to
// take in. A desktop answers with its open and save dialogs (ui/qt/file_dialogs_qt); a scripted
// run or a test answers with the paths it queued, and with "cancelled" once none is left.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace ui {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Where to save a file suggested as `suggestedName`; nothing when the player cancels.
    virtual std::optional<std::filesystem::path>
    chooseSaveTarget(const std::string& title, const std::string& suggestedName) = 0;
    // Which file to open; nothing when the player cancels.
    virtual std::optional<std::filesystem::path> chooseFileToOpen(const std::string& title) = 0;
};

// Answers each dialog, open or save, with the next queued path; cancelled when none is queued.
class ScriptedFileDialogs : public FileDialogs {
  public:
    void queue(std::filesystem::path path) { answers_.push_back(std::move(path)); }
    std::size_t queued() const { return answers_.size(); }

    std::optional<std::filesystem::path>
    chooseSaveTarget(const std::string& title, const std::string& suggestedName) override;
    std::optional<std::filesystem::path> chooseFileToOpen(const std::string& title) override;

  private:
    std::optional<std::filesystem::path> next();
    std::deque<std::filesystem::path> answers_;
};

} // namespace ui
