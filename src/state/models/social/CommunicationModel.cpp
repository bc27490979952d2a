/*
 * Answers whether a user is blocked, a friend, a student or the teacher, by searching the synced
 * lists.
 */
#include "state/models/social/CommunicationModel.h"

namespace velmor {

CommunicationModel::CommunicationModel() = default;

bool CommunicationModel::Contains(std::string_view userId) const
{
    const auto& pairs = Blacklist().Values();
    // Steps by two to compare ids only; a name that equals the id does not match.
    for (size_t index = 0; index < pairs.size(); index += 2)
        if (pairs[index] == userId)
            return true;
    return false;
}

bool CommunicationModel::IsFriend(std::string_view userId) const
{
    return FindByUserId(Friends(), userId) != nullptr;
}

bool CommunicationModel::IsStudentOrTeacher(std::string_view userId) const
{
    return Teacher().UserId() == userId || FindByUserId(Students(), userId) != nullptr;
}

} // namespace velmor
