#pragma once

#include <string>

namespace velmor {

class Preferences;
class ProtectedStore;

/// The login that is kept between runs. The stores must outlive it.
class Session {
public:
    static constexpr int STATUS_VALID = 0;
    /// No token is held.
    static constexpr int STATUS_INVALID = 1;
    /// A token is held that the server has not confirmed yet.
    static constexpr int STATUS_UNIDENTIFIED = 2;

    Session(Preferences& preferenceStore, ProtectedStore& protectedStore);

    /// The token. Never log it.
    const std::string& Value() const { return value; }
    /// Stores the token together with the user id and the e-mail address.
    void SetValue(std::string token);

    std::string UserId() const;
    std::string Email() const;
    /// These two are stored by the next `SetValue`.
    void SetUserId(std::string id) { userId = std::move(id); }
    void SetEmail(std::string address) { email = std::move(address); }

    void ResetStatus();
    void Initializing() { Status = STATUS_UNIDENTIFIED; }
    /// Forgets the token, but not the user id or the e-mail address.
    void Invalidate();

    int Status = STATUS_INVALID;

private:
    void LoadToken();
    void SaveToken();

    Preferences& preferences;
    ProtectedStore& secrets;
    std::string value;
    std::string userId;
    std::string email;
};

} // namespace velmor
