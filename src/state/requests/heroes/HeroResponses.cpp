/*
 * Reads hero replies by slot number, which must match the order the server writes.
 */
#include "state/requests/heroes/HeroResponses.h"

namespace velmor {

void ChangeHeroSkillResponse::DecodeFields(const MsgDecode& de)
{
    NewSkillId = de.getInt(0);
}

void ReviewRebornResponse::DecodeFields(const MsgDecode& de)
{
    Level = de.getInt(0);
    Exp = de.getInt(1);
    Power = de.getInt(2);
}

} // namespace velmor
