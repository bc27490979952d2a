/*
 * Parses news entries, each an id key with a JSON text, into records and sorts them by id. An
 * entry that breaks a rule is skipped by itself and does not stop the others.
 */
#include "features/social/news/NewsRecords.h"

#include "base/Strings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velmor {
namespace {

using Json = nlohmann::ordered_json;

std::optional<NewsRecord> ReadRecord(std::string_view key, const std::string& entry)
{
    const std::optional<int> id = ParseInt(key);
    if (!id)
        return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below rejects.
    const Json record = Json::parse(entry, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    const auto title = record.find("title");
    const auto content = record.find("content");
    const auto start = record.find("start");
    if (title == record.end() || !title->is_string() || content == record.end() || !content->is_string() ||
        start == record.end() || !start->is_number_integer())
        return std::nullopt;
    // An unsigned value past the signed range is no time the game can show.
    if (start->is_number_unsigned() && start->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        return std::nullopt;
    // The checks above make these conversions sound: both texts are strings, and the start fits a
    // signed 64-bit integer.
    return NewsRecord{*id, title->get<std::string>(), content->get<std::string>(), start->get<std::int64_t>()};
}

} // namespace

std::vector<NewsRecord> ReadNews(const OrderedMap<std::string, std::string>& entries)
{
    std::vector<NewsRecord> news;
    for (const auto& [key, entry] : entries)
        if (std::optional<NewsRecord> record = ReadRecord(key, entry))
            news.push_back(std::move(*record));
    // Ids 7, 12 and 9 come out as 12, 9, 7; records with equal ids keep the order of the map.
    std::ranges::stable_sort(news, std::greater{}, &NewsRecord::Id);
    return news;
}

} // namespace velmor
