#pragma once

#include "engine/Widgets.h"
#include "features/home/castles/CastleUnit.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/DeferredPart.h"
#include "framework/ui/UIController.h"

namespace velmor {

class CastleBuildingsDetail;
class CastleInprogressDetail;
class DialogAnim;

/// The screen of the castle state: the list of castles, and the town or the conquest of the chosen one.
class CastleUI final : public UIController {
public:
    CastleUI();

    /// A castle that is not in the list selects the first row. `onClose` is to release the screen.
    void Show(int castleId, Callback<> onClose);
    void Close();
    /// Lists the castles anew and keeps the chosen one.
    void RefreshList();
    /// A camp of the castle, or with the index after the camps its own troop.
    void AttackNPCForce(int castleId, int troopIdx);

    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    void OnCreate() override;
    void FocusCastle(int castleId);
    void SelectCastle(CastleUnit unit);
    void ShowCastleDetail(const CastleUnit& unit);
    /// Made the first time a castle to conquer is chosen.
    CastleInprogressDetail& Conquest();
    void PlaySound(const CastleUnit& unit) const;
    Routine ScrollToCellIndex(int row);

    const std::vector<std::string> sounds = Property<std::vector<std::string>>("sounds");
    Child<DialogAnim> dialogAnim;
    Child<CastleBuildingsDetail> selectedCastleDetail;
    DeferredPart<CastleInprogressDetail> inprogressCastleDetail{this, "inprogressCastleDetail"};
    TableView table{this, "table"};
    Button buttonClose{this, "buttonClose", &CastleUI::Close};

    std::vector<CastleUnit> listCastles;
    /// Empty while the screen is closed.
    std::optional<CastleUnit> selected;
    ChangeWatch versionCastles;
};

} // namespace velmor
