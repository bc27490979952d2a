#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace velmor {

/// Writes to standard error. Safe from any thread. Never hand it a token, a password or a payload.
namespace Log {

void SetEnabled(bool enabled);
bool IsEnabled();

void Info(std::string_view message);

/// Something outside the program went wrong: a failed download, a refused connection.
void Warning(std::string_view message);

/// The program or its content is at fault. Written even while logging is off, and it fails a test.
void Error(std::string_view message);

/// Reports an exception that was caught so that the game can go on.
void Caught(std::string_view where, const std::exception& exception);

/// Sends errors to the observer instead; null restores standard error.
void ObserveErrors(std::function<void(std::string_view)> observer);

} // namespace Log

/// Runs one frame step, tap or reply. An exception ends that alone, and is logged. Returns whether it ran to its end.
template <class Work>
bool Guarded(std::string_view where, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Caught(where, exception);
        return false;
    }
}

} // namespace velmor
