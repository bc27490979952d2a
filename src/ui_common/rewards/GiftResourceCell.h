#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace velmor {

/// An amount of a resource, as a reward or as a price.
class GiftResourceCell : public Controller {
public:
    /// `bounty` writes the amount as a gain.
    void Show(int type, std::int64_t count, bool bounty) const;
    void ShowCost(int type, std::int64_t count, std::int64_t available) const;
    void SetColorAmount(Color color) const { amount.SetColor(color); }

private:
    Label amount{this, "amount"};
    Image resourceIcon{this, "resourceIcon"};
    Optional<Label> resourceName{this, "resourceName"};
};

} // namespace velmor
