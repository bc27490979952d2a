/*
 * Fills the part that the research dialogs share, comparing the effect at the present level with
 * the effect at the next. The level must lie between 0 and the number of levels, and the position
 * needs at least one level, or the lookup in Child throws.
 */
#include "features/home/research/ResearchLevelDialog.h"

#include "base/Format.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/home/buildings/BuildingText.h"
#include "features/home/research/ResearchIcon.h"
#include "ui_common/text/Formats.h"

namespace velmor {

void ResearchLevelDialog::ShowHead(const ResearchPosInfo& position, int level)
{
    const int levels = static_cast<int>(position.Child.size());
    const bool isMax = level == levels;
    // With 5 levels, level 2 describes Child[2], the third level. Level 5 has no successor, so the
    // last entry, Child[4], is described instead.
    const ResearchInfo& described = ResearchInfo::Get(position.Child.at(isMax ? level - 1 : level));

    SetTitle(Unicode::ToUpper(position.Name));
    researchIcon.SetSprite(UIHelper::GetResearchIcon(position));
    description.SetText(TextData::getClientText(described.Description, level + 1));
    pips.SetProperty("levels", levels);
    pips.SetProperty("level", level);

    effectLeft.SetActive(level > 0);
    leftNone.SetActive(level == 0);
    // Level 0 has no entry of its own: the effect of level n sits at index n - 1.
    if (level > 0)
        effectLeft.SetText(UIHelper::ResearchEffect(position.Child.at(level - 1)));

    nextLevel.SetText(
        Format(Property<std::string>("nextLevelFormat"), isMax ? "" : Format(TextFormat::LevelNote, level + 1)));
    effectRight.SetActive(!isMax);
    rightNone.SetActive(isMax);
    if (!isMax)
        effectRight.SetText(UIHelper::ResearchEffect(described.id));
}

} // namespace velmor
