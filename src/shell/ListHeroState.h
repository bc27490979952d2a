#pragma once

#include "app/states/StateHandler.h"

namespace velmor {

class HeroListUI;

/// The roster, browsed from the home.
class ListHeroState final : public StateHandler {
public:
    void Enter() override;
};

/// The generals' titles, as the management state shows them.
class ManagementState final : public StateHandler {
public:
    void Enter() override;
};

/// Arms the roster's titles button: the titles screen over it, and the roster browsed again after.
void ShowHeroListBtnHeroTitles(HeroListUI& list);

} // namespace velmor
