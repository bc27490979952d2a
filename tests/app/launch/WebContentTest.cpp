/*
 * Tests the three downloads of WebContent: bad words, news and purchase packs. Fetch scripts a
 * reply for one address, starts the download and lets the services settle, so the result can be
 * read straight after it. The same web object lives through a whole test, which is how the tests
 * see what a later reply replaces and what it leaves alone.
 */
#include "app/launch/WebContent.h"

#include "state/rules/social/TextFilters.h"
#include "support/ScriptedDevice.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

class WebContentTest : public testing::Test {
protected:
    void Fetch(const std::string& url, HttpResponse reply)
    {
        services.Http().Replies[url] = std::move(reply);
        web.Fetch(server);
        services.Settle();
    }

    // These short names serve as addresses and are the keys under which Fetch stores its replies;
    // the news address is asked for with "?id=0" added.
    const VelmorSettings::ServerConfig server{.PurchaseInfoURL = "packs", .NewsURL = "news", .ChatFilterURL = "words"};
    TestServices services;
    TextFilters filters;
    WebContent web{filters, {"admin"}};
};

TEST_F(WebContentTest, TheBadWordsAreKeptFromTheFirstGoodDownloadOnly)
{
    // A 302 has a body but is no good download, so its word is not taken and the built-in "admin"
    // still counts.
    Fetch("words", {302, "moved"});
    EXPECT_FALSE(filters.IsInvalidRoleName("moved"));
    EXPECT_TRUE(filters.IsInvalidRoleName("admin"));

    // Lines may end in CR LF; "varlet" is matched without any trace of them.
    Fetch("words", {200, "knave\r\nvarlet"});
    Fetch("words", {200, "rogue"});
    EXPECT_TRUE(filters.IsInvalidRoleName("varlet"));
    EXPECT_FALSE(filters.IsInvalidRoleName("rogue"));

    // The scripted reply is "rogue" by now, so "knave" can only come from what the first good
    // download left behind.
    TextFilters nextRun;
    WebContent(nextRun, {}).Fetch(server);
    EXPECT_TRUE(nextRun.IsInvalidRoleName("knave"));
}

TEST_F(WebContentTest, TheNewsMarkShowsUntilTheHighestIdIsRead)
{
    const HttpResponse news{200, R"({"7": {}, "12": {"title": "War"}})"};
    Fetch("news?id=0", news);
    EXPECT_TRUE(web.IsNotifyNews());
    // The item is handed out as compact JSON text, without the space after the colon.
    EXPECT_EQ(web.NewsData().At("12"), R"({"title":"War"})");
    web.ReadNews();
    // The highest id is 12 again, which ReadNews has already marked as read, so the news loads
    // without a mark.
    Fetch("news?id=0", {200, R"({"12": {}})"});
    EXPECT_TRUE(web.IsNewsLoaded());
    EXPECT_FALSE(web.IsNotifyNews());

    // One key that is no number spoils the whole answer: 13 would be new, yet no mark shows.
    for (const char* body : {"", "[1]", "{}", R"({"13": {}, "new": {}})"}) {
        Fetch("news?id=0", {200, body});
        EXPECT_FALSE(web.IsNewsLoaded() || web.IsNotifyNews()) << body;
    }

    // Nesting this deep could exhaust the stack of a parser that calls itself for each level. The
    // id 14 is above 12, so the mark must show.
    constexpr int Abyss = 100'000;
    Fetch("news?id=0", {200, R"({"14": )" + std::string(Abyss, '[') + std::string(Abyss, ']') + "}"});
    EXPECT_TRUE(web.IsNotifyNews());
}

TEST_F(WebContentTest, OnlyAnAnswerThatHasPaymentDataReplacesThePacks)
{
    Fetch("packs", {200, R"({"native": {"payment_data": {"small": 1}}})"});
    for (const char* body : {"<html>", "{}", R"({"native": 3})", R"({"native": []})"}) {
        Fetch("packs", {200, body});
        EXPECT_TRUE(web.GetNativePacks().Contains("small")) << body;
    }
    // A null still counts as payment data being there, so it empties the packs where the bodies
    // above left them alone.
    Fetch("packs", {200, R"({"native": {"payment_data": null}})"});
    EXPECT_FALSE(web.GetNativePacks().Contains("small"));
}

} // namespace
} // namespace velmor
