/*
 * Answers questions about the player's arena state from the synced fields: votes, registration and
 * the worth of saved morale.
 */
#include "state/models/arena/ArenaModel.h"

#include "state/models/arena/ArenaSessionModel.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr int LightSession = 1;
constexpr int MiddleSession = 2;

} // namespace

ArenaModel::ArenaModel() = default;

bool ArenaModel::CanVote(std::string_view warriorId) const
{
    return DailyVote() < VotesPerDay && warriorId != Vote1Team() && warriorId != Vote2Team() &&
           warriorId != Vote3Team();
}

int ArenaModel::FindVotedRound(std::string_view warriorId) const
{
    // An empty id would otherwise match a vote slot that holds no team.
    if (warriorId.empty())
        return 0;
    if (warriorId == Vote1Team())
        return Vote1Round();
    if (warriorId == Vote2Team())
        return Vote2Round();
    return warriorId == Vote3Team() ? Vote3Round() : 0;
}

ArenaModel::Registration ArenaModel::RegistrationStatus(const ArenaSessionModel& session, int playerLevel,
                                                        int64_t now) const
{
    // Comes first, so a registered player gets this answer whatever the level or the time.
    if (ArenaId() == session.Id())
        return Registration::Registered;
    if (playerLevel < MinLevel)
        return Registration::LevelTooLow;
    // The session on the other side of `MiddleLevel`: level 11 is barred from session 2, level 12
    // from session 1.
    const int barredSession = playerLevel < MiddleLevel ? MiddleSession : LightSession;
    if (session.Id() == barredSession)
        return Registration::WrongSession;
    return now < session.StopRegisterAt() ? Registration::Open : Registration::Closed;
}

int ArenaModel::FindMoraleBonusPercentOfActiveRound(int round)
{
    constexpr int PercentFromFinal[] = {31, 30, 28, 24, 18, 10};
    if (round > ArenaRound::RoundOf64)
        return 0;
    // A round below the final counts as the final: ids 1 and 2 both give index 0, so 31, while the
    // round of 64, id 7, gives index 5, so 10.
    return PercentFromFinal[std::max<int>(round, ArenaRound::Final) - ArenaRound::Final];
}

} // namespace velmor
