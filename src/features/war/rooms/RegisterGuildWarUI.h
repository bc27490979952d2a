#pragma once

#include "features/war/rooms/GuildWarPledgeDialog.h"

#include <cstdint>
#include <vector>

namespace velmor {

/// Opens a room: a start on the five-minute grid of the rest of the server's day, and the share of power.
class RegisterGuildWarUI final : public GuildWarPledgeDialog {
public:
    /// `onRegister` gets the start and the share; the room list sends them.
    void Show(Callback<std::int64_t, int> onRegister);
    void Register();

    std::int64_t StartAt() const;

private:
    Dropdown hourMatch{this, "hourMatch"};
    Dropdown minMatch{this, "minMatch"};
    Button buttonRegister{this, "buttonRegister", &RegisterGuildWarUI::Register};

    std::vector<int> hourOptions;
    std::int64_t serverBaseSeconds = 0;
    Callback<std::int64_t, int> onRegister;
};

} // namespace velmor
