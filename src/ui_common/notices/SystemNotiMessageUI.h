#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// The layer on which a line of news shows for a moment, over whatever is open.
class SystemNotiMessageUI final : public Controller {
public:
    /// Null while there is no UI.
    static Weak<SystemNotiMessageUI> Instance();

    /// Rich text. Lines that show together lie on one spot, the newest on top.
    void PlayNotiMessage(std::string message);

private:
    void OnCreate() override;
    Routine Play(std::string message);
    Node TakeLine();

    Template<Node> sampleNoti{this, "sampleNoti"};
    std::vector<Node> poolMessages;
};

} // namespace velmor
