#pragma once

#include <string>
#include <vector>

namespace velmor::content {

/// Lines and columns count from 1; 0 stands for the whole file.
struct Place {
    std::string File;
    int Line = 0;
    int Column = 0;

    std::string ToString() const;
};

/// Collects the faults of the sources, so that one run reports them all.
class Diagnostics {
public:
    void Error(const Place& place, const std::string& message);

    /// Each as "file:line:column: error: message", which editors can follow.
    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::vector<std::string> errors;
};

} // namespace velmor::content
