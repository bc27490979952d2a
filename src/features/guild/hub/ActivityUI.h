#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// The hub of the four wars between players: a strip of cards, each under a lock while its war is closed to the
/// player, scrolled card by card with the arrows.
class ActivityUI final : public DialogController {
public:
    /// At once, and the close is instant too.
    void ShowActivity(Callback<> onClose);
    void OnUIStart() override;

    void Next();
    void Prev();
    void GuildWar();
    void DovavOzuWar();
    void Arena();
    void ColoaWar();

    int ActivityIdx() const { return activityIdx; }
    bool IsPlayingFocus() const { return isPlayingFocus; }

private:
    void OnCreate() override;
    /// False, with the message, while the activity is locked.
    bool Enter(int lockIndex);
    Routine AnimFocusActivity(int idx);

    /// CoLoa war, DovavOzu war, arena, guild war; each the child of its card.
    List<Node> objLockedActivities{this, "objLockedActivities"};
    Node viewportRect{this, "viewportRect"};
    Node contentRect{this, "contentRect"};
    Button buttonNext{this, "buttonNext", &ActivityUI::Next};
    Button buttonPrev{this, "buttonPrev", &ActivityUI::Prev};
    Button buttonGuildWar{this, "buttonGuildWar", &ActivityUI::GuildWar};
    Button buttonDovavOzuWar{this, "buttonDovavOzuWar", &ActivityUI::DovavOzuWar};
    Button buttonArena{this, "buttonArena", &ActivityUI::Arena};
    Button buttonColoaWar{this, "buttonColoaWar", &ActivityUI::ColoaWar};

    float contentMarginX = 0;
    float contentMarginY = 0;
    int activityIdx = 1;
    bool isPlayingFocus = false;
};

} // namespace velmor
