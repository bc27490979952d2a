/*
 * Draws one hero's tab of the detail screen and starts the actions offered there. SetContext must
 * come before SetHero, whose redraw reads the context; a redraw goes through a helper that is told
 * whether the tab is active. RefreshContent fills the widgets from the model and notes its
 * version, by which SetHero and OnSwitch tell whether the drawing is out of date. Actions that
 * change the hero do nothing in view-only mode, and equipment and rebirth requests redraw once the
 * server has accepted them. Portraits load in a coroutine into a cache shared by all instances.
 */
#include "features/heroes/detail/HeroDetailTabHero.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/lookups/Glory.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/equipment/seals/OpenSealView.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/heroes/detail/HeroDetailUI.h"
#include "features/heroes/detail/HeroOldInfoUI.h"
#include "features/heroes/detail/HeroRebornUI.h"
#include "features/heroes/loyalty/OpenHeroLoyalty.h"
#include "features/heroes/skills/OpenHeroSkills.h"
#include "features/heroes/titles/OpenTitles.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/rules/equipment/EquipmentOrders.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentSlots.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryGridUI.h"

#include <algorithm>
#include <map>
#include <vector>

namespace velmor {

VELMOR_CONTROLLER(HeroDetailTabHero);

namespace {

// The comparison is strict: the mark appears at 70, not at 69.
constexpr int RetireAge = 69;
// A hero with 4 rebirths is still offered a fifth; at 5 the mark for the maximum replaces the
// offer.
constexpr int MaxReborn = 5;
/// The seal slot opens at this peak glory level.
constexpr int SealPeakLevel = 8;

// Shared by every instance of the tab: a portrait stays loaded across openings until evicted or unloaded.
struct PortraitCache {
    std::map<int, Sprite> images;
    // Ids in the order of loading, oldest first, which is the order in which LoadHeroImage evicts
    // them.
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
    // RefreshContent sets the bar as a fraction, so its range must be 0 to 1.
    expBar.SetRange(0, 1);
    // The layout's text is the format, with the level as its one placeholder.
    rebornTextFormat = rebornLevel.GetText();
    // Taps use the slotCode from the layout, while DrawSlots fills the same slots by
    // EquipmentType. The two must agree, or a tap would open another slot's piece.
    for (const auto& slot : {slotHelmet, slotArmor, slotWeapon, slotRiding, slotBoots, slotGloves}) {
        const int code = slot->GetNode().Property<int>("slotCode");
        slot->OnClick().Set(Owned([this, code] { ChangeEquipment(code); }));
    }
    slotSeal->OnClick().Set(Owned([this] { ChangeSeal(); }));
    // Each help button carries the guide text that it opens.
    for (const Button& help : helpButtons) {
        const int helpId = help.Property<int>("helpId");
        help.OnClick().Add(Owned([helpId] { HeroDetailUI::ShowHelpInfo(helpId); }));
    }
}

void HeroDetailTabHero::OnDestroy()
{
    UnloadHeroImages();
}

// Only stores the values. If the hero and its version stay the same, SetHero returns early, and a
// changed context shows no sooner than the next refresh.
void HeroDetailTabHero::SetContext(HeroDetailUI& screen, bool viewOnly, std::string castle, int64_t glory,
                                   int peakGloryLvl, int index)
{
    heroDetailUI = screen;
    isViewOnly = viewOnly;
    castleName = std::move(castle);
    warlordGlory = glory;
    peakGloryLevel = peakGloryLvl;
    cellIndex = index;
}

void HeroDetailTabHero::SetHero(const Ref<HeroModel>& value)
{
    // The same hero passes again once its version has moved on, so an updated model is redrawn
    // without a change of hero.
    if (value == hero && (!value || value->Version() == versionHero))
        return;
    hero = value;
    Redraw();
}

void HeroDetailTabHero::OnSwitch(bool active)
{
    // The postponed portrait below is started only when the tab is being shown and the helper
    // returns false, since RefreshContent starts the portrait itself on an active tab.
    if (redraw.Shown(active, hero && hero->Version() != versionHero, [this] { RefreshContent(); }) || !active)
        return;
    if (needRefreshImage && hero) {
        needRefreshImage = false;
        StartRoutine(RefreshImage(hero->Id()));
    }
}

void HeroDetailTabHero::Clean()
{
    hero = nullptr;
    versionHero = 0;
    isViewOnly = false;
    // A load cut short by the release must not make the next opening wait for it.
    loadingHeroImageId = 0;
    // The cache is shared, so this also drops portraits that other instances loaded.
    UnloadHeroImages();
}

void HeroDetailTabHero::RefreshContent()
{
    if (!hero)
        return;
    // This drawing satisfies any redraw still pending, which would otherwise repeat it.
    redraw.Forget();
    const HeroModel& shown = *hero;
    const HeroInfo& info = shown.HeroInfo();
    versionHero = shown.Version();

    kingdomIcon.SetActive(info.Kingdom > 0);
    if (info.Kingdom > 0)
        kingdomIcon.SetSprite(UIHelper::GetKingdomIcon(info.Kingdom));
    const int lvl = shown.Level();
    level.SetText(ToString(lvl));
    // The portrait routine is started only on an active tab; otherwise the flag leaves it to
    // OnSwitch.
    if (IsActiveInHierarchy()) {
        needRefreshImage = false;
        StartRoutine(RefreshImage(shown.Id()));
    } else {
        needRefreshImage = true;
    }
    const bool top = lvl >= HeroModel::MaxLevel;
    objIncExp.SetActive(!isViewOnly && !top && shown.HasKnownLevel());
    // The top level shows a full bar, and so does a level without a positive ExpUp, which would
    // otherwise be a divisor of zero or less. 300 of 1200 gives 0.25; without the cast, integer
    // division would give 0.
    expBar.SetValue(top || shown.ExpUp() <= 0 ? 1.0 : static_cast<double>(shown.Exp()) / shown.ExpUp());
    // A level that the table lacks has no progress to count.
    const bool counted = !top && shown.HasKnownLevel();
    exp.SetActive(counted);
    if (counted)
        exp.SetText(Format("{0}/{1}", StringHelper::FormatNumberDecimal(shown.Exp()),
                           StringHelper::FormatNumberDecimal(shown.ExpUp())));
    power.SetText(StringHelper::FormatNumber(shown.Power()));
    DrawStats(shown);

    // Age follows the server's clock, so a wrong clock on the device does not change it.
    const int years = shown.Age(PlayerSession::Current().Client().ServerNow());
    age.SetText(UIHelper::HeroAge(years));
    objAgeRetire.SetActive(years > RetireAge);
    loyal.SetText(ToString(shown.Loyal()));
    loyal.SetColor(UIHelper::LoyalColor(shown.Loyal()));
    objLoyalInc.SetActive(shown.Loyal() < DataHelper::MaxLoyalty && !isViewOnly);
    city.SetText(castleName);
    titleNone.SetActive(shown.Title() < 1);
    title.SetActive(shown.Title() > 0);
    if (shown.Title() > 0)
        UIHelper::SetHeroTitle(title, shown.Title());
    // No post and a post without a table entry both end as null and show the same "none" node.
    const velmor::FuncInfo* func = shown.Func().FuncId() > 0 ? shown.FuncInfo() : nullptr;
    funcNone.SetActive(func == nullptr);
    function.SetActive(func != nullptr);
    if (func)
        function.SetText(func->Name);
    DrawReborn(shown);
    DrawSlots(shown);
    objGroupFastEquip.SetActive(!isViewOnly);
    // The host's row shows the same hero, so it is refreshed along with the tab, at the index
    // given in SetContext.
    if (heroDetailUI)
        heroDetailUI->RefreshCell(cellIndex);
}

void HeroDetailTabHero::DrawReborn(const HeroModel& shown)
{
    // The server's count is drawn as stars and read from the table, so it stays within the table.
    const int reborn = std::clamp(shown.RebornCount(), 0, RebornInfo::Count());
    objRebornMax.SetActive(reborn >= MaxReborn);
    // A level that the tables lack cannot be weighed against a rebirth's.
    const bool offered = reborn < MaxReborn && !isViewOnly && shown.HasKnownLevel();
    objReborn.SetActive(offered);
    // Built from the format saved in OnCreate, because SetText overwrites the placeholder in the
    // label. With 2 rebirths the text takes the level from the table's entry 3, and two stars are
    // drawn below.
    if (offered)
        rebornLevel.SetText(Format(rebornTextFormat, RebornInfo::Get(reborn + 1).NeedLevel));
    objGroupRare.SetActive(reborn > 0);
    objStars.Resize(reborn);
}

void HeroDetailTabHero::DrawSlots(const HeroModel& shown) const
{
    const auto draw = [&](const Child<HeroEquipmentSlot>& slot, int type) {
        slot->ShowEquip(shown.GetEquipment(type), shown.Id(), isViewOnly);
    };
    draw(slotHelmet, EquipmentType::Helmet);
    draw(slotArmor, EquipmentType::Armor);
    draw(slotWeapon, EquipmentType::Weapon);
    draw(slotRiding, EquipmentType::Riding);
    draw(slotBoots, EquipmentType::Boots);
    draw(slotGloves, EquipmentType::Gloves);
    const Ref<Equipment> seal = shown.GetEquipment(EquipmentType::Seal);
    // The second argument locks the slot: at peak level 7 it is locked, at 8 it is open.
    slotSeal->ShowSeal(seal, peakGloryLevel < SealPeakLevel, DataHelper::IsSealActiveEquipmentSet(shown), isViewOnly);
}

// Answers from dialogs and the server may arrive while the tab is hidden, so they ask for a redraw
// here instead of calling RefreshContent.
void HeroDetailTabHero::Redraw()
{
    redraw.Request(IsActiveInHierarchy(), [this] { RefreshContent(); });
}

void HeroDetailTabHero::ChangeEquipment(int slot)
{
    // A worn piece can be opened in view-only mode too, with the flag passed on; only an empty
    // slot is dead there.
    if (hero && !hero->GetEquipment(slot)->IsEmpty())
        return OpenHeroEquipment(hero, slot, isViewOnly, Owned([this] { Redraw(); }));
    if (!hero || isViewOnly)
        return;
    OpenPicker(slot);
}

void HeroDetailTabHero::ChangeSeal()
{
    if (!hero)
        return;
    if (const Ref<Equipment> seal = hero->GetEquipment(EquipmentType::Seal); !seal->IsEmpty()) {
        // The seal view hands over showSeal, which is called once a new seal has been put on. The
        // seal is read from the hero again at that point, so the open view changes to the new
        // piece. In view-only mode an empty callback is passed instead.
        const auto replace = [this](const Callback<Ref<Equipment>>& showSeal) {
            OpenPicker(EquipmentType::Seal, Owned([this, showSeal] {
                           if (hero)
                               showSeal(hero->GetEquipment(EquipmentType::Seal));
                       }));
        };
        return OpenSealView(seal, hero, isViewOnly, isViewOnly ? Callback<Callback<Ref<Equipment>>>() : Owned(replace));
    }
    if (isViewOnly)
        return;
    // Tested only for an empty slot: a seal already worn opens above whatever the peak level is.
    if (peakGloryLevel < SealPeakLevel) {
        GameUI::Instance().ShowMessage(TextData::getClientText(Text::SealTitle),
                                       TextData::getClientText(Text::SealLockedInfo));
        return;
    }
    OpenPicker(EquipmentType::Seal);
}

// Needs a hero; ChangeEquipment and ChangeSeal check for one before they call it. onEquipped may
// be empty and runs only after a successful request.
void HeroDetailTabHero::OpenPicker(int slot, Callback<> onEquipped)
{
    const ClientModel& client = PlayerSession::Current().Client();
    EquipmentList candidates = UIHelper::GetChangeEquipmentList(client.Inventory(), slot);
    if (slot == EquipmentType::Seal)
        DataHelper::FilterEquipmentsType(EquipmentType::Seal, candidates);
    const std::string title = Unicode::ToUpper(UIHelper::EquipmentType(slot));
    // Taken now, so the piece goes to the hero for whom the picker was opened, even if the tab has
    // moved on to another by the time of the choice.
    const int heroId = hero->Id();
    const auto fill = [this, candidates, title, heroId, onEquipped](InventoryGridUI& picker) {
        picker.SetTitle(title);
        picker.Show(candidates,
                    Owned([this, heroId, onEquipped, picker = Weak<InventoryGridUI>(picker)](Ref<Equipment> chosen) {
                        if (!chosen || chosen->IsEmpty())
                            return;
                        GameFlow::Instance().NET_EquipmentUse(chosen->Id(), heroId, false,
                                                              Owned([this, picker, onEquipped](bool success) {
                                                                  // On failure the picker stays open, and neither the
                                                                  // redraw nor onEquipped runs.
                                                                  if (!success)
                                                                      return;
                                                                  Redraw();
                                                                  if (onEquipped)
                                                                      onEquipped();
                                                                  if (picker)
                                                                      picker->Close();
                                                              }));
                    }));
    };
    OpenDialog<InventoryGridUI>("UI/InventoryGridUI", Owned(fill));
}

void HeroDetailTabHero::FastEquip()
{
    if (!hero || isViewOnly || hero->IsFullEquipments())
        return;
    // The pieces are picked on the client and sent as ids in one request; with nothing suitable in
    // the inventory, no request is made.
    const EquipmentList chosen = DataHelper::FastHeroEquip(*hero, PlayerSession::Current().Client().Inventory());
    if (chosen.empty())
        return;
    std::vector<int> ids;
    for (const Ref<Equipment>& piece : chosen)
        ids.push_back(piece->Id());
    GameFlow::Instance().NET_FastPutOnEquipments(hero->Id(), ids, Owned([this](bool success) {
                                                     if (success)
                                                         Redraw();
                                                 }));
}

// Unlike FastEquip, this sends its request without looking at what the hero wears.
void HeroDetailTabHero::TakeOffEquipments()
{
    if (!hero || isViewOnly)
        return;
    GameFlow::Instance().NET_TakeOffAllEquipments(hero->Id(), Owned([this](bool success) {
                                                      if (success)
                                                          Redraw();
                                                  }));
}

void HeroDetailTabHero::ShowIncExp()
{
    // The tab redraws when the screen is shown again after the dialog.
    if (hero && !isViewOnly && hero->HasKnownLevel())
        OpenHeroAddExp(hero);
}

void HeroDetailTabHero::ShowIncLoyal()
{
    if (hero && !isViewOnly)
        OpenHeroIncLoyal(hero, Owned(&HeroDetailTabHero::Redraw));
}

// Works in view-only mode as well. The level comes from the present glory, not from the peak level
// that opens the seal slot.
void HeroDetailTabHero::ShowTitleDetail()
{
    if (hero)
        OpenHeroTitleDetail(DataHelper::GloryLevel(warlordGlory), hero->Title());
}

void HeroDetailTabHero::ShowKingdom()
{
    if (!hero)
        return;
    // A hero whose kingdom is not in the table gets no message.
    const KingdomInfo* kingdom = KingdomInfo::Find(hero->HeroInfo().Kingdom);
    if (!kingdom)
        return;
    GameUI::Instance().ShowMessage(
        Format(TextData::getClientText(Text::HeroKingdomTitle), Unicode::ToUpper(kingdom->Name)),
        Format(TextData::getClientText(Text::HeroKingdomInfo), kingdom->Name));
}

void HeroDetailTabHero::ShowRetire()
{
    OpenDialog<HeroOldInfoUI>("UI/HeroOldInfoUI");
}

// Takes two requests: the first only fetches the level, experience and power to preview, and the
// rebirth itself is sent when the dialog's callback runs.
void HeroDetailTabHero::ShowReborn()
{
    if (!hero || isViewOnly || hero->RebornCount() >= MaxReborn || !hero->HasKnownLevel())
        return;
    // Held apart from the member, so preview and rebirth concern the same hero even if the tab is
    // given another meanwhile.
    const Ref<HeroModel> shown = hero;
    GameFlow::Instance().NET_ReviewHeroReborn(
        shown->Id(), shown->RebornCount() + 1, Owned([this, shown](const ReviewRebornResponse& review) {
            if (!review.Success())
                return;
            const auto fill = [this, shown, review](HeroRebornUI& dialog) {
                const Weak<HeroRebornUI> shownDialog = dialog;
                dialog.Show(shown, review.Level, review.Exp, review.Power, Owned([this, shown, shownDialog] {
                                // The count is read again: the hero may have changed since the preview.
                                GameFlow::Instance().NET_HeroReborn(shown->Id(), shown->RebornCount() + 1,
                                                                    Owned([this, shownDialog](bool success) {
                                                                        // A refused rebirth leaves the dialog open.
                                                                        if (!success)
                                                                            return;
                                                                        if (shownDialog)
                                                                            shownDialog->Close();
                                                                        Redraw();
                                                                    }));
                            }));
            };
            OpenDialog<HeroRebornUI>("UI/HeroRebornUI", Owned(fill));
        }));
}

void HeroDetailTabHero::DrawStats(const HeroModel& shown) const
{
    using namespace DataHelper;
    // Read once, so that the age effect and the four level values belong to the same moment.
    const int64_t now = PlayerSession::Current().Client().ServerNow();
    const int effAge = HeroAgeEffect(shown, now);
    intelligence.SetText(UIHelper::HeroStats(HeroLevelIntelligence(shown, now), shown.Intelligence(), effAge));
    strength.SetText(UIHelper::HeroStats(HeroLevelStrength(shown, now), shown.Strength(), effAge));
    agility.SetText(UIHelper::HeroStats(HeroLevelAgility(shown, now), shown.Agility(), effAge));
    soldiers.SetText(UIHelper::HeroStats(HeroLevelSoldiers(shown, now), shown.SoldiersBase(), effAge));

    const HeroAttributes& att = shown.Attributes();
    // The values below are printed as the attributes hold them; unlike the four above, they are
    // given no age effect or level value.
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
    // The load already under way for this hero will set the image, so a second one is not started.
    if (heroId == loadingHeroImageId)
        co_return;
    if (const auto found = Cache().images.find(heroId); found != Cache().images.end()) {
        // Cleared because the screen now shows another portrait: a later request for the hero
        // still loading must not be turned away above.
        loadingHeroImageId = 0;
        image.SetSprite(found->second);
        co_return;
    }
    loadingHeroImageId = heroId;
    co_await LoadHeroImage(heroId);
    loadingHeroImageId = 0;
    // The hero may have changed during the load. If A's portrait arrives once B is shown, it stays
    // in the cache but is not put on screen.
    if (!hero || hero->Id() == heroId)
        image.SetSprite(Cache().images[heroId]);
}

Routine HeroDetailTabHero::LoadHeroImage(int heroId)
{
    PortraitCache& cache = Cache();
    if (cache.images.contains(heroId))
        co_return;
    // At 20 portraits the ten oldest go, so 11 remain once the new one is in. Age counts from
    // loading, not from last use, so a portrait shown often can go too and is then loaded again.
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
    // Shared with the callback, which may run after this coroutine has been stopped and its locals
    // are gone.
    const auto result = std::make_shared<Result>();
    // The cache outlives any screen, and so does the load.
    UIHelper::GetHeroImage(heroId, cache.owner.Owned([result](const Sprite& sprite) {
        result->sprite = sprite;
        result->done = true;
    }));
    // Looks once per frame; if the callback has already run, there is no wait at all.
    while (!result->done)
        co_await NextFrame();
    // Another instance may have loaded the same portrait during the wait. Checking again keeps the
    // id from being listed, and later unloaded, twice.
    if (!cache.images.contains(heroId))
        cache.loadedIds.push_back(heroId);
    cache.images[heroId] = result->sprite;
}

// Covers only finished loads. One still waiting in LoadHeroImage enters the emptied cache when it
// completes.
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
