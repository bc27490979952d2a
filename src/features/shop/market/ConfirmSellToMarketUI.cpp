/*
 * Turns the typed price into an int and hands it to the opener only when it reaches the floor
 * computed for the piece. Show fills the floor, the field and the callback, a finished edit
 * rewrites the field as the number that was read, and Confirm reads the field once more before
 * comparing.
 */
#include "features/shop/market/ConfirmSellToMarketUI.h"

#include "base/Format.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/shop/EquipmentMinPrice.h"
#include "ui_common/GameUI.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/equipment/EquipmentTile.h"

#include <algorithm>
#include <charconv>

namespace velmor {
namespace {

/// Separators are dropped; what is no 32-bit number counts as 0, and nothing is below 0.
int ParsePrice(std::string_view text)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ',' && c != '.'; });
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The parse stops at the first character that fits no number, so its end is checked too:
    // "1,250" gives 1250, while "12a" and "3000000000" give 0.
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return std::max(value, 0);
}

} // namespace

VELMOR_CONTROLLER(ConfirmSellToMarketUI);

ConfirmSellToMarketUI::ConfirmSellToMarketUI() : equipTile(this, "equipTile") {}

void ConfirmSellToMarketUI::OnCreate()
{
    inputPrice.OnEndEdit().Add(Owned([this](const std::string&) { OnInputLandValueEnd(); }));
}

void ConfirmSellToMarketUI::Show(const Ref<Equipment>& equipment, Callback<int> confirm)
{
    onConfirm = std::move(confirm);
    // The field starts at the floor, so confirming without an edit passes the check in Confirm.
    minPrice = currentPrice = DataHelper::EquipmentMinPrice(*equipment);
    equipTile->ShowEquipOverview(*equipment, 0);
    equipName.SetText(UIHelper::EquipmentNameLvl(equipment->EquipmentInfo(), equipment->Quality(), equipment->Level()));
    textMinPrice.SetText(StringHelper::FormatNumberDecimal(minPrice));
    // Silently, so that nothing marks the field as rewritten and the player's first edit counts.
    inputPrice.SetTextSilently(Format("{0}", currentPrice));
}

void ConfirmSellToMarketUI::OnInputLandValueEnd()
{
    currentPrice = ParsePrice(inputPrice.GetText());
    // Shows the player what was understood: "1.250" becomes 1250, and unreadable text becomes 0.
    inputPrice.SetTextSilently(Format("{0}", currentPrice));
}

void ConfirmSellToMarketUI::Confirm()
{
    currentPrice = ParsePrice(inputPrice.GetText());
    if (currentPrice >= minPrice) {
        if (onConfirm)
            onConfirm(currentPrice);
        return;
    }
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::Notice),
                                   TextData::getClientText(Text::MarketPriceTooLow));
}

} // namespace velmor
