#include "engine/widgets/qt/PictureCache.h"

#include "base/Format.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace velmor {
namespace {

constexpr qsizetype CachedImageBytes = 24 << 20;
constexpr qsizetype CachedDrawings = 96;

/// Null for a file that is no SVG.
QSvgRenderer* Drawing(const QString& file)
{
    static auto& drawings = *new QCache<QString, QSvgRenderer>(CachedDrawings); // Outlives Qt's own statics.
    if (!file.endsWith(u".svg"))
        return nullptr;
    if (!drawings.contains(file))
        drawings.insert(file, new QSvgRenderer(file));
    return drawings.object(file);
}

QImage Rasterize(const QString& file, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (QSvgRenderer* drawing = Drawing(file))
        drawing->render(&painter);
    else if (const QImage bitmap(file); !bitmap.isNull())
        painter.drawImage(0, 0, bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

void Recolor(QImage& image, QRgb tint, bool grey)
{
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const QRgb source = grey ? qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel)) : pixel;
            pixel = qRgba(qRed(source) * qRed(tint) / 255, qGreen(source) * qGreen(tint) / 255,
                          qBlue(source) * qBlue(tint) / 255, qAlpha(source));
        }
}

} // namespace

Sprite FindSpriteOrReport(std::string_view name)
{
    Sprite sprite = Services::Current().Resources().FindSprite(name);
    if (!sprite)
        Log::Error(Format("There is no sprite named '{0}'", name));
    return sprite;
}

QSizeF PictureCache::NativeSize(const QString& file)
{
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(file)) {
        const QSvgRenderer* drawing = Drawing(file);
        sizes.insert(file, drawing ? drawing->defaultSize() : QImageReader(file).size());
    }
    return sizes.value(file);
}

QImage PictureCache::Render(const QString& file, QSize pixels, QColor tint, bool grey)
{
    static QCache<QString, QImage> images(CachedImageBytes);
    const QString key =
        QString("%1 %2 %3 %4 ").arg(pixels.width()).arg(pixels.height()).arg(tint.rgb()).arg(grey) + file;
    if (const QImage* cached = images.object(key))
        return *cached;
    QImage image = Rasterize(file, pixels);
    if (grey || tint.rgb() != qRgb(255, 255, 255))
        Recolor(image, tint.rgb(), grey);
    images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace velmor
