#pragma once
// The pictures a node can show: the six die faces (":/dice/d1.svg" ... ":/dice/d6.svg") and the
// icons (":/icons/NAME.svg"), drawn from SVG at the size they are shown so that they stay crisp
// at every window size. Icons are drawn in black and filled with a colour here, so that one
// file serves the light and the dark theme.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;
class QSvgRenderer;

namespace ui::qt {

bool isDieFace(std::string_view picture);
// The resource of a picture name; empty for an empty name.
QString picturePath(std::string_view picture);

class PictureCache {
  public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    bool exists(std::string_view picture);
    // The picture at that size in device pixels. A die face keeps its own colours multiplied by
    // `colour` (white leaves it as drawn); an icon is filled with `colour`. Null when there is
    // no such picture.
    QImage image(std::string_view picture, QSize size, const QColor& colour);
    // Draws the picture into the largest square centred in rect.
    void draw(QPainter& painter, const QRectF& rect, std::string_view picture,
              const QColor& colour);

  private:
    QSvgRenderer* renderer(std::string_view picture);

    std::unordered_map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
    std::unordered_map<std::string, QImage> images_;
};

} // namespace ui::qt
