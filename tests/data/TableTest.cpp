/*
 * Feeds hand-written bytes to a small record type and checks how a table decodes, stores and
 * shares its rows. Read sends a byte string through the binary reader into the table of Sample,
 * and the tests then look rows up by id or walk through them. That table is shared by the tests,
 * but a new read replaces its content, so each test starts by reading what it needs.
 */
#include "data/tables/Record.h"
#include "framework/net/codec/TovBinaryReader.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The base reads the id first, then the member initializers run in the order of declaration. The
// bytes carry no column names, so moving a field here changes which bytes it receives.
struct Sample : Record<Sample> {
    using Record::Record;
    static const char* GetFilename() { return "Sample"; }

    int Number = ReadInt("Number");
    float Factor = ReadFloat("Factor");
    std::string Name = ReadString("Name");
    IntArray List = ReadArrayInt("List");
    RewardRows Rewards = ReadArrayIntX2("Rewards");
};

// One row, a column per line: id 0x107 = 263, then -2, 1.5, a text of 3 bytes, a list of 2
// numbers, and 2 reward rows with one number and none. The s suffix is needed to keep the zero
// bytes, at which a plain C string would end.
const std::string FullRow = "\0\0\1\7"
                            "\xFF\xFF\xFF\xFE"
                            "\x3F\xC0\0\0"
                            "\0\3V\xC3\xA0"
                            "\2\0\0\0\1\x7F\xFF\xFF\xFF"
                            "\2\1\0\0\0\5\0"s;

// Builds a row whose id and number fit in one byte each. Name and list are passed with their
// counts in front; the defaults are a two-byte and a one-byte zero count. The factor is 0 and the
// rewards are empty.
std::string SmallRow(char id, char number, const std::string& name = "\0\0"s, const std::string& list = "\0"s)
{
    return "\0\0\0"s + id + "\0\0\0"s + number + "\0\0\0\0"s + name + list + '\0';
}

void Read(const std::string& bytes)
{
    TovBinaryReader reader({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    Sample::mapInfo().ReadAll(reader);
}

TEST(Table, ReadsEveryColumnTypeBigEndian)
{
    Read(FullRow);
    const Sample& row = Sample::Get(263);
    EXPECT_EQ(row.Number, -2);
    EXPECT_EQ(row.Factor, 1.5f);
    EXPECT_EQ(row.Name, "Và");
    EXPECT_THAT(row.List, ElementsAre(1, 2147483647));
    EXPECT_THAT(row.Rewards, ElementsAre(ElementsAre(5), IsEmpty()));
}

TEST(Table, StringCountsAreSignedAndArrayCountsAreNot)
{
    // A text count of 0xFFFF means -1 and reads as empty, while a list count of 0xFF means 255
    // numbers. The second row decodes correctly only if the first consumed exactly its own bytes.
    // Its stray 0xFF is not valid UTF-8 and becomes U+FFFD.
    Read(SmallRow(1, 0, "\xFF\xFF", "\xFF" + std::string(255 * 4, '\1')) + SmallRow(2, 0, "\0\2a\xFF"s));
    EXPECT_EQ(Sample::Get(1).Name, "");
    EXPECT_EQ(Sample::Get(1).List, IntArray(255, 0x01010101));
    EXPECT_EQ(Sample::Get(2).Name, "a\uFFFD");
}

TEST(Table, KeepsFileOrderAndTheLastRowOfAnId)
{
    Read(SmallRow(7, 1) + SmallRow(3, 2) + SmallRow(7, 3));
    std::vector<int> numbers;
    for (const Sample& row : Sample::All())
        numbers.push_back(row.Number);
    // Id 7 keeps its first place but shows 3, the number of its later row.
    EXPECT_THAT(numbers, ElementsAre(3, 2));
}

TEST(Table, ARecordCutAnywhereFailsAndLeavesTheRowsBeforeIt)
{
    // Length 0 is left out because the data would then end cleanly after the first row.
    for (std::size_t length = 1; length < FullRow.size(); ++length) {
        EXPECT_THROW(Read(SmallRow(1, 1) + FullRow.substr(0, length)), std::out_of_range) << length;
        EXPECT_EQ(Sample::Count(), 1) << length;
    }
}

TEST(Table, AReloadDropsOldRowsButNotSharedOnes)
{
    Read(FullRow);
    // This reference keeps the row alive after the reload has removed it from the table.
    const Ref<const Sample> kept = Sample::Share(263);
    Read("");
    EXPECT_EQ(kept->Name, "Và");
    EXPECT_EQ(Sample::Find(263), nullptr);
    EXPECT_FALSE(Sample::TryShare(263));
    EXPECT_THAT([] { Sample::Get(263); }, testing::ThrowsMessage<std::out_of_range>("Sample has no row 263"s));
}

} // namespace

} // namespace velmor
