#pragma once

#include "base/Callback.h"
#include "data/VelmorSettings.h"

namespace velmor {

class IHttp;
class PlayerSession;
struct StoreProduct;

/// The game's payment server, which alone decides whether a receipt is good.
class PaymentServer : private Owner {
public:
    enum Code { NoVerdict = -1, ERROR_SUCCESS, ERROR_FAILED, ERROR_TRANSACTION_ID, ERROR_TRANSACTION_USED };

    struct Verdict {
        int Code = NoVerdict;
        /// For the player, unless the code is `ERROR_SUCCESS`.
        std::string Error;
    };

    /// The address is read from `server` at each request.
    PaymentServer(IHttp& http, const PlayerSession& player, const VelmorSettings::ServerConfig& server);

    /// Answers exactly once; at once for a receipt that cannot be read.
    void VerifyPurchase(const StoreProduct& product, Callback<const Verdict&> onDone);
    /// `onRegistered` is given the transaction id.
    void RegisterTransaction(Callback<const std::string&> onRegistered, Callback<const std::string&> onError);

private:
    std::string Address(std::string_view apiName) const;

    IHttp& http;
    const PlayerSession& player;
    const VelmorSettings::ServerConfig& server;
};

} // namespace velmor
