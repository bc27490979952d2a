/*
 * Asks the payment server to verify a store receipt or to register a transaction, and reduces
 * whatever comes back to a Verdict. VerifyPurchase first unwraps the store's payload into a
 * receipt and a signature; both requests then send the player's credentials as JSON to an address
 * that differs in the ApiName alone. ReadVerdict judges both replies, and one that fails in
 * transport or in form keeps the code NoVerdict, so it cannot pass for a success.
 */
#include "app/purchases/PaymentServer.h"

#include "base/Format.h"
#include "engine/device/Store.h"
#include "engine/web/Http.h"
#include "framework/net/Session.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/Connection.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace velmor {

namespace {

using Json = nlohmann::ordered_json;

constexpr auto VerifyPrefix = "_ProcessPurchase: ";
constexpr auto RegisterPrefix = "RegisterTransaction: ";

/// Without exceptions, whose messages would quote the receipt.
Json Parse(const std::string& text)
{
    // Bad text gives a discarded value instead of a throw. That value is no object, so is_object()
    // is false and find() returns end(), which lets StringOf take it unchecked.
    return Json::parse(text, nullptr, false);
}

std::string StringOf(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string Serialize(const Json& json)
{
    // Text that is not valid UTF-8 would make dump() throw; with this handler the bad bytes become
    // replacement characters.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Credentials(const PlayerSession& player)
{
    return {{"userID", player.Client().IndexModel().UserId()}, {"sessionID", player.Network().NetSession().Value()}};
}

struct Proof {
    std::string Receipt;
    std::string Signature;
};

/// A Google Play payload is JSON that holds the purchase and its signature. An App Store payload is the receipt
/// itself: the payment server names no other form for it, so it is posted in the same one, without a signature.
std::optional<Proof> ProofOf(const StoreProduct& product)
{
    const std::string payload = StringOf(Parse(product.Receipt), "Payload");
    if (payload.empty())
        return std::nullopt;
    // Parsing is not proof enough: a payload of digits alone parses as a number, is no object, and
    // so is still taken as a bare receipt.
    if (const Json googlePlay = Parse(payload); googlePlay.is_object())
        return Proof{StringOf(googlePlay, "json"), StringOf(googlePlay, "signature")};
    return Proof{payload, {}};
}

PaymentServer::Verdict ReadVerdict(const HttpResponse& response, const std::string& prefix)
{
    if (!response.Ok())
        return {.Error = prefix + response.Error};
    const Json reply = Parse(response.Body);
    if (!reply.is_object())
        return {.Error = prefix + "Response is empty!"};
    const auto code = reply.find("code");
    // The second test keeps a huge number from wrapping round to a success.
    if (code == reply.end() || !code->is_number_integer() || !std::in_range<int>(code->get<std::int64_t>()))
        return {.Error = prefix + "The response has no code."};
    // The number is kept even if the enum does not name it. Error is filled on success too, with
    // at least the prefix, so callers must test Code and not whether Error is empty.
    return {code->get<int>(), prefix + StringOf(reply, "message")};
}

} // namespace

PaymentServer::PaymentServer(IHttp& http, const PlayerSession& player, const VelmorSettings::ServerConfig& server)
    : http(http), player(player), server(server)
{
}

std::string PaymentServer::Address(std::string_view apiName) const
{
    return Format("{0}/google_transaction/?ApiName={1}", server.VerifyPurchaseURL, apiName);
}

void PaymentServer::VerifyPurchase(const StoreProduct& product, Callback<const Verdict&> onDone)
{
    const std::optional<Proof> proof = ProofOf(product);
    if (!proof) {
        // Runs before VerifyPurchase returns, so a caller must have its own state ready before the
        // call.
        onDone({.Error = std::string(VerifyPrefix) + "The receipt cannot be read."});
        return;
    }
    Json body = Credentials(player);
    body["receipt"] = proof->Receipt;
    body["signature"] = proof->Signature;
    http.PostJson(Address("tran_apply2"), Serialize(body),
                  Owned([onDone](const HttpResponse& response) { onDone(ReadVerdict(response, VerifyPrefix)); }));
}

void PaymentServer::RegisterTransaction(Callback<const std::string&> onRegistered, Callback<const std::string&> onError)
{
    const auto onResponse = [onRegistered, onError](const HttpResponse& response) {
        const Verdict verdict = ReadVerdict(response, RegisterPrefix);
        // The body is parsed a second time because a Verdict holds just the code and the message.
        // If "transactionID" is absent or no string, the id handed on is empty.
        if (verdict.Code == ERROR_SUCCESS)
            onRegistered(StringOf(Parse(response.Body), "transactionID"));
        else
            onError(verdict.Error);
    };
    http.PostJson(Address("tran_register"), Serialize(Credentials(player)), Owned(onResponse));
}

} // namespace velmor
