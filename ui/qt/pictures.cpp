/*
 * Turns picture names into images through two caches: SVG renderers by name, and finished images
 * by name, size and colour. Drawing settles on a whole number of device pixels and asks for an
 * image of that size, which is rendered and coloured only when the cache has none.
 */
#include "ui/qt/pictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {
// Rendered images are small; a bound keeps a long session with many window sizes in check.
constexpr std::size_t kMaxImages = 256;
} // namespace

// Exactly d1 to d6; a name such as "d10" has three characters and is looked up as an icon.
bool isDieFace(std::string_view p) {
    return p.size() == 2 && p[0] == 'd' && p[1] >= '1' && p[1] <= '6';
}

QString picturePath(std::string_view picture) {
    if (picture.empty()) return {};
    const QString name = QString::fromUtf8(picture.data(), static_cast<qsizetype>(picture.size()));
    return isDieFace(picture) ? QStringLiteral(":/dice/%1.svg").arg(name)
                              : QStringLiteral(":/icons/%1.svg").arg(name);
}

// Defined here, where QSvgRenderer is a complete type, as destroying the unique_ptrs requires.
PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

// The map keeps ownership of the returned renderer; null means the picture could not be loaded.
QSvgRenderer* PictureCache::renderer(std::string_view picture) {
    const std::string key(picture);
    auto it = renderers_.find(key);
    if (it == renderers_.end()) {
        auto loaded = std::make_unique<QSvgRenderer>(picturePath(picture));
        if (!loaded->isValid()) loaded.reset(); // remember the miss, do not retry every paint
        it = renderers_.emplace(key, std::move(loaded)).first;
    }
    return it->second.get();
}

bool PictureCache::exists(std::string_view picture) {
    return !picture.empty() && renderer(picture) != nullptr;
}

QImage PictureCache::image(std::string_view picture, QSize size, const QColor& colour) {
    if (size.isEmpty() || picture.empty()) return {};
    QSvgRenderer* svg = renderer(picture);
    if (!svg) return {};
    const std::string key = std::string(picture) + '|' + std::to_string(size.width()) + 'x' +
                            std::to_string(size.height()) + '|' + std::to_string(colour.rgba());
    if (auto it = images_.find(key); it != images_.end()) return it->second;

    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner scope ends the painter before img is cached and returned.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        if (!isDieFace(picture)) {
            // An icon takes the colour everywhere it is drawn.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            // SourceIn keeps only the icon's alpha and replaces its colours, so clear areas stay
            // clear and edges stay smooth.
            p.fillRect(img.rect(), colour);
        } else if (colour != QColor(Qt::white)) {
            // A die face tinted by the controller: multiply, then keep the face's own outline.
            QImage shape = img;
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            // Multiplying by an opaque colour also fills the transparent surroundings; the
            // DestinationIn step cuts them away again.
            p.fillRect(img.rect(), QColor(colour.red(), colour.green(), colour.blue()));
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, shape);
            if (colour.alpha() < 255) {
                // Still in DestinationIn, so only the alpha counts and the black is not seen: an
                // alpha of 128 leaves the face about half opaque.
                p.fillRect(img.rect(), QColor(0, 0, 0, colour.alpha()));
            }
        }
    }
    // Emptied as a whole at the limit; the renderers stay, so pictures are drawn again without
    // reloading their SVG.
    if (images_.size() >= kMaxImages) images_.clear();
    images_.emplace(key, img);
    return img;
}

void PictureCache::draw(QPainter& painter, const QRectF& rect, std::string_view picture,
                        const QColor& colour) {
    const double side = std::min(rect.width(), rect.height());
    if (side <= 0) return;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A side of 20.3 at ratio 1.5 is 30.45, so 30 device pixels, shown 20 wide. If this rounds to
    // 0, image returns null and nothing is drawn.
    const int pixels = static_cast<int>(std::lround(side * ratio));
    // Whole device pixels: a picture drawn between pixels would come out blurred.
    const double shown = pixels / ratio;
    const QRectF square(std::round(rect.center().x() - shown / 2),
                        std::round(rect.center().y() - shown / 2), shown, shown);
    QImage img = image(picture, QSize(pixels, pixels), colour);
    if (img.isNull()) return;
    // Changes only this copy; the cached image keeps its own ratio.
    img.setDevicePixelRatio(ratio);
    painter.drawImage(square, img);
}

} // namespace ui::qt
