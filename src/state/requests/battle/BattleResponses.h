/*
 * Holds the results of fights, scouting and opponent searches; the base class leaves them null,
 * empty or zero after a failure.
 */
#pragma once

#include "state/requests/SuccessResponse.h"

namespace velmor {

class FightingScript;
class IndexModel;

struct PvPResponse : SuccessResponse {
    Ref<FightingScript> Script;

private:
    void DecodeFields(const MsgDecode& de) override;
};

// Inherits a Script that may be null even on success.
struct PullFightScriptResponse : ScriptResponse {};

struct FetchOpponentsResponse : SuccessResponse {
    std::vector<Ref<IndexModel>> Opponents;

private:
    void DecodeFields(const MsgDecode& de) override;
};

struct ScoutResponse : SuccessResponse {
    /// The report itself arrives as sync data.
    int ScoutId = 0;

private:
    void DecodeFields(const MsgDecode& de) override;
};

} // namespace velmor
