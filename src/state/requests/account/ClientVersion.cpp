/*
 * Joins the major, minor and build numbers of VelmorSettings with dots, in that order.
 */
#include "state/requests/account/ClientVersion.h"

#include "base/Format.h"
#include "data/VelmorSettings.h"

namespace velmor {

std::string ClientVersion()
{
    return Format("{0}.{1}.{2}", VelmorSettings::VerMajor(), VelmorSettings::VerMinor(), VelmorSettings::VerBuild());
}

} // namespace velmor
