/*
 * Encodes a player's social ties into an element that the caller has begun. Teacher, students,
 * requests and friends share the layout of MemberFields, and the lists are keyed by the number
 * that MemberId derives from the user id.
 */
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"

namespace velmor::sandbox {

namespace {

FBEncode MemberFields(FBEncode fields, const Relation& member)
{
    return fields.addInt(0, MemberId(member.UserId))
        .addString(1, member.UserId)
        .addString(2, member.Name)
        .addInt(3, member.Warlord)
        .addLong(4, member.Glory)
        .addLong(5, member.Status)
        .addInt(10, member.FriendType)
        .addInt(11, member.FriendCash)
        .addLong(12, member.CanSendGiftToStudentAt);
}

std::vector<FBEncode> Members(const Relations& members)
{
    std::vector<FBEncode> elements;
    for (const auto& [userId, member] : members) {
        const int id = MemberId(userId);
        // A member marked Gone is sent as a removal without fields, so that the client drops the
        // entry instead of keeping the old one.
        elements.push_back(member.Gone ? MapElement(id, SyncMapHeader::REMOVE) : MemberFields(MapElement(id), member));
    }
    return elements;
}

} // namespace

FBEncode& AddRelations(FBEncode& element, const SocialRole& social)
{
    std::vector<std::string> blacklist;
    // Ids and names alternate in one flat array: two entries give id, name, id, name.
    for (const auto& [userId, name] : social.Blacklist) {
        blacklist.push_back(userId);
        blacklist.push_back(name);
    }
    // Without a teacher the record is sent empty, so that a teacher who has gone is forgotten.
    const FBEncode teacher = MemberFields({}, social.Teacher.value_or(Relation{.FriendType = 0}));
    return element.addArrayString(0, blacklist)
        .addObject(5, teacher)
        .addArrayObject(6, Members(social.Students))
        .addArrayObject(7, Members(social.Requests))
        .addArrayObject(8, Members(social.Friends))
        .addBoolean(9, social.HasRequest());
}

} // namespace velmor::sandbox
