/*
 * Converts text and colours between the engine's types and Qt's, reading text as UTF-8.
 */
#pragma once

#include "base/Color.h"
#include "base/Numbers.h"

#include <QColor>
#include <QString>

#include <string_view>

namespace velmor {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(Color color)
{
    // A channel of 1.2 becomes 1; QColor accepts no alpha outside 0 to 1.
    const auto unit = [](float channel) { return Clamp(channel, 0.f, 1.f); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Color ToColor(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace velmor
