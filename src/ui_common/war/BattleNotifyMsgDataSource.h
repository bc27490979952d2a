#pragma once

#include <string>

namespace velmor {

/// The queue of a war's notices, which the banner plays one by one.
class BattleNotifyMsgDataSource {
public:
    /// Takes the oldest notice into `msg` (empty when none) and returns how many still wait.
    virtual int PopBattleNotifyMsg(std::string& msg) = 0;

protected:
    ~BattleNotifyMsgDataSource() = default;
};

} // namespace velmor
