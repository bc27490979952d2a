/*
 * Runs the desktop services against a real profile folder and an HTTP server on the loopback
 * interface. A test registers its handlers, starts the server with a Listening and sends requests
 * through Fetch, which polls until the services are idle and returns the one response. Results are
 * delivered by polling, so a test that starts work without Fetch calls Settle before it checks the
 * outcome.
 */
#include "engine/Services.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "engine/storage/ReadFile.h"
#include "engine/web/Http.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

namespace velmor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Serves on a free port of the loopback interface.
class Listening {
public:
    // Members are initialised in the order of their declaration, so the port is bound and known
    // before the thread starts to listen on it.
    explicit Listening(httplib::Server& server)
        : server(server), port(server.bind_to_any_port("127.0.0.1")), thread([&server] { server.listen_after_bind(); })
    {
        // Without this wait, a Listening destroyed at once might call stop() before the server
        // runs, and the jthread's join could then wait for a loop that nobody ends.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Listening() { server.stop(); }

    std::string Url(const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

class DesktopServicesTest : public testing::Test, public Owner {
protected:
    // One request per connection makes the server close it after the answer, so no idle connection
    // is left to wait for when the server stops.
    DesktopServicesTest() { server.set_keep_alive_max_count(1); }

    // Has no limit of its own: work that never finishes would hang the test here.
    void Settle()
    {
        for (; services->IsBusy(); services->Poll())
            std::this_thread::sleep_for(1ms);
    }

    // The callback may hold a reference to the local vector because Settle returns only once
    // nothing is under way. With no response, at(0) throws instead of reading past the end.
    HttpResponse Fetch(HttpRequest request)
    {
        std::vector<HttpResponse> responses;
        services->Http().Send(request, Owned([&](const HttpResponse& response) { responses.push_back(response); }));
        Settle();
        EXPECT_EQ(responses.size(), 1U);
        return responses.at(0);
    }

    // QCoreApplication keeps a reference to this count, so it is declared first and outlives the
    // application.
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    TempFolder profile;
    std::unique_ptr<Services> services = Services::ForDesktop(profile.Path());
    httplib::Server server;
};

TEST_F(DesktopServicesTest, AProfileKeepsBothStoresApart)
{
    // Nothing calls Save, so the services must write both stores by the time they are destroyed.
    // The fallback of 1 differs from the stored 0, so a lost value would show.
    services->Preferences().SetInt("SfxOn", 0);
    services->ProtectedStore().SetString("Session", "token");
    services.reset();
    services = Services::ForDesktop(profile.Path());

    EXPECT_EQ(services->Preferences().GetInt("SfxOn", 1), 0);
    EXPECT_EQ(services->ProtectedStore().GetString("Session"), "token");
    EXPECT_THAT(ReadFile(profile.Path("preferences.json")).value(), testing::Not(HasSubstr("token")));
}

TEST_F(DesktopServicesTest, GetsAndPosts)
{
    server.Get("/news", [](const auto& request, auto& response) { response.body = request.get_param_value("id"); });
    server.Post("/verify", [](const auto& request, auto& response) {
        response.body = request.get_header_value("Content-Type") + request.body;
    });
    const Listening web(server);

    const HttpResponse news = Fetch({.Url = web.Url() + "/news?id=7"});
    EXPECT_TRUE(news.Ok()) << news.Error;
    EXPECT_EQ(news.Body, "7");
    EXPECT_EQ(Fetch({HttpRequest::Verb::Post, web.Url() + "/verify", "{}", "application/json"}).Body,
              "application/json{}");

    const HttpResponse absent = Fetch({.Url = web.Url() + "/absent"});
    EXPECT_FALSE(absent.Ok());
    EXPECT_EQ(absent.Status, 404);
}

TEST_F(DesktopServicesTest, AReplyThatNeverEndsTimesOutAndDoesNotHoldUpShutdown)
{
    // The handler sends one byte about every 5 ms and never ends the reply. The connection is
    // never silent for long, so the 100 ms must bound the whole transfer, not the gap between
    // bytes.
    server.Get("/", [](const auto&, auto& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(5ms);
            return sink.write("x", 1);
        });
    });
    const Listening web(server);

    EXPECT_EQ(Fetch({.Url = web.Url(), .Timeout = 100ms}).Error, "Request timeout");
    // This request is still running when the services go: reset() must return without the end of
    // the reply, and the callback must not run.
    services->Http().Get(web.Url(), [](const HttpResponse&) { ADD_FAILURE(); });
    services.reset();
}

TEST_F(DesktopServicesTest, ACertificateThatNobodyVouchesForIsRefused)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from now for an hour, so the dates give no ground for refusal. The certificate is
    // signed with its own key, which no authority backs.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    impostor.Get("/", [](const auto&, auto& response) { response.body = "forged"; });
    const Listening web(impostor);

    const HttpResponse response = Fetch({.Url = web.Url("https")});
    EXPECT_THAT(response.Error, HasSubstr("SSL handshake failed"));
    EXPECT_EQ(response.Body, "");
}

TEST_F(DesktopServicesTest, OnlyWebAddressesAreFetchedOrOpened)
{
    profile.Write("secret", "secret");
    // The file exists, so a fetch that accepted local paths would succeed and show it.
    for (const std::string& url : {"file://" + profile.Path("secret"), profile.Path("secret"), std::string()}) {
        EXPECT_THAT(Fetch({.Url = url}).Error, HasSubstr("Not a web address"));
        EXPECT_FALSE(services->Device().OpenUrl(url));
    }
}

TEST_F(DesktopServicesTest, APhonesServicesAnswerThatTheyAreUnavailable)
{
    int refusals = 0;
    const auto count = Owned([&](const SignInResult& result) { refusals += !result.Ok(); });
    const DeviceServices& outside = services->Outside();
    outside.Apple->SignIn(count);
    outside.Google->SignIn({}, count);
    // Facebook's callback carries no result; the refusal shows as an absent access token.
    outside.Facebook->LogIn(IFacebook::Access::Read, {}, Owned([&] { refusals += !outside.Facebook->AccessToken(); }));
    outside.Store->Initialize({}, {.OnInitializeFailed = Owned([&](const std::string&) { ++refusals; })});
    // No callback may run inside the call that was given it; all four wait for a poll.
    EXPECT_EQ(refusals, 0);
    Settle();
    EXPECT_EQ(refusals, 4);
}

} // namespace
} // namespace velmor
