/*
 * Works out a WAV sound's length from its headers, without decoding any samples.
 */
#include "engine/audio/AudioClip.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace velmor {
namespace {

constexpr int FileHeaderSize = 12;
constexpr int ChunkHeaderSize = 8;
constexpr int TagSize = 4;
constexpr int ByteRateOffset = 8;

// Zero when the bytes end too soon.
qint64 NumberAt(const QByteArray& bytes, int offset)
{
    return bytes.size() < offset + TagSize ? 0 : qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

std::optional<AudioClip> AudioClip::Open(std::string name, std::string file)
{
    QFile wav(QString::fromStdString(file));
    if (!wav.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = wav.read(FileHeaderSize);
    if (!header.startsWith("RIFF") || !header.endsWith("WAVE"))
        return std::nullopt;

    qint64 byteRate = 0;
    for (QByteArray chunk; (chunk = wav.read(ChunkHeaderSize)).size() == ChunkHeaderSize;) {
        // A size field that claims more than the file holds is cut to the bytes left, so a
        // truncated file still gets the length of what is there.
        const qint64 size = std::min(NumberAt(chunk, TagSize), wav.bytesAvailable());
        if (chunk.startsWith("fmt "))
            byteRate = NumberAt(wav.peek(size), ByteRateOffset);
        // The format chunk has to come first: 176,400 bytes at 88,200 per second make 2 seconds.
        if (chunk.startsWith("data") && byteRate > 0)
            return AudioClip{std::move(name), std::move(file), static_cast<float>(size) / static_cast<float>(byteRate)};
        // Chunks are padded to an even size, so one of 5 bytes takes up 6. The peek above did not
        // move the position.
        wav.skip(size + size % 2);
    }
    return std::nullopt;
}

} // namespace velmor
