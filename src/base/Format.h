#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmor {

/// One argument of `Format`. It only views a string, so it must not outlive the call.
class FormatArgument {
public:
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)), bytes(sizeof(T))
    {
    }

    FormatArgument(float value) : kind(Kind::Real), real(value), bytes(sizeof(float)) {}
    FormatArgument(double value) : kind(Kind::Real), real(value), bytes(sizeof(double)) {}
    FormatArgument(char) = delete;
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}

    std::string ToString(std::string_view style) const;

private:
    enum class Kind { Text, Integer, Real };

    Kind kind = Kind::Text;
    std::string_view text;
    std::int64_t integer = 0;
    double real = 0;
    int bytes = 0;
};

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in `{0}`, `{1}`...; `{{` and `}}` are braces. A number takes a style after a colon: a picture such as
/// `00`, `0.##` or `#,##0`, or `D2`, `X2`, `F1`, `N0`. Formats come from data, so whatever makes no sense is copied
/// as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatArguments(format, list);
}

/// A number as `{0}` or `{0:style}` prints it. A float has 7 significant digits.
inline std::string ToString(FormatArgument value, std::string_view style = {})
{
    return value.ToString(style);
}

} // namespace velmor
