/*
 * Shows the spy level that a castle's points reach, and opens the list of levels with that one
 * marked.
 */
#include "features/home/buildings/pages/SpyCenterUI.h"

#include "app/GameFlow.h"
#include "data/tables/world/SpyCenterLevel.h"
#include "data/text/TextData.h"
#include "features/home/buildings/pages/SpyBenefitUI.h"
#include "framework/ui/StringHelper.h"
#include "state/rules/castles/Spying.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(SpyCenterUI);

void SpyCenterUI::Refresh()
{
    // Kept in a member because ShowDetail needs it later.
    scoutLevel = DataHelper::SpyPointLevel(DataHelper::SpyPoints(Castle(), GameFlow::Instance().Client()));
    const SpyCenterLevel& level = SpyCenterLevel::Get(scoutLevel);
    // The number beside the level is that level's threshold, not the points the castle has.
    spyLevel.SetText(
        TextData::getClientText(Text::SpyLevelAndPoints, scoutLevel, StringHelper::FormatNumberDecimal(level.Point)));
    spyEffect.SetText(level.Des);
}

void SpyCenterUI::ShowDetail()
{
    OpenDialog<SpyBenefitUI>("UI/SpyBenefitUI", Owned([this](SpyBenefitUI& dialog) { dialog.Show(scoutLevel); }));
}

} // namespace velmor
