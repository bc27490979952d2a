/*
 * Defines the reply that NET_FetchOpponentInfo gives its callback: one player's IndexModel.
 */
#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class IndexModel;

struct FetchOppInfoResponse : SuccessResponse {
    Ref<IndexModel> Opponent;

private:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
