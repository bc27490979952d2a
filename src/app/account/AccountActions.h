#pragma once

#include "base/Callback.h"

/// What the account buttons of the settings dialog do. Those that end at the login release every screen on the way.
namespace velmor::AccountActions {

void LogOut();
void ChangePassword();
void ShareOnFacebook();
void ResetAccount();

/// `onRewarded` runs once the server has granted the link's gift.
void LinkGoogle(Callback<> onRewarded = {});
void LinkFacebook(Callback<> onRewarded = {});

} // namespace velmor::AccountActions
