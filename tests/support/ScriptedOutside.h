/*
 * Imitates sign-in, store, analytics, attribution and notification services so that tests need no
 * phone. Public fields serve both ways: a test sets the answers beforehand and afterwards reads
 * what was asked. Services that reply do so mostly through the shared mailbox, so a callback waits
 * for the mailbox to be run instead of firing inside the request. Purchases and credential
 * revocations are the exception: the test itself calls the stored callbacks.
 */
#pragma once

#include "engine/core/Mailbox.h"
#include "engine/device/DeviceServices.h"

#include <map>
#include <set>

/// Stand-ins for a phone's outside services. Each refuses until a test scripts another answer.
namespace velmor {

// Gives the answering services their mailbox. It is held by reference, so it must outlive the
// service.
class ScriptedService {
public:
    explicit ScriptedService(Mailbox& mailbox) : mailbox(mailbox) {}

protected:
    Mailbox& mailbox;
};

struct ScriptedAppleSignIn final : IAppleSignIn, ScriptedService {
    using ScriptedService::ScriptedService;

    bool Supported = false;
    SignInResult Answer;
    AppleCredentialResult Credential;
    // Holds the latest registered callback, which a test calls to simulate a withdrawn credential.
    // Registering again replaces it.
    Callback<const std::string&> Revoke;

    bool IsSupported() const override { return Supported; }
    void SignIn(Callback<const SignInResult&> onDone) override { mailbox.Post(onDone, Answer); }
    void GetCredentialState(const std::string&, Callback<const AppleCredentialResult&> onDone) override
    {
        mailbox.Post(onDone, Credential);
    }
    void SetRevokedCallback(Callback<const std::string&> onRevoked) override { Revoke = onRevoked; }
};

// Keeps login state in Token, separate from Answer, so a test can change what the next login
// yields without touching the current session.
struct ScriptedFacebook final : IFacebook, ScriptedService {
    using ScriptedService::ScriptedService;

    bool Supported = true;
    bool Available = false;
    std::optional<FacebookAccessToken> Answer; // what a login yields
    std::string PostError = "Refused";

    bool Initialized = false;
    std::optional<FacebookAccessToken> Token;
    int Activations = 0;
    std::vector<std::pair<Access, std::vector<std::string>>> Logins;
    std::vector<std::pair<std::string, Form>> Posts;
    std::vector<std::pair<float, std::string>> Purchases;

    bool IsSupported() const override { return Supported; }
    void Initialize(Callback<> onDone, Callback<bool>) override
    {
        // The callback is posted whether or not this succeeds, so callers must ask IsInitialized
        // to learn the outcome.
        Initialized = Available;
        mailbox.Post(onDone);
    }
    bool IsInitialized() const override { return Initialized; }
    void ActivateApp() override { ++Activations; }
    void LogIn(Access access, const std::vector<std::string>& permissions, Callback<> onDone) override
    {
        Logins.emplace_back(access, permissions);
        // The token changes at once, before the callback is delivered. With no Answer set, a login
        // also clears the token of an earlier one.
        Token = Answer;
        mailbox.Post(onDone);
    }
    void LogOut() override { Token.reset(); }
    std::optional<FacebookAccessToken> AccessToken() const override { return Token; }
    void Post(const std::string& graphPath, const Form& form, Callback<const std::string&> onDone) override
    {
        // The attempt is recorded whatever PostError holds, so a refused post still appears in
        // Posts.
        Posts.emplace_back(graphPath, form);
        mailbox.Post(onDone, PostError);
    }
    void LogPurchase(float amount, const std::string& currency) override { Purchases.emplace_back(amount, currency); }
};

// Signing out or disconnecting only counts the call. Answer stays as it was, so the next sign-in
// gives the same result.
struct ScriptedGoogleSignIn final : IGoogleSignIn, ScriptedService {
    using ScriptedService::ScriptedService;

    bool Supported = true;
    SignInResult Answer;
    std::vector<GoogleSignInConfiguration> SignIns;
    int SignOuts = 0;
    int Disconnects = 0;

