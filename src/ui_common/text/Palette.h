#pragma once

#include "base/Color.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace velmor {

/// A colour kept as the text that a colour tag writes: "#RRGGBBAA", "#RRGGBB" or one of the engine's names ("red").
/// The text is kept as given, case and all, because the same colour is spelt differently on different screens.
class NamedColor {
public:
    consteval NamedColor(std::string_view spelling) : text(spelling)
    {
        if (IsName(text) == IsHex(text))
            throw std::invalid_argument("a named colour is \"#\" and 6 or 8 hex digits, or a lower-case name");
    }

    constexpr std::string_view Text() const { return text; }
    /// The digits alone, for a system text that writes its own "#".
    constexpr std::string_view Digits() const { return text.substr(1); }

    /// For a widget's colour; only a hex colour has one.
    constexpr operator Color() const
    {
        if (!IsHex(text))
            throw std::logic_error("a colour name has no value outside a tag");
        const Color rgb = Color::Rgb(Value(1, 6));
        return text.size() == 9 ? rgb.WithAlpha(Value(7, 2) / 255.f) : rgb;
    }

private:
    static constexpr int Digit(char c)
    {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    }

    static constexpr bool IsHex(std::string_view text)
    {
        if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
            return false;
        for (const char c : text.substr(1))
            if (Digit(c) < 0)
                return false;
        return true;
    }

    static constexpr bool IsName(std::string_view text)
    {
        for (const char c : text)
            if (c < 'a' || c > 'z')
                return false;
        return !text.empty();
    }

    constexpr std::uint32_t Value(std::size_t from, std::size_t count) const
    {
        std::uint32_t value = 0;
        for (const char c : text.substr(from, count))
            value = value << 4 | static_cast<std::uint32_t>(Digit(c));
        return value;
    }

    std::string_view text;
};

