/*
 * Declares the panel that shows a hero's story, its two groups of related heroes and its charts. A
 * host calls Show to open it with a hero, and SetHero is the step that decides whether a redraw is
 * needed. Drawing goes through the redraw helper, since the panel may be hidden when a hero
 * arrives. The widget members bind to layout nodes by the names given, so a renamed node needs the
 * same change here.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/DiamondGraph.h"
#include "framework/ui/OctagonGraph.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/heroes/HeroAvatarActiveStatus.h"
#include "ui_common/widgets/RedrawWhenShown.h"

namespace velmor {

class HeroModel;
struct HeroInfo;

/// The links tab: the hero's story, its bond and its combination, and charts of what it may become.
class HeroDetailTabLienKet final : public UIGroup {
public:
    // Sets the view-only mode as well as the hero, and picks the starting toggle when no hero is
    // held.
    void Show(const Ref<HeroModel>& hero, bool viewOnly);
    void SetHero(const Ref<HeroModel>& hero);
    void RefreshContent();
    // Drops the hero, so that the next Show starts on the detail chart again.
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnTabChanged();
    // Expects one of the two toggles by reference, as it compares addresses to find the other.
    void ShowTab(const Toggle& tab) const;
    void DrawStory(const velmor::HeroInfo& info) const;
    void DrawGroup(const Node& group, const Node& none, const Label& name, const Label& effect,
                   Template<HeroAvatarActiveStatus>& avatars, bool link);
    void DrawStats(const velmor::HeroInfo& info) const;

    Label tieusu{this, "tieusu"};
    // Measures the story text so that the box can be sized before the visible label is filled.
    Label tieusuSample{this, "tieusuSample"};
    Node storyBox{this, "storyBox"};
    Node objLienKet{this, "objLienKet"};
    Node objLienHop{this, "objLienHop"};
    Node objLienKetNone{this, "objLienKetNone"};
    Node objLienHopNone{this, "objLienHopNone"};
    Label nameLienKet{this, "nameLienKet"};
    Label nameLienHop{this, "nameLienHop"};
    Template<HeroAvatarActiveStatus> lienketTemplate{this, "lienketTemplate"};
    Template<HeroAvatarActiveStatus> lienhopTemplate{this, "lienhopTemplate"};
    Label effectLienKet{this, "effectLienKet"};
    Label effectLienHop{this, "effectLienHop"};
    Label baseInt{this, "baseInt"};
    Label baseStr{this, "baseStr"};
    Label baseAgi{this, "baseAgi"};
    Label baseSoldier{this, "baseSoldier"};
    Label devInt{this, "devInt"};
    Label devStr{this, "devStr"};
    Label devAgi{this, "devAgi"};
    Label devSoldier{this, "devSoldier"};
    DiamondGraph statGraph{this, "statGraph"};
    OctagonGraph detailGraph{this, "detailGraph"};
    Toggle toggleBasic{this, "toggleBasic"};
    Toggle toggleDetail{this, "toggleDetail"};
    Node objBasicGroup{this, "objBasicGroup"};
    Node objDetailGroup{this, "objDetailGroup"};

    Ref<HeroModel> hero;
    // The hero's version at the last drawing, or 0 after Clean.
    int versionHero = 0;
    RedrawWhenShown redraw;
    bool isViewOnly = false;
};

} // namespace velmor
