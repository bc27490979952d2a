#include "features/shop/ShopUI.h"

#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ShopUI);

void ShowShop(void (ShopUI::*show)(), Callback<> onClosed)
{
    OpenDialog<ShopUI>("UI/ShopUI", GameUI::Instance().Owned([show](ShopUI& dialog) { (dialog.*show)(); }),
                       std::move(onClosed));
}

} // namespace velmor
