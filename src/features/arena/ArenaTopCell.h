#pragma once

#include "engine/Widgets.h"

#include <string_view>

namespace velmor {

class ArenaTopElement;

/// One leaderboard row: portrait, name and user id, championships.
class ArenaTopCell final : public Controller {
public:
    /// `name` is shown as it comes: the caller escapes or wraps it.
    void Show(int warlordId, std::string_view name, std::string_view userId, int numWin) const;
    /// Another player's row, in the plain font.
    void Show(int index, const ArenaTopElement& element);

    int Index = 0;

private:
    Image leaderImage{this, "leaderImage"};
    Label leaderName{this, "leaderName"};
    Label winCount{this, "winCount"};
};

} // namespace velmor
