/*
 * Keeps the shared dialogs that live as long as the screen root, and switches them on and off
 * under one overlay node. ShowResident and HideResident keep that overlay active while at least
 * one of its children is, and IsVisible relies on this to tell whether a screen is covered. Server
 * errors wait in a queue and are shown one at a time, while callbacks for the end of loading
 * gather in a list that FinishLoading empties. Create has to run before Instance is used.
 */
#include "ui_common/GameUI.h"

#include "data/text/LocalizeHelper.h"
#include "data/text/TextData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/net/NetErrorKind.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/dialogs/LoadingUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/MessageUI.h"
#include "ui_common/rewards/GiftCodeRewardsUI.h"

#include <algorithm>

namespace velmor {
namespace {

using TextData::getClientText;

Weak<GameUI> instance;

// Only a client error shows the message that came with it. An unknown kind gives an empty text.
std::string NetErrorText(int kind, const std::string& message)
{
    switch (kind) {
    case NET_ERROR_CONNECT:
        return getClientText(Text::ServerUnreachable);
    case NET_ERROR_RECEIVE:
    case NET_ERROR_SEND:
        return getClientText(Text::ConnectionLost);
    case NET_ERROR_CLIENT:
        return message;
    default:
        return {};
    }
}

std::string RewardsTitle(const std::string& title)
{
    return title.empty() ? getClientText(Text::RewardsTitle) : title;
}

} // namespace

VELMOR_CONTROLLER(GameUI);

GameUI::GameUI()
    : loadingUI(this, "loadingUI"), netErrorUI(this, "netErrorUI"), serverErrorUI(this, "serverErrorUI"),
      exitGameUI(this, "exitGameUI"), messageActionUI(this, "messageActionUI"),
      giftcodeRewardsUI(this, "giftcodeRewardsUI")
{
}

GameUI& GameUI::Create()
{
    Scene& scene = Scene::Current();
    instance = scene.Instantiate("UI/GameUI", scene.Root()).Get<GameUI>();
    // Sets the translation at once instead of waiting for the first update.
    instance->FollowLanguage();
    return *instance;
}

GameUI& GameUI::Instance()
{
    if (!instance)
        throw std::logic_error("There is no GameUI");
    return *instance;
}

std::string GameUI::GetUIPath(const std::string& path) const
{
    return LocalizeHelper::GetUIPath(path);
}

void GameUI::OnUpdate()
{
    FollowLanguage();
    UIManager::OnUpdate();
}

void GameUI::FollowLanguage()
{
    // The exchange stores the current id while comparing the old one, so the translation is set
    // again only after the language has changed.
    if (std::exchange(translatedLanguage, Locale::LanguageId()) != Locale::LanguageId())
        Scene::Current().SetTranslation(Locale::CatalogueName(Locale::Language()));
}

bool GameUI::IsVisible(const UIController* controller, bool ignoreRewardUI) const
{
    if (!controller)
        return false;
    // While the overlay is up, only its direct children can count as visible, and every ordinary
    // screen is covered.
    if (RootOverlayUI.IsActive())
        return controller->GetNode().Parent() == RootOverlayUI && controller->IsActiveInHierarchy();
    // The reward pop-up is not opened through ShowResident, so it needs a test of its own.
    return (ignoreRewardUI || !giftcodeRewardsUI->IsActive()) && IsInTopLayer(*controller);
}

void GameUI::ConsumedEscapeKey()
{
    consumedEscapeFrame = Time::FrameCount();
}

bool GameUI::IsEscapeKeyConsumed() const
{
    // The mark holds for one frame and needs no reset, because the next frame has another number.
    return consumedEscapeFrame == Time::FrameCount();
}

void GameUI::CheckShowExitGame()
{
    if (Scene::Current().BackKeyReleased())
        StartRoutine(OfferToQuit());
}

Routine GameUI::OfferToQuit()
{
    // By then every dialog has had its chance to take the key.
    co_await EndOfFrame();
    if (IsEscapeKeyConsumed())
        co_return;
    ShowResident(*exitGameUI);
    exitGameUI->Show(
        getClientText(Text::Quit), getClientText(Text::ConfirmQuit),
        [](MessageActionUI&, int) { Scene::Current().Quit(); }, Owned([this] { HideResident(*exitGameUI); }));
    exitGameUI->SetNameActions({getClientText(Text::Quit)});
    exitGameUI->SetNameCancel(getClientText(Text::Cancel));
}

void GameUI::ForgetPlayer()
{
    ReleaseAllUIInstances();
    StartRoutine(CleanCachedUIInstances({}));
    giftcodeRewardsUI->Dismiss();
    HideResident(*messageActionUI);
}

void GameUI::ShowResident(const Controller& dialog)
{
    RootOverlayUI.SetActive(true);
    dialog.SetActive(true);
}

void GameUI::HideResident(const Controller& dialog)
{
    // The dialog goes off before the children are checked, or it would keep the overlay active by
    // itself. If loading is hidden while a net error is open, the overlay stays for the error.
    dialog.SetActive(false);
    RootOverlayUI.SetActive(std::ranges::any_of(RootOverlayUI.Children(), &Node::IsActive));
}

void GameUI::ShowLoading(const std::string& message, bool delay, bool fadeIn)
{
    ShowResident(*loadingUI);
    loadingUI->Show(message, delay, fadeIn);
}

void GameUI::HideLoading(Callback<> onHidden)
{
    loadingUI->Hide();
    // Each call starts a routine of its own. The first to finish takes all waiting callbacks, and
    // the others then find the list empty.
    waitingForLoading.push_back(std::move(onHidden));
    StartRoutine(FinishLoading());
}

/// The callbacks run in the order they were given, also when a new show has called the hide off.
Routine GameUI::FinishLoading()
{
    while (loadingUI->IsLeaving())
        co_await NextFrame();
    // A show that came during the wait leaves the overlay not hidden, so it stays up.
    if (loadingUI->IsHidden())
        HideResident(*loadingUI);
    // The list is emptied before the callbacks run, so one that calls HideLoading again adds to a
    // fresh list and not to the one being walked.
    for (const Callback<>& onHidden : std::exchange(waitingForLoading, {}))
        Guarded("after the loading overlay", onHidden);
}

void GameUI::ShowNetError(const std::string& title, int code, const std::string& message, Callback<> onConfirm)
{
    ShowResident(*netErrorUI);
    netErrorUI->Show(title, NetErrorText(code, message), Owned([this, onConfirm] {
                         // Hiding comes first, so that an error shown by onConfirm is not hidden
                         // right after it opens.
                         HideResident(*netErrorUI);
                         onConfirm();
                     }));
    SetActiveInteraction(true);
}

void GameUI::ShowServerError(const std::string& title, const std::string& message, Callback<> onConfirm)
{
    serverErrors.push_back({title, message, std::move(onConfirm)});
    // If an error is open already, this fills the dialog again with the same front entry, and the
    // new one stays behind it.
    ShowNextServerError();
}

void GameUI::ShowNextServerError()
{
    if (serverErrors.empty())
        return HideResident(*serverErrorUI);
    ShowResident(*serverErrorUI);
    serverErrorUI->Show(serverErrors.front().title, serverErrors.front().message, Owned([this] {
                            // Copied out because the erase destroys the entry that holds it. The
                            // next error is shown, or the dialog hidden, before the callback runs,
                            // so an error that the callback raises joins the queue in order.
                            const Callback<> onConfirm = serverErrors.front().onConfirm;
                            serverErrors.erase(serverErrors.begin());
                            ShowNextServerError();
                            onConfirm();
                        }));
    SetActiveInteraction(true);
}

MessageActionUI& GameUI::ShowOverlayMessageAction(const std::string& title, const std::string& message,
                                                  Callback<MessageActionUI&, int> onConfirm)
{
    ShowResident(*messageActionUI);
    // onConfirm is passed on without hiding the dialog. Only the last callback calls HideResident.
    messageActionUI->Show(title, message, std::move(onConfirm), Owned([this] { HideResident(*messageActionUI); }));
    return *messageActionUI;
}

void GameUI::ShowGiftRewards(Ref<GiftPack> gift, const std::string& title, bool isBounty)
{
    giftcodeRewardsUI->SetGiftTile(RewardsTitle(title));
    giftcodeRewardsUI->ShowGiftRewards(*gift, isBounty);
}

void GameUI::ShowGiftRewards(const std::vector<std::vector<int>>& rewards, const std::string& title)
{
    giftcodeRewardsUI->SetGiftTile(RewardsTitle(title));
    giftcodeRewardsUI->ShowGiftRewards(rewards);
}

void GameUI::ShowRewardsMulti(Ref<GiftPack> gift)
{
    giftcodeRewardsUI->ShowGiftMulti(*gift);
}

bool GameUI::CheckRequireCash(int64_t need, int64_t current)
{
    return UIHelper::CheckRequireCash(need, current);
}

bool GameUI::CheckRequireGold(int64_t need, int64_t current)
{
    return UIHelper::CheckRequireGold(need, current);
}

} // namespace velmor
