/*
 * Turns a popularity number into a colour by blending between three fixed stops, and wraps the
 * number in that colour.
 */
#include "ui_common/text/PopularityText.h"

#include "base/Format.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>
#include <cmath>

namespace velmor::UIHelper {
namespace {

struct ColorStop {
    int Popularity;
    Color Shade;
};

// The stops are converted to Color at compile time, so their palette entries must be hex; a colour
// name would not compile.
constexpr ColorStop Hated{50, TextColor::Hated};
constexpr ColorStop Tolerated{75, TextColor::Tolerated};
constexpr ColorStop Loved{MaxPopularity, TextColor::Loved};

Color Blend(const ColorStop& from, const ColorStop& to, int popularity)
{
    // Popularity 60 lies (60 - 50) / 25 = 0.4 of the way from Hated to Tolerated; 40 gives -0.4,
    // which the clamp below turns into 0.
    const float way =
        static_cast<float>(popularity - from.Popularity) / static_cast<float>(to.Popularity - from.Popularity);
    const auto mix = [t = std::clamp(way, 0.f, 1.f)](float a, float b) { return std::lerp(a, b, t); };
    return {mix(from.Shade.r, to.Shade.r), mix(from.Shade.g, to.Shade.g), mix(from.Shade.b, to.Shade.b)};
}

} // namespace

Color PopularityColor(int popularity)
{
    return popularity < Tolerated.Popularity ? Blend(Hated, Tolerated, popularity)
                                             : Blend(Tolerated, Loved, popularity);
}

std::string PopularityText(int popularity)
{
    return Colored(ToString(popularity), PopularityColor(popularity));
}

} // namespace velmor::UIHelper
