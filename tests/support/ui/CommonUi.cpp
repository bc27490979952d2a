/*
 * Brings the fixture to the point where shared dialogs can open: fresh settings, a current player,
 * the preload bundles downloaded and settled, and one frame run.
 */
#include "support/ui/CommonUi.h"

#include "data/VelmorSettings.h"
#include "engine/resources/AssetBundles.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

CommonUi::CommonUi(UILanguage language) : realm(language)
{
    VelmorSettings::Reset();
    player.MakeCurrent();
    AssetBundles& bundles = services->Bundles();
    bundles.SetActiveVariants({"hd"});
    bundles.Initialize({});
    for (const std::string& bundle : VelmorAssets::PreloadBundles())
        bundles.Download(bundle, {});
    services.Settle();
    ui.Step();
}

} // namespace velmor
