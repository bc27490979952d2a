/*
 * Fills a hero panel with a story, two groups of related heroes, and base and growth figures with
 * two charts. Show and SetHero store the hero and ask the redraw helper for RefreshContent, which
 * runs the three Draw methods in turn. The version recorded there is what SetHero and OnSwitch
 * compare against to tell whether the drawn content is stale. Two toggles choose between the basic
 * and the detail group, independently of the hero's data. Clean empties the panel, and the next
 * Show then counts as a new visit.
 */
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
#include "state/rules/heroes/LinkChart.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(HeroDetailTabLienKet);

namespace {

constexpr float TieuSuTitleHeight = 44.0f;
constexpr float BoxGap = 10.0f;
// Caps the avatars drawn per group: a row listing seven heroes shows its first five.
constexpr int MaxMembers = 5;

} // namespace

void HeroDetailTabLienKet::OnCreate()
{
    // Both handlers ignore the event's value and read the toggles afresh, so it makes no
    // difference whether the "on" or the "off" event comes first.
    toggleBasic.OnChanged().Add(Owned([this](bool) { OnTabChanged(); }));
    toggleDetail.OnChanged().Add(Owned([this](bool) { OnTabChanged(); }));
}

void HeroDetailTabLienKet::Show(const Ref<HeroModel>& value, bool viewOnly)
{
    // The first hero of a visit opens on the detail chart; later ones keep the player's choice.
    if (!hero)
        ShowTab(toggleDetail);
    // Set before SetHero, which may lead to a redraw that reads it in DrawGroup.
    isViewOnly = viewOnly;
    SetHero(value);
}

void HeroDetailTabLienKet::ShowTab(const Toggle& tab) const
{
    // Both toggles are set silently, so OnTabChanged does not run between the two calls while they
    // disagree; the groups are therefore switched by hand below.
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
    // Skips the work for the same hero at the version already drawn: drawn at 5 and still 5
    // returns, while 6 goes on. Two nulls also count as equal, and the test on value keeps
    // Version() from being called on null.
    if (value == hero && (!value || value->Version() == versionHero))
        return;
    hero = value;
    redraw.Request(IsActiveInHierarchy(), [this] { RefreshContent(); });
}

void HeroDetailTabLienKet::OnSwitch(bool active)
{
    // The middle argument reports that the hero has moved on since the last drawing, which catches
    // a change made while the panel was hidden.
    redraw.Shown(active, hero && hero->Version() != versionHero, [this] { RefreshContent(); });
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
    redraw.Forget();
    // Recorded with each drawing, as later staleness checks compare the hero's version with this
    // one.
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
    // For a sample height of 100 the box gets 100 + 44 + 10 = 154, which leaves room for the title
    // and the gap.
    storyBox.SetProperty("boxHeight", height + TieuSuTitleHeight + BoxGap);
    tieusu.SetText(text);
}

// Serves both kinds of group, with link choosing the table, the active test and the effect text.
// It reads the hero member unchecked, so callers must have ruled out null, as RefreshContent does.
void HeroDetailTabLienKet::DrawGroup(const Node& group, const Node& none, const Label& name, const Label& effect,
                                     Template<HeroAvatarActiveStatus>& avatars, bool link)
{
    const velmor::HeroInfo& info = hero->HeroInfo();
    const int key = link ? info.LienKet : info.LienHop;
    // Stays null when the key is below 1, and then the "none" node is shown in place of the group.
    // The pointer is used after the block that sets it, so it relies on the table row staying
    // alive.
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
        // The last argument is true for every avatar but the final one drawn: three members give
        // true, true, false.
        avatars[i].SetHero(velmor::HeroInfo::Get(memberId), lit, i < count - 1);
    }
}

void HeroDetailTabLienKet::DrawStats(const velmor::HeroInfo& info) const
{
    const auto growth = [](float dev) { return UIHelper::Colored(Format("<i>(+{0})</i>", dev), TextColor::Green); };
    baseInt.SetText(Format("{0}\n{1}", info.Intelligence, growth(info.DevIntel)));
    baseStr.SetText(Format("{0}\n{1}", info.Strength, growth(info.DevStr)));
    baseAgi.SetText(Format("{0}{1}", info.Agility, growth(info.DevAgi)));
    baseSoldier.SetText(Format("{0}{1}", info.Soldiers, growth(info.DevSoldiers)));

    const DataHelper::LinkChart chart = DataHelper::HeroLinkChart(info);
    const auto& [s, a, i, l] = chart.Basic;
    statGraph.Setup(s.Share(), a.Share(), i.Share(), l.Share());

    // The base figures above come from the table row, while these are worked out from the hero
    // itself.
    devInt.SetText(Format("+{0}", DataHelper::HeroDevIntelligence(*hero)));
    devStr.SetText(Format("+{0}", DataHelper::HeroDevStrength(*hero)));
    devAgi.SetText(Format("+{0}", DataHelper::HeroDevAgility(*hero)));
    devSoldier.SetText(Format("+{0}", DataHelper::HeroDevSoldier(*hero)));

    const auto& d = chart.Detail;
    detailGraph.Setup(d[0].Share(), d[1].Share(), d[2].Share(), d[3].Share(), d[4].Share(), d[5].Share(), d[6].Share(),
                      d[7].Share());
}

} // namespace velmor
