/*
 * Captures stderr to check which tags LogTagManager writes. Its logging calls are static, so the
 * test makes them both while a manager lives and after it has gone.
 */
#include "framework/ui/LogTagManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

TEST(LogTagManager, WritesOnlyTheTagsThatAreOn)
{
    const bool wasEnabled = Log::IsEnabled();
    // The switch is shared by the whole process, so its old value is put back before the checks.
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    {
        const ManualClock clock;
        const LogTagManager manager(clock, {.Tags = {{"On", true}, {"Off", false}}, .ShowTime = true});
        LogTagManager::Log("On", "first");
        LogTagManager::LogI("second");
        LogTagManager::Log("Off", "silent");
        LogTagManager::Log("Unknown", "silent");
        LogTagManager::LogD("silent");
    }
    // The manager has been destroyed here, so even the tag that was written before stays silent.
    LogTagManager::LogI("silent");
    const std::string written = testing::internal::GetCapturedStderr();
    Log::SetEnabled(wasEnabled);

    EXPECT_THAT(written, testing::HasSubstr("[03/10/2025 03:00:00.000 AM]</color> (On) first"));
    EXPECT_THAT(written, testing::HasSubstr("(I)</color> second"));
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("silent")));
}

} // namespace
} // namespace velmor
