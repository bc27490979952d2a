#include "engine/resources/qt/BakedPicture.h"

#include <QDataStream>
#include <QFile>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace velmor {
namespace {

constexpr quint32 Magic = 0x56504943; // "VPIC"
constexpr quint32 FormatVersion = 1;
constexpr int LargestSide = 8192;
constexpr quint32 MostDrawings = 64;
constexpr int BytesPerPixel = 4;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

/// A drawing is stored as Qt compresses: the unpacked length, then a zlib stream of a two-byte header, the deflated
/// rows and a checksum.
constexpr qint64 LengthBytes = 4;
constexpr qint64 ZlibHeaderBytes = 2;
constexpr int RawDeflateWindow = -MAX_WBITS;

/// Inflates the deflated rows straight into the image, leaving the checksum unread: computing it cost as much as
/// inflating, and a damaged drawing that still inflates to the right length shows wrong pixels and nothing worse.
bool InflateInto(const QByteArray& packed, QImage& image)
{
    const qint64 skipped = LengthBytes + ZlibHeaderBytes;
    if (packed.size() <= skipped || packed.size() - skipped > std::numeric_limits<uInt>::max() ||
        image.sizeInBytes() > std::numeric_limits<uInt>::max())
        return false;
    z_stream stream{};
    if (inflateInit2(&stream, RawDeflateWindow) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.constData() + skipped);
    stream.avail_in = static_cast<uInt>(packed.size() - skipped);
    stream.next_out = image.bits();
    stream.avail_out = static_cast<uInt>(image.sizeInBytes());
    const int result = inflate(&stream, Z_FINISH);
    const bool filled = result == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return filled;
}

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
    // Four bytes a pixel leave no padding at the ends of the rows, so they are inflated in one go.
    QImage image(drawing.Pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !InflateInto(input.read(drawing.Length), image))
        return {};
    return image;
}

} // namespace velmor
