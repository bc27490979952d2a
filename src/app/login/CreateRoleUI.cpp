/*
 * Runs the map on which a new player picks a kingdom, and the intro that follows. A press on a
 * kingdom, or on next or previous, goes through SelectKingdom, which pans the map and fills the
 * panel on arrival. Inside, a kingdom is known by its index among the map's buttons; its id, read
 * from the button, goes to the tables and to the caller. Confirm checks the name and reports it,
 * and the caller answers with ShowIntro once the role exists.
 */
#include "app/login/CreateRoleUI.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"
#include "state/PlayerSession.h"
#include "state/rules/social/TextFilters.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

namespace {

/// In screen units a second.
constexpr float PanSpeed = 300;
constexpr float ShortestPan = 1;
constexpr float LongestPan = 1.5f;

float ClampToMargin(float position, float margin)
{
    // Where the map is no larger than the view, the margin is zero or less and the axis stays at
    // 0. The check also keeps std::clamp from a lower bound above its upper one, which is
    // undefined.
    return margin > 0 ? std::clamp(position, -margin, margin) : 0;
}

void Refuse(Text reason)
{
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice), TextData::getClientText(reason));
}

} // namespace

VELMOR_CONTROLLER(CreateRoleUI);

void CreateRoleUI::OnUIStart()
{
    for (int index = 0; index < kingdomUnits.Count(); ++index) {
        const Button unit = kingdomUnits[index];
        unit.SetCaption(KingdomInfo::Get(KingdomIdOf(index)).Name);
        unit.OnClick().Set(Owned([this, index] { SelectKingdom(index); }));
    }
    inputRoleId.OnSubmit().Set(Owned([this](const std::string&) { Confirm(); }));

    const int first = Services::Current().Random().Range(0, kingdomUnits.Count());
    // The first kingdom appears without a pan, as the offset is set directly.
    backgroundWorld.SetOffset(FocusOf(first));
    ShowKingdom(first);
}

void CreateRoleUI::Show(Callback<const std::string&, int> createRole, Callback<> onClose)
{
    onCreateRole = std::move(createRole);
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    GameFlow::Instance().Player().ClearSettings();
    GameFlow::Instance().Sound().PlaySoundBattle();
    groupIntro.SetActive(false);
}

void CreateRoleUI::SelectKingdom(int index)
{
    // A press during a pan is dropped, since two pans would both set the offset in each frame.
    if (!panning.IsRunning())
        panning = StartRoutine(PanTo(index));
}

Routine CreateRoleUI::PanTo(int index)
{
    const Vector2 start = backgroundWorld.Offset();
    const Vector2 target = FocusOf(index);
    // The time follows the distance within its limits: 390 units take 1.3 seconds, 90 are
    // stretched to 1 second and 900 are cut to 1.5.
    ActionEaseInverval ease(std::clamp((target - start).Length() / PanSpeed, ShortestPan, LongestPan),
                            TweenType::Cubic_EaseInOut);
    while (!ease.IsFinished()) {
        co_await NextFrame();
        backgroundWorld.SetOffset(Lerp(start, target, ease.Step(Time::Delta())));
    }
    // The panel and the index change only on arrival, so a confirm during the pan sends the
    // kingdom that is still shown.
    ShowKingdom(index);
}

Vector2 CreateRoleUI::FocusOf(int index) const
{
    const Vector2 margin = (backgroundWorld.Size() - viewPort.Size()) * 0.5f;
    const Vector2 marker = kingdomUnits[index].Position();
    // The map moves against the marker's position, but no further than its margin. A marker at x =
    // 500 with a margin of 300 gives an offset of -300, so the map's edge stays out of view.
    return {ClampToMargin(-marker.x, margin.x), ClampToMargin(-marker.y, margin.y)};
}

int CreateRoleUI::KingdomIdOf(int index) const
{
    return kingdomUnits[index].Property<int>("kingdomId");
}

void CreateRoleUI::ShowKingdom(int index)
{
    // Deselecting comes first because both indices may be the same, as when the first kingdom
    // shown is 0; the other order would leave that button unselected.
    kingdomUnits[kingdomIdx].SetProperty("selected", false);
    kingdomUnits[index].SetProperty("selected", true);
    kingdomIdx = index;

    const KingdomInfo& kingdom = KingdomInfo::Get(KingdomIdOf(index));
    kingdomName.SetText(kingdom.Name);
    kingdomDescription.SetText(kingdom.Intro);
    kingdomBonus.SetText(kingdom.BonusDescription);
    kingdomIcon.SetSprite(UIHelper::GetKingdomIcon(kingdom.id));

    const HeroInfo& leader = HeroInfo::Get(kingdom.Leader);
    UIHelper::SetHeroName(leaderName, leader);
    leaderImage.SetSprite(UIHelper::GetHeroIcon(leader.id));
    str.SetText(ToString(leader.Strength));
    intel.SetText(ToString(leader.Intelligence));
    agi.SetText(ToString(leader.Agility));
    soldier.SetText(ToString(leader.Soldiers));
}

void CreateRoleUI::Confirm()
{
    // The name field keeps the keyboard behind an overlay and behind the intro.
    if (groupIntro.IsActive() || !GameUI::Instance().IsVisible(this, false))
        return;
    const std::string name = inputRoleId.GetText();
    if (name.empty())
        Refuse(Text::RoleNameEmpty);
    else if (GameFlow::Instance().Player().Filters().IsInvalidRoleName(name))
        Refuse(Text::RoleNameRefused);
    else
        onCreateRole(name, KingdomIdOf(kingdomIdx));
}

void CreateRoleUI::ShowIntro(int kingdomId, Callback<> introFinished)
{
    onIntroFinished = std::move(introFinished);
    // The role exists now, so the back key must not log out.
    dialogAnim->SetClose(true);

    const KingdomInfo& kingdom = KingdomInfo::Get(kingdomId);
    introCrest.SetSprite(UIHelper::GetKingdomIcon(kingdomId));
    introTitle.SetText(kingdom.Name);
    introText.SetText(kingdom.Intro);
    groupIntro.SetActive(true);
    groupIntro.Play("intro");
}

} // namespace velmor
