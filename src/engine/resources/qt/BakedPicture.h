#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace velmor {

/// A picture file that the content tool baked: its size in screen units, then each drawing as premultiplied pixels,
/// compressed. Opening it reads only the index; a drawing is unpacked when it is wanted.
class BakedPicture {
public:
    struct Drawing {
        QSize Pixels;
        qint64 Offset = 0;
        qint64 Length = 0;
    };

    /// Nothing when the file is missing or is not a baked picture.
    static std::optional<BakedPicture> Open(const QString& file);
    static QByteArray Write(QSizeF nativeSize, const std::vector<QImage>& drawings);

    QSizeF NativeSize() const { return nativeSize; }
    const std::vector<Drawing>& Drawings() const { return drawings; }
    /// The drawing that serves `wanted`: one of that size, else the smallest that covers it, else the largest.
    const Drawing& Nearest(QSize wanted) const;
    /// A null image when the file has changed or was cut short since it was opened.
    QImage Unpack(const Drawing& drawing) const;

private:
    QString file;
    QSizeF nativeSize;
    std::vector<Drawing> drawings;
};

} // namespace velmor
