/*
 * Turns the JSON of a scout's result into the lines that a report shows, and fills the one-line
 * summary of a scout. `ScoutReport` parses the text, reads member names as kind numbers, sorts
 * them and has `ScoutInfo` make a line for each. `ScoutInfo` passes the value on by kind: an
 * amount for 1 to 8, hero names for 9, heroes with their power for 10, troop rows for 11 to 14.
 * The helpers below it answer `nullopt` for a value they cannot read, which drops that entry or
 * the whole line instead of failing the report. Nothing here keeps state between calls.
 */
#include "features/battle/scout/ScoutText.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "engine/Widgets.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/ScoutReport.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace velmor {

namespace {

using Json = nlohmann::json;

// These bounds split the kinds into ranges, and 8 is also the length of `ResourceOfKind`, which is
// read at kind - 1. `TroopRow` counts its columns from `FirstTroopKind`, so moving a bound changes
// how rows are read.
constexpr int LastResourceKind = 8;
constexpr int HeroListKind = 9;
constexpr int HeroPowerKind = 10;
constexpr int FirstTroopKind = 11;
constexpr int LastKind = 14;

/// The resource that each of the kinds 1 to 8 counts.
constexpr int ResourceOfKind[LastResourceKind] = {4, 3, 0, 33, 32, 30, 34, 31};

// The whole name has to be a number: "12" gives 12, while "12a" stops before the end and an empty
// name is an error, so both give nothing.
std::optional<int> KindOf(const std::string& name)
{
    int kind = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), kind);
    if (error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return kind;
}

// Null stands both for a value that is not an integer and for an id without a hero, so callers
// need a single test.
const HeroInfo* HeroOf(const Json& value)
{
    return value.is_number_integer() ? HeroInfo::Find(value.get<int>()) : nullptr;
}

