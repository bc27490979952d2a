/*
 * Tests the format that holds one picture drawn at several sizes. PictureSource turns an SVG into
 * the bytes of such a file, Write puts them on disk and opens them, and BakedPicture then offers
 * the sizes and unpacks their pixels. The expected pixels come from drawing the same SVG directly
 * with Qt. The other tests cover the choice of a size and the refusal of damaged input.
 */
#include "engine/resources/qt/BakedPicture.h"
#include "engine/resources/PictureBaking.h"
#include "support/TempFolder.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gmock/gmock.h>

namespace velmor {
namespace {

/// A 40 x 20 drawing: red on its left half, blue on its right.
constexpr std::string_view Flag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                  R"(<rect width="20" height="20" fill="#FF0000"/>)"
                                  R"(<rect x="20" width="20" height="20" fill="#0000FF"/></svg>)";

class Baked : public testing::Test {
protected:
    // Draws the flag straight to an image of the given size, as the standard that unpacked pixels
    // are compared with.
    static QImage Drawn(QSize pixels)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before anything is painted over
        // it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(QByteArray(Flag.data(), Flag.size())).render(&painter);
        return image;
    }

    // For bytes that must open: value() throws if the picture is refused. Tests of bad files call
    // Open themselves.
    BakedPicture Write(std::string_view bytes)
    {
        folder.Write("flag.pic", bytes);
        return BakedPicture::Open(QString::fromStdString(folder.Path("flag.pic"))).value();
    }

    TempFolder folder;
    // The drawing's own size, its half and its double. They are not sorted, so nothing in the
    // tests leans on the order in which sizes are asked for.
    const PixelSize sizes[3] = {{40, 20}, {20, 10}, {80, 40}};
};

TEST_F(Baked, EachSizeIsDrawnFromTheDrawingAndUnpacksToItsPixels)
{
    const PictureSource source(Flag, ".svg");
    const std::string baked = source.Bake(sizes);
    const BakedPicture picture = Write(baked);

    EXPECT_EQ(picture.NativeSize(), QSizeF(40, 20));
    ASSERT_EQ(picture.Drawings().size(), 3u);
    for (const BakedPicture::Drawing& drawing : picture.Drawings()) {
        const QImage pixels = picture.Unpack(drawing);
        // Stops here on a wrong size, since the pixel positions below are only valid inside the
        // expected image.
        ASSERT_EQ(pixels.size(), drawing.Pixels);
        EXPECT_EQ(pixels.pixelColor(1, 1), QColor("#FF0000")) << drawing.Pixels.width();
        // Two pixels from the right edge is well inside the blue half, even at the smallest width
        // of 20.
        EXPECT_EQ(pixels.pixelColor(pixels.width() - 2, 1), QColor("#0000FF")) << drawing.Pixels.width();
        // Byte for byte the drawing made at that size, edges and all.
        EXPECT_EQ(pixels, Drawn(drawing.Pixels)) << drawing.Pixels.width();
    }
}

TEST_F(Baked, ASizeNotMadeIsServedByTheSmallestThatCoversItElseTheLargest)
{
    const BakedPicture picture = Write(PictureSource(Flag, ".svg").Bake(sizes));
    // Both sides must be covered: for 21 x 9 the 20 x 10 drawing is high enough but one pixel too
    // narrow, so 40 x 20 serves. Nothing covers 400 x 200, which leaves the largest, 80 x 40.
    for (const auto& [wanted, served] : {std::pair{QSize(40, 20), QSize(40, 20)},
                                         {QSize(20, 10), QSize(20, 10)},
                                         {QSize(30, 15), QSize(40, 20)},
                                         {QSize(21, 9), QSize(40, 20)},
                                         {QSize(5, 5), QSize(20, 10)},
                                         {QSize(41, 20), QSize(80, 40)},
                                         {QSize(400, 200), QSize(80, 40)}})
        EXPECT_EQ(picture.Nearest(wanted).Pixels, served) << wanted.width() << "x" << wanted.height();
}

TEST_F(Baked, AFileThatIsNoBakedPictureOrIsCutShortIsRefusedWithoutHarm)
{
    const std::string baked = PictureSource(Flag, ".svg").Bake(sizes);
    // The last two keep the true beginning of a baked file, so a right start alone must not be
    // enough to open it.
    for (const std::string& bytes : {std::string(), std::string(Flag), baked.substr(0, 12), baked.substr(0, 60)}) {
        folder.Write("broken.pic", bytes);
        EXPECT_FALSE(BakedPicture::Open(QString::fromStdString(folder.Path("broken.pic")))) << bytes.size();
    }
    // Changed after it was opened: the drawing no longer unpacks, and nothing else happens.
    const BakedPicture picture = Write(baked);
    std::string corrupted = baked;
    // Only the second half is overwritten and the length stays the same, so the damage is met when
    // the drawing is unpacked.
    for (std::size_t i = corrupted.size() / 2; i < corrupted.size(); ++i)
        corrupted[i] = '\x5A';
    folder.Write("flag.pic", corrupted);
    // The failure shows as a null image and not as an exception.
    EXPECT_TRUE(picture.Unpack(picture.Drawings().back()).isNull());
}

TEST_F(Baked, ADrawingTheRendererComplainsAboutIsRefused)
{
    // The markup is well formed, but its fill names an element that does not exist. The raw string
    // needs the delimiter "svg" because the text itself contains a parenthesis followed by a
    // quote.
    constexpr std::string_view BrokenReference = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                                 R"svg(<rect width="8" height="8" fill="url(#none)"/></svg>)svg";
    for (const auto& [bytes, extension] :
         {std::pair{std::string_view("<svg"), ".svg"}, {"not a picture", ".png"}, {BrokenReference, ".svg"}})
        EXPECT_THROW(PictureSource(bytes, extension), std::runtime_error) << bytes;
}

} // namespace
} // namespace velmor
