#pragma once

#include <string>
#include <vector>

namespace velmor {

/// While it lives, whatever the engine reports as an error fails the running test, unless the test takes it first.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    /// The errors reported so far, which now no longer fail the test.
    std::vector<std::string> Take();

private:
    std::vector<std::string> errors;
};

} // namespace velmor
