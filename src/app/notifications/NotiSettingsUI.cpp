/*
 * Binds one toggle for each category straight to its flag in the caller's record; saving is left
 * to others.
 */
#include "app/notifications/NotiSettingsUI.h"

#include "app/notifications/NotiSettings.h"

namespace velmor {

VELMOR_CONTROLLER(NotiSettingsUI);

void NotiSettingsUI::Show(NotiSettings& settings)
{
    for (const NotiSettings::Category& category : NotiSettings::Categories) {
        const Toggle toggle(this, std::string("toggle") + category.Name);
        // Refers to the record's own field, so the callback can keep using it after the loop ends.
        bool& flag = settings.*category.Flag;
        toggle.SetOnSilently(flag);
        toggle.OnChanged().Set(Owned([&flag](bool on) { flag = on; }));
    }
}

} // namespace velmor
