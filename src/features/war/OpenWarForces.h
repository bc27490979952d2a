#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

class ArmyForceParams;

/// The war force editor of every war. It edits a copy of `Force`, taken as it opens: the caller's force, and the
/// synchronised one behind it, are never written.
struct WarForceSetup {
    const ArmyForceParams& Force;
    /// The edited copy and what closes the editor, which the caller runs once its server has taken the force; a
    /// refused force leaves the editor open for another try.
    Callback<const ArmyForceParams&, const Callback<>&> OnConfirm;
    /// After the editor has gone, confirmed or not.
    Callback<> OnClosed = {};
    /// In place of the battle map's own name; empty keeps it.
    std::string MapName = {};
};

void OpenWarForceSetup(const WarForceSetup& setup);

} // namespace velmor
