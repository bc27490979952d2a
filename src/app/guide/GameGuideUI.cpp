/*
 * Connects the tab toggles to the guide content and opens the first tab at the start. The credits
 * take the content's place while their toggle is on.
 */
#include "app/guide/GameGuideUI.h"

namespace velmor {

VELMOR_CONTROLLER(GameGuideUI);

void GameGuideUI::OnCreate()
{
    for (int i = 0; i < toggles.Count(); ++i) {
        toggles[i].OnChanged().Add(Owned([this, i](bool on) {
            if (on)
                OnTabChanged(i);
        }));
    }
}

void GameGuideUI::OnUIStart()
{
    // A first toggle that is already on needs no change, so its tab is shown directly.
    if (toggles[0].IsOn())
        OnTabChanged(0);
    else
        toggles[0].SetOn(true);
}

void GameGuideUI::OnTabChanged(int tabIndex)
{
    // Groups are numbered from 1, so toggle 0 shows group 1.
    guideContent->ShowTab(tabIndex + 1);
}

void GameGuideUI::ShowCredits(bool on)
{
    credits.SetActive(on);
    guideContent->SetActive(!on);
}

} // namespace velmor
