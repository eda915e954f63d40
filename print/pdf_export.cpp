/*
 * Turns characters into PDF bytes in memory and hands them to the atomic file writer only once
 * drawing has succeeded, so a failed drawing leaves the target alone. Each character becomes a
 * document, the documents become laid-out pages, and the pages are painted into the buffer. The
 * graphical application has to exist before the font lookup and the PDF writer are used.
 */
#include "print/pdf_export.h"

#include "print/gui_application.h"
#include "print/sheet_pages.h"
#include "ui/qt/fonts.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>
#include <string_view>

namespace print {

namespace {

QPageSize pageSize(PrintOptions::Paper paper) {
    return QPageSize(paper == PrintOptions::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

storage::WriteResult failure(std::string why, int errorNumber) {
    return storage::WriteResult{false, std::move(why), errorNumber};
}

} // namespace

storage::WriteResult writeSheetsPdf(const std::filesystem::path& target,
                                    const std::vector<PrintedCharacter>& characters,
                                    const PrintOptions& options) {
    if (characters.empty()) return failure("There is no character to print", EINVAL);
    std::string error;
    if (!ensureGuiApplication(error)) return failure(error, EINVAL);
    const QString family = ui::qt::fontFamily(options.fontName);

    std::vector<SheetDocument> documents;
    documents.reserve(characters.size());
    QStringList names;
    for (const PrintedCharacter& character : characters) {
        documents.push_back(buildSheetDocument(character, options));
        names << QString::fromStdString(character.name);
    }

    // The inner scope destroys the writer and then its buffer before the bytes are read, so
    // nothing still refers to them.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(pageSize(options.paper), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(names.join(QStringLiteral(", ")));
        writer.setCreator(QStringLiteral("Pocketsheet"));
        // Layout takes the same writer that paints, so its page size and margins must be set
        // before this call.
        const std::vector<Page> pages = layOutSheets(documents, family, writer);
        if (!paintPages(pages, family, writer)) return failure("The PDF could not be drawn", EIO);
    }
    // The length is passed explicitly because PDF data can contain zero bytes, where a C string
    // would end.
    return storage::writeFileAtomically(
        target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

PrintOptions::Paper defaultPaperForLocale() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? PrintOptions::Paper::Letter
               : PrintOptions::Paper::A4;
}

} // namespace print
