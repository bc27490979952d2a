/*
 * Stores one picture at several pixel sizes: a header, an index with an entry per drawing, then
 * the LZ4 blocks. `Write` packs the images first, because the index needs their packed lengths to
 * work out the offsets. `Open` checks the header and index and keeps them with the file's path,
 * leaving the file closed. `Nearest` picks an entry, and `Unpack` opens the file again to read
 * that entry's block. Reading and writing set the same stream version, so sizes and integers are
 * encoded alike.
 */
#include "engine/resources/qt/BakedPicture.h"

#include <QDataStream>
#include <QFile>

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <limits>

namespace velmor {
namespace {

// QDataStream is big-endian by default, so a file starts with these four letters in reading order.
constexpr quint32 Magic = 0x56504943; // "VPIC"
// `Open` refuses every other number, so a change to the header or index must raise it.
constexpr quint32 FormatVersion = 2;
// Bounds what an index entry can make `Unpack` allocate: 8192 x 8192 pixels of four bytes are
// 268,435,456 bytes, which still fits LZ4's int lengths.
constexpr int LargestSide = 8192;
constexpr quint32 MostDrawings = 64;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

/// A drawing is its premultiplied rows packed with LZ4's high-compression coder: unpacking runs near memory speed
/// (five times zlib's), for a realm some 15 % larger. The pixel size gives the unpacked length.
constexpr int PackingLevel = 9;

// The buffer starts at LZ4's worst-case size, so pixels that do not compress still fit, and is
// then cut to the bytes written.
QByteArray Pack(const QImage& pixels)
{
    const int length = static_cast<int>(pixels.sizeInBytes());
    QByteArray packed(LZ4_compressBound(length), Qt::Uninitialized);
    const int written = LZ4_compress_HC(reinterpret_cast<const char*>(pixels.constBits()), packed.data(), length,
                                        static_cast<int>(packed.size()), PackingLevel);
    packed.truncate(written);
    return packed;
}

/// False unless the bytes unpack to exactly the image's pixels: a damaged drawing never reads or writes past either.
bool UnpackInto(const QByteArray& packed, QImage& image)
{
    // LZ4 takes int lengths, so both sizes are checked before they are narrowed.
    if (packed.size() > std::numeric_limits<int>::max() || image.sizeInBytes() > std::numeric_limits<int>::max())
        return false;
    const int length = static_cast<int>(image.sizeInBytes());
    // LZ4 returns a negative number for malformed input and the byte count otherwise, so comparing
    // with the full length also refuses a drawing that ends early.
    return LZ4_decompress_safe(packed.constData(), reinterpret_cast<char*>(image.bits()),
                               static_cast<int>(packed.size()), length) == length;
}

// Measured by writing a sample entry: a QSize of 8 bytes and two 8-byte integers make 24. The
// sample must have the same fields as the entries in `Write`.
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

// Both sides must reach: 200 x 50 does not cover 100 x 100, though their areas are equal.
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
    // Refusing a count of zero gives every opened picture at least one drawing, which `Nearest`
    // relies on.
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
        // Four bytes a pixel leave no padding at the ends of the rows, so an image's bits are its rows.
        packed.push_back(Pack(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setVersion(StreamVersion);
    header << Magic << FormatVersion << nativeSize << quint32(images.size());
    // The file holds just the header here, 28 bytes. With two drawings the index adds 48, so the
    // first block starts at 76.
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
    // From squares of 100, 200 and 400, a wish for 150 x 120 gets 200, and one for 500 x 500 gets
    // 400.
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
    QImage image(drawing.Pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !UnpackInto(input.read(drawing.Length), image))
        return {};
    return image;
}

} // namespace velmor