/// Every colour that a feature's texts and widgets use, named by what it means. A new one is one line here.
/// Two names may share a spelling when they mean different things; one meaning keeps one name, and a second spelling
/// of it exists only where a screen's own text spells it so.
namespace TextColor {
inline constexpr NamedColor Short{"#FF0000FF"};             // a figure that falls short
inline constexpr NamedColor ShortRgb{"#FF0000"};            // the same, where the screen's text writes six digits
inline constexpr NamedColor ShortRed{"red"};                // the same, where the screen's text writes the engine's red
inline constexpr NamedColor Enough{"#00FF1EFF"};            // a figure that suffices, or a bonus in force
inline constexpr NamedColor Affordable{"#E8D18EFF"};        // a price within reach
inline constexpr NamedColor FreeSkip{"#AF17BFFF"};          // a timer that may be finished for free
inline constexpr NamedColor RareHero{"#AF17BFFF"};          // a rare hero's name
inline constexpr NamedColor HeroName{"#E8D18EFF"};          // a common hero's name
inline constexpr NamedColor Title{"#FFD409FF"};             // a general's or a warlord's title beside a name
inline constexpr NamedColor Inactive{"#585858FF"};          // a bonus, set line or effect not in force
inline constexpr NamedColor Gain{"#00ff00"};                // a level or figure gained, or a count still open
inline constexpr NamedColor GainCaps{"#00FF00"};            // the same, where the screen's text writes capitals
inline constexpr NamedColor Green{"green"};                 // the engine's soft green: a bonus, a count still open
inline constexpr NamedColor Red{"red"};                     // the engine's soft red: a stat weakened by age
inline constexpr NamedColor White{"white"};                 // a figure inside a coloured sentence
inline constexpr NamedColor Unmet{"#ff0000"};               // a goal not reached, an age past counting
inline constexpr NamedColor Note{"#7195B0FF"};              // a level or time in a side note
inline constexpr NamedColor WarlordTitle{"#EE8E27FF"};      // the player's own warlord title
inline constexpr NamedColor QuestDone{"#4AEE41FF"};         // a quest that may be claimed
inline constexpr NamedColor SealQuestDone{"#208D25"};       // a seal-week quest done, with its target
inline constexpr NamedColor OtherPlayerName{"#17BDD1FF"};   // another player's name in a chat line
inline constexpr NamedColor BlockedPlayerName{"#BBB4A1FF"}; // a blocked player's name
inline constexpr NamedColor Tactic{"#7ED044FF"};            // a hero's tactic
inline constexpr NamedColor VipActive{"#FFD409FF"};         // a VIP level in force
inline constexpr NamedColor VipExpired{"#D6D6D8FF"};        // a VIP level lapsed
inline constexpr NamedColor Ally{"#00B050FF"};              // one's own side in a report
inline constexpr NamedColor Enemy{"#FFD409FF"};             // the other side in a report
inline constexpr NamedColor Won{"#00B050FF"};               // a fight or an attempt that succeeded
inline constexpr NamedColor Lost{"#C00000FF"};              // a fight or an attempt that failed
inline constexpr NamedColor Losses{"#FF0000FF"};            // soldiers lost
inline constexpr NamedColor Gold{"#E8D18E"};                // the theme's gold, for plain labels
inline constexpr NamedColor Unusable{"#5A5A5A"};            // a label whose choice is out of reach
inline constexpr NamedColor Plain{"#FFFFFF"};               // a widget back to its plain look
inline constexpr NamedColor Failed{"#FF0000"};              // a mark that an attempt failed
inline constexpr NamedColor Hated{"#FF0000"};               // popularity at its lowest
inline constexpr NamedColor Tolerated{"#FFA500"};           // popularity half way
inline constexpr NamedColor Loved{"#00FF00"};               // popularity at its highest
inline constexpr NamedColor QuestCommon{"#D6D6D8FF"};       // a timed quest of the common kind
inline constexpr NamedColor QuestRare{"#00FF1EFF"};         // a timed quest of the rare kind
inline constexpr NamedColor QuestEpic{"#AF17BFFF"};         // a timed quest of the epic kind
inline constexpr NamedColor Count{"#00ff00"};               // a count in a guild's lists
inline constexpr NamedColor RankFirst{"#FFD409FF"};         // the first place of a ranking
inline constexpr NamedColor RankSecond{"#18D6FBFF"};        // the second place
inline constexpr NamedColor RankThird{"#D6D6D8FF"};         // the third place
inline constexpr NamedColor MatchOwn{"#00FF00"};            // the DovavOzu match the player is registered for
inline constexpr NamedColor MatchFull{"#FF0000"};           // a DovavOzu match that takes nobody more
inline constexpr NamedColor MatchOpen{"#FFFFFF"};           // a DovavOzu match with room
inline constexpr NamedColor WarOwnSide{"#FFF5DAFF"};        // a count of the viewer's side on a war map
inline constexpr NamedColor WarOtherSide{"#FFD409FF"};      // a count of the other side
inline constexpr NamedColor WarStartSoon{"#00FF00FF"};      // a war's start, five minutes off or less
inline constexpr NamedColor WarStartLater{"#FFFFFFFF"};     // a war's start further off
inline constexpr NamedColor RankOther{"#E8D18EFF"};         // any place after the third
inline constexpr NamedColor WarLogGood{"#00B050FF"};        // a war log line that went the reader's way
inline constexpr NamedColor WarLogBad{"#FE3106FF"};         // a war log line that went against the reader
inline constexpr NamedColor LimitReached{"#ff0000"};        // a purchase limit used up
inline constexpr NamedColor SiegeOwnFigure{"#3CE65AFF"};    // the player's own figure on the siege map
inline constexpr NamedColor SiegeAllyFigure{"#FFFFFFFF"};   // a figure of the player's side
inline constexpr NamedColor SiegeEnemyFigure{"#FF4A3AFF"};  // a figure of the other side
inline constexpr NamedColor SiegeStartsSoon{"#00FF1EFF"};   // the siege's start within five minutes
} // namespace TextColor

} // namespace velmor
