/*
 * Checks that ReadNews turns a map of id strings to JSON texts into records sorted by numeric id,
 * newest first, and drops a malformed entry on its own instead of failing the batch. Record builds
 * a valid entry with a replaceable start value, and IdsOf reduces a result to its ids.
 */
#include "features/social/news/NewsRecords.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

std::vector<int> IdsOf(const std::vector<NewsRecord>& news)
{
    std::vector<int> ids;
    for (const NewsRecord& record : news)
        ids.push_back(record.Id);
    return ids;
}

std::string Record(std::string_view start = "5")
{
    return std::string(R"({"title": "War", "content": "<b>Now</b>", "start": )") + std::string(start) + "}";
}

TEST(NewsRecords, AreOrderedByTheirNumberNewestFirst)
{
    OrderedMap<std::string, std::string> entries;
    // Sorted as text in descending order these would come out as 9, 100, 10, so 100, 10, 9 proves
    // a numeric comparison.
    for (const char* id : {"9", "100", "10"})
        entries[id] = Record();
    const std::vector<NewsRecord> news = ReadNews(entries);
    EXPECT_THAT(IdsOf(news), testing::ElementsAre(100, 10, 9));
    EXPECT_EQ(news.front().Content, "<b>Now</b>") << "the server's own rich text";
    EXPECT_EQ(news.front().Start, 5);
}

TEST(NewsRecords, LeaveOutWhatIsNotANewsRecord)
{
    OrderedMap<std::string, std::string> entries;
    entries["1"] = Record();
    // The last start value is 2^64 - 1, beyond a signed 64-bit integer, and the last id does not
    // fit 32 bits.
    const std::pair<const char*, std::string> spoilt[] = {
        {"x", Record()},
        {"2.5", Record()},
        {"3", "[1, 2]"},
        {"4", R"({"title": "War", "content": "Now"})"},
        {"5", R"({"title": 7, "content": "Now", "start": 1})"},
        {"6", R"({"title": "War", "content": null, "start": 1})"},
        {"7", Record("1.5")},
        {"8", Record(R"("1")")},
        {"9", Record("18446744073709551615")},
        {"99999999999", Record()},
    };
    for (const auto& [id, record] : spoilt)
        entries[id] = record;
    EXPECT_THAT(IdsOf(ReadNews(entries)), testing::ElementsAre(1));
    EXPECT_TRUE(ReadNews({}).empty());
}

} // namespace
} // namespace velmor
