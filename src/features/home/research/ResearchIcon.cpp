/*
 * Builds a sprite name from type, column and row without separators: column 3 and row 4 append
 * "34" to the type.
 */
#include "features/home/research/ResearchIcon.h"

#include "base/Format.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "ui_common/icons/Icons.h"

namespace velmor::UIHelper {

Sprite GetResearchIcon(const ResearchPosInfo& position)
{
    return GetResearchIcon(Format("{0}{1}{2}", position.Type, position.Column, position.Row));
}

} // namespace velmor::UIHelper
