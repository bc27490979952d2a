/*
 * Reads an SVG or bitmap once through Qt and draws it at several sizes into one baked file. While
 * a picture is read, Qt's messages are collected, and any of them fails the constructor. The
 * handler and its text are shared by the whole program, which is why reading is limited to one
 * thread at a time. Bake touches neither.
 */
#include "engine/resources/PictureBaking.h"

#include "engine/resources/qt/BakedPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <set>
#include <stdexcept>

namespace velmor {

// Only one of drawing and bitmap is filled; Bake tells them apart by whether drawing is null.
struct PictureSource::Parts {
    std::unique_ptr<QSvgRenderer> drawing;
    QImage bitmap;
    QSizeF nativeSize;
};

namespace {

/// What the renderer says while it reads a picture; it says it through one handler for the whole program.
QString& Complaints()
{
    static QString complaints;
    return complaints;
}

// Redirects Qt's messages for its lifetime. The destructor puts the previous handler back even
// when reading throws.
class ComplaintsHeard {
public:
    // Qt takes a plain function pointer, so the lambda can capture nothing and writes to
    // Complaints() instead.
    ComplaintsHeard()
        : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
              Complaints() += (Complaints().isEmpty() ? "" : "; ") + message;
          }))
    {
        Complaints().clear();
    }
    ~ComplaintsHeard() { qInstallMessageHandler(previous); }

private:
    QtMessageHandler previous;
};

} // namespace

PictureSource::PictureSource(std::string_view bytes, std::string_view extension) : parts(std::make_unique<Parts>())
{
    const QByteArray data(bytes.data(), qsizetype(bytes.size()));
    const ComplaintsHeard heard;
    Read(data, extension);
    // Also rejects a picture that was read but drew a complaint; two messages arrive as "first;
    // second".
    if (!Complaints().isEmpty())
        throw std::runtime_error(Complaints().toStdString());
}

void PictureSource::Read(const QByteArray& data, std::string_view extension)
{
    if (extension == ".svg") {
        parts->drawing = std::make_unique<QSvgRenderer>(data);
        if (!parts->drawing->isValid())
            throw std::runtime_error("it is no SVG drawing");
        parts->nativeSize = parts->drawing->defaultSize();
    } else {
        parts->bitmap = QImage::fromData(data);
        if (parts->bitmap.isNull())
            throw std::runtime_error("it is no picture");
        parts->nativeSize = parts->bitmap.size();
    }
    // Empty means that either the width or the height is zero or less.
    if (parts->nativeSize.isEmpty())
        throw std::runtime_error("it has no size");
}

// Defined here because unique_ptr needs the complete Parts to delete it.
PictureSource::~PictureSource() = default;

double PictureSource::NativeWidth() const
{
    return parts->nativeSize.width();
}

double PictureSource::NativeHeight() const
{
    return parts->nativeSize.height();
}

std::string PictureSource::Bake(std::span<const PixelSize> sizes) const
{
    std::vector<QImage> drawings;
    // The set drops duplicates and sorts by width, then height: 64x64, 32x32, 64x64 is drawn as
    // 32x32, then 64x64.
    for (const PixelSize size : std::set(sizes.begin(), sizes.end())) {
        QImage image(size.Width, size.Height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels, which would show through wherever the picture
        // is transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (parts->drawing)
            parts->drawing->render(&painter);
        else
            painter.drawImage(0, 0,
                              parts->bitmap.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The painter must let go of the image before it is moved away.
        painter.end();
        drawings.push_back(std::move(image));
    }
    const QByteArray file = BakedPicture::Write(parts->nativeSize, drawings);
    // The size is passed along because the file may contain zero bytes, which would cut a plain C
    // string short.
    return {file.constData(), std::size_t(file.size())};
}

} // namespace velmor
