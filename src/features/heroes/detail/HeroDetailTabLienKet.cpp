#include "features/heroes/detail/HeroDetailTabLienKet.h"

#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/HeroStoryInfo.h"
#include "data/tables/heroes/LienHopInfo.h"
#include "data/tables/heroes/LienKetInfo.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {

VELMOR_CONTROLLER(HeroDetailTabLienKet);

namespace {

constexpr float TieuSuTitleHeight = 44.0f;
constexpr float BoxGap = 10.0f;
constexpr int MaxMembers = 5;

/// The bonus that an attribute id earns in a group's effect, 0 for the others.
float Bonus(int effect, int value, int attribute)
{
    return effect == attribute ? static_cast<float>(value) : 0.0f;
}

} // namespace

void HeroDetailTabLienKet::OnCreate()
{
    toggleBasic.OnChanged().Add(Owned([this](bool) { OnTabChanged(); }));
    toggleDetail.OnChanged().Add(Owned([this](bool) { OnTabChanged(); }));
}

void HeroDetailTabLienKet::Show(const Ref<HeroModel>& value, bool viewOnly)
{
    // The first hero of a visit opens on the detail chart; later ones keep the player's choice.
    if (!hero)
        ShowTab(toggleDetail);
    isViewOnly = viewOnly;
    SetHero(value);
}

void HeroDetailTabLienKet::ShowTab(const Toggle& tab) const
{
    tab.SetOnSilently(true);
    (&tab == &toggleBasic ? toggleDetail : toggleBasic).SetOnSilently(false);
    objBasicGroup.SetActive(toggleBasic.IsOn());
    objDetailGroup.SetActive(toggleDetail.IsOn());
}

void HeroDetailTabLienKet::OnTabChanged()
{
    objBasicGroup.SetActive(toggleBasic.IsOn());
    objDetailGroup.SetActive(toggleDetail.IsOn());
}

void HeroDetailTabLienKet::SetHero(const Ref<HeroModel>& value)
{
    if (value == hero && (!value || value->Version() == versionHero))
        return;
    hero = value;
    if (IsActiveInHierarchy())
        RefreshContent();
    else
        needRefreshContent = true;
}

void HeroDetailTabLienKet::OnSwitch(bool active)
{
    if (active && (needRefreshContent || (hero && hero->Version() != versionHero)))
        RefreshContent();
}

void HeroDetailTabLienKet::Clean()
{
    hero = nullptr;
    versionHero = 0;
    isViewOnly = false;
}

void HeroDetailTabLienKet::RefreshContent()
{
    if (!hero)
        return;
    needRefreshContent = false;
    versionHero = hero->Version();
    const velmor::HeroInfo& info = hero->HeroInfo();
    DrawStory(info);
    DrawGroup(objLienKet, objLienKetNone, nameLienKet, effectLienKet, lienketTemplate, true);
    DrawGroup(objLienHop, objLienHopNone, nameLienHop, effectLienHop, lienhopTemplate, false);
    DrawStats(info);
}

void HeroDetailTabLienKet::DrawStory(const velmor::HeroInfo& info) const
{
    const HeroStoryInfo* story = HeroStoryInfo::Find(info.Story);
    const std::string text = story ? story->Story : "";
    // The sample has the story's font and width, and so tells the box's height before the story is drawn.
    tieusuSample.SetText(text);
    const float height = tieusuSample.PreferredSize().y;
    storyBox.SetProperty("boxHeight", height + TieuSuTitleHeight + BoxGap);
    tieusu.SetText(text);
}

