/*
 * Tests byte order conversion, reading zero-terminated UTF-16 text from a stream, and decoding
 * files by their byte order mark.
 */
#include "quillmoor/util/io.hpp"

#include "support/support.hpp"

namespace quillmoor {
namespace {

TEST(ByteOrder, SwapsValuesArraysAndBytes) {
    // These results hold on a little-endian host, where only a request for big-endian swaps the
    // bytes.
    EXPECT_EQ(toEndian(0x1234, Endian::BigEndian), 0x3412);
    EXPECT_EQ(toEndian(0x1234, Endian::LittleEndian), 0x1234);
    EXPECT_THAT(byteSwap(std::vector<std::uint32_t>{0x12345678}), ElementsAre(0x78563412));
    EXPECT_EQ(byteSwap16("1234"), "2143");
    EXPECT_EQ(byteSwap32("12345678"), "43218765");
    EXPECT_THROW(byteSwap32("123456"), Exception);
}

TEST(ReadStringz, StopsAfterTheZeroUnit) {
    // The units are A, 0xD800, 0, 0, B and half a unit. An unpaired surrogate passes through
    // unchecked, the second zero gives an empty text, and the odd last byte makes the third read
    // fail.
    const std::string bytes = "A\0\0\xD8\0\0\0\0B\0C"s;
    ByteStream stream(bytes);
    EXPECT_EQ(readStringz(stream), u"A\xD800");
    EXPECT_EQ(readStringz(stream), u"");
    EXPECT_RAISES(Exception, readStringz(stream), "not enough data in stream");
}

TEST(ReadUTFFile, DecodesByTheMark) {
    // FF FE 00 00 counts as the UTF-32 mark, not as a UTF-16 mark followed by a zero character, so
    // the longer mark must be tried first. Without a mark the bytes are returned as they are,
    // valid or not.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\xEF\xBB\xBFxy", "xy"},
        {"x\xFFy", "x\xFFy"},
        {"\xFF\xFE", ""},
        {"\xFF\xFE\0\0"s, ""},
        {"\xFF\xFEx\0\x3D\xD8\0\xDE"s, "x😀"},
        {"\xFE\xFF\0x\x20\xAC"s, "x€"},
        {"\xFF\xFE\0\0x\0\0\0"s, "x"},
        {"\0\0\xFE\xFF\0\x01\xF6\0"s, "😀"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(readUTFFile(TempFile(bytes).path()), text);

    for (const std::string& bad : {"\xFF\xFE\0\xD8"s, "\xFE\xFFx"s, "\xFF\xFE\0\0x\0"s, "\0\0\xFE\xFF\0\x11\0\0"s}) {
        EXPECT_THROW(readUTFFile(TempFile(bad).path()), UTFException);
    }
}

}  // namespace
}  // namespace quillmoor
