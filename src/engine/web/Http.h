#pragma once

#include "base/Callback.h"

#include <chrono>
#include <memory>
#include <string>

namespace velmor {

class Mailbox;

struct HttpRequest {
    enum class Verb { Get, Post };

    Verb Method = Verb::Get;
    std::string Url;
    std::string Body;
    std::string ContentType;
    /// For the whole exchange, however slowly the bytes trickle.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    int Status = 0; // 0 when no server answered
    std::string Body;
    std::string Error; // set for a transport failure and for a status of 400 or more

    bool Ok() const { return Error.empty(); }
};

/// Every request is answered exactly once, from Services::Poll().
class IHttp {
public:
    virtual ~IHttp() = default;

    virtual void Send(HttpRequest request, Callback<const HttpResponse&> onDone) = 0;

    void Get(std::string url, Callback<const HttpResponse&> onDone)
    {
        Send({.Url = std::move(url)}, std::move(onDone));
    }

    void PostJson(std::string url, std::string json, Callback<const HttpResponse&> onDone)
    {
        Send({HttpRequest::Verb::Post, std::move(url), std::move(json), "application/json"}, std::move(onDone));
    }
};

/// Speaks http and https only, checks certificates, and works on a thread of its own.
std::unique_ptr<IHttp> MakeSystemHttp(Mailbox& mailbox);

} // namespace velmor