std::string Lowered(std::string text)
{
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values,
    // which the bytes of a non-ASCII name can be where `char` is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ByName(const HeroInfo* a, const HeroInfo* b)
{
    return Lowered(a->Name) < Lowered(b->Name);
}

/// A text as sent, shown literally since the server may pass on what a player typed; a number by `number`; nothing
/// for another shape, nor for a number below zero, which counts nothing that scouts could find.
template <class Number>
std::optional<std::string> Shown(const Json& value, Number number)
{
    if (value.is_string())
        return RichText::Escape(value.get<std::string>());
    // A fraction is not an integer and falls through to nothing. An unsigned number too large for
    // `int64_t` turns negative in the conversion, so it is dropped as well.
    if (value.is_number_integer() && value.get<int64_t>() >= 0)
        return number(value.get<int64_t>());
    return std::nullopt;
}

std::optional<std::string> Amount(const Json& value)
{
    return Shown(value, [](int64_t n) { return StringHelper::FormatNumber(n); });
}

std::optional<std::string> Decimal(const Json& value)
{
    return Shown(value, [](int64_t n) { return StringHelper::FormatNumberDecimal(n); });
}

/// The findings joined, or nothing when the scouts named some and none can be read: a line with nothing after its
/// label would tell the player that they found nobody.
std::optional<std::string> Listing(const Json& data, const std::vector<std::string>& shown, std::string_view separator)
{
    if (shown.empty() && !data.empty())
        return std::nullopt;
    // Reached with no names only when the data itself is empty. The result is then an empty text,
    // not `nullopt`, and the label stands alone to say that nobody was found.
    return Join(shown, separator);
}

std::optional<std::string> HeroList(const Json& data)
{
    if (!data.is_array())
        return std::nullopt;
    std::vector<const HeroInfo*> heroes;
    for (const Json& id : data) {
        // An id that cannot be resolved is skipped, and the other heroes are still listed.
        // `Listing` gives up only if none is left.
        if (const HeroInfo* hero = HeroOf(id))
            heroes.push_back(hero);
    }
    // Sorted by the table's name without regard to ASCII case; heroes with equal names keep the
    // order in which they were sent.
    std::ranges::stable_sort(heroes, ByName);
    std::vector<std::string> names;
    for (const HeroInfo* hero : heroes)
        names.push_back(UIHelper::HeroName(*hero));
    return Listing(data, names, ", ");
}

std::optional<std::string> HeroPowers(const Json& data)
{
    if (!data.is_array())
        return std::nullopt;
    // The text is formatted twice. The first pass puts in the label and turns doubled braces into
    // single ones, so a label "P" gives "{0} (P: {1})", which is then filled for each hero.
    const std::string pairFormat = Format("{{0}} ({0}: {{1}})", TextData::getClientText(Text::ScoutPower));
    std::vector<std::pair<const HeroInfo*, std::string>> pairs;
    for (const Json& pair : data) {
        // The size is tested before `pair[0]` and `pair[1]` are read, since indexing a const JSON
        // array past its end is undefined.
        if (!pair.is_array() || pair.size() < 2)
            continue;
        const HeroInfo* hero = HeroOf(pair[0]);
        const auto value = Decimal(pair[1]);
        if (hero && value)
            pairs.emplace_back(hero, *value);
    }
    std::ranges::stable_sort(pairs, [](const auto& a, const auto& b) { return ByName(a.first, b.first); });
    std::vector<std::string> shown;
    for (const auto& [hero, value] : pairs)
        shown.push_back(Format(pairFormat, UIHelper::HeroName(*hero), value));
    return Listing(data, shown, ", ");
}

// Builds the format that `TroopRow` fills, with the labels already in place. Single braces are
// used up here and doubled ones are left for the row: {0} camp, {1} hero, {2} power, {3} soldier,
// {4} level, {5} estimate. Kind 12 adds the soldier to the base; 13 and 14 each add their own
// ending after that.
std::string RowFormat(int kind)
{
    std::string format = "\n<u>{0} {{0}}</u>: {{1}} ({1}: {{2}})";
    if (kind >= 12)
        format += " - {{3}}";
    if (kind == 13)
        format += " (Lv. {{4}})";
    if (kind == 14)
        format += " (Lv. {{4}}, {2}: ~{{5}})";
    return Format(format, TextData::getClientText(Text::ScoutBase), TextData::getClientText(Text::ScoutPower),
                  TextData::getClientText(Text::ScoutEstimate));
}

/// Camps are numbered from 1; one that no castle has reads as unknown.
std::string CampNumber(int64_t camp)
{
    // The index sent counts from 0, so 0 reads as "1". A negative index, or one from
    // `MAX_TROOPS_SIZE` up, gives the unknown mark, and the row is still shown.
    return camp >= 0 && camp < ArmyForceParams::MAX_TROOPS_SIZE ? std::to_string(camp + 1)
                                                                : std::string(UIHelper::UnknownMark);
}

/// One row of the kinds 11 to 14, or nothing when it lacks a column of its kind or a column has the wrong shape.
std::optional<std::string> TroopRow(int kind, const std::string& format, const Json& row)
{
    // A kind has one column more than the kind before it: 11 needs 11 - 11 + 3 = 3, and 14 needs
    // 6. The check against `columns` is what allows `row[3]` to `row[5]` to be read further down;
    // extra columns are ignored.
    const size_t columns = static_cast<size_t>(kind - FirstTroopKind + 3);
    if (!row.is_array() || row.size() < columns || !row[0].is_number_integer())
        return std::nullopt;
    const HeroInfo* hero = HeroOf(row[1]);
    const auto value = Decimal(row[2]);
    if (!hero || !value)
        return std::nullopt;
    std::string soldier, level, estimate;
    if (kind >= 12) {
        const Json& type = row[3];
        const SoldierInfo* info = type.is_number_integer() ? SoldierInfo::Find(type.get<int>()) : nullptr;
        // The soldier is either a text, which is escaped, or an id that the table must know. An
        // unknown id drops the row.
        if (!type.is_string() && !info)
            return std::nullopt;
        soldier = info ? info->Name : RichText::Escape(type.get<std::string>());
    }
    if (kind >= 13) {
        const auto shown = Shown(row[4], [](int64_t n) { return std::to_string(n); });
        if (!shown)
            return std::nullopt;
        level = *shown;
    }
    if (kind == 14) {
        // Unlike the power and the level, the estimate must be a number; a text here drops the
        // row.
        if (!row[5].is_number_integer() || row[5].get<int64_t>() < 0)
            return std::nullopt;
        estimate = StringHelper::FormatNumber(row[5].get<int64_t>());
    }
    // The same six arguments go to the format of any troop kind. For kind 11 the last three are
    // empty and its format has no place for them.
    return Format(format, CampNumber(row[0].get<int64_t>()), UIHelper::HeroName(*hero), *value, soldier, level,
                  estimate);
}

std::optional<std::string> TroopRows(int kind, const Json& data)
{
    if (!data.is_array())
        return std::nullopt;
    const std::string format = RowFormat(kind);
    std::vector<std::string> rows;
    for (const Json& row : data) {
        if (auto shown = TroopRow(kind, format, row))
            rows.push_back(std::move(*shown));
    }
    // No separator is needed, because the format of a row begins with a line break.
    return Listing(data, rows, "");
}

/// The line of one kind, or nothing when the value does not fit the kind.
std::optional<std::string> ScoutInfo(int kind, const Json& data)
{
    std::string line = "• ";
    if (kind >= 1 && kind <= LastResourceKind) {
        const auto amount = Amount(data);
        if (!amount)
            return std::nullopt;
        // The name brings its own colon and space, so an amount of 1500 for a resource "Wood"
        // reads as the bullet, "Wood: " and the formatted number.
        return line + DataHelper::ScoutResourcesType(kind) + *amount;
    }
    if (kind < HeroListKind || kind > LastKind)
        return line;
    line += TextData::getClientText(Text::ScoutHeroes) + " ";
    const auto rest = kind == HeroListKind    ? HeroList(data)
                      : kind == HeroPowerKind ? HeroPowers(data)
                                              : TroopRows(kind, data);
    if (!rest)
        return std::nullopt;
    return line + *rest;
}

} // namespace

