/*
 * Writes messages to standard error, or hands errors to an observer when one is set. The switch
 * silences information and warnings but not errors.
 */
#include "engine/core/Log.h"

#include "base/Format.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace velmor::Log {
namespace {

std::atomic<bool> loggingEnabled = true;
// Guards errorObserver, which may be replaced while another thread reports an error.
std::mutex observerMutex;
std::function<void(std::string_view)> errorObserver;

void Write(const char* level, std::string_view message)
{
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(message.size()), message.data());
}

} // namespace

void SetEnabled(bool enabled)
{
    loggingEnabled = enabled;
}

bool IsEnabled()
{
    return loggingEnabled;
}

void Info(std::string_view message)
{
    if (loggingEnabled)
        Write("", message);
}

void Warning(std::string_view message)
{
    if (loggingEnabled)
        Write("warning: ", message);
}

void Error(std::string_view message)
{
    // Held while the observer runs, so an observer must not call Error() or ObserveErrors()
    // itself: the mutex is not recursive.
    const std::scoped_lock lock(observerMutex);
    if (errorObserver)
        errorObserver(message);
    else
        Write("error: ", message);
}

void Caught(std::string_view where, const std::exception& exception)
{
    Error(Format("{0}: {1}", where, exception.what()));
}

void ObserveErrors(std::function<void(std::string_view)> observer)
{
    const std::scoped_lock lock(observerMutex);
    errorObserver = std::move(observer);
}

} // namespace velmor::Log