    bool IsSupported() const override { return Supported; }
    void SignIn(const GoogleSignInConfiguration& configuration, Callback<const SignInResult&> onDone) override
    {
        SignIns.push_back(configuration);
        mailbox.Post(onDone, Answer);
    }
    void SignOut() override { ++SignOuts; }
    void Disconnect() override { ++Disconnects; }
};

/// The test ends a purchase itself, through the Listener.
struct ScriptedStore final : IStore, ScriptedService {
    using ScriptedService::ScriptedService;

    bool Supported = true;
    // Decides which of the two listener callbacks Initialize posts, independently of Supported.
    bool Available = false;
    // Ids of the products whose purchase is to be reported as still awaiting approval.
    std::set<std::string> Deferred;

    StoreListener Listener;
    std::vector<StoreProductDefinition> Products;
    std::vector<std::pair<std::string, std::string>> Started; // product id, account id
    std::vector<std::string> Confirmed;

    bool IsSupported() const override { return Supported; }
    void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener listener) override
    {
        Products = products;
        // Stored before either outcome is posted, so the test can report purchases through it
        // later.
        Listener = std::move(listener);
        // Products and Listener are already recorded here, so a test can inspect them after a
        // refusal too.
        if (!Available)
            return mailbox.Post(Listener.OnInitializeFailed, std::string("Refused"));
        // Offers every requested product back with just its id filled in; the other fields keep
        // their defaults.
        std::vector<StoreProduct> offered;
        for (const StoreProductDefinition& product : products)
            offered.push_back({product.Id});
        mailbox.Post(Listener.OnInitialized, offered);
    }
    void InitiatePurchase(const std::string& productId, const std::string& accountId) override
    {
        // Nothing is posted, so the purchase stays open until the test calls the Listener.
        Started.emplace_back(productId, accountId);
    }
    bool IsDeferred(const StoreProduct& product) const override { return Deferred.contains(product.Id); }
    // Keeps repeated confirmations, which lets a test notice a purchase confirmed twice.
    void ConfirmPendingPurchase(const StoreProduct& product) override { Confirmed.push_back(product.Id); }
};

// Records events even while Collecting is false, so a test must check that flag itself to know
// whether collection was enabled.
struct ScriptedAnalytics final : IAnalyticsService, ScriptedService {
    using ScriptedService::ScriptedService;

    bool Available = false;

    bool Collecting = false;
    std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> Events;
    std::string UserId;
    // Holds only the last value set for each name, whereas Events keeps the full sequence.
    std::map<std::string, std::string> UserProperties;

    void CheckDependencies(Callback<bool> onDone) override { mailbox.Post(onDone, Available); }
    void EnableCollection() override { Collecting = true; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override
    {
        Events.emplace_back(name, parameters);
    }
    void SetUserId(const std::string& userId) override { UserId = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override { UserProperties[name] = value; }
};

// Needs no mailbox, because none of its calls has an answer to deliver.
struct ScriptedAttribution final : IAttributionService {
    std::vector<AttributionSettings> Starts;
    std::string UserId;
    std::vector<std::pair<std::string, Values>> Events;

    void Start(AttributionSettings settings) override { Starts.push_back(std::move(settings)); }
    void SetCustomerUserId(const std::string& userId) override { UserId = userId; }
    void SendEvent(const std::string& name, const Values& values) override { Events.emplace_back(name, values); }
};

struct ScriptedNotifications final : INotifications {
    bool Available = false;

    std::vector<NotificationChannel> Channels;
    std::vector<LocalNotification> Scheduled;

    bool RegisterChannel(const NotificationChannel& channel) override
    {
        // Recorded before the answer, so a refused channel is listed as well.
        Channels.push_back(channel);
        return Available;
    }
    void Schedule(const LocalNotification& notification, const std::string&) override
    {
        // Does not look at Available, so notifications are recorded even after a refused channel.
        // The second argument is not kept.
        Scheduled.push_back(notification);
    }
    // Scheduled therefore shows what is still pending, not all that was ever scheduled; the
    // channels stay.
    void CancelAll() override { Scheduled.clear(); }
};

} // namespace velmor
