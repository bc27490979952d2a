/*
 * Runs a strip of activity cards and opens the activity behind a card unless it is locked.
 * OnUIStart shows the locks, works out how far the strip may move and puts card 1 in focus. Next
 * and Prev start a routine that eases the strip to the neighbouring card, and isPlayingFocus turns
 * away further presses until it ends. The activity buttons all pass through Enter, which asks for
 * the lock afresh at the press instead of relying on what was drawn.
 */
#include "features/guild/hub/ActivityUI.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "features/arena/OpenArena.h"
#include "features/siege/OpenSiege.h"
#include "features/war/OpenWarRooms.h"
#include "framework/ui/ActionEaseInverval.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "ui_common/GameUI.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmor {
namespace {

// These values index LockedFeatures and also the nodes of objLockedActivities, so all three must
// keep the same order.
enum Lock { CoLoaLock, DovavOzuLock, ArenaLock, GuildWarLock };

constexpr std::array LockedFeatures{GameFeature::CoLoaSiege, GameFeature::DovavOzuWar, GameFeature::Arena,
                                    GameFeature::GuildWar};
constexpr float UnitsPerSecond = 1000;
constexpr float ShortestFocus = 1;
constexpr float LongestFocus = 1.5f;

bool IsLocked(int lock)
{
    // A lock node beyond the end of the array makes at() throw, so a new card needs its feature
    // added above.
    return GameFlow::Instance().Client().IsGameFeatureLocked(LockedFeatures.at(static_cast<size_t>(lock)));
}

} // namespace

VELMOR_CONTROLLER(ActivityUI);

void ActivityUI::OnCreate() {}

void ActivityUI::ShowActivity(Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
}

void ActivityUI::OnUIStart()
{
    // The sizes and positions read below come from the layout, so it has to be up to date first.
    Scene::Current().UpdateLayouts();
    for (int lock = 0; lock < objLockedActivities.Count(); ++lock)
        objLockedActivities[lock].SetActive(IsLocked(lock));
    // Half of what the content has over the viewport is the furthest the strip may move either
    // way: 2000 against 1200 gives 400, so x stays between -400 and 400.
    contentMarginX = (contentRect.Size().x - viewportRect.Size().x) * 0.5f;
    contentMarginY = 0;
    activityIdx = 1;
    // The strip opens on the card in focus.
    const float cardX = objLockedActivities[activityIdx].Parent().Position().x;
    // The strip moves opposite to the card. With a margin of 400, a card at 300 puts the strip at
    // -300, and one at 700 stops it at -400.
    contentRect.SetPosition({std::clamp(-cardX, -contentMarginX, contentMarginX), 0});
}

void ActivityUI::Next()
{
    if (isPlayingFocus)
        return;
    // Wraps at the end: with four cards, 3 is followed by 0.
    const int target = activityIdx + 1 == objLockedActivities.Count() ? 0 : activityIdx + 1;
    StartRoutine(AnimFocusActivity(target));
}

void ActivityUI::Prev()
{
    if (isPlayingFocus)
        return;
    const int target = activityIdx == 0 ? objLockedActivities.Count() - 1 : activityIdx - 1;
    StartRoutine(AnimFocusActivity(target));
}

Routine ActivityUI::AnimFocusActivity(int idx)
{
    isPlayingFocus = true;
    // Set at the start of the move, so ActivityIdx already names the new card while the strip is
    // still on its way.
    activityIdx = idx;
    const Vector2 card = objLockedActivities[idx].Parent().Position();
    const Vector2 target{std::clamp(-card.x, -contentMarginX, contentMarginX),
                         std::clamp(-card.y, -contentMarginY, contentMarginY)};
    const Vector2 pos = contentRect.Position();
    const Vector2 dir = target - pos;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // The time follows the distance within limits: 600 units take 1 second instead of 0.6, 1200
    // take 1.2, and 2000 take 1.5.
    ActionEaseInverval ease(std::clamp(length / UnitsPerSecond, ShortestFocus, LongestFocus),
                            TweenType::Cubic_EaseInOut);
    while (!ease.IsFinished()) {
        const float e = ease.Step(Time::Delta());
        contentRect.SetPosition(pos + dir * e);
        co_await NextFrame();
    }
    // Ends exactly on the target, whatever the last step of the easing gave.
    contentRect.SetPosition(target);
    isPlayingFocus = false;
}

bool ActivityUI::Enter(int lock)
{
    if (!IsLocked(lock))
        return true;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice),
                                   TextData::getClientText(Text::ActivityLocked));
    return false;
}

void ActivityUI::GuildWar()
{
    if (Enter(GuildWarLock))
        OpenGuildWarRooms();
}

void ActivityUI::DovavOzuWar()
{
    if (Enter(DovavOzuLock))
        OpenDovavOzuLobby();
}

void ActivityUI::Arena()
{
    if (Enter(ArenaLock))
        OpenArena();
}

void ActivityUI::ColoaWar()
{
    if (Enter(CoLoaLock))
        OpenCoLoaFromActivity();
}

} // namespace velmor
