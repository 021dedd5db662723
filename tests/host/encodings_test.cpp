/*
 * Pins down the exact bytes and texts of the binary, Base64 and JSON helpers, and checks that
 * broken input gives an empty or absent result instead of a wrong one.
 */
#include <gtest/gtest.h>

#include "host/files/base64.h"
#include "host/files/binary_reader.h"
#include "host/files/binary_writer.h"
#include "host/files/json.h"

namespace marivole {
namespace {

TEST(BinaryStreams, ValuesAreLittleEndianAndStringsCarryASevenBitLength) {
    // A length of 300 needs two bytes, low seven bits first: 300 = 2 * 128 + 44, so 44 with the
    // top bit set is 0xAC, and 0x02 follows.
    const std::string text(300, 'x');
    BinaryWriter writer;
    writer.WriteInt32(0);
    writer.WriteFloat(1);
    writer.WriteString(text);
    writer.Seek(0);
    writer.WriteInt32(-2);
    EXPECT_EQ(Bytes(writer.bytes().begin(), writer.bytes().begin() + 11),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 0xAC, 0x02, 'x'}));

    BinaryReader reader(writer.bytes());
    reader.Seek(4);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.remaining(), 0u);
    reader.Seek(0);
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_FALSE(reader.failed());
}

TEST(BinaryStreams, AStringThatIsCutShortOrEndlessFailsSoftly) {
    // In turn: nothing at all, a length that breaks off, two letters out of three, a length far
    // beyond the data, and a length of more than five bytes.
    for (const Bytes& bytes : {Bytes{}, Bytes{0x80}, Bytes{3, 'a', 'b'}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
                               Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0}}) {
        BinaryReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), "");
        EXPECT_TRUE(reader.failed());
        EXPECT_EQ(reader.ReadInt32(), 0);
    }
}

TEST(Base64, MatchesTheStandardAndRejectsTheRest) {
    for (const auto& [plain, encoded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}}) {
        EXPECT_EQ(Base64::Encode(ToBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain));
    }
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "no!?"}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(JsonMembers, AnythingOfTheWrongShapeIsAbsent) {
    for (const char* text : {"", "[1]", "{\"a\":"}) EXPECT_FALSE(ParseJsonObject(text)) << text;
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits.
    const Json object = *ParseJsonObject(R"({"fits": -7, "huge": 4294967297, "half": 0.5, "text": "1"})");
    EXPECT_EQ(IntMember(object, "fits"), -7);
    for (const char* key : {"huge", "half", "text", "missing"}) EXPECT_FALSE(IntMember(object, key)) << key;
    EXPECT_FALSE(IntMember(Json(3), "fits"));
}

}  // namespace
}  // namespace marivole
