#include "engine/resources/qt/BakedPicture.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>

namespace velmor {
namespace {

constexpr quint32 Magic = 0x56504943; // "VPIC"
constexpr quint32 FormatVersion = 1;
constexpr int LargestSide = 8192;
constexpr quint32 MostDrawings = 64;
constexpr int BytesPerPixel = 4;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

qint64 IndexEntryBytes()
{
    QByteArray entry;
    QDataStream stream(&entry, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << QSize() << qint64{0} << qint64{0};
    return entry.size();
}

bool IsPlausible(QSize pixels)
{
    return pixels.width() > 0 && pixels.height() > 0 && pixels.width() <= LargestSide && pixels.height() <= LargestSide;
}

bool Covers(QSize drawing, QSize wanted)
{
    return drawing.width() >= wanted.width() && drawing.height() >= wanted.height();
}

qint64 Area(QSize pixels)
{
    return qint64{pixels.width()} * pixels.height();
}

} // namespace

std::optional<BakedPicture> BakedPicture::Open(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream stream(&input);
    stream.setVersion(StreamVersion);
    quint32 magic = 0, version = 0, count = 0;
    BakedPicture picture;
    picture.file = file;
    stream >> magic >> version >> picture.nativeSize >> count;
    if (stream.status() != QDataStream::Ok || magic != Magic || version != FormatVersion || count == 0 ||
        count > MostDrawings || picture.nativeSize.isEmpty())
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        Drawing drawing;
        stream >> drawing.Pixels >> drawing.Offset >> drawing.Length;
        if (stream.status() != QDataStream::Ok || !IsPlausible(drawing.Pixels) || drawing.Offset < 0 ||
            drawing.Length <= 0 || drawing.Offset + drawing.Length > input.size())
            return std::nullopt;
        picture.drawings.push_back(drawing);
    }
    return picture;
}

QByteArray BakedPicture::Write(QSizeF nativeSize, const std::vector<QImage>& images)
{
    std::vector<QByteArray> packed;
    for (const QImage& image : images) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QByteArray rows;
        rows.reserve(pixels.width() * pixels.height() * BytesPerPixel);
        for (int y = 0; y < pixels.height(); ++y)
            rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * BytesPerPixel);
        packed.push_back(qCompress(rows));
    }

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setVersion(StreamVersion);
    header << Magic << FormatVersion << nativeSize << quint32(images.size());
    qint64 offset = file.size() + IndexEntryBytes() * qint64(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        header << images[i].size() << offset << qint64(packed[i].size());
        offset += packed[i].size();
    }
    for (const QByteArray& bytes : packed)
        file.append(bytes);
    return file;
}

const BakedPicture::Drawing& BakedPicture::Nearest(QSize wanted) const
{
    const auto exact = std::ranges::find(drawings, wanted, &Drawing::Pixels);
    if (exact != drawings.end())
        return *exact;
    const Drawing* best = nullptr;
    for (const Drawing& drawing : drawings)
        if (Covers(drawing.Pixels, wanted) && (!best || Area(drawing.Pixels) < Area(best->Pixels)))
            best = &drawing;
    if (best)
        return *best;
    return *std::ranges::max_element(drawings, {}, [](const Drawing& drawing) { return Area(drawing.Pixels); });
}

QImage BakedPicture::Unpack(const Drawing& drawing) const
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly) || !input.seek(drawing.Offset))
        return {};
    const QByteArray rows = qUncompress(input.read(drawing.Length));
    const qint64 rowBytes = qint64{drawing.Pixels.width()} * BytesPerPixel;
    if (rows.size() != rowBytes * drawing.Pixels.height())
        return {};
    QImage image(drawing.Pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(rows.constData() + y * rowBytes, rowBytes, reinterpret_cast<char*>(image.scanLine(y)));
    return image;
}

} // namespace velmor