namespace DataHelper {

std::string ScoutReport(std::string_view report)
{
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so the next test covers it too.
    const Json parsed = Json::parse(report, nullptr, false);
    if (!parsed.is_object())
        return {};
    // The pointers refer to values inside `parsed`, which must therefore outlive this list and
    // stay unchanged.
    std::vector<std::pair<int, const Json*>> kinds;
    for (const auto& [name, value] : parsed.items()) {
        if (const auto kind = KindOf(name))
            kinds.emplace_back(*kind, &value);
    }
    // The JSON object holds its members in the order of their names as text, where "10" comes
    // before "9"; sorting by the parsed number puts 9 first.
    std::ranges::stable_sort(kinds, {}, &std::pair<int, const Json*>::first);
    std::string text;
    for (const auto& [kind, value] : kinds) {
        if (const auto line = ScoutInfo(kind, *value))
            text += *line + "\n";
    }
    return text;
}

std::string ScoutResourcesType(int scoutType)
{
    // Kind 3 has a text of its own and is answered before the table is read, so its entry of 0 in
    // `ResourceOfKind` is not looked up.
    if (scoutType == 3)
        return TextData::getClientText(Text::ScoutPopulation) + " ";
    if (scoutType < 1 || scoutType > LastResourceKind)
        return {};
    const ResourceTypeInfo* resource = ResourceTypeInfo::Find(ResourceOfKind[scoutType - 1]);
    return Format("{0}: ", resource ? resource->Name : "");
}

} // namespace DataHelper

namespace UIHelper {

void SetScoutReport(const Label& label, const velmor::ScoutReport& report)
{
    // Whose scout it was decides both the sentence and the colour, which is passed into the text
    // as digits ahead of the opponent's name.
    const bool mine = report.IsMyScout();
    label.SetText(TextData::getClientText(mine ? Text::ReportLineScoutMine : Text::ReportLineScoutTheirs,
                                          (mine ? TextColor::Ally : TextColor::Enemy).Digits(),
                                          FixStringName(report.EnemyInfo().RoleId())));
}

} // namespace UIHelper

} // namespace velmor
