#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// A hero's skill.
class PackKyNang : public SyncArrayPrimive<int> {
public:
    enum Index { ID, EXP, LEVEL, TOTAL_LEVEL, COUNT };

    int Id() const { return At(ID); }
    int Exp() const { return At(EXP); }
    int Level() const { return At(LEVEL); }
    /// With the levels that equipment adds.
    int TotalLevel() const { return At(TOTAL_LEVEL); }
};

/// The errand that a hero is away on.
class PackJob : public SyncArrayPrimive<int> {
public:
    enum Index { JOB_ID, FINISHED_AT, CASTLE, COUNT };

    int Id() const { return At(JOB_ID); }
    int64_t FinishedAt() const { return At(FINISHED_AT); }
    int FinishedTimer(int64_t now) const { return static_cast<int>(FinishedAt() - now); }
};

/// The post that a hero holds in a castle.
class PackFunc : public SyncArrayPrimive<int> {
public:
    enum Index { FUNC_ID, CASTLE_ID, LAST_UPDATE_EXP, PROFICIENCY, LAST_UPDATE_PROF, COUNT };

    int FuncId() const { return At(FUNC_ID); }
    int CastleId() const { return At(CASTLE_ID); }
    /// In percent.
    int Proficiency() const { return At(PROFICIENCY); }
};

/// The ids of the tactics, or of the stratagems, that a hero knows.
using PackChienPhap = SyncArrayPrimive<int>;

} // namespace velmor
