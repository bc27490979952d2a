#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>
#include <vector>

namespace velmor {

/// The four fights of a duel, each with its written report and its replay. Scripts are fetched afresh each time.
class ArenaDuelReportUI final : public DialogController {
public:
    /// The names come as the bracket shows them, wrapped already.
    void Show(int arenaDuelId, const std::string& teamA, const std::string& teamB);
    /// `id` is the fight's index as the layout binds it to the button.
    void ShowReport(int id);
    void PlayReport(int id);

private:
    void OnCreate() override;

    List<Label> reports{this, "reports"};
    List<Button> buttonReports{this, "buttonReports"};
    List<Button> buttonReplays{this, "buttonReplays"};
    /// The fight index that each row's two buttons send.
    const std::vector<int> fights = Property<std::vector<int>>("fights");
    int duelId = 0;
};

} // namespace velmor
