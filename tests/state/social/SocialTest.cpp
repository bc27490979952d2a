/*
 * Pins down the social rules: relation lookup, mail order and expiry, reply counters in mail
 * titles, and the filtering of characters and words. The model tests encode a message, push it
 * through Sync and then query the model. The filter and title tests run tables of input and
 * expected output through the rule functions. The chat and word filter tests hold a SampleRealm,
 * so its tables and texts stay loaded for their whole body.
 */
#include "framework/sync/SyncData.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/social/InboxModel.h"
#include "state/rules/social/CharacterFilter.h"
#include "state/rules/social/MailTitle.h"
#include "state/rules/social/TextFilters.h"
#include "support/SampleRealm.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmor {

namespace {

TEST(CommunicationModel, FindsRelationsByUserIdNeverByName)
{
    CommunicationModel social;
    social.Sync(MsgDecode(FBEncode()
                              .addArrayString(0, {"a", "A", "b", "B"})
                              .addObject(5, FBEncode().addString(1, "teacher"))
                              .addArrayObject(6, {MapElement(1).addString(1, "student")})
                              .addArrayObject(8, {MapElement(2).addString(1, "friend").addString(2, "Name")})));

    // The string array alternates user id and name, so "b" is an id while "A" is only the name
    // paired with "a".
    EXPECT_TRUE(social.Contains("b"));
    EXPECT_FALSE(social.Contains("A"));
    EXPECT_TRUE(social.IsFriend("friend"));
    EXPECT_FALSE(social.IsFriend("Name"));
    EXPECT_TRUE(social.IsStudentOrTeacher("teacher"));
    EXPECT_TRUE(social.IsStudentOrTeacher("student"));
    EXPECT_FALSE(social.IsStudentOrTeacher("friend"));
}

TEST(InboxModel, ListsExpiringMailFirstAndDropsTheExpired)
{
    const auto mail = [](int id, int createAt, int expireAt) {
        return MapElement(id).addInt(3, id).addLong(0, createAt).addLong(2, expireAt);
    };
    InboxModel box;
    box.Sync(MsgDecode(FBEncode().addArrayObject(
        0, {mail(1, 10, 0), mail(2, 5, 200), mail(3, 40, 0), mail(4, 50, 100), mail(5, 8, 300)})));

    std::vector<int> ids;
    for (const auto& listed : box.ListedMails(100))
        ids.push_back(listed->Id());
    // At time 100 mail 4 is already gone, because an expiry equal to the present counts as
    // expired. Within each group the newest comes first: mail 5 (created at 8) precedes mail 2
    // (created at 5) although it expires later.
    EXPECT_EQ(ids, (std::vector{5, 2, 3, 1}));

    EXPECT_FALSE(box.CheckGotNewGift());
    box.Sync(MsgDecode(FBEncode().addArrayObject(0, {MapElement(3).addBoolean(7, true)})));
    EXPECT_TRUE(box.CheckGotNewGift());
}

TEST(MailTitle, OnlyAPositiveNumberAfterTheLastBarMarksAReply)
{
    const auto reply = UIHelper::ProcessMailTitle(UIHelper::ReplyMailTitle("War|peace", 3));
    EXPECT_EQ(reply.BareTitle, "War|peace");
    EXPECT_EQ(reply.ReplyCount, 3);
    // The last title has a number too large for an int, and it must come back whole like the other
    // malformed ones.
    for (const char* title : {"", "7", "Hi|", "Hi|0", "Hi|-2", "Hi|x", "Hi|99999999999"}) {
        EXPECT_EQ(UIHelper::ProcessMailTitle(title).BareTitle, title);
        EXPECT_LT(UIHelper::ProcessMailTitle(title).ReplyCount, 1);
    }
}

TEST(MailTitle, AnAnswerCountsOneMoreUpToTheLargestInt)
{
    // A count below one restarts at 1, and INT_MAX stays put because adding one would overflow.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {INT_MIN, 1}, {1, 2}, {4, 5}, {INT_MAX, INT_MAX}};
    for (const auto& [count, next] : cases)
        EXPECT_EQ(UIHelper::NextReplyCount(count), next) << count;
}

TEST(CharacterFilter, KeepsSupportedLettersAndFallsBackToBaseLetters)
{
    // A combining accent is first joined to its letter. Letters outside the set fall back to their
    // base, so "ầè" gives "ae", but "ñ" vanishes because "n" is not in the set either. The invalid
    // byte is dropped; its literal is split because "b" would otherwise extend the hex escape.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abé", "abé"},
        {"e\u0301", "é"},
        {"ầè", "ae"},
        {"ñ☃😀", ""},
        {"a\xFF"
         "b",
         "ab"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(UIHelper::FilterCharacters(typed, U"abeé"), kept);
}

TEST(ChatRecord, FiltersItsContentAfterEverySync)
{
    const SampleRealm realm;
    ChatRecord record;
    record.Sync(MsgDecode(FBEncode().addString(4, "hi☃ señor")));
    EXPECT_EQ(record.FillteredContent(), "hi senor");
    EXPECT_EQ(record.ChatContent(), "hi☃ señor");
}

TEST(TextFilters, StarsOutEveryOccurrence)
{
    const SampleRealm realm;
    // Overlapping words merge, so "ab" and "bc" star all of "abc", and blank lines match nothing.
    // A failed longer word must not hide a shorter one: "abcx" misses "abcd" but still loses "bc".
    // Matching sees the text after character filtering, which is why "a☃bç" becomes three stars.
    const struct {
        const char *list, *typed, *sent;
    } cases[] = {
        {"", "abc", "abc"},
        {"abc", "xABCx", "x***x"},
        {"ab\r\n\r\nbc\r\n", "abc d", "*** d"},
        {"abcd\r\nbc", "abcx", "a**x"},
        {"abcd\r\nbc", "abcd", "****"},
        {"aab", "aaab", "a***"},
        {"đồ", "à ĐỒ à", "à ** à"},
        {"abc", "a☃bç", "***"},
        {"ab\ncd", "ab cd", "** **"},
        {"e\u0301", "é", "*"},
    };
    for (const auto& [list, typed, sent] : cases) {
        TextFilters filters;
        filters.Load(list, {});
        EXPECT_EQ(filters.GetFilteredInputString(typed), sent);
    }
}

TEST(TextFilters, RefusedNamesAreForbiddenInNamesOnly)
{
    const SampleRealm realm;
    TextFilters filters;
    // Before a load there are no lists, so even this name passes.
    EXPECT_FALSE(filters.IsInvalidRoleName("Admin"));

    filters.Load("rude", {"admin"});
    EXPECT_TRUE(filters.IsInvalidRoleName("TheAdmin"));
    EXPECT_TRUE(filters.IsInvalidRoleName("Rudest"));
    EXPECT_FALSE(filters.IsInvalidRoleName("Adam"));
    EXPECT_EQ(filters.GetFilteredInputString("admin"), "admin");
}

} // namespace

} // namespace velmor
