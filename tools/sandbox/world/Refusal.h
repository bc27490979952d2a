#pragma once

#include <stdexcept>
#include <string>

namespace velmor::sandbox {

enum class Status {
    Ok = 0,
    /// The request names something that does not exist, or breaks a rule.
    Invalid = 1,
    CannotPay = 2,
    NotLoggedIn = 3,
    NotImplemented = 4,
    UpdateRequired = 230,
};

/// Ends a request. Whatever its handler had changed in the role is undone.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& text) : std::runtime_error(text), Code(status) {}

    Status Code;
};

inline void Require(bool condition, const std::string& text, Status status = Status::Invalid)
{
    if (!condition)
        throw Refusal(status, text);
}

} // namespace velmor::sandbox
