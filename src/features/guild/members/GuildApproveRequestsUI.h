#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

class GuildMember;
class GuildModel;
class GuildRequestRow;

/// The players who ask to join the guild; the president and the vice presidents take them in or turn them away.
class GuildApproveRequestsUI final : public DialogController {
public:
    void Show();
    void Refresh(bool visible);
    void OnUIRefresh() override;
    void ApproveRequest(const GuildRequestRow& cell);
    void RejectRequest(const GuildRequestRow& cell);

private:
    void OnCreate() override;
    void FillRow(int row);

    Label requestCount{this, "requestCount"};
    TableView table{this, "table"};
    Node objEmpty{this, "objEmpty"};

    Ref<GuildModel> guildData;
    /// Of the requests alone: the rest of the guild may change without them.
    ChangeWatch guildVersion;
    std::vector<Ref<GuildMember>> listRequests;
    bool permissions = false;
};

} // namespace velmor
