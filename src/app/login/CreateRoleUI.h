/*
 * Binds the role screen's widgets to the layout by name and holds the callbacks through which it
 * reports a confirmed role and the end of the intro. Show has to come before a confirm, and
 * ShowIntro before the intro's button is pressed, because each sets the callback that is then
 * called.
 */
#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIController.h"
#include "ui_common/dialogs/DialogAnim.h"

namespace velmor {

/// A new player picks a kingdom on the map of the realm and gives a name.
class CreateRoleUI final : public UIController {
public:
    /// `createRole` gets the name and the kingdom's id.
    void Show(Callback<const std::string&, int> createRole, Callback<> onClose);
    // Meant for the time after the role was created; while the intro is up, Confirm does nothing.
    void ShowIntro(int kingdomId, Callback<> introFinished);

    void OnUIStart() override;

private:
    void Next() { SelectKingdom((kingdomIdx + 1) % kingdomUnits.Count()); }
    // The count is added first because % keeps the sign in C++: with four kingdoms, index 0 gives
    // (0 + 4 - 1) % 4 = 3 rather than -1.
    void Prev() { SelectKingdom((kingdomIdx + kingdomUnits.Count() - 1) % kingdomUnits.Count()); }
    void SelectKingdom(int index);
    Routine PanTo(int index);
    Vector2 FocusOf(int index) const;
    int KingdomIdOf(int index) const;
    void ShowKingdom(int index);

    void Confirm();
    void Close() { dialogAnim->Close(); }
    void IntroEnd() { onIntroFinished(); }

    Image kingdomIcon{this, "kingdomIcon"};
    Label kingdomName{this, "kingdomName"};
    Label kingdomDescription{this, "kingdomDescription"};
    Label kingdomBonus{this, "kingdomBonus"};
    Label leaderName{this, "leaderName"};
    Image leaderImage{this, "leaderImage"};
    Label str{this, "str.label"};
    Label intel{this, "intel.label"};
    Label agi{this, "agi.label"};
    Label soldier{this, "soldier.label"};

    Input inputRoleId{this, "inputRoleId"};
    Button buttonPrev{this, "buttonPrev", &CreateRoleUI::Prev};
    Button buttonNext{this, "buttonNext", &CreateRoleUI::Next};
    Button buttonConfirm{this, "buttonConfirm", &CreateRoleUI::Confirm};
    Button buttonClose{this, "buttonClose", &CreateRoleUI::Close};

    Node viewPort{this, "viewPort"};
    Node backgroundWorld{this, "backgroundWorld"};
    // Bound to the same node as the map; a button's place in this list is the index that the
    // methods take.
    List<Button> kingdomUnits{this, "backgroundWorld"};

    Animator groupIntro{this, "groupIntro"};
    Image introCrest{this, "introCrest"};
    Label introTitle{this, "introTitle"};
    Label introText{this, "introText"};
    Button buttonBegin{this, "buttonBegin", &CreateRoleUI::IntroEnd};
    Child<DialogAnim> dialogAnim{this};

    Callback<const std::string&, int> onCreateRole;
    Callback<> onIntroFinished;
    // A place in kingdomUnits, not a kingdom's id; KingdomIdOf translates.
    int kingdomIdx = 0;
    RoutineHandle panning;
};

} // namespace velmor
