#pragma once

#include "engine/Widgets.h"

namespace velmor {

struct NativePack;

/// A pack on sale: its price on the buy button, its diamonds and its bonus.
class PaymentPriceRow final : public Controller {
public:
    void ShowPirce(int index, const NativePack& pack);

    int Index = 0;
    Button ButtonBuy{this, "buttonBuy"};

private:
    Label price{this, "price"};
    Label cash{this, "cash"};
    Label bonus{this, "bonus"};
    Node objBonus{this, "objBonus"};
    Node background{this, "background"};
};

} // namespace velmor
