#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// The layer on which a line of news shows for a moment, over whatever is open.
class SystemNotiMessageUI final : public Controller {
public:
    /// Null while there is no UI.
    static Weak<SystemNotiMessageUI> Instance();

    /// Rich text. Lines that show together form a short column; further ones wait for room in it.
    void PlayNotiMessage(std::string message);

private:
    void OnCreate() override;
    Routine Play(std::string message);

    Template<Node> sampleNoti{this, "sampleNoti"};
    Node lines{this, "lines"};
    int shownLines = 0;
};

} // namespace velmor
