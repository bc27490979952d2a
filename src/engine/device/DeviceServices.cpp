#include "engine/device/DeviceServices.h"

#include "engine/core/Mailbox.h"

namespace velmor {
namespace {

constexpr auto UnavailableCode = "Unavailable";
constexpr auto UnavailableText = "This service is not available on this device.";

// Status is left at its default, Failed, so Ok() is false and the refusal does not look like a
// cancellation by the player.
SignInResult Refusal()
{
    return {.ErrorCode = UnavailableCode, .ErrorText = UnavailableText};
}

class NoAppleSignIn final : public IAppleSignIn {
public:
    explicit NoAppleSignIn(Mailbox& results) : mailbox(results) {}

    bool IsSupported() const override { return false; }
    void SignIn(Callback<const SignInResult&> onDone) override { mailbox.Post(onDone, Refusal()); }
    void GetCredentialState(const std::string&, Callback<const AppleCredentialResult&> onDone) override
    {
        // The empty State marks an error; it must not be read as Revoked or NotFound, which are
        // real answers.
        mailbox.Post(onDone, AppleCredentialResult{std::nullopt, UnavailableCode, UnavailableText});
    }
    // The callback is dropped, since no credential can exist here that could be withdrawn.
    void SetRevokedCallback(Callback<const std::string&>) override {}

private:
    Mailbox& mailbox;
};

class NoFacebook final : public IFacebook {
public:
    explicit NoFacebook(Mailbox& results) : mailbox(results) {}

    // IFacebook answers true by default, so this override is needed; the same holds for Google and
    // the store below.
    bool IsSupported() const override { return false; }
    // onDone carries no result. The caller learns of the failure from IsInitialized(), which stays
    // false.
    void Initialize(Callback<> onDone, Callback<bool>) override { mailbox.Post(onDone); }
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
    // As with Initialize, completion does not mean success: AccessToken() still gives none
    // afterwards.
    void LogIn(Access, const std::vector<std::string>&, Callback<> onDone) override { mailbox.Post(onDone); }
    void LogOut() override {}
    std::optional<FacebookAccessToken> AccessToken() const override { return std::nullopt; }
    void Post(const std::string&, const Form&, Callback<const std::string&> onDone) override
    {
        // A non-empty text is what marks failure here, since an empty one would mean that the post
        // succeeded.
        mailbox.Post(onDone, std::string(UnavailableText));
    }
    void LogPurchase(float, const std::string&) override {}

private:
    Mailbox& mailbox;
};

class NoGoogleSignIn final : public IGoogleSignIn {
public:
    explicit NoGoogleSignIn(Mailbox& results) : mailbox(results) {}

    bool IsSupported() const override { return false; }
    void SignIn(const GoogleSignInConfiguration&, Callback<const SignInResult&> onDone) override
    {
        mailbox.Post(onDone, Refusal());
    }
    void SignOut() override {}
    void Disconnect() override {}

private:
    Mailbox& mailbox;
};

class NoStore final : public IStore {
public:
    explicit NoStore(Mailbox& results) : mailbox(results) {}

    bool IsSupported() const override { return false; }
    void Initialize(const std::vector<StoreProductDefinition>&, StoreListener storeListener) override
    {
        // Kept because InitiatePurchase reports through it later, so Initialize has to come first.
        // The next line must use the member, as the parameter has been moved from.
        listener = std::move(storeListener);
        mailbox.Post(listener.OnInitializeFailed, std::string(UnavailableText));
    }
    void InitiatePurchase(const std::string& productId, const std::string&) override
    {
        // The product carries only its id; price and receipt stay empty.
        mailbox.Post(listener.OnPurchaseFailed, StoreProduct{productId}, PurchaseFailureReason::PurchasingUnavailable);
    }
    bool IsDeferred(const StoreProduct&) const override { return false; }
    void ConfirmPendingPurchase(const StoreProduct&) override {}

private:
    Mailbox& mailbox;
    StoreListener listener;
};

class NoAnalytics final : public IAnalyticsService {
public:
    explicit NoAnalytics(Mailbox& results) : mailbox(results) {}

    void CheckDependencies(Callback<bool> onDone) override { mailbox.Post(onDone, false); }
    void EnableCollection() override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

private:
    Mailbox& mailbox;
};

class NoAttribution final : public IAttributionService {
public:
    void Start(AttributionSettings) override {}
    void SetCustomerUserId(const std::string&) override {}
    void SendEvent(const std::string&, const Values&) override {}
};

class NoNotifications final : public INotifications {
public:
    bool RegisterChannel(const NotificationChannel&) override { return false; }
    void Schedule(const LocalNotification&, const std::string&) override {}
    void CancelAll() override {}
};

} // namespace

// The initializers follow the order of the struct's fields. Attribution and notifications take no
// mailbox because none of their methods reports back later.
DeviceServices DeviceServices::Unavailable(Mailbox& mailbox)
{
    return {std::make_unique<NoAppleSignIn>(mailbox),  std::make_unique<NoFacebook>(mailbox),
            std::make_unique<NoGoogleSignIn>(mailbox), std::make_unique<NoStore>(mailbox),
            std::make_unique<NoAnalytics>(mailbox),    std::make_unique<NoAttribution>(),
            std::make_unique<NoNotifications>()};
}

} // namespace velmor
