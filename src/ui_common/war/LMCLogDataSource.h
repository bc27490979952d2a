#pragma once

#include "engine/resources/Sprite.h"

#include <string>

namespace velmor {

class LMCLog;

/// The wording of a war's log entries as one side reads them. The tile-map wars share one; the siege has its own.
class LMCLogDataSource {
public:
    virtual Sprite LogIcon(int myGuildId, const LMCLog& logData) const = 0;
    virtual std::string LogText(int myGuildId, const LMCLog& logData) const = 0;

protected:
    ~LMCLogDataSource() = default;
};

} // namespace velmor
