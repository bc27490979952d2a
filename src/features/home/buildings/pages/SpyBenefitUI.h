#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class SpyBenefitCell final : public Controller {
public:
    void Show(int level, bool current) const;

private:
    Label spyLevel{this, "spyLevel"};
    Label description{this, "description"};
    const std::string levelFormat = spyLevel.GetText();
};

/// Every spy level with its threshold and what it reveals.
class SpyBenefitUI final : public DialogController {
public:
    /// That level is marked.
    void Show(int level);

private:
    float RowHeight(int row) const;

    TableView table{this, "table"};
    Label textSample{this, "textSample"};
};

} // namespace velmor
