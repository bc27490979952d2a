#pragma once

#include "base/Callback.h"

namespace velmor {

/// The research trees' tabs.
enum class ResearchTab { Manage, Army, Equip, Hero, Factory };

/// Opens the research trees on that tab.
void OpenResearchTree(ResearchTab tab = ResearchTab::Manage, Callback<> onClosed = {});

} // namespace velmor
