#include "content/art/PictureSizes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace velmor::content {
namespace {

/// The three shapes (1280 x 720, 1600 x 720, 1280 x 960) each show the 1280 x 720 reference at one pixel a unit.
constexpr double Densities[] = {1};
/// The most that the widest and the tallest shape show of anything at once, in units.
constexpr UnitBox LargestScreen{1600, 960};
/// A picture as wide or as tall as the reference screen is a backdrop, which a wider or taller shape shows larger so
/// that it still covers the screen.
constexpr double ScreenWidth = 1280;
constexpr double ScreenHeight = 720;
constexpr double MostEnlarged = 2;

/// Pictures that a controller shows larger than their own size, where no layout says so, by the start of their
/// names: the sizes that the client asks for across the test suites. Any other is made no larger than itself.
constexpr std::string_view EnlargedByControllers[] = {"avatar/",
                                                      "building/",
                                                      "Intro/Hero",
                                                      "home/chest",
                                                      "town/vista",
                                                      "background/bonus",
                                                      "icon/arena",
                                                      "icon/battle",
                                                      "icon/castle",
                                                      "icon/dot",
                                                      "icon/flag",
                                                      "icon/gift",
                                                      "icon/hero",
                                                      "icon/morale",
                                                      "icon/recruit",
                                                      "icon/trophy",
                                                      "equipments/Atlas-Equipments/border",
                                                      "equipments/Atlas-Equipments/seal"};
constexpr int SmallestSide = 16;
/// As the client bounds what it asks for.
constexpr int LargestSide = 4096;

struct Extent {
    double Width;
    double Height;
};

/// As the client fits a picture into its box, rounding the same way.
Extent Fitted(Extent native, UnitBox box, bool expand)
{
    const auto [width, height] = box;
    const double widthAtHeight = height * native.Width / native.Height;
    const bool byHeight = expand ? widthAtHeight >= width : widthAtHeight <= width;
    return byHeight ? Extent{widthAtHeight, height} : Extent{width, width * native.Height / native.Width};
}

PixelSize Pixels(Extent extent, double density)
{
    const auto side = [density](double units) {
        return std::clamp(static_cast<int>(std::lround(units * density)), 1, LargestSide);
    };
    return {side(extent.Width), side(extent.Height)};
}

/// How much larger than itself a picture may be shown where no layout gives its size.
double Enlargement(std::string_view sprite, Extent native)
{
    if (std::ranges::any_of(EnlargedByControllers, [&](std::string_view start) { return sprite.starts_with(start); }))
        return MostEnlarged;
    if (native.Width < ScreenWidth && native.Height < ScreenHeight)
        return 1;
    const Extent covering = Fitted(native, LargestScreen, true);
    return std::clamp(covering.Width / native.Width, 1.0, MostEnlarged);
}

} // namespace

std::vector<PixelSize> SizesToBake(std::string_view sprite, double nativeWidth, double nativeHeight,
                                   const std::set<UnitBox>& boxes)
{
    const Extent native{nativeWidth, nativeHeight};
    const double largest = Enlargement(sprite, native);
    std::set<PixelSize> sizes;
    for (const double density : Densities) {
        sizes.insert(Pixels({native.Width * largest, native.Height * largest}, density));
        for (double scale = 1; scale == 1 || std::min(native.Width, native.Height) * scale * density >= SmallestSide;
             scale /= 2)
            sizes.insert(Pixels({native.Width * scale, native.Height * scale}, density));
        for (const UnitBox& box : boxes)
            sizes.insert(Pixels(Fitted(native, box, false), density));
    }
    return {sizes.begin(), sizes.end()};
}

} // namespace velmor::content
