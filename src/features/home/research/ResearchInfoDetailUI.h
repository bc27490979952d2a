/*
 * Declares a dialog laid out as lines, most of which pair a source text with a value. Show writes
 * the values and ShowSources the sources.
 */
#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class CastleModel;

/// Explains how much research time one castle's academy saves.
class ResearchInfoDetailUI final : public DialogController {
public:
    void Show(const CastleModel& castle) const;

private:
    void ShowSources(const CastleModel& castle) const;

    // The dotted names reach a child inside a line: "source" says where a bonus comes from,
    // "value" how large it is.
    Label buildingLevel{this, "buildingLine.source"};
    Label effectBuilding{this, "buildingLine.value"};
    Label buildingStaff{this, "staffLine.source"};
    Label staffEffect{this, "staffLine.value"};
    Label researchLevel{this, "researchLine.source"};
    Label researchEffect{this, "researchLine.value"};
    Label vipLevel{this, "vipLine.source"};
    Label vipEffect{this, "vipLine.value"};
    // This line and the popularity line have a value but no source.
    Label otherEffect{this, "otherLine.value"};
    Label popEffect{this, "popularityLine.value"};
    Label total{this, "total"};
};

} // namespace velmor
