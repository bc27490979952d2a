#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

#include <cstdint>
#include <string>

namespace velmor {

class HeroDetailUI;
class HeroModel;

/// The hero tab: portrait, level, stars, stats, attributes, age, loyalty, title and post.
class HeroDetailTabHero final : public UIGroup {
public:
    /// The context that the screen hands over before the hero.
    void SetContext(bool viewOnly, std::string castle, int64_t glory, int peakGloryLvl, int index);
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

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnDestroy() override;
    Routine RefreshImage(int heroId);
    void DrawStats(const HeroModel& hero) const;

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

    Ref<HeroModel> hero;
    int versionHero = 0;
    bool needRefreshContent = false;
    bool needRefreshImage = false;
    bool isViewOnly = false;
    std::string castleName;
    int64_t warlordGlory = 0;
    int peakGloryLevel = 0;
    int cellIndex = 0;
    int loadingHeroImageId = 0;
};

} // namespace velmor
