#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class FightingOpponentCell;
class IndexModel;
class UIController;

/// The rivals around the player, a page at a time, the newest report, and the way to the defence and the history.
class FightingUI final : public DialogController {
public:
    using Opponents = std::vector<Ref<IndexModel>>;

    /// `onClose` is to release the screen, which stays cached.
    void ShowFighting(Opponents opponents, Callback<> onClose);
    /// The list becomes this one, and its ends the anchors of the next pages.
    void RefreshList(Opponents opponents);
    /// The report panel and the defence badge.
    void Refresh();

    void Next();
    void Prev();
    void FocusMe() { FocusOn(PlayerId()); }
    void FocusOn(const std::string& pivotId);
    void SearchOpponent();
    void SetupDefense();
    void ShowBattleHistory();

    void ShowOpponentInfo(const FightingOpponentCell& cell);
    void ShowOpponentDetail(Ref<IndexModel> opponent, Callback<> cb);
    void DoAttack(const std::string& opponentId, int mapId, int numBases, UIController& objUI);

    /// Null while that index is out of view.
    Weak<FightingOpponentCell> GetOpponentCell(int index) const;
    const Opponents& Listed() const { return listOpponents; }

    void OnUIActive() override;
    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    void OnCreate() override;
    static std::string PlayerId();
    int PageSize() const;

    Node objReportNone{this, "objReportNone"};
    Node objLatestReport{this, "objLatestReport"};
    Node reportTypeAtk{this, "reportTypeAtk"};
    Node reportTypeDef{this, "reportTypeDef"};
    Node reportTypeScout{this, "reportTypeScout"};
    Label reportText{this, "reportText"};
    Label reportTime{this, "reportTime"};
    Node objNotifyForces{this, "objNotifyForces"};
    TableView table{this, "table"};
    Button buttonNext{this, "buttonNext", &FightingUI::Next};
    Button buttonPrev{this, "buttonPrev", &FightingUI::Prev};
    Button buttonFocusMe{this, "buttonFocusMe", &FightingUI::FocusMe};
    Button buttonSearch{this, "buttonSearch", &FightingUI::SearchOpponent};
    Button buttonDefense{this, "buttonDefense", &FightingUI::SetupDefense};
    Button buttonHistory{this, "buttonHistory", &FightingUI::ShowBattleHistory};

    Opponents listOpponents;
    std::string upperAnchor;
    std::string lowerAnchor;
    ChangeWatch versionBattle;
};

} // namespace velmor
