/*
 * Computes easing curves from a time between 0 and 1. `tweenTo` picks the curve by type and hands
 * the optional parameters to the elastic and custom ones. The power and circular families define
 * only the ease-in, from which `Mirrored` derives the ease-out and `InThenOut` the joined form.
 * Nothing is clamped or stored, so keeping the time in range is up to the caller.
 */
#include "framework/ui/TweenFunc.h"

#include <cmath>
#include <numbers>

namespace velmor::TweenFunc {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DefaultElasticPeriod = 0.3f;
constexpr float ElasticInOutPeriod = 0.45f;
constexpr float BackOvershoot = 1.70158f;
// `InThenOut` halves its curve, so the overshoot is larger here: the dip of about -0.2 becomes
// -0.1, as deep as that of `backEaseIn`.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

using Curve = float (*)(float);

float Mirrored(Curve easeIn, float time)
{
    // Runs the curve backwards and upside down: the quadratic at 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - easeIn(1 - time);
}

float InThenOut(Curve easeIn, float time)
{
    // Each half runs the whole curve at double speed and half height: the quadratic gives 0.125 at
    // 0.25 and 0.875 at 0.75. The halves meet at 0.5 only if `easeIn(1)` is 1.
    return time < 0.5f ? 0.5f * easeIn(2 * time) : 1 - 0.5f * easeIn(2 - 2 * time);
}

float Back(float time, float overshoot)
{
    // Negative until time passes overshoot / (overshoot + 1), about 0.63 for `BackOvershoot`, and
    // exactly 1 at time 1.
    return time * time * ((overshoot + 1) * time - overshoot);
}

float Oscillation(float time, float period)
{
    // The quarter period of shift makes this -1 at time 0, which lets the elastic curves start or
    // land on their end value.
    return std::sin((time - period / 4) * 2 * Pi / period);
}

bool IsAtEnd(float time)
{
    return time == 0 || time == 1;
}

} // namespace

float tweenTo(float time, TweenType type, std::span<const float> easingParam)
{
    // Read whatever the type is; for a custom curve it is the first x value and goes unused.
    const float period = easingParam.empty() ? DefaultElasticPeriod : easingParam[0];
    switch (type) {
    case TweenType::CUSTOM_EASING:
        return customEase(time, easingParam);
    case TweenType::Linear:
        return linear(time);
    case TweenType::Sine_EaseIn:
        return sineEaseIn(time);
    case TweenType::Sine_EaseOut:
        return sineEaseOut(time);
    case TweenType::Sine_EaseInOut:
        return sineEaseInOut(time);
    case TweenType::Quad_EaseIn:
        return quadEaseIn(time);
    case TweenType::Quad_EaseOut:
        return quadEaseOut(time);
    case TweenType::Quad_EaseInOut:
        return quadEaseInOut(time);
    case TweenType::Cubic_EaseIn:
        return cubicEaseIn(time);
    case TweenType::Cubic_EaseOut:
        return cubicEaseOut(time);
    case TweenType::Cubic_EaseInOut:
        return cubicEaseInOut(time);
    case TweenType::Quart_EaseIn:
        return quartEaseIn(time);
    case TweenType::Quart_EaseOut:
        return quartEaseOut(time);
    case TweenType::Quart_EaseInOut:
        return quartEaseInOut(time);
    case TweenType::Quint_EaseIn:
        return quintEaseIn(time);
    case TweenType::Quint_EaseOut:
        return quintEaseOut(time);
    case TweenType::Quint_EaseInOut:
        return quintEaseInOut(time);
    case TweenType::Expo_EaseIn:
        return expoEaseIn(time);
    case TweenType::Expo_EaseOut:
        return expoEaseOut(time);
    case TweenType::Expo_EaseInOut:
        return expoEaseInOut(time);
    case TweenType::Circ_EaseIn:
        return circEaseIn(time);
    case TweenType::Circ_EaseOut:
        return circEaseOut(time);
    case TweenType::Circ_EaseInOut:
        return circEaseInOut(time);
    case TweenType::Elastic_EaseIn:
        return elasticEaseIn(time, period);
    case TweenType::Elastic_EaseOut:
        return elasticEaseOut(time, period);
    case TweenType::Elastic_EaseInOut:
        return elasticEaseInOut(time, period);
    case TweenType::Back_EaseIn:
        return backEaseIn(time);
    case TweenType::Back_EaseOut:
        return backEaseOut(time);
    case TweenType::Back_EaseInOut:
        return backEaseInOut(time);
    case TweenType::Bounce_EaseIn:
        return bounceEaseIn(time);
    case TweenType::Bounce_EaseOut:
        return bounceEaseOut(time);
    case TweenType::Bounce_EaseInOut:
        return bounceEaseInOut(time);
    }
    // Reached only by a value that is none of the enumerators.
    return sineEaseInOut(time);
}

float linear(float time)
{
    return time;
}

float sineEaseIn(float time)
{
    return 1 - std::cos(time * Pi / 2);
}

float sineEaseOut(float time)
{
    return std::sin(time * Pi / 2);
}

