#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <vector>

namespace velmor {

class HeroModel;
struct ChangeSkillGroupInfo;

/// One skill of the grid, framed while it is the one chosen.
class HeroSkillTile final : public Controller {
public:
    void Show(int skillId) const;
    void SetSelected(bool selected) const { GetNode().SetProperty("selected", selected); }
    bool IsSelected() const { return GetNode().Property<bool>("selected"); }

private:
    Image picture{this, "picture"};
};

/// Re-rolls a hero's skill within a group. The server picks the skill; a frame then runs over the group's icons and
/// stops on it. The host sends the change.
class HeroChangeSkillUI final : public DialogController {
public:
    /// `onChange` is handed the cash and the group.
    void Show(Ref<HeroModel> shown, Callback<int, int> change);
    /// The spin, once the server has named the new skill.
    void ShowRandomSkill(int skillId);

    void Change() { onChange(cashChange, groupId); }
    void ShowHelp();
    void ShowAutoChange();
    void OnUIRefresh() override;

    int GroupId() const { return groupId; }
    bool IsSpinning() const { return spinning; }
    /// The frame's place in the group's list.
    int SelectedIndex() const { return currentSelectedIdx; }

private:
    struct GroupToggle {
        Toggle toggle;
        int groupId;
    };

    void OnCreate() override;
    void OnTabChanged(int toggledGroup, bool on);
    void RefreshGroup(int shownGroup);
    void RefreshPrice();
    void ShowCurrent(int skillId, int levelBasic);
    void ShowFrame(int index);
    Routine ShowRandomAnim(int skillId);

    Image skillIcon{this, "skillIcon.picture"};
    Label skillName{this, "skillName"};
    Label skillDescription{this, "skillDescription"};
    GrayscaleButton buttonChange{this, "buttonChange", &HeroChangeSkillUI::Change};
    Node costFree{this, "costFree"};
    Label costFreeText{this, "costFreeText"};
    Node costCashHolder{this, "costCashHolder"};
    Label costCash{this, "costCash"};
    Button buttonHelp{this, "buttonHelp", &HeroChangeSkillUI::ShowHelp};
    Button buttonAuto{this, "buttonAuto", &HeroChangeSkillUI::ShowAutoChange};
    List<HeroSkillTile> skillRootTransforms{this, "skillRootTransforms"};
    const int iconsPerRow = Property<int>("iconsPerRow");
    const int tweenType = Property<int>("tweenType");
    const std::vector<GroupToggle> toggles{{Toggle(this, "toggleAll"), 0},
                                           {Toggle(this, "toggleProduction"), 1},
                                           {Toggle(this, "toggleCP"), 2},
                                           {Toggle(this, "toggleML"), 3},
                                           {Toggle(this, "toggleSoldier"), 4}};

    /// The shown icons in group order.
    std::vector<HeroSkillTile*> allSkillImages;
    std::vector<int> skills;
    int currentSkillId = -1;
    int currentSkillLevel = -1;
    int currentSelectedIdx = 0;
    int skillBonus = 0;
    int cashChange = 0;
    int groupId = -1;
    const ChangeSkillGroupInfo* skillGroupInfo = nullptr;
    Ref<HeroModel> hero;
    int heroVersion = -1;
    bool spinning = false;
    Callback<int, int> onChange;
};

} // namespace velmor
