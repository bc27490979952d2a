#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class AmountPicker;

/// How many of a gem or an item to throw away. It hands the count back, and the opener sends it.
class InventoryDeleteMultiUI final : public DialogController {
public:
    InventoryDeleteMultiUI();

    /// Starts at 0, and goes up to `count`.
    void Show(std::string_view title, std::string_view message, int count,
              Callback<InventoryDeleteMultiUI&, int> onConfirm);

private:
    void Confirm() { onConfirm(*this, static_cast<int>(CurrentCount())); }
    std::int64_t CurrentCount() const;

    Label message{this, "message"};
    Child<AmountPicker> count;
    Button buttonConfirm{this, "buttonConfirm", &InventoryDeleteMultiUI::Confirm};
    Callback<InventoryDeleteMultiUI&, int> onConfirm;
};

} // namespace velmor
