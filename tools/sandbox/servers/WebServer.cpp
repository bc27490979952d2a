/*
 * Serves fixed texts, the news and purchase checks over HTTP on the loopback address. Start
 * registers the routes, binds, and waits until the listening thread runs; Stop ends the server and
 * joins that thread. Requests run on worker threads, so handlers take the world's lock before they
 * touch its state.
 */
#include "sandbox/servers/WebServer.h"

#include "sandbox/servers/Wire.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/NewsWorld.h"
#include "sandbox/world/World.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace velmor::sandbox {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json";
constexpr size_t WorkerCount = 2;
constexpr size_t LongestBody = 1 << 16;

// These numbers go out as the verdict's code: 0, 1 and 3, with 2 left out.
enum PurchaseCode { Verified, Failed, AlreadyUsed = 3 };

// WithBonus is what the player receives, Cash what counts as topped up: pack_medium adds 550 to
// the stock and counts 500.
struct Pack {
    const char* Id;
    const char* Price;
    int Cash;
    int WithBonus;
};

constexpr Pack Packs[] = {
    {"pack_small", "0.99 USD", 100, 100},
    {"pack_medium", "4.99 USD", 500, 550},
    {"pack_large", "19.99 USD", 2000, 2400},
};

std::string PackList()
{
    Json list;
    for (const Pack& pack : Packs) {
        list["native"]["payment_data"][pack.Id] = {
            {"amount", std::to_string(pack.WithBonus)}, {"name", pack.Price}, {"cash", std::to_string(pack.Cash)}};
    }
    return list.dump();
}

std::string Verdict(PurchaseCode code, const char* message)
{
    return Json{{"code", code}, {"message", message}}.dump();
}

std::string StringOf(const Json& object, const char* key)
{
    // contains is false for anything but an object, a failed parse included, so such input gives
    // an empty string rather than an exception.
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

} // namespace

// The member order matters: Thread is destroyed first and joins while the Server it runs on still
// exists.
struct WebServer::Running {
    httplib::Server Server;
    std::jthread Thread;
};

WebServer::WebServer(World& shared) : world(shared) {}

WebServer::~WebServer()
{
    Stop();
}

void WebServer::Start(uint16_t& port)
{
    auto started = std::make_unique<Running>();
    httplib::Server& server = started->Server;
    server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    server.set_payload_max_length(LongestBody);
    // A connection that is kept open would hold up the stop.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // The default would share a port that is in use.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const auto serve = [&](const char* path, const std::string& content, const char* type) {
        // Captured by value, because the strings passed in are gone once Start returns.
        server.Get(path, [=](const httplib::Request&, httplib::Response& reply) { reply.set_content(content, type); });
    };
    serve("/", "The Velmor sandbox is running.\n", "text/plain");
    serve("/badwords", "dunghill\r\nlackwit\r\nscoundrel", "text/plain");
    server.Get("/news", [this, news = NewsList(world.Now())](const httplib::Request&, httplib::Response& reply) {
        const std::scoped_lock lock(world.Lock);
        reply.set_content(world.NewsJson.value_or(news), JsonType);
    });
    serve("/packs", PackList(), JsonType);
    server.Post("/purchase/google_transaction/", [this](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(VerifyPurchase(request.body), JsonType);
    });

    // bind_to_any_port gives the chosen port or -1; bind_to_port gives a bool, turned here into
    // the port or -1.
    const int bound = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    if (bound < 0)
        ThrowPortError("web", port, errno);
    port = static_cast<uint16_t>(bound);
    // The reference stays good after the move below, as the server itself lives on the heap.
    started->Thread = std::jthread([&server] { server.listen_after_bind(); });
    // A stop is lost on a server that is not running yet.
    while (!server.is_running())
        std::this_thread::yield();
    running = std::move(started);
}

void WebServer::Stop()
{
    if (running)
        running->Server.stop();
    running.reset();
}

/// No store stands behind the sandbox, so any signature will do.
std::string WebServer::VerifyPurchase(const std::string& body)
{
    const Json request = Json::parse(body, nullptr, false);
    const std::string receipt = StringOf(request, "receipt");
    // The receipt is itself JSON text inside a string, hence the second parse.
    const std::string productId = StringOf(Json::parse(receipt, nullptr, false), "productId");
    const auto pack = std::ranges::find(Packs, productId, &Pack::Id);

    const std::scoped_lock lock(world.Lock);
    Account* account = world.FindSession(StringOf(request, "userID"), StringOf(request, "sessionID"));
    if (!account || !account->Role)
        return Verdict(Failed, "Your session has expired.");
    if (pack == std::end(Packs))
        return Verdict(Failed, "The receipt names no pack.");
    // Recorded only after the session and the pack have passed, so a refused request does not use
    // its receipt up.
    if (!usedReceipts.insert(receipt).second)
        return Verdict(AlreadyUsed, "This receipt has been used.");
    account->Role->Stock[ResourceType::Cash] += pack->WithBonus;
    CountTopUp(*account->Role, pack->Cash);
    // GameServer's SendNews sees the raised revision and pushes the role's changes to the player's
    // links.
    ++account->Revision;
    return Verdict(Verified, "");
}

} // namespace velmor::sandbox