void HeroDetailTabLienKet::DrawGroup(const Node& group, const Node& none, const Label& name, const Label& effect,
                                     Template<HeroAvatarActiveStatus>& avatars, bool link)
{
    const velmor::HeroInfo& info = hero->HeroInfo();
    const int key = link ? info.LienKet : info.LienHop;
    const IntArray* members = nullptr;
    if (key >= 1) {
        if (link) {
            const LienKetInfo& row = LienKetInfo::Get(key);
            name.SetText(row.Name);
            members = &row.heroes;
        } else {
            const LienHopInfo& row = LienHopInfo::Get(key);
            name.SetText(row.Name);
            members = &row.heroes;
        }
    }
    group.SetActive(members != nullptr);
    none.SetActive(members == nullptr);
    if (!members)
        return;
    const bool active = link ? hero->IsActiveLienKet() : hero->IsActiveLienHop();
    if (link)
        UIHelper::SetHeroLienKetEffect(effect, info, active);
    else
        UIHelper::SetHeroLienHopEffect(effect, info, active);

    const int count = std::min(static_cast<int>(members->size()), MaxMembers);
    avatars.Resize(count);
    const ClientModel& client = PlayerSession::Current().Client();
    for (int i = 0; i < count; ++i) {
        const int memberId = members->at(i);
        // Another player's heroes are lit by the server's verdict; the player's own by who is in the roster.
        const bool lit = isViewOnly ? active : client.GetHero(memberId) != nullptr;
        avatars[i].SetHero(velmor::HeroInfo::Get(memberId), lit, i < count - 1);
    }
}

void HeroDetailTabLienKet::DrawStats(const velmor::HeroInfo& info) const
{
    const char* const tall = "{0}\n<color=green><i>(+{1})</i></color>";
    const char* const wide = "{0}<color=green><i>(+{1})</i></color>";
    baseInt.SetText(Format(tall, info.Intelligence, info.DevIntel));
    baseStr.SetText(Format(tall, info.Strength, info.DevStr));
    baseAgi.SetText(Format(wide, info.Agility, info.DevAgi));
    baseSoldier.SetText(Format(wide, info.Soldiers, info.DevSoldiers));

    using namespace DataHelper;
    const auto grown = [](float dev) { return HeroDevStat(dev, 5) * 100; };
    const auto link = [&info](int attribute) { return Bonus(info.EffLienKet, info.EffLienKetValue, attribute); };
    const float strength = static_cast<float>(info.Strength), intelligence = static_cast<float>(info.Intelligence);
    const float s = strength + grown(info.DevStr) + (info.Intelligence < info.Strength ? 30.0f : 20.0f) +
                    link(HeroAttributes::STRENGTH);
    const float a = static_cast<float>(info.Agility) + grown(info.DevAgi) + 30.0f + link(HeroAttributes::AGILITY);
    const float i = intelligence + grown(info.DevIntel) + (info.Strength < info.Intelligence ? 30.0f : 20.0f) +
                    link(HeroAttributes::INTELLIGENCE);
    const float l =
        static_cast<float>(info.Soldiers) + grown(info.DevSoldiers) + 30.0f + link(HeroAttributes::SOLDIERS);
    statGraph.Setup(s / 600, a / 537, i / 580, l / 508);

    devInt.SetText(Format("+{0}", HeroDevIntelligence(*hero)));
    devStr.SetText(Format("+{0}", HeroDevStrength(*hero)));
    devAgi.SetText(Format("+{0}", HeroDevAgility(*hero)));
    devSoldier.SetText(Format("+{0}", HeroDevSoldier(*hero)));

    const auto h = [&info](int attribute) { return Bonus(info.EffLienHop, info.EffLienHopValue, attribute); };
    using Att = HeroAttributes;
    detailGraph.Setup((3 * a + h(Att::CHINH_XAC)) / 1524, (5 * s + h(Att::CHIEN_PHAP)) / 3000,
                      (s + i + h(Att::GIAP_CHIEN)) / 995, (5 * i + h(Att::MUU_LUOC)) / 3025,
                      (a + h(Att::NE_TRANH)) / 537, (2 * s + i + h(Att::DEF_CHIEN_PHAP)) / 1532,
                      (3 * a + s + i + h(Att::HEAL)) / 2391, (s + 2 * i + h(Att::DEF_MUU_LUOC)) / 1549);
}

} // namespace velmor
