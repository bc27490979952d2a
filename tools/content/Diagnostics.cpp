#include "content/Diagnostics.h"

#include "base/Format.h"

#include <algorithm>

namespace velmor::content {

std::string Place::ToString() const
{
    return Line > 0 ? Format("{0}:{1}:{2}", File, Line, Column) : File;
}

void Diagnostics::Error(const Place& place, const std::string& message)
{
    // A source is compiled once for each language, and would otherwise be blamed as often.
    std::string error = Format("{0}: error: {1}", place.ToString(), message);
    if (std::ranges::find(errors, error) == errors.end())
        errors.push_back(std::move(error));
}

} // namespace velmor::content
