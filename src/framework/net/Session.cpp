#include "framework/net/Session.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"

namespace velmor {
namespace {

constexpr std::string_view KEY_SESSION = "Session";
constexpr std::string_view KEY_USER_ID = "UserId";
constexpr std::string_view KEY_EMAIL = "Email";

} // namespace

Session::Session(Preferences& preferenceStore, ProtectedStore& protectedStore)
    : preferences(preferenceStore), secrets(protectedStore)
{
    LoadToken();
    ResetStatus();
}

void Session::SetValue(std::string token)
{
    value = std::move(token);
    preferences.SetString(KEY_USER_ID, UserId());
    preferences.SetString(KEY_EMAIL, Email());
    SaveToken();
}

std::string Session::UserId() const
{
    return userId.empty() ? preferences.GetString(KEY_USER_ID) : userId;
}

std::string Session::Email() const
{
    return email.empty() ? preferences.GetString(KEY_EMAIL) : email;
}

void Session::ResetStatus()
{
    Status = value.empty() ? STATUS_INVALID : STATUS_UNIDENTIFIED;
}

void Session::Invalidate()
{
    value.clear();
    SaveToken();
    ResetStatus();
}

void Session::LoadToken()
{
    value = secrets.GetString(KEY_SESSION);
    // Earlier versions kept the token among the plain preferences.
    if (!preferences.HasKey(KEY_SESSION))
        return;
    if (value.empty())
        value = preferences.GetString(KEY_SESSION);
    SaveToken();
}

void Session::SaveToken()
{
    secrets.SetString(KEY_SESSION, value);
    secrets.Save();
    preferences.DeleteKey(KEY_SESSION);
    preferences.Save();
}

} // namespace velmor
