/*
 * Draws one castle's output as a row and opens the building when asked. Show keeps a copy of the
 * entry, on which the other methods rely, and reads the level, staff and workers from the building
 * itself.
 */
#include "features/home/resources/CastleOutputCell.h"

#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "features/home/buildings/BuildingText.h"
#include "features/home/buildings/OpenBuilding.h"
#include "framework/ui/StringHelper.h"
#include "state/models/castles/CastleModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CastleName.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(CastleOutputCell);

std::string PerHourText(std::int64_t perHour)
{
    return Format("+{0}/h", StringHelper::FormatNumber(perHour));
}

void CastleOutputCell::Show(const CastleOutput& shown)
{
    output = shown;
    // The building must exist, as it is read below without a check; the lists in CastleOutput
    // contain only castles that have it.
    const Ref<BuildingModel> building = output.Castle->GetBuilding(output.Building);
    image.SetSprite(UIHelper::GetBuildingImage(output.Building));
    castleName.SetText(UIHelper::CastleName(output.Castle->Id()));
    level.SetText(Format(TextFormat::LevelSpaced, building->Level()));
    amount.SetText(PerHourText(output.PerHour));
    ShowStaff(building->Staff());
    ShowWorkers(building->RealWorkers());
}

void CastleOutputCell::ShowStaff(int heroId) const
{
    objGroupHero.SetActive(heroId > 0);
    // An id of 0 or less means that nobody is assigned, so the hero group stays hidden.
    if (heroId <= 0)
        return;
    assignedHero.SetSprite(UIHelper::GetHeroIcon(heroId));
    // A hero who adds nothing is marked with a coloured "0%"; a bonus of 15 reads "(+15%)".
    bonusPercent.SetText(output.StaffBonus == 0 ? UIHelper::Colored("0%", TextColor::ShortRed)
                                                : Format("(+{0}%)", output.StaffBonus));
}

void CastleOutputCell::ShowWorkers(std::int64_t working) const
{
    // Having no value differs from needing 0 workers: only the former hides the line.
    objWorkers.SetActive(output.WorkersNeeded.has_value());
    if (!output.WorkersNeeded)
        return;
    const std::string text =
        Format("({0}/{1})", StringHelper::FormatNumber(working), StringHelper::FormatNumber(*output.WorkersNeeded));
    // The colour marks a shortage: 80 of 100 workers is coloured, 100 of 100 is not.
    workers.SetText(working < *output.WorkersNeeded ? UIHelper::Colored(text, TextColor::ShortRgb) : text);
}

void CastleOutputCell::ShowBuilding()
{
    OpenBuilding(output.Castle, output.Building);
}

} // namespace velmor
