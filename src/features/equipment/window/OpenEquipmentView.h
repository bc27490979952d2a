#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class Equipment;
class EquipmentViewUI;
struct EquipmentPreview;
class HeroAttributes;
class HeroModel;

/// Opens the equipment window, kept for the next opening, and hands it to `fill` to choose its mode.
void OpenEquipmentView(Callback<EquipmentViewUI&> fill, Callback<> onClosed = {});

/// Opens the window on a hero's piece in `slot`, with the hero's six slots to step through. Unless `viewOnly`, the
/// piece can be replaced or taken off through the picker; `onChanged` follows each change that the server accepted.
/// The window closes itself once the hero wears nothing.
void OpenHeroEquipment(Ref<HeroModel> hero, int slot, bool viewOnly, Callback<> onChanged = {},
                       Callback<> onClosed = {});

/// Opens the window on a piece offered at the market. Its buy button hands `onBuy` what releases the window, for
/// once the purchase has gone through.
void OpenMarketPiece(Ref<Equipment> piece, Ref<HeroAttributes> attributes, int price, Callback<Callback<>> onBuy);
/// Opens the window on a piece of the bag that may be put up at the market; its sell button works as the buy one.
void OpenPieceToSell(Ref<Equipment> piece, Ref<HeroAttributes> attributes, Callback<Callback<>> onSell);
/// Opens the window on what the tables say of a piece at its level, quality and star, without gems.
void OpenPieceOverview(Ref<Equipment> piece);
/// The same for a piece that a reward offers; a template that the realm does not know opens nothing.
void OpenPieceOverview(const EquipmentPreview& piece);

} // namespace velmor