float sineEaseInOut(float time)
{
    return -0.5f * (std::cos(Pi * time) - 1);
}

float quadEaseIn(float time)
{
    return time * time;
}

float quadEaseOut(float time)
{
    return Mirrored(quadEaseIn, time);
}

float quadEaseInOut(float time)
{
    return InThenOut(quadEaseIn, time);
}

float cubicEaseIn(float time)
{
    return time * time * time;
}

float cubicEaseOut(float time)
{
    return Mirrored(cubicEaseIn, time);
}

float cubicEaseInOut(float time)
{
    return InThenOut(cubicEaseIn, time);
}

float quartEaseIn(float time)
{
    return time * time * time * time;
}

float quartEaseOut(float time)
{
    return Mirrored(quartEaseIn, time);
}

float quartEaseInOut(float time)
{
    return InThenOut(quartEaseIn, time);
}

float quintEaseIn(float time)
{
    return time * time * time * time * time;
}

float quintEaseOut(float time)
{
    return Mirrored(quintEaseIn, time);
}

float quintEaseInOut(float time)
{
    return InThenOut(quintEaseIn, time);
}

float expoEaseIn(float time)
{
    return time == 0 ? 0 : std::exp2(10 * (time - 1)) - 0.001f;
}

float expoEaseOut(float time)
{
    // At 1 the power is still 2^-10, about 0.001, so the end is returned exactly.
    return time == 1 ? 1 : 1 - std::exp2(-10 * time);
}

float expoEaseInOut(float time)
{
    // The plain power is exactly 1 at its end, so the halves meet at 0.5. `expoEaseIn` ends at
    // 0.999 and would leave a small step there.
    return InThenOut([](float half) { return std::exp2(10 * (half - 1)); }, time);
}

float circEaseIn(float time)
{
    // A time above 1 would take the root of a negative number and give NaN.
    return 1 - std::sqrt(1 - time * time);
}

float circEaseOut(float time)
{
    return Mirrored(circEaseIn, time);
}

float circEaseInOut(float time)
{
    return InThenOut(circEaseIn, time);
}

float elasticEaseIn(float time, float period)
{
    // The wave grows towards time 1. At 0 it is small but not zero, so both ends are returned as
    // they are.
    return IsAtEnd(time) ? time : -std::exp2(10 * (time - 1)) * Oscillation(time - 1, period);
}

float elasticEaseOut(float time, float period)
{
    return IsAtEnd(time) ? time : std::exp2(-10 * time) * Oscillation(time, period) + 1;
}

float elasticEaseInOut(float time, float period)
{
    if (IsAtEnd(time))
        return time;
    // Runs from -1 to 1, so that one fading wave serves both halves.
    const float fromMiddle = 2 * time - 1;
    // A period of 0 selects `ElasticInOutPeriod`, which also keeps `Oscillation` from dividing by
    // zero.
    const float swing = 0.5f * std::exp2(-10 * std::abs(fromMiddle)) *
                        Oscillation(fromMiddle, period == 0 ? ElasticInOutPeriod : period);
    // In the middle `swing` is -0.5, so both branches give 0.5 there and the halves join.
    return fromMiddle < 0 ? -swing : swing + 1;
}

float backEaseIn(float time)
{
    return Back(time, BackOvershoot);
}

float backEaseOut(float time)
{
    return Mirrored(backEaseIn, time);
}

float backEaseInOut(float time)
{
    return InThenOut([](float half) { return Back(half, BackInOutOvershoot); }, time);
}

float bounceTime(float time)
{
    // Four parabolas of one width factor, 2.75 squared. Each floor is chosen so that neighbours
    // meet at 1: the second spans 0.5 / 2.75 either side of its centre, which adds 0.25 to 0.75.
    // Time 0.5 falls in it and gives 0.015625 + 0.75 = 0.765625.
    const auto arc = [time](float centre, float floor) { return 7.5625f * (time - centre) * (time - centre) + floor; };
    if (time < 1 / 2.75f)
        return arc(0, 0);
    if (time < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    if (time < 2.5f / 2.75f)
        return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float bounceEaseIn(float time)
{
    // `bounceTime` is the ease-out, so in this family the ease-in is the derived one.
    return Mirrored(bounceTime, time);
}

float bounceEaseOut(float time)
{
    return bounceTime(time);
}

float bounceEaseInOut(float time)
{
    return InThenOut(bounceEaseIn, time);
}

float customEase(float time, std::span<const float> easingParam)
{
    constexpr std::size_t FourPoints = 8;
    // Too few values for four points fall back to the linear curve.
    if (easingParam.size() < FourPoints)
        return time;
    const float rest = 1 - time;
    // Only the y values, at odd indices, count; time is the curve's own parameter and is not
    // solved from x. With y values 0, 0, 1, 1, time 0.25 gives 0.140625 + 0.015625 = 0.15625.
    return easingParam[1] * rest * rest * rest + 3 * easingParam[3] * time * rest * rest +
           3 * easingParam[5] * time * time * rest + easingParam[7] * time * time * time;
}

} // namespace velmor::TweenFunc
