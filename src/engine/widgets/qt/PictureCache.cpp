#include "engine/widgets/qt/PictureCache.h"

#include "base/Format.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QThreadPool>

#include <atomic>
#include <latch>
#include <map>

namespace velmor {
namespace {

constexpr qsizetype CachedImageBytes = 24 << 20;
/// Icons, portraits and frames keep a room of their own: one drawing of the world map or a backdrop fills most of
/// the other, and would otherwise push out the small pictures that every dialog shows.
constexpr qsizetype CachedSmallImageBytes = 8 << 20;
constexpr qsizetype LargestSmallImage = 256 * 256;
constexpr qsizetype CachedDrawings = 96;
/// Fewer are drawn at once on the main thread, where handing them out would cost more than it saves.
constexpr qsizetype MinimumShared = 3;
/// With the main thread, as many as a phone has fast cores.
constexpr int MostHelpers = 3;
/// Well under the drawings kept, so that none that a thread holds is dropped while the others are found.
constexpr std::size_t MostSharedFiles = CachedDrawings / 3;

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

QCache<QString, QImage>& Images(QSize pixels)
{
    static QCache<QString, QImage> large(CachedImageBytes);
    static QCache<QString, QImage> small(CachedSmallImageBytes);
    return qsizetype{pixels.width()} * pixels.height() <= LargestSmallImage ? small : large;
}

QString KeyOf(const PictureCache::Request& request)
{
    return QString("%1 %2 %3 %4 ")
               .arg(request.pixels.width())
               .arg(request.pixels.height())
               .arg(request.tint.rgb())
               .arg(request.grey) +
           request.file;
}

bool IsPlain(const PictureCache::Request& request)
{
    return !request.grey && request.tint.rgb() == qRgb(255, 255, 255);
}

/// Touches nothing shared but the drawing, which the caller hands to one thread at a time.
void Paint(QImage& image, QSvgRenderer* drawing, const QString& file)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (drawing)
        drawing->render(&painter);
    else if (const QImage bitmap(file); !bitmap.isNull())
        painter.drawImage(0, 0, bitmap.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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

QImage PictureCache::Render(const Request& request)
{
    const QString key = KeyOf(request);
    if (const QImage* cached = Images(request.pixels).object(key))
        return *cached;
    QImage image(request.pixels, QImage::Format_ARGB32_Premultiplied);
    Paint(image, Drawing(request.file), request.file);
    if (!IsPlain(request))
        Recolor(image, request.tint.rgb(), request.grey);
    Images(request.pixels).insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void PictureCache::Prepare(std::span<const Request> requests)
{
    struct Job {
        const Request* request;
        QString key;
        QImage image;
        QSvgRenderer* drawing;
    };
    // Grouped by file, as a drawing serves one thread at a time.
    std::map<QString, std::vector<Job>> byFile;
    QSet<QString> wanted;
    for (const Request& request : requests)
        if (QString key = KeyOf(request); !Images(request.pixels).contains(key) && !wanted.contains(key) &&
                                          (byFile.contains(request.file) || byFile.size() < MostSharedFiles)) {
            wanted.insert(key);
            // Allocated here, so that the pixels come from the main thread's memory.
            QImage image(request.pixels, QImage::Format_ARGB32_Premultiplied);
            byFile[request.file].push_back({&request, std::move(key), std::move(image), Drawing(request.file)});
        }
    if (wanted.size() < MinimumShared)
        return;

    static QThreadPool& pool = []() -> QThreadPool& {
        auto& helpers = *new QThreadPool; // Its threads outlive Qt's own statics.
        helpers.setMaxThreadCount(std::min(helpers.maxThreadCount(), MostHelpers));
        return helpers;
    }();
    std::vector<std::vector<Job>*> groups;
    for (auto& [file, jobs] : byFile)
        groups.push_back(&jobs);
    std::atomic<std::size_t> next = 0;
    const auto drawGroups = [&] {
        for (std::size_t index; (index = next++) < groups.size();)
            for (Job& job : *groups[index]) {
                Paint(job.image, job.drawing, job.request->file);
                if (!IsPlain(*job.request))
                    Recolor(job.image, job.request->tint.rgb(), job.request->grey);
            }
    };
    const int helpers = std::min(pool.maxThreadCount(), static_cast<int>(groups.size()) - 1);
    std::latch helped(helpers);
    for (int helper = 0; helper < helpers; ++helper)
        pool.start([&] {
            drawGroups();
            helped.count_down();
        });
    drawGroups();
    helped.wait();

    for (auto& [file, jobs] : byFile)
        for (Job& job : jobs) {
            const qsizetype bytes = job.image.sizeInBytes();
            Images(job.request->pixels).insert(job.key, new QImage(std::move(job.image)), bytes);
        }
}

} // namespace velmor
