#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/equipment/HeroEquipmentSlot.h"
#include "ui_common/widgets/RedrawWhenShown.h"

#include <cstdint>
#include <string>

namespace velmor {

class HeroDetailUI;
class HeroModel;

/// The hero tab: portrait, level, stars, stats, attributes, age, loyalty, title and post.
class HeroDetailTabHero final : public UIGroup {
public:
    /// The context that the screen hands over before the hero.
    void SetContext(HeroDetailUI& screen, bool viewOnly, std::string castle, int64_t glory, int peakGloryLvl,
                    int index);
    void SetHero(const Ref<HeroModel>& hero);
    void RefreshContent();
    void Clean();

    /// Shows the hero's large portrait, loading it first unless it is cached.
    Routine SetHeroImage(int heroId);
    /// Puts the portrait in the shared cache without showing it: hosts run it before the screen is shown.
    static Routine LoadHeroImage(int heroId);
    static void UnloadHeroImages();
    /// How many portraits the cache holds.
    static int CachedImageCount();

    // The tab's actions.
    void ChangeEquipment(int slot);
    void ChangeSeal();
    void FastEquip();
    void TakeOffEquipments();
    void ShowIncExp();
    void ShowIncLoyal();
    void ShowTitleDetail();
    void ShowKingdom();
    void ShowRetire();
    void ShowReborn();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnDestroy() override;
    Routine RefreshImage(int heroId);
    void DrawStats(const HeroModel& hero) const;
    void DrawReborn(const HeroModel& hero);
    void DrawSlots(const HeroModel& hero) const;
    void OpenPicker(int slot, Callback<> onEquipped = {});
    /// What follows a successful request: the tab and the screen's row show the hero as the server has it.
    void Redraw();

    Image image{this, "image"};
    Image kingdomIcon{this, "kingdomIcon"};
    Label level{this, "level"};
    Label exp{this, "exp"};
    Slider expBar{this, "expBar"};
    Node objIncExp{this, "objIncExp"};
    Label power{this, "power"};
    Label intelligence{this, "intelligence"};
    Label strength{this, "strength"};
    Label agility{this, "agility"};
    Label soldiers{this, "soldiers"};
    Label age{this, "age"};
    Node objAgeRetire{this, "objAgeRetire"};
    Label loyal{this, "loyal"};
    Node objLoyalInc{this, "objLoyalInc"};
    Label giapchien{this, "giapchien"};
    Label sinhluc{this, "sinhluc"};
    Label chienphap{this, "chienphap"};
    Label muuluoc{this, "muuluoc"};
    Label chinhxac{this, "chinhxac"};
    Label netranh{this, "netranh"};
    Label khangchienphap{this, "khangchienphap"};
    Label khangmuuluoc{this, "khangmuuluoc"};
    Label binhluc{this, "binhluc"};
    Label title{this, "title"};
    Node titleNone{this, "titleNone"};
    Label city{this, "city"};
    // "function" is a word of the layout language.
    Label function{this, "heroFunction"};
    Node funcNone{this, "funcNone"};
    Node objRebornMax{this, "objRebornMax"};
    Node objReborn{this, "objReborn"};
    Label rebornLevel{this, "rebornLevel"};
    Node objGroupRare{this, "objGroupRare"};
    Template<Node> objStars{this, "objStars"};
    Node objGroupFastEquip{this, "objGroupFastEquip"};
    // In the layout's order; each carries the code of its slot.
    Child<HeroEquipmentSlot> slotHelmet{this, "slotHelmet"};
    Child<HeroEquipmentSlot> slotArmor{this, "slotArmor"};
    Child<HeroEquipmentSlot> slotWeapon{this, "slotWeapon"};
    Child<HeroEquipmentSlot> slotRiding{this, "slotRiding"};
    Child<HeroEquipmentSlot> slotBoots{this, "slotBoots"};
    Child<HeroEquipmentSlot> slotGloves{this, "slotGloves"};
    Child<HeroEquipmentSlot> slotSeal{this, "slotSeal"};
    Button buttonIncExp{this, "objIncExp", &HeroDetailTabHero::ShowIncExp};
    Button buttonIncLoyal{this, "objLoyalInc", &HeroDetailTabHero::ShowIncLoyal};
    Button buttonReborn{this, "objReborn", &HeroDetailTabHero::ShowReborn};
    Button buttonFastEquip{this, "buttonFastEquip", &HeroDetailTabHero::FastEquip};
    Button buttonTakeOff{this, "buttonTakeOff", &HeroDetailTabHero::TakeOffEquipments};
    Button buttonTitle{this, "buttonTitle", &HeroDetailTabHero::ShowTitleDetail};
    Button buttonKingdom{this, "buttonKingdom", &HeroDetailTabHero::ShowKingdom};
    Button buttonOldAge{this, "objAgeRetire", &HeroDetailTabHero::ShowRetire};
    List<Button> helpButtons{this, "helpButtons"};
    Weak<HeroDetailUI> heroDetailUI;

    Ref<HeroModel> hero;
    int versionHero = 0;
    RedrawWhenShown redraw;
    bool needRefreshImage = false;
    bool isViewOnly = false;
    std::string castleName;
    int64_t warlordGlory = 0;
    int peakGloryLevel = 0;
    int cellIndex = 0;
    int loadingHeroImageId = 0;
    std::string rebornTextFormat;
};

} // namespace velmor
