#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/widgets/RedrawWhenShown.h"

#include <cstdint>

namespace velmor {

class HeroModel;

/// One of a hero's three tactics or three stratagems: its icon and name, or a bare place with an add marker.
class HeroTacticSlot final : public Controller {
public:
    void Show(int cpId, bool viewOnly) const;
    Signal<>& OnClick() const { return tapArea.OnClick(); }

private:
    Image picture{this, "tile.picture"};
    Node objAdd{this, "objAdd"};
    Label cpName{this, "cpName"};
    Button tapArea{this, "tapArea"};
};

/// The skills tab of the hero detail: the tactics and stratagems, and the hero's skill. It draws lazily: a hero set
/// while the tab is switched off is drawn when it is next switched on.
class HeroDetailTabSkill final : public UIGroup {
public:
    void Show(Ref<HeroModel> shown, bool viewOnly);
    /// Set the view-only flag first. The same hero at the same version draws nothing again.
    void SetHero(Ref<HeroModel> shown);
    void SetViewOnly(bool viewOnly) { isViewOnly = viewOnly; }
    /// Lets go of the hero, for a screen that is being removed.
    void Clean();

    void ShowCP(int index);
    void ShowML(int index);
    void ChangeSkill();
    void UpgradeSkill();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    bool IsShown() const;
    void RefreshContent();
    void RefreshSkill();
    void ShowSlot(int cpType, int index);

    List<HeroTacticSlot> chienphapImages{this, "chienphapImages"};
    List<HeroTacticSlot> muuluocImages{this, "muuluocImages"};
    Node groupSkill{this, "groupSkill"};
    Image skillImage{this, "skillImage.picture"};
    Label skillName{this, "skillName"};
    Label skillInfo{this, "skillInfo"};
    Label skillEffect{this, "skillEffect"};
    Label skillLevel{this, "skillLevel"};
    Label skillExp{this, "skillExp"};
    Slider skillExpBar{this, "skillExpBar"};
    Button objIncSkillExp{this, "objIncSkillExp", &HeroDetailTabSkill::UpgradeSkill};
    Button objChangeSkill{this, "objChangeSkill", &HeroDetailTabSkill::ChangeSkill};

    Ref<HeroModel> hero;
    std::int64_t versionHero = 0;
    RedrawWhenShown redraw;
    bool isViewOnly = false;
};

} // namespace velmor
