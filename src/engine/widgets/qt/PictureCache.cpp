#include "engine/widgets/qt/PictureCache.h"

#include "base/Format.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include "engine/resources/qt/BakedPicture.h"

#include <QCache>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSet>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <latch>
#include <map>
#include <optional>
#include <set>

namespace velmor {
namespace {

constexpr qsizetype CachedImageBytes = 24 << 20;
/// Icons, portraits and frames keep a room of their own: one drawing of the world map or a backdrop fills most of
/// the other, and would otherwise push out the small pictures that every dialog shows.
constexpr qsizetype CachedSmallImageBytes = 8 << 20;
constexpr qsizetype LargestSmallImage = 256 * 256;
/// Fewer are unpacked at once on the main thread, where handing them out would cost more than it saves.
constexpr qsizetype MinimumShared = 3;
/// With the main thread, as many as a phone has fast cores.
constexpr int MostHelpers = 3;
constexpr const char* TextImages = "pictures";

/// The index of each picture file met, which is a few dozen bytes. Null for one that is missing or malformed, which
/// is reported once. Only the main thread opens them.
const BakedPicture* Index(const QString& file)
{
    static auto& indexes = *new std::map<QString, std::optional<BakedPicture>>; // Outlives Qt's own statics.
    if (file.isEmpty())
        return nullptr;
    auto found = indexes.find(file);
    if (found == indexes.end()) {
        found = indexes.emplace(file, BakedPicture::Open(file)).first;
        if (!found->second)
            Log::Error(Format("'{0}' is not a picture that the content tool made", file.toStdString()));
    }
    return found->second ? &*found->second : nullptr;
}

/// A size that the content tool did not make is scaled from the nearest that it did, and named once.
void ReportUnmadeSize(const QString& file, QSize wanted, QSize nearest)
{
    static std::set<std::pair<QString, std::pair<int, int>>> reported;
    if (reported.insert({file, {wanted.width(), wanted.height()}}).second)
        Log::Info(Format("'{0}' was not made at {1}x{2}; it is scaled from {3}x{4}", file.toStdString(), wanted.width(),
                         wanted.height(), nearest.width(), nearest.height()));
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

void Recolor(QImage& image, QRgb tint, bool grey)
{
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const QRgb source = grey ? qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel)) : pixel;
            pixel = qRgba(qRed(source) * qRed(tint) / 255, qGreen(source) * qGreen(tint) / 255,
                          qBlue(source) * qBlue(tint) / 255, qAlpha(source));
        }
}

/// Touches nothing shared: the index is only read.
QImage Unpack(const BakedPicture* picture, QSize pixels)
{
    if (!picture)
        return {};
    const BakedPicture::Drawing& nearest = picture->Nearest(pixels);
    const QImage image = picture->Unpack(nearest);
    return nearest.Pixels == pixels ? image : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The picture file of a request, opened on the main thread.
const BakedPicture* Source(const PictureCache::Request& request)
{
    const BakedPicture* picture = Index(request.file);
    if (picture) {
        const QSize nearest = picture->Nearest(request.pixels).Pixels;
        if (nearest.width() < request.pixels.width() || nearest.height() < request.pixels.height())
            ReportUnmadeSize(request.file, request.pixels, nearest);
    }
    return picture;
}

QImage Draw(const PictureCache::Request& request, const BakedPicture* picture)
{
    QImage image = Unpack(picture, request.pixels);
    if (image.isNull()) {
        image = QImage(request.pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (!IsPlain(request))
        Recolor(image, request.tint.rgb(), request.grey);
    return image;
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
    const BakedPicture* picture = Index(file);
    return picture ? picture->NativeSize() : QSizeF();
}

QImage PictureCache::Render(const Request& request)
{
    const QString key = KeyOf(request);
    if (const QImage* cached = Images(request.pixels).object(key))
        return *cached;
    const QImage image = Draw(request, Source(request));
    Images(request.pixels).insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString PictureCache::TextImageUrl(const QString& file)
{
    return QString("image://%1/%2").arg(TextImages, QString::fromLatin1(QUrl::toPercentEncoding(file)));
}

void PictureCache::ServeTextImages(QQmlEngine& engine)
{
    struct Provider final : QQuickImageProvider {
        Provider() : QQuickImageProvider(Image) {}
        QImage requestImage(const QString& id, QSize* size, const QSize&) override
        {
            const QString file = QUrl::fromPercentEncoding(id.toLatin1());
            const QImage image = Render({file, NativeSize(file).toSize().expandedTo({1, 1})});
            *size = image.size();
            return image;
        }
    };
    engine.addImageProvider(TextImages, new Provider); // The engine owns it.
}

void PictureCache::Prepare(std::span<const Request> requests)
{
    struct Job {
        const Request* request;
        QString key;
        const BakedPicture* picture;
        QImage image;
    };
    std::vector<Job> jobs;
    QSet<QString> wanted;
    for (const Request& request : requests)
        if (QString key = KeyOf(request); !Images(request.pixels).contains(key) && !wanted.contains(key)) {
            wanted.insert(key);
            jobs.push_back({&request, std::move(key), Source(request), {}});
        }
    if (jobs.size() < MinimumShared)
        return;

    static QThreadPool& pool = []() -> QThreadPool& {
        auto& helpers = *new QThreadPool; // Its threads outlive Qt's own statics.
        helpers.setMaxThreadCount(std::min(helpers.maxThreadCount(), MostHelpers));
        return helpers;
    }();
    std::atomic<std::size_t> next = 0;
    const auto drawJobs = [&] {
        for (std::size_t index; (index = next++) < jobs.size();)
            jobs[index].image = Draw(*jobs[index].request, jobs[index].picture);
    };
    const int helpers = std::min(pool.maxThreadCount(), static_cast<int>(jobs.size()) - 1);
    std::latch helped(helpers);
    for (int helper = 0; helper < helpers; ++helper)
        pool.start([&] {
            drawJobs();
            helped.count_down();
        });
    drawJobs();
    helped.wait();

    for (Job& job : jobs) {
        const qsizetype bytes = job.image.sizeInBytes();
        Images(job.request->pixels).insert(job.key, new QImage(std::move(job.image)), bytes);
    }
}

} // namespace velmor
