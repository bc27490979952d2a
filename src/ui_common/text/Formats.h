#pragma once

#include <string_view>

namespace velmor {

/// The short formats that screens write around a figure. They read the same in every language, so they are not
/// system texts; a format that should be translated is a system text instead. A new one is one line here.
namespace TextFormat {
inline constexpr std::string_view Level = "Lv.{0}";
inline constexpr std::string_view LevelSpaced = "Lv. {0}"; // where the screen's text puts a space
inline constexpr std::string_view LevelNote = "(Lv.{0})";
inline constexpr std::string_view NameAndLevel = "{0} (Lv.{1})";
inline constexpr std::string_view ExpGain = "EXP: +{0}";
inline constexpr std::string_view Vip = "VIP {0}";
inline constexpr std::string_view VipPage = "VIP {0}/15";
inline constexpr std::string_view VipOfPlayer = "VIP: Lv. {0}";
inline constexpr std::string_view NoVip = "VIP: --";
} // namespace TextFormat

/// Patterns for `DateTime::ToString`, in the server's time zone.
namespace DateFormat {
inline constexpr std::string_view Clock = "HH:mm:ss";
inline constexpr std::string_view Stamp = "HH:mm:ss dd/MM/yyyy";
inline constexpr std::string_view StampTwoLines = "HH:mm:ss\ndd/MM/yyyy";
} // namespace DateFormat

} // namespace velmor
