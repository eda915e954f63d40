/*
 * Answers the app's requests for a file with Qt's static file dialogs, which return only once the
 * player has chosen or cancelled, and turns the result into an optional path.
 */
#include "ui/qt/file_dialogs_qt.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace ui::qt {

namespace {

// Filters are separated by ";;".
constexpr const char* kFilter = "Characters (*.data);;All files (*)";

// Qt gives an empty string when it cannot determine the documents location; the home folder then
// stands in.
QString startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Qt reports a cancelled dialog as an empty string.
std::optional<std::filesystem::path> answer(const QString& chosen) {
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

} // namespace

std::optional<std::filesystem::path>
QtFileDialogs::chooseSaveTarget(const std::string& title, const std::string& suggestedName) {
    // Folder and name in one path make the dialog open there with the name filled in.
    const QString suggested = QDir(startFolder()).filePath(QString::fromStdString(suggestedName));
    // The dialog asks before replacing a file that is already there.
    return answer(
        QFileDialog::getSaveFileName(parent_, QString::fromStdString(title), suggested, kFilter));
}

std::optional<std::filesystem::path> QtFileDialogs::chooseFileToOpen(const std::string& title) {
    return answer(QFileDialog::getOpenFileName(parent_, QString::fromStdString(title),
                                               startFolder(), kFilter));
}

} // namespace ui::qt
