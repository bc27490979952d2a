/*
 * Keeps the wanted number apart from the drawn one and closes the gap by a jump or a timed roll.
 * The drawn one begins at -1, so that even 0 is drawn the first time.
 */
#include "ui_common/widgets/NumberRun.h"

#include "framework/ui/StringHelper.h"

namespace velmor {
namespace {

constexpr double SecondsPerUnit = 0.1;

} // namespace

VELMOR_CONTROLLER(NumberRun);

void NumberRun::SetValue(int newValue, bool run)
{
    if (std::exchange(value, newValue) != newValue)
        RefreshNumber(run);
}

void NumberRun::RefreshNumber(bool run)
{
    if (run && currentValue < value)
        StartRoutine(Roll());
    else if (currentValue != value)
        Draw(value);
}

Routine NumberRun::Roll()
{
    // Both numbers are read again each time, so a target raised midway extends the roll.
    while (currentValue < value) {
        Draw(currentValue + 1);
        co_await Seconds(SecondsPerUnit);
    }
}

void NumberRun::Draw(int number)
{
    currentValue = number;
    const std::string digits = StringHelper::FormatNumberDecimal(number);
    elements.Resize(static_cast<int>(digits.size()));
    for (int i = 0; i < elements.Count(); ++i)
        elements[i].SetText(std::string_view(digits).substr(i, 1));
}

} // namespace velmor
