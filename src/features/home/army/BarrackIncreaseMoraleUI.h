#pragma once

#include "features/home/army/BarrackJobDialog.h"
#include "features/home/army/MoraleGauge.h"

namespace velmor {

/// Spends turns on training, which raises the army's morale.
class BarrackIncreaseMoraleUI final : public BarrackJobDialog {
public:
    void Show(Ref<CastleModel> castle);

private:
    void Confirm();

    Offer MakeOffer() const override;
    int TurnCost() const override;
    void RefreshOutcome() const override;

    /// What a full training adds under the chosen leader. Prices go by this, even where less is left to gain.
    int ExecuteRange() const;

    Child<MoraleGauge> moraleAfter{this, "moraleAfter"};
    Button buttonConfirm{this, "buttonConfirm", &BarrackIncreaseMoraleUI::Confirm};

    int numMorale = 0;
};

} // namespace velmor
