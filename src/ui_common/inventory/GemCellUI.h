#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// One gem in detail: picture, name, how many the player has, and what it gives.
class GemCellUI : public Controller {
public:
    void ShowGem(int gemId, int count) const;
    void SetQuanlity(int count) const;

private:
    Image gemIcon{this, "gemTile.picture"};
    Label gemName{this, "gemName"};
    Label quanlity{this, "quanlity"};
    Label gemEffect{this, "effect.effectName"};
    Label effectValue{this, "effect.effectValue"};
};

} // namespace velmor
