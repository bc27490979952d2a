/*
 * Two independent helpers that keep no state of their own: one formats a stored log line as rich
 * text, the other names the first problem found in a guild name.
 */
#include "features/guild/GuildText.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/text/TextData.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/guild/GuildMember.h"
#include "state/rules/social/TextFilters.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>
#include <charconv>

namespace velmor::UIHelper {
namespace {

constexpr int NameMin = 3;
constexpr int NameMax = 15;

} // namespace

std::string GuildLogLineContent(std::string_view log)
{
    const auto split = log.find(';');
    std::int64_t time = 0;
    const std::string_view stamp = log.substr(0, split);
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), time);
    // The number must fill the whole part before the semicolon: "12a;text" stops at the "a" and is
    // shown raw, escaped like any other text.
    if (split == std::string_view::npos || stamp.empty() || error != std::errc() || end != stamp.data() + stamp.size())
        return RichText::Escape(log);
    std::string_view text = log.substr(split + 1);
    // Only the text up to a second semicolon is kept, so "170;joined;7" shows "joined".
    text = text.substr(0, text.find(';'));
    const std::string when = Format("({0})", LocalTime(time).ToString("dd/MM/yyyy HH:mm:ss"));
    return Format("<i>{0}</i> {1}", Colored(when, TextColor::Inactive), RichText::Escape(text));
}

std::optional<Text> GuildNameProblem(std::string_view typed, std::string_view filtered)
{
    // Lengths are counted in UTF-16 units with both limits allowed: 3 and 15 pass, 2 and 16 do
    // not.
    const auto badLength = [](std::string_view name) {
        const int length = Utf16Length(name);
        return length < NameMin || length > NameMax;
    };
    // Tested before the length, which would otherwise report an empty name as too short.
    if (typed.empty() || filtered.empty())
        return Text::GuildNameEmpty;
    // Both forms must fit: a typed name of 5 that the filter cuts to 2 is refused.
    if (badLength(typed) || badLength(filtered))
        return Text::GuildNameLength;
    if (PlayerSession::Current().Filters().IsInvalidRoleName(filtered))
        return Text::GuildNameRefused;
    return std::nullopt;
}

} // namespace velmor::UIHelper
