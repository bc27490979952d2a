#pragma once

#include "base/Callback.h"
#include "base/OrderedMap.h"
#include "data/VelmorSettings.h"

#include <optional>

namespace velmor {

class TextFilters;
struct HttpResponse;

/// What the game fetches from the web at each patching: the bad words, the news and the in-app packs.
/// Nobody waits for it, and a failure is silent.
class WebContent {
public:
    /// The members of a JSON object, each as JSON text for the screen that shows it.
    using Entries = OrderedMap<std::string, std::string>;

    WebContent(TextFilters& filters, std::vector<std::string> refusedRoleNames);

    /// Builds the filters from the stored words, then starts the downloads. Earlier ones are abandoned.
    void Fetch(const VelmorSettings::ServerConfig& config);

    /// By news id.
    const Entries& NewsData() const { return newsData; }
    bool IsNewsLoaded() const { return isNewsLoaded; }
    bool IsNotifyNews() const { return latestNewsId != readNewsId; }
    void ReadNews();

    const Entries& GetNativePacks() const { return nativePacks; }

private:
    void Get(const std::string& url, void (WebContent::*receive)(const HttpResponse&));
    void InitFilterChat();
    void CheckUpdateChatFilter();
    void ReceiveBadWords(const HttpResponse& response);
    void CheckNews();
    void ReceiveNews(const HttpResponse& response);
    void LoadPaymentInfo();
    void ReceivePaymentInfo(const HttpResponse& response);

    TextFilters& filters;
    std::vector<std::string> refusedRoleNames;
    VelmorSettings::ServerConfig server;
    std::optional<Owner> downloads;

    Entries newsData;
    bool isNewsLoaded = false;
    int latestNewsId = 0;
    int readNewsId = 0;
    Entries nativePacks;
};

} // namespace velmor
