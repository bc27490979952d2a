/*
 * Collects the engine's error reports through the log's observer and turns those left at
 * destruction into test failures.
 */
#include "support/ErrorWatch.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <utility>

namespace velmor {

ErrorWatch::ErrorWatch()
{
    Log::ObserveErrors([this](std::string_view error) { errors.emplace_back(error); });
}

ErrorWatch::~ErrorWatch()
{
    // Detached first, because the observer captures this object.
    Log::ObserveErrors(nullptr);
    for (const std::string& error : errors)
        ADD_FAILURE() << error;
}

std::vector<std::string> ErrorWatch::Take()
{
    return std::exchange(errors, {});
}

} // namespace velmor
