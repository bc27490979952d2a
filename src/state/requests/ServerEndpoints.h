#pragma once

#include "framework/net/NetClient.h"

#include <cstdint>
#include <string>

namespace velmor {

struct ServerEndpoints {
    std::string GameServerIP;
    uint16_t GameServerPort = 0;
    std::string ChatServerIP;
    uint16_t ChatServerPort = 0;
    /// The clients' pause between reads, in milliseconds.
    int ThreadSpeed = NetClient::READ_THREAD_TIMEOUT;
};

} // namespace velmor
