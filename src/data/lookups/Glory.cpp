/*
 * Turns glory into a title id by scanning every row, so the table need not be sorted by
 * `NeedGlory`.
 */
#include "data/lookups/Glory.h"

#include "data/tables/world/WarlordTitleInfo.h"

namespace velmor::DataHelper {

int GloryLevel(std::int64_t glory)
{
    const WarlordTitleInfo* highest = nullptr;
    for (const WarlordTitleInfo& title : WarlordTitleInfo::All()) {
        // With thresholds 0, 100 and 500, glory 250 picks the row for 100. On equal thresholds the
        // earlier row stays.
        if (title.NeedGlory <= glory && (!highest || title.NeedGlory > highest->NeedGlory))
            highest = &title;
    }
    return highest ? highest->id : 1;
}

} // namespace velmor::DataHelper
