#pragma once

#include "engine/Widgets.h"

namespace velmor {

class MoraleGauge;

/// The barracks' morale tab: the army's morale and what one training adds to it.
class BarrackMoralePage final : public Controller {
public:
    BarrackMoralePage();

    void Show(int morale, int perTraining) const;

    Signal<> OnTrain;

private:
    void Train() { OnTrain(); }

    Child<MoraleGauge> nhiethuyet;
    Label luyenbinh{this, "luyenbinh"};
    Button buttonTrain{this, "buttonTrain", &BarrackMoralePage::Train};
};

} // namespace velmor
