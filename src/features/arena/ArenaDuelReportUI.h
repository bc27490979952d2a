#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

class FightingScript;

/// The fights of a duel that the server has recorded, each with its written report and its replay. The list follows
/// the duel while the window is open; scripts are fetched afresh each time.
class ArenaDuelReportUI final : public DialogController {
public:
    /// The names come as the bracket shows them, wrapped already.
    void Show(int arenaDuelId, const std::string& teamA, const std::string& teamB);
    /// `id` is the fight's index as the layout binds it to the button.
    void ShowReport(int id);
    void PlayReport(int id);

private:
    void OnCreate() override;
    void OnUIRefresh() override;
    void RefreshFights();
    /// Hands the fight's script to `then`. A refusal has been shown by the request layer; a reply without a script
    /// is told here, since nothing else would happen.
    void PullFight(int id, void (*then)(Ref<FightingScript> script));

    List<Node> fightRows{this, "fightRows"};
    List<Label> reports{this, "reports"};
    List<Button> buttonReports{this, "buttonReports"};
    List<Button> buttonReplays{this, "buttonReplays"};
    Node notFought{this, "notFought"};
    Node notRecorded{this, "notRecorded"};
    /// The fight index that each row's two buttons send.
    const std::vector<int> fights = Property<std::vector<int>>("fights");
    int duelId = 0;
    ChangeWatch sessionId;
    ChangeWatch sessionVersion;
};

} // namespace velmor
