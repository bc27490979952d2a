#include "shell/HomeState.h"

#include "ui_common/GameUI.h"

namespace velmor {

void HomeState::Enter()
{
    GameUI::Instance().HideLoading();
}

} // namespace velmor
