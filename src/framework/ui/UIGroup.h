#pragma once

#include "engine/scene/Controller.h"

namespace velmor {

/// The base of tabs and sub-panels. Switched off, one is transparent and takes no input, but keeps its state and its
/// room: let the tabs of a screen fill the same item.
class UIGroup : public Controller {
public:
    void Switch(bool active);

protected:
    virtual void OnSwitch(bool /*active*/) {}
};

} // namespace velmor
