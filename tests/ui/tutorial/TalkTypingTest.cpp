/*
 * Checks TalkTyping, which reveals a message one character per step and keeps a colour run well
 * formed in each frame, closing tag included. Frames runs a message to its end through Done and
 * Next, and PlainFrames strips the markup from those frames, so a test can compare just what a
 * reader sees.
 */
#include "ui_common/tutorial/TalkTyping.h"
#include "engine/widgets/RichText.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::string> Frames(std::string_view message)
{
    TalkTyping typing(message);
    std::vector<std::string> frames;
    while (!typing.Done())
        frames.push_back(typing.Next());
    return frames;
}

std::vector<std::string> PlainFrames(std::string_view message)
{
    std::vector<std::string> plain;
    for (const std::string& frame : Frames(message))
        plain.push_back(RichText::PlainText(frame));
    return plain;
}

TEST(TalkTypingTest, TypesPlainTextACharacterAtATime)
{
    EXPECT_THAT(Frames("Go on"), ElementsAre("G", "Go", "Go ", "Go o", "Go on"));
    EXPECT_EQ(TalkTyping("Go on").Whole(), "Go on");
}

TEST(TalkTypingTest, TypesAColouredWordInsideItsColour)
{
    EXPECT_THAT(Frames("I <color=#FF0000FF>Bo</color>!"),
                ElementsAre("I", "I ", "I <color=#FF0000FF>B</color>", "I <color=#FF0000FF>Bo</color>",
                            "I <color=#FF0000FF>Bo</color>!"));

    const TalkTyping typing("I <color=#FF0000FF>Bo</color>!");
    const std::optional<ColorToken> token = typing.FindColorToken(0);
    ASSERT_TRUE(token);
    // The token starts after "I ", at 2. Its opening tag is 17 characters long, so the word starts
    // at 19, and 17 + 2 + 8 for the closing tag gives the full length of 27.
    EXPECT_EQ(token->startIdx, 2);
    EXPECT_EQ(token->wordStarIdx, 19);
    EXPECT_EQ(token->wordLen, 2);
    EXPECT_EQ(token->FullLength(), 27);
    EXPECT_EQ(typing.ColorPrefix(*token), "<color=#FF0000FF>");
    EXPECT_EQ(typing.ColorTokenWordFull(*token), "<color=#FF0000FF>Bo</color>");
    // The search begins at the given index, and the only run starts before 3.
    EXPECT_FALSE(typing.FindColorToken(3));
}

TEST(TalkTypingTest, CountsWholeCharactersNeverBytes)
{
    // Composed, and with the tone marks after their letters: each step shows whole letters.
    EXPECT_THAT(PlainFrames("Chào"), ElementsAre("C", "Ch", "Chà", "Chào"));
    // The combining mark is a code point of its own, yet five code points give four frames: no
    // frame ends between the letter and its mark.
    EXPECT_THAT(PlainFrames("Cha\u0300o"), ElementsAre("C", "Ch", "Cha\u0300", "Cha\u0300o"));
    EXPECT_THAT(PlainFrames("<color=#00FF00FF>Lữ</color>"), ElementsAre("L", "Lữ"));

    const TalkTyping typing("Đi <color=#00FF00FF>Lữ</color>");
    // The first letter takes two bytes in UTF-8, so an index in bytes would be 4 here.
    EXPECT_EQ(typing.FindColorToken(0)->startIdx, 3);
    EXPECT_EQ(typing.FindColorToken(0)->wordLen, 2);
}

TEST(TalkTypingTest, TypesMarkupOutsideAWholeColourRunAsText)
{
    for (const std::string message : {"1 < 2 > 0", "<b>bold</b>", "<color=#FFF>open", "<color=#FFF>a<b</color>",
                                      "a >b< c", "<color=#FFF></color"}) {
        SCOPED_TRACE(message);
        std::vector<std::string> expected;
        // These messages are pure ASCII, so cutting by bytes gives the same steps as cutting by
        // characters.
        for (std::size_t i = 1; i <= message.size(); ++i)
            expected.push_back(message.substr(0, i));
        EXPECT_THAT(PlainFrames(message), ElementsAreArray(expected));
        EXPECT_EQ(RichText::PlainText(TalkTyping(message).Whole()), message);
    }
}

TEST(TalkTypingTest, FindsTheRunAfterAStrayBracket)
{
    const TalkTyping typing("a < <color=#FFF>b</color>");
    EXPECT_EQ(typing.FindColorToken(0)->startIdx, 4);
    EXPECT_THAT(PlainFrames("a < <color=#FFF>b</color>"), ElementsAre("a", "a ", "a <", "a < ", "a < b"));
}

TEST(TalkTypingTest, AnEmptyWordAndAnEmptyTalkTypeNothing)
{
    // The empty run gets no frame of its own; its tags arrive together with the x that follows.
    EXPECT_THAT(Frames("<color=#FFF></color>x"), ElementsAre("<color=#FFF></color>x"));
    EXPECT_THAT(Frames(""), ElementsAre());
    EXPECT_EQ(TalkTyping("").Whole(), "");
}

} // namespace
} // namespace velmor
