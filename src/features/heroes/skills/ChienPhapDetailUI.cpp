/*
 * Fills the detail dialog for one tactic or stratagem from its table row and hides the buttons
 * that do not fit its slot. Show stores both callbacks, so it has to run before either button is
 * pressed. Removal passes through a question first, while priority goes straight to its callback.
 */
#include "features/heroes/skills/ChienPhapDetailUI.h"

#include "base/Format.h"
#include "data/tables/heroes/CPDifficultInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(ChienPhapDetailUI);

using TextData::getClientText;

void ChienPhapDetailUI::Show(int cpId, int slotIdx, bool full, bool isViewOnly, Callback<ChienPhapDetailUI&> remove,
                             Callback<ChienPhapDetailUI&> priority)
{
    onRemove = std::move(remove);
    onSetPriority = std::move(priority);
    icon.SetSprite(UIHelper::GetChienPhapIcon(cpId));
    const ChienPhapInfo& info = ChienPhapInfo::Get(cpId);
    // Type 1 is titled as a tactic and any other type as a stratagem; the upper-casing covers the
    // name as well.
    SetTitle(Unicode::ToUpper(
        Format("{0} - {1}", getClientText(info.Type == 1 ? Text::Tactic : Text::Stratagem), info.Name)));
    description.SetText(info.Description);
    activeEffect.SetText(info.ActiveEffectDesc);
    passiveEffect.SetText(info.PassiveEffectDesc);
    // A grade id without a row leaves the label blank.
    const CPDifficultInfo* grade = CPDifficultInfo::Find(info.Difficult);
    difficulty.SetText(grade ? grade->Name : "");
    objRemove.SetActive(full && !isViewOnly);
    objPriority.SetActive(slotIdx > 0 && !isViewOnly);
}

void ChienPhapDetailUI::Remove()
{
    const auto nameButtons = [](MessageActionUI& question) {
        question.SetNameActions({getClientText(Text::RemoveAction)});
        question.SetNameCancel(getClientText(Text::Cancel));
    };
    // The question is released first, then the host's callback receives this dialog, which does
    // not close itself here.
    const auto forget = [this](MessageActionUI& question, int) {
        question.Release();
        onRemove(*this);
    };
    GameUI::Instance().ShowMessageAction(getClientText(Text::ForgetTacticTitle),
                                         getClientText(Text::ForgetTacticQuestion), nameButtons, Owned(forget));
}

} // namespace velmor
