#include "engine/Widgets.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

/// The picture of the item that the layout names.
class ItemIcon final : public Controller {
    void OnCreate() override { itemIcon.SetSprite(UIHelper::GetItemIcon(Property<int>("itemId"))); }

    Image itemIcon{this};
};

VELMOR_CONTROLLER(ItemIcon);

} // namespace velmor
