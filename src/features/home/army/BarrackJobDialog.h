#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class AmountPicker;
class CastleModel;
class CostRow;
class HeroAssignDetail;
class HeroModel;
class HeroSelectList;

/// What recruiting and training share: the player picks a hero to lead the job, and how much of it to do.
class BarrackJobDialog : public DialogController {
public:
    BarrackJobDialog();

protected:
    /// What a job allows under one leader.
    struct Offer {
        /// The far end of the slider.
        std::int64_t Range = 0;
        /// The most that can be chosen.
        std::int64_t Usable = 0;
        /// Where the amount starts once there is a leader.
        std::int64_t Suggested = 0;
    };

    virtual Offer MakeOffer() const = 0;
    virtual int TurnCost() const = 0;
    /// Shows what the chosen amount costs besides turns, and what it leads to.
    virtual void RefreshOutcome() const = 0;

    /// Lists the heroes who are free now, and chooses none.
    void ResetLeader();
    void Refresh();
    /// Tells the player when the turns do not cover the job.
    bool CheckTurns() const;

    int Amount() const;
    const Ref<HeroModel>& Leader() const { return leader; }
    /// 0 without a leader.
    int LeaderId() const;

    Ref<CastleModel> castleData;

private:
    void ShowAssignHero(const Ref<HeroModel>& hero);

    Child<HeroSelectList> heroSelectList;
    Child<HeroAssignDetail> heroExecute;
    Child<AmountPicker> amount;
    Child<CostRow> costTime;
    Label maxSoldiers{this, "maxSoldiers"};

    Ref<HeroModel> leader;
};

} // namespace velmor
