#pragma once

#include "state/PlayerSession.h"
#include "support/RecordingFlow.h"
#include "support/SampleRealm.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"
#include "ui_common/GameUI.h"

#include <gtest/gtest.h>

namespace velmor {

/// A fixture for shared dialogs and widgets: the sample realm with its icons, `GameUI`, and a player who has no
/// server. Tests put state into `player.Client()` with `Sync`.
class CommonUi : public testing::Test, public Owner {
protected:
    explicit CommonUi(UILanguage language = UILanguage::EN);

    TestServices services;
    SampleRealm realm;
    UiDriver ui{services.Clock()};
    GameUI& gameUI = GameUI::Create();
    RecordingFlow flow;
    PlayerSession player{services.Clock(), services->Preferences(), services->ProtectedStore(), gameUI, flow};
};

} // namespace velmor
