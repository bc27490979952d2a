#pragma once

#include "engine/widgets/Label.h"
#include "framework/ui/UIManager.h"
#include "state/requests/IDialogs.h"

namespace velmor {

class ConfirmCash2UI;
class ConfirmCashUI;
class GiftCodeRewardsUI;
class LoadingUI;
class MessageActionUI;
class MessageUI;

/// The root of all screens, and the way to the dialogs that every feature shares.
class GameUI final : public UIManager, public IDialogs {
public:
    GameUI();

    /// Puts the one instance into the current scene.
    static GameUI& Create();
    /// Throws when there is none.
    static GameUI& Instance();

    /// Whether the player is looking at this screen, with nothing over it.
    bool IsVisible(const UIController* controller, bool ignoreRewardUI) const;

    /// For whatever acts on the back key, so that nothing else acts on the same press.
    void ConsumedEscapeKey();
    bool IsEscapeKeyConsumed() const;
    /// Call it every frame where the back key should offer to quit.
    void CheckShowExitGame();
    /// For a logout: destroys every screen, cached ones too, and closes the pop-ups. Errors stay to be answered.
    void ForgetPlayer();

    // Dialogs that are always there, above every screen.

    void ShowLoading(const std::string& message, bool delay, bool fadeIn) override;
    void HideLoading(Callback<> onHidden = {}) override;
    LoadingUI& Loading() const { return *loadingUI; }

    void ShowNetError(const std::string& title, int code, const std::string& message, Callback<> onConfirm) override;
    /// An error that arrives while another is shown waits for its turn.
    void ShowServerError(const std::string& title, const std::string& message, Callback<> onConfirm) override;
    MessageActionUI& ShowOverlayMessageAction(const std::string& title, const std::string& message,
                                              Callback<MessageActionUI&, int> onConfirm);

    /// `isBounty` writes resources as gains. An empty title stands for the pop-up's own.
    void ShowGiftRewards(Ref<GiftPack> gift, const std::string& title = {}, bool isBounty = false) override;
    void ShowGiftRewards(const std::vector<std::vector<int>>& rewards, const std::string& title = {});
    /// Reveals the rewards one by one.
    void ShowRewardsMulti(Ref<GiftPack> gift);

    // Dialogs that open at the end of the frame. Cancelling releases them; a callback that is handed the dialog calls
    // its `Release` when it is done with it.

    using MessageCallback = Callback<MessageUI&>;

    void ShowMessage(const std::string& title, const std::string& message) override;
    void ShowMessage(const std::string& title, const std::string& message, MessageCallback onConfirm);
    void ShowMessage(const std::string& title, const std::string& message, TextAlignment alignment, float width,
                     MessageCallback onConfirm = {});
    void ShowInfo(const std::string& title, const std::string& message, MessageCallback onConfirm = {});
    void ShowInfo(const std::string& title, const std::string& message, TextAlignment alignment, float width,
                  MessageCallback onConfirm = {});
    void ShowMessageTimer(const std::string& title, const std::string& message, std::int64_t stopAt,
                          MessageCallback onConfirm = {});

    /// With one action button and with two. `onInstanceCreated` names them.
    void ShowMessageAction(const std::string& title, const std::string& message,
                           Callback<MessageActionUI&> onInstanceCreated, Callback<MessageActionUI&, int> onAction);
    void ShowMessageAction2(const std::string& title, const std::string& message,
                            Callback<MessageActionUI&> onInstanceCreated, Callback<MessageActionUI&, int> onAction);

    void ShowConfirmCash(const std::string& title, const std::string& message, int cash,
                         Callback<ConfirmCashUI&> onInstanceCreated, Callback<ConfirmCashUI&> onConfirm);
    void ShowConfirmCashCost(const std::string& title, const std::string& message, int resourceId, int cash,
                             std::int64_t available, Callback<ConfirmCashUI&> onInstanceCreated,
                             Callback<ConfirmCashUI&> onConfirm);
    void ShowConfirmCash2(const std::string& title, const std::string& message, int cash,
                          Callback<ConfirmCash2UI&> onInstanceCreated, Callback<ConfirmCash2UI&, bool> onConfirm);
    /// Releases the dialog by itself.
    void ShowConfirmCash2(const std::string& title, const std::string& message, int cash,
                          Callback<bool> onConfirm) override;

    /// For notices that lie over every screen.
    const Node AboveScreens{this, "aboveScreens"};

private:
    struct ServerError {
        std::string title;
        std::string message;
        Callback<> onConfirm;
    };

    std::string GetUIPath(const std::string& path) const override;
    void OnUpdate() override;
    bool CheckRequireCash(int64_t need, int64_t current) override;
    bool CheckRequireGold(int64_t need, int64_t current) override;

    void FollowLanguage();
    void ShowResident(const Controller& dialog);
    void HideResident(const Controller& dialog);
    Routine OfferToQuit();
    Routine FinishLoading();
    void ShowNextServerError();

    Child<LoadingUI> loadingUI;
    Child<MessageUI> netErrorUI;
    Child<MessageUI> serverErrorUI;
    Child<MessageActionUI> exitGameUI;
    Child<MessageActionUI> messageActionUI;
    Child<GiftCodeRewardsUI> giftcodeRewardsUI;

    std::int64_t consumedEscapeFrame = -1;
    int translatedLanguage = -1;
    std::vector<Callback<>> waitingForLoading;
    std::vector<ServerError> serverErrors;
};

} // namespace velmor
