/*
 * Downloads the web content in a chain: the bad words unless a list is stored, then the news, then
 * the payment data. The receivers of the first two start the next step whether or not their own
 * download succeeded. The bad words and the last news id read are kept in the preferences, the
 * news and the packs in memory alone.
 */
#include "app/launch/WebContent.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/web/Http.h"
#include "state/rules/social/TextFilters.h"

#include <nlohmann/json.hpp>

namespace velmor {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* ChatBadWordsKey = "ChatBadWords";
constexpr const char* ChatFilterVersionKey = "ChatFilterVersion";
constexpr const char* ReadNewsKey = "READ_NEWS";

constexpr int NoListStored = 0;
/// No server announces a version of the list, so one that is stored is kept for good.
constexpr int UnversionedList = -1;

/// Writing JSON out recurses, so a body nested deeper than this is cut off.
constexpr int MaxJsonDepth = 32;

Preferences& Stored()
{
    return Services::Current().Preferences();
}

bool Succeeded(const HttpResponse& response)
{
    // Integer division takes in the whole 2xx class: 204 / 100 is 2, while 304 / 100 is 3.
    return response.Ok() && response.Status / 100 == 2;
}

/// Not an object when the download failed or the body is no JSON.
Json BodyOf(const HttpResponse& response)
{
    if (!Succeeded(response))
        return {};
    // The last argument makes the parser return a discarded value instead of throwing. Like the
    // null above, that value is no object, so MembersOf gives no entries for it.
    return Json::parse(
        response.Body, [](int depth, Json::parse_event_t, Json&) { return depth <= MaxJsonDepth; }, false);
}

WebContent::Entries MembersOf(const Json& json)
{
    WebContent::Entries entries;
    if (json.is_object())
        for (const auto& member : json.items())
            entries[member.key()] = member.value().dump();
    return entries;
}

/// Nothing when there is no key, or one that is not a number.
std::optional<int> HighestId(const WebContent::Entries& entries)
{
    std::optional<int> highest;
    // The keys "3", "12" and "7" give 12, as they are compared as numbers; a single key such as
    // "draft" voids the result. An empty optional ranks below any number, so the first id always
    // replaces it.
    for (const auto& [key, entry] : entries) {
        const std::optional<int> id = ParseInt(key);
        if (!id)
            return std::nullopt;
        highest = std::max(highest, id);
    }
    return highest;
}

} // namespace

WebContent::WebContent(TextFilters& filters, std::vector<std::string> refusedRoleNames)
    : filters(filters), refusedRoleNames(std::move(refusedRoleNames))
{
}

void WebContent::Fetch(const VelmorSettings::ServerConfig& config)
{
    server = config;
    // A new owner drops the callbacks of the former one. A late answer would otherwise store the
    // old server's data and start the next step a second time.
    downloads.emplace();
    InitFilterChat();
    CheckUpdateChatFilter();
}

void WebContent::Get(const std::string& url, void (WebContent::*receive)(const HttpResponse&))
{
    Services::Current().Http().Get(
        url, downloads->Owned([this, receive](const HttpResponse& response) { (this->*receive)(response); }));
}

void WebContent::InitFilterChat()
{
    filters.Load(Stored().GetString(ChatBadWordsKey), refusedRoleNames);
}

void WebContent::CheckUpdateChatFilter()
{
    // A failed download leaves the stored version as it was, so the list is asked for again at the
    // next Fetch.
    if (Stored().GetInt(ChatFilterVersionKey) == NoListStored)
        Get(server.ChatFilterURL, &WebContent::ReceiveBadWords);
    else
        CheckNews();
}

void WebContent::ReceiveBadWords(const HttpResponse& response)
{
    if (Succeeded(response)) {
        Stored().SetString(ChatBadWordsKey, response.Body);
        Stored().SetInt(ChatFilterVersionKey, UnversionedList);
        Stored().Save();
        InitFilterChat();
    }
    CheckNews();
}

void WebContent::CheckNews()
{
    // Equal ids mean that nothing is unread. If 5 was read and the newest id turns out to be 8,
    // IsNotifyNews becomes true until ReadNews stores the 8.
    latestNewsId = readNewsId = Stored().GetInt(ReadNewsKey);
    isNewsLoaded = false;
    Get(Format("{0}?id={1}", server.NewsURL, 0), &WebContent::ReceiveNews);
}

void WebContent::ReceiveNews(const HttpResponse& response)
{
    if (!Succeeded(response))
        Log::Warning("NewsData Error: " + response.Error);
    newsData = MembersOf(BodyOf(response));
    if (const std::optional<int> latest = HighestId(newsData)) {
        latestNewsId = *latest;
        isNewsLoaded = true;
    }
    LoadPaymentInfo();
}

void WebContent::ReadNews()
{
    if (!IsNotifyNews())
        return;
    readNewsId = latestNewsId;
    Stored().SetInt(ReadNewsKey, readNewsId);
    Stored().Save();
}

void WebContent::LoadPaymentInfo()
{
    if (!server.PurchaseInfoURL.empty())
        Get(server.PurchaseInfoURL, &WebContent::ReceivePaymentInfo);
}

void WebContent::ReceivePaymentInfo(const HttpResponse& response)
{
    const Json body = BodyOf(response);
    const Json::json_pointer packs("/native/payment_data");
    // Also false for a body that is no object, so a failed download does not reach at().
    if (body.contains(packs))
        nativePacks = MembersOf(body.at(packs));
}

} // namespace velmor
