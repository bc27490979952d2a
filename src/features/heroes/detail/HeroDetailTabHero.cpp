#include "features/heroes/detail/HeroDetailTabHero.h"

#include "base/Format.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>
#include <map>
#include <vector>

namespace velmor {

VELMOR_CONTROLLER(HeroDetailTabHero);

namespace {

constexpr int RetireAge = 69;

// Shared by every instance of the tab: a portrait stays loaded across openings until evicted or unloaded.
struct PortraitCache {
    std::map<int, Sprite> images;
    std::vector<int> loadedIds;
    Owner owner;
};

PortraitCache& Cache()
{
    static PortraitCache cache;
    return cache;
}

} // namespace

void HeroDetailTabHero::OnCreate()
{
    expBar.SetRange(0, 1);
}

void HeroDetailTabHero::OnDestroy()
{
    UnloadHeroImages();
}

void HeroDetailTabHero::SetContext(bool viewOnly, std::string castle, int64_t glory, int peakGloryLvl, int index)
{
    isViewOnly = viewOnly;
    castleName = std::move(castle);
    warlordGlory = glory;
    peakGloryLevel = peakGloryLvl;
    cellIndex = index;
}

void HeroDetailTabHero::SetHero(const Ref<HeroModel>& value)
{
    if (value == hero && (!value || value->Version() == versionHero))
        return;
    hero = value;
    if (IsActiveInHierarchy())
        RefreshContent();
    else
        needRefreshContent = true;
}

void HeroDetailTabHero::OnSwitch(bool active)
{
    if (!active)
        return;
    if (needRefreshContent || (hero && hero->Version() != versionHero)) {
        needRefreshContent = false;
        RefreshContent();
    } else if (needRefreshImage && hero) {
        needRefreshImage = false;
        StartRoutine(RefreshImage(hero->Id()));
    }
}

void HeroDetailTabHero::Clean()
{
    hero = nullptr;
    versionHero = 0;
    isViewOnly = false;
    UnloadHeroImages();
}

void HeroDetailTabHero::RefreshContent()
{
    if (!hero)
        return;
    needRefreshContent = false;
    const HeroModel& shown = *hero;
    const HeroInfo& info = shown.HeroInfo();
    versionHero = shown.Version();

    kingdomIcon.SetActive(info.Kingdom > 0);
    if (info.Kingdom > 0)
        kingdomIcon.SetSprite(UIHelper::GetKingdomIcon(info.Kingdom));
    const int lvl = shown.Level();
    level.SetText(ToString(lvl));
    if (IsActiveInHierarchy()) {
        needRefreshImage = false;
        StartRoutine(RefreshImage(shown.Id()));
    } else {
        needRefreshImage = true;
    }
    const bool top = lvl >= HeroModel::MaxLevel;
    objIncExp.SetActive(!isViewOnly && !top);
    expBar.SetValue(top || shown.ExpUp() <= 0 ? 1.0 : static_cast<double>(shown.Exp()) / shown.ExpUp());
    exp.SetActive(!top);
    if (!top)
        exp.SetText(Format("{0}/{1}", StringHelper::FormatNumberDecimal(shown.Exp()),
                           StringHelper::FormatNumberDecimal(shown.ExpUp())));
    power.SetText(StringHelper::FormatNumber(shown.Power()));
    DrawStats(shown);

    const int years = shown.Age(PlayerSession::Current().Client().ServerNow());
    age.SetText(UIHelper::HeroAge(years));
    objAgeRetire.SetActive(years > RetireAge);
    loyal.SetText(ToString(shown.Loyal()));
    loyal.SetColor(UIHelper::LoyalColor(shown.Loyal()));
    objLoyalInc.SetActive(shown.Loyal() < 110 && !isViewOnly);
    city.SetText(castleName);
    titleNone.SetActive(shown.Title() < 1);
    title.SetActive(shown.Title() > 0);
    if (shown.Title() > 0)
        UIHelper::SetHeroTitle(title, shown.Title());
    const velmor::FuncInfo* func = shown.Func().FuncId() > 0 ? shown.FuncInfo() : nullptr;
    funcNone.SetActive(func == nullptr);
    function.SetActive(func != nullptr);
    if (func)
        function.SetText(func->Name);
}

void HeroDetailTabHero::DrawStats(const HeroModel& shown) const
{
    using namespace DataHelper;
    const int64_t now = PlayerSession::Current().Client().ServerNow();
    const int effAge = HeroAgeEffect(shown, now);
    intelligence.SetText(UIHelper::HeroStats(HeroLevelIntelligence(shown, now), shown.Intelligence(), effAge));
    strength.SetText(UIHelper::HeroStats(HeroLevelStrength(shown, now), shown.Strength(), effAge));
    agility.SetText(UIHelper::HeroStats(HeroLevelAgility(shown, now), shown.Agility(), effAge));
    soldiers.SetText(UIHelper::HeroStats(HeroLevelSoldiers(shown, now), shown.SoldiersBase(), effAge));

    const HeroAttributes& att = shown.Attributes();
    const auto put = [](const Label& label, int value) { label.SetText(StringHelper::FormatNumberDecimal(value)); };
    put(giapchien, att.GiapChien());
    put(sinhluc, att.Heal());
    put(chienphap, att.ChienPhap());
    put(muuluoc, att.MuuLuoc());
    put(chinhxac, att.ChinhXac());
    put(netranh, att.NeTranh());
    put(khangchienphap, att.DefChienPhap());
    put(khangmuuluoc, att.DefMuuLuoc());
    put(binhluc, att.Soldiers());
}

Routine HeroDetailTabHero::RefreshImage(int heroId)
{
    co_await SetHeroImage(heroId);
}

Routine HeroDetailTabHero::SetHeroImage(int heroId)
{
    if (heroId == loadingHeroImageId)
        co_return;
    if (const auto found = Cache().images.find(heroId); found != Cache().images.end()) {
        loadingHeroImageId = 0;
        image.SetSprite(found->second);
        co_return;
    }
    loadingHeroImageId = heroId;
    co_await LoadHeroImage(heroId);
    loadingHeroImageId = 0;
    if (!hero || hero->Id() == heroId)
        image.SetSprite(Cache().images[heroId]);
}

Routine HeroDetailTabHero::LoadHeroImage(int heroId)
{
    PortraitCache& cache = Cache();
    if (cache.images.contains(heroId))
        co_return;
    if (cache.loadedIds.size() >= 20) {
        const auto oldest = cache.loadedIds.begin() + 10;
        for (auto id = cache.loadedIds.begin(); id != oldest; ++id) {
            cache.images.erase(*id);
            UIHelper::UnloadHeroImage(*id);
        }
        cache.loadedIds.erase(cache.loadedIds.begin(), oldest);
    }
    struct Result {
        bool done = false;
        Sprite sprite;
    };
    const auto result = std::make_shared<Result>();
    // The cache outlives any screen, and so does the load.
    UIHelper::GetHeroImage(heroId, cache.owner.Owned([result](const Sprite& sprite) {
        result->sprite = sprite;
        result->done = true;
    }));
    while (!result->done)
        co_await NextFrame();
    if (!cache.images.contains(heroId))
        cache.loadedIds.push_back(heroId);
    cache.images[heroId] = result->sprite;
}

void HeroDetailTabHero::UnloadHeroImages()
{
    PortraitCache& cache = Cache();
    for (const int id : cache.loadedIds)
        UIHelper::UnloadHeroImage(id);
    cache.loadedIds.clear();
    cache.images.clear();
}

int HeroDetailTabHero::CachedImageCount()
{
    return static_cast<int>(Cache().loadedIds.size());
}

} // namespace velmor
