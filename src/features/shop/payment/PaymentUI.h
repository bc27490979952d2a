#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class PaymentTabNative;

/// Tops up the player's diamonds with a pack bought in the platform's store.
class PaymentUI final : public DialogController {
public:
    PaymentUI();

private:
    void OnUIActive() override;
    void OnUIDeactive() override;

    Child<PaymentTabNative> tabNative;
};

} // namespace velmor
