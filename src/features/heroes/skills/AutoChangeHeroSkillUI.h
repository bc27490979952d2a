#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class HeroModel;
struct ChangeHeroSkillResponse;
struct ChangeSkillGroupInfo;

/// Changes a hero's skill again and again, within one group, until it is the one the player picked: at most 30
/// requests a run, each sent on the first frame more than two seconds after the reply to the one before.
class AutoChangeHeroSkillUI final : public DialogController {
public:
    /// A new skill and what was paid for it.
    struct Result {
        int SkillId;
        int Cash;
    };

    void Show(Ref<HeroModel> shown, int groupId);
    void DoIt();
    void OnFilterValueChanged(int) { RefreshSelected(); }

    bool IsRunning() const { return isRunning; }
    const std::vector<Result>& Results() const { return results; }

private:
    void OnCreate() override;
    int Target() const;
    bool IsTargetReached() const;
    void RefreshSelected();
    void RefreshCurrent();
    int RefreshPrice();
    void RefreshResults();
    void RefreshAction(bool notEnoughCash);
    Routine AutoSpin();
    void OnResponse(int cash, const ChangeHeroSkillResponse& response);

    Image currentSkillIcon{this, "currentSkillIcon.picture"};
    Label currentSkillName{this, "currentSkillName"};
    Dropdown selectedSkillFilter{this, "selectedSkillFilter", &AutoChangeHeroSkillUI::OnFilterValueChanged};
    Image selectedSkillIcon{this, "selectedSkillIcon.picture"};
    TableView table{this, "table"};
    Button btnAction{this, "btnAction", &AutoChangeHeroSkillUI::DoIt};
    Node costFree{this, "costFree"};
    Label costFreeText{this, "costFreeText"};
    Node costCashHolder{this, "costCashHolder"};
    Label costCash{this, "costCash"};

    Ref<HeroModel> hero;
    const ChangeSkillGroupInfo* skillGroupInfo = nullptr;
    std::vector<int> allSkillIds;
    /// Only what the server agreed to, each with the cash of its own request.
    std::vector<Result> results;
    bool isRunning = false;

    // The state of a run.
    bool refreshSkill = true;
    double shouldRefresh = 0;
    int refreshCount = 0;
    bool notEnoughCash = false;
};

} // namespace velmor
