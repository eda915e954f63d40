#include "print/pdf_export.h"

#include "print/sheet_pages.h"
#include "ui/qt/fonts.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>
#include <string_view>

namespace print {

namespace {

// Fonts and the PDF writer need a QGuiApplication. A headless run of the app has none: one is
// made here on the offscreen platform (whatever the environment asks for, since there may be no
// display) and lives for the rest of the process, as Qt expects of its application object.
bool ensureGuiApplication(std::string& error) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    if (QCoreApplication::instance()) {
        error = "Printing needs a graphical application, and this process runs a console one";
        return false;
    }
    static int argc = 3;
    static char program[] = "pocketsheet";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return application != nullptr;
}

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
    ui::qt::registerFonts();
    const QString family = ui::qt::fontFamily(options.fontName);

    std::vector<SheetDocument> documents;
    documents.reserve(characters.size());
    QStringList names;
    for (const PrintedCharacter& character : characters) {
        documents.push_back(buildSheetDocument(character, options));
        names << QString::fromStdString(character.name);
    }

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(pageSize(options.paper), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(names.join(QStringLiteral(", ")));
        writer.setCreator(QStringLiteral("Pocketsheet"));
        const std::vector<Page> pages = layOutSheets(documents, family, writer);
        if (!paintPages(pages, family, writer)) return failure("The PDF could not be drawn", EIO);
    }
    return storage::writeFileAtomically(
        target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

PrintOptions::Paper defaultPaperForLocale() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? PrintOptions::Paper::Letter
               : PrintOptions::Paper::A4;
}

} // namespace print
