#pragma once

#include "framework/net/NetErrorKind.h"

#include <mutex>
#include <string>

namespace velmor {

/// A client's flags and last error: written by whichever thread sees a change, polled by the main thread.
class LinkState {
public:
    void BeginConnecting();
    /// False when the attempt was given up meanwhile.
    bool FinishConnecting();
    void End();
    void Fail(NetErrorKind code, std::string text);
    /// Keeps the error that was recorded first.
    void FailUnlessFailed(NetErrorKind code, std::string text);

    bool Connected() const;
    bool Disconnected() const;
    std::string Error() const;
    NetErrorKind ErrorCode() const;

private:
    enum class Phase { New, Connecting, Connected, Disconnected };

    mutable std::mutex mutex;
    Phase phase = Phase::New;
    NetErrorKind errorCode = NET_NONE;
    std::string error;
};

} // namespace velmor
