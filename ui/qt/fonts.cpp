#include "ui/qt/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <algorithm>
#include <array>

namespace ui::qt {

namespace {

struct FontFace {
    std::string_view name;
    const char* regular;
    const char* bold;
    // The family the file declares, so that a name maps to a family even before the fonts are
    // registered (or when the database refuses one, on a system that has the same family).
    QString family;
    // Whether its files were given to the font database yet, and whether it took them both.
    bool registered = false;
    bool loaded = false;
};

std::array<FontFace, 3>& faces() {
    static std::array<FontFace, 3> table{{
        {"fuente1", ":/fonts/fuente1.ttf", ":/fonts/fuente1-bold.ttf", "DejaVu Serif"},
        {"fuente2", ":/fonts/fuente2.ttf", ":/fonts/fuente2-bold.ttf", "DejaVu Sans"},
        {"fuente3", ":/fonts/fuente3.ttf", ":/fonts/fuente3-bold.ttf", "DejaVu Sans Mono"},
    }};
    return table;
}

constexpr std::size_t kDefault = 1; // fuente2

FontFace& faceNamed(std::string_view fontName) {
    auto& table = faces();
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const FontFace& f) { return f.name == fontName; });
    return it != table.end() ? *it : table[kDefault];
}

// The font database reads a file it is given into memory of its own; a font embedded whole (the
// fonts are, see ui/qt/CMakeLists.txt) is given where it lies in the program instead, which
// spares a copy of the file and the memory it takes.
int addFont(const QString& file) {
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data())
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size())));
    return QFontDatabase::addApplicationFont(file);
}

// Each file costs the font database a parse, so a face is registered when it is first used.
bool registerFace(FontFace& face) {
    if (face.registered) return face.loaded;
    face.registered = true;
    face.loaded = true;
    for (const char* file : {face.regular, face.bold}) {
        const int id = addFont(QString::fromLatin1(file));
        if (id < 0) {
            face.loaded = false;
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (file == face.regular && !families.isEmpty()) face.family = families.front();
    }
    return face.loaded;
}

} // namespace

bool registerFonts() {
    bool ok = true;
    for (FontFace& face : faces())
        ok = registerFace(face) && ok;
    return ok;
}

bool registerFont(std::string_view fontName) {
    return registerFace(faceNamed(fontName));
}

QString fontFamily(std::string_view fontName) {
    FontFace& face = faceNamed(fontName);
    registerFace(face);
    return face.family;
}

QFont makeFont(std::string_view fontName, int pixelSize, bool bold) {
    QFont font(fontFamily(fontName));
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    // Layout sizes are fractions of a phone screen: hinting would snap them unevenly.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace ui::qt
