#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class HeroModel;

/// The tactics and stratagems that a hero knows, one of which its troop will use.
class FightingSelectHeroTacticsUI final : public DialogController {
public:
    void ShowSelectTactics(Ref<HeroModel> shown, Callback<int> onSelectTatics);
    /// The taps on the icons; an empty slot does nothing.
    void SelectChienPhap(int idx) const;
    void SelectMuuLuoc(int idx) const;
    /// Where a guide would point, or null.
    Node GetDefaultTacticsCell() const;

private:
    void OnCreate() override;
    void ShowList(List<Node>& icons, const std::vector<int>& entries, int bonus) const;

    List<Node> chienphapImages{this, "chienphapImages"};
    List<Node> muuluocImages{this, "muuluocImages"};

    Ref<HeroModel> hero;
    Callback<int> onSelectTatics;
};

} // namespace velmor
