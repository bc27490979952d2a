#include "features/shop/payment/PaymentPriceRow.h"

#include "base/Format.h"
#include "engine/widgets/RichText.h"
#include "features/shop/payment/NativePacks.h"
#include "framework/ui/StringHelper.h"

namespace velmor {
namespace {

/// The rows alternate, so that a price is read on the line of its pack.
constexpr float EvenRowAlpha = 110.0f / 255;
constexpr float OddRowAlpha = 80.0f / 255;

} // namespace

VELMOR_CONTROLLER(PaymentPriceRow);

void PaymentPriceRow::ShowPirce(int index, const NativePack& pack)
{
    Index = index;
    // The list's words only: its markup could draw the price past its button.
    price.SetText(RichText::Escape(RichText::PlainText(pack.Name)));
    cash.SetText(StringHelper::FormatNumberDecimal(pack.Cash));
    const bool hasBonus = pack.Amount != pack.Cash;
    bonus.SetText(hasBonus ? Format("+{0}", StringHelper::FormatNumberDecimal(pack.Bonus())) : std::string());
    objBonus.SetActive(hasBonus);
    background.SetOpacity(index % 2 == 0 ? EvenRowAlpha : OddRowAlpha);
}

} // namespace velmor
