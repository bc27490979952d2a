#pragma once

#include "engine/Widgets.h"
#include "ui_common/war/LMCLogDataSource.h"

#include <optional>
#include <string>

namespace velmor {

/// One log entry on a line: the cell where it happened (where the layout has the label), an icon and the wording.
class LMCLogText final : public Controller {
public:
    void Show(const LMCLog& logData, int myGuildId, const LMCLogDataSource& logSource);

private:
    Optional<Label> tileId{this, "tileId"};
    Image icon{this, "icon"};
    Label text{this, "text"};
};

/// The wording that both tile-map wars use.
class AllianceWarLogWording final : public LMCLogDataSource {
public:
    static const AllianceWarLogWording& Instance();

    Sprite LogIcon(int myGuildId, const LMCLog& logData) const override;
    std::string LogText(int myGuildId, const LMCLog& logData) const override;
};

namespace UIHelper {

/// The letter of map row `r`, row 0 being A.
char GetLMCRow(int r);
/// "【 B3】" for cell 15; none for a cell off the map.
std::optional<std::string> LMCCellLabel(int pos);
Sprite LMCLogIcon(int myGuildId, const LMCLog& logData);
std::string LMCLogText(int myGuildId, const LMCLog& logData);

} // namespace UIHelper

} // namespace velmor
