/*
 * Guards a connection's phase and last error with one mutex, so a failure's phase, code and text
 * change in one step. Two getters are two separate locks, however, and the state may change
 * between them.
 */
#include "framework/net/transport/LinkState.h"

namespace velmor {

void LinkState::BeginConnecting()
{
    const std::lock_guard lock(mutex);
    phase = Phase::Connecting;
    // Without this reset FailUnlessFailed would drop the new attempt's failure in favour of an old
    // one.
    errorCode = NET_NONE;
}

bool LinkState::FinishConnecting()
{
    const std::lock_guard lock(mutex);
    // Test and change share one lock, so an End or Fail that came during the connect is not
    // overwritten.
    if (phase == Phase::Connecting)
        phase = Phase::Connected;
    return phase == Phase::Connected;
}

void LinkState::End()
{
    const std::lock_guard lock(mutex);
    phase = Phase::Disconnected;
}

void LinkState::Fail(NetErrorKind code, std::string text)
{
    const std::lock_guard lock(mutex);
    phase = Phase::Disconnected;
    errorCode = code;
    error = std::move(text);
}

void LinkState::FailUnlessFailed(NetErrorKind code, std::string text)
{
    const std::lock_guard lock(mutex);
    if (errorCode != NET_NONE)
        return;
    phase = Phase::Disconnected;
    errorCode = code;
    error = std::move(text);
}

bool LinkState::Connected() const
{
    const std::lock_guard lock(mutex);
    return phase == Phase::Connected;
}

bool LinkState::Disconnected() const
{
    const std::lock_guard lock(mutex);
    return phase == Phase::Disconnected;
}

std::string LinkState::Error() const
{
    const std::lock_guard lock(mutex);
    return error;
}

NetErrorKind LinkState::ErrorCode() const
{
    const std::lock_guard lock(mutex);
    return errorCode;
}

} // namespace velmor
