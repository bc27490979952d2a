/*
 * Checks the curves of TweenFunc::tweenTo by their end points, their middle and some fixed values,
 * then steps ActionEaseInverval by hand through its progress.
 */
#include "framework/ui/ActionEaseInverval.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using enum TweenType;

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJumpInTheMiddle)
{
    for (int number = 0; number <= static_cast<int>(Bounce_EaseInOut); ++number) {
        const auto at = [number](float time) { return TweenFunc::tweenTo(time, static_cast<TweenType>(number)); };
        // The tolerance is just above 0.001 because a curve may miss its end by that much:
        // Expo_EaseIn gives 0.999 at time 1.
        EXPECT_NEAR(at(0), 0, 0.0011) << number;
        EXPECT_NEAR(at(1), 1, 0.0011) << number;
        EXPECT_NEAR(at(0.49999f), at(0.50001f), 0.01) << number;
    }
}

TEST(Easing, KnownValues)
{
    // Cubic_EaseOut at 0.5 is 1 - 0.5^3 = 0.875. A number that names no curve still eases: (1 -
    // cos(pi / 4)) / 2 = 0.1464466.
    const struct {
        TweenType type;
        float time, expected;
        std::vector<float> parameters;
    } cases[] = {
        {Cubic_EaseOut, 0.5f, 0.875f},
        {Quint_EaseInOut, 0.75f, 0.984375f},
        {Expo_EaseIn, 1, 0.999f},
        {Back_EaseInOut, 0.25f, -0.0996818f},
        {Bounce_EaseOut, 0.5f, 0.765625f},
        {Elastic_EaseOut, 0.15f, 1.3535534f},
        {Elastic_EaseInOut, 0.6125f, 1.1051121f, {0}},
        {CUSTOM_EASING, 0.25f, 0.15625f, {0, 0, 0, 0, 1, 1, 1, 1}},
        {static_cast<TweenType>(999), 0.25f, 0.1464466f},
    };
    for (const auto& [type, time, expected, parameters] : cases)
        EXPECT_NEAR(TweenFunc::tweenTo(time, type, parameters), expected, 1e-5) << static_cast<int>(type);
}

TEST(Easing, AProgressionStartsAtZeroHoweverLongTheFrameWas)
{
    ActionEaseInverval progress(2);
    // The first step returns 0 and its time is not counted, so the next one gives 0.5 / 2 = 0.25.
    EXPECT_EQ(progress.Step(5), 0);
    EXPECT_EQ(progress.Step(0.5f), 0.25f);
    EXPECT_FALSE(progress.IsFinished());
    EXPECT_EQ(progress.Step(9), 1);
    EXPECT_TRUE(progress.IsFinished());
    progress.Reset();
    EXPECT_EQ(progress.Step(5), 0);

    ActionEaseInverval instant(0);
    EXPECT_EQ(instant.Step(1), 0);
    EXPECT_TRUE(instant.IsFinished());
}

} // namespace
} // namespace velmor
