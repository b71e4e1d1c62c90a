/*
 * Tests of the save file format and of hxCDataFile, which reads and writes that format in the user
 * folder. The format tests call BuildImage and ParseImage on images held in memory. The fixture
 * tests construct an hxCDataFile by name, which loads <name>.dat from the folder ProfileTestFolder
 * sets up; they then change it with SetValue and its relatives and call Save. Saving goes through
 * a replaceable Writer. Two tests swap it with SetWriter to make a write fail, then restore it so
 * later saves write normally.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ProfileTestFolder.h"
#include "platform/hxCFileRT.h"
#include "platform/hxIPlatform.h"
#include "profile/hxCDataFile.h"

namespace {
// A file image with the given length field, a checksum that matches text, and text.
std::string ImageOf(uint32_t length, const std::string& text) {
    std::string image;
    // The header is two little-endian 32-bit fields: the length, then the text hash XORed with
    // kChecksumMask. The shift loop pushes each field low byte first.
    uint32_t checksum = HashSeedText(text) ^ hxCDataFile::kChecksumMask;
    for (uint32_t field : {length, checksum})
        for (int shift = 0; shift < 32; shift += 8)
            image.push_back(static_cast<char>((field >> shift) & 0xFFu));
    // Four zero bytes follow the text whatever its length, so this need not be the padding
    // BuildImage writes. ParserEdgeCases shows that such images still load by their length field.
    return image + text + std::string(4, '\0');
}

std::string ImageOf(const std::string& text) {
    return ImageOf(static_cast<uint32_t>(text.size()), text);
}

// Reads four bytes with the byte at offset as the least significant one, so the bytes 04 00 00 00
// give 4.
uint32_t LittleEndianAt(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}
} // namespace

using DataFileTest = ProfileTestFolder;

// The entry k=v becomes the 4-byte text "k=v\t". One zero byte makes 5, padding rounds that to 8,
// and the 8-byte header brings the file to 16.
TEST_F(DataFileTest, OneEntryIsASixteenByteFile) {
    {
        hxCDataFile file("single");
        file.SetValue("k", "v");
        ASSERT_TRUE(file.Save());
    }
    const std::string bytes = ReadRaw(userFolder / "single.dat");
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(LittleEndianAt(bytes, 0), 4u);
    // The mask is written here as a literal rather than as kChecksumMask, so the stored format is
    // checked against a fixed number.
    EXPECT_EQ(LittleEndianAt(bytes, 4), HashSeedText("k=v\t") ^ 0x46574431u);
    EXPECT_EQ(bytes.substr(8), std::string("k=v\t\0\0\0\0", 8));
}

// Each case checks the length field L and the size 8 + P, where P is L plus at least one zero
// byte, rounded up to a multiple of four. For example, L = 10 gives 11, rounded to 12, so the file
// is 20 bytes.
TEST(DataFileFormat, TextIsPaddedToAMultipleOfFourAfterItsZero) {
    struct Case {
        hxCDataFile::Values values;
        size_t textLength; // L
        size_t fileSize;   // 8 + P
    } cases[] = {
        {{}, 0, 12},                       // P = 4: the zero alone
        {{{"a", ""}}, 3, 12},              // "a=\t" + zero fills 4
        {{{"k", "v"}}, 4, 16},             // P = 8
        {{{"b", "2"}, {"a", "1"}}, 8, 20}, // two entries, in key order
        {{{"key", "value"}}, 10, 20},      // P = 12
    };
    for (const Case& c : cases) {
        const std::string image = hxCDataFile::BuildImage(c.values);
        EXPECT_EQ(LittleEndianAt(image, 0), c.textLength);
        EXPECT_EQ(image.size(), c.fileSize);
    }
    // Entries come out sorted by key, whatever order the initializer lists them in.
    EXPECT_EQ(hxCDataFile::BuildImage({{"b", "2"}, {"a", "1"}}).substr(8, 8), "a=1\tb=2\t");
}

TEST(DataFileFormat, ParserEdgeCases) {
    struct Case {
        const char* text;
        hxCDataFile::Values expected;
    } cases[] = {
        {"", {}},                                                  // empty text loads nothing, status 0
        {"a=1\tb=2", {{"a", "1"}}},                                // the entry without its TAB is dropped
        {"a=1\ta=2\t", {{"a", "1"}}},                              // a repeated key keeps its first value
        {"a=b=c\t", {{"a", "b=c"}}},                               // the value runs to the TAB
        {"no separator at all", {}},                               // no "=": nothing
        {"=v\tk=\t", {{"", "v"}, {"k", ""}}},                      // empty key and empty value
        {"s=line one\nline two\t", {{"s", "line one\nline two"}}}, // save text spans lines
    };
    for (const Case& c : cases) {
        // values starts with a stale entry, so each case also checks that parsing replaces the
        // map's contents rather than adding to them.
        hxCDataFile::Values values{{"stale", "x"}};
        // Both ImageOf calls build equal strings, so data() and size() describe the same bytes
        // even though they come from separate temporaries.
        EXPECT_EQ(hxCDataFile::ParseImage(ImageOf(c.text).data(), ImageOf(c.text).size(), values),
                  hxCDataFile::kLoaded)
            << c.text;
        EXPECT_EQ(values, c.expected) << c.text;
    }
}

// Every kind of damage, from a short header to a changed text byte, gives kChecksumMismatch and
// leaves values empty.
TEST(DataFileFormat, DamagedImagesLoadNothingWithStatusThree) {
    const std::string good = ImageOf("a=1\tb=2\t");
    std::string badChecksum = good;
    // Flips the low bit of the checksum's first byte and leaves the text well formed.
    badChecksum[4] ^= 0x01;
    std::string badText = good;
    // Offset 9 is the second text byte, the '=' of a=1.
    badText[9] = 'X';
    // The 0xFFFFFFFF case checks that a length whose sum with the 8-byte header wraps in 32 bits
    // is still refused.
    const std::string cases[] = {
        std::string(),                 // empty file
        good.substr(0, 7),             // shorter than its header
        ImageOf(1000, "a=1\tb=2\t"),   // length beyond the end of the file
        ImageOf(0xFFFFFFFFu, "a=1\t"), // length that wraps
        badChecksum,                   // well-formed text, wrong checksum
        badText,                       // text changed under its checksum
    };
    for (const std::string& image : cases) {
        hxCDataFile::Values values{{"stale", "x"}};
        EXPECT_EQ(hxCDataFile::ParseImage(image.data(), image.size(), values),
                  hxCDataFile::kChecksumMismatch);
        EXPECT_TRUE(values.empty());
    }
}

// A name with no file loads as kMissing. A clean load is not dirty. A damaged file loads empty and
// its name is printed on stdout.
TEST_F(DataFileTest, LoadStatusOfMissingGoodAndDamagedFiles) {
    EXPECT_EQ(hxCDataFile("absent").GetLoadStatus(), hxCDataFile::kMissing);

    WriteDataFile("good", {{"name", "Ann"}, {"score", "12"}});
    hxCDataFile good("good");
    EXPECT_EQ(good.GetLoadStatus(), hxCDataFile::kLoaded);
    EXPECT_EQ(good.GetValue("name"), "Ann");
    EXPECT_FALSE(good.IsDirty());

    std::string image = hxCDataFile::BuildImage({{"name", "Ann"}});
    // Flipping a bit of the checksum damages the file without touching its text.
    image[4] ^= 0x40;
    WriteRaw("damaged.dat", image);
    testing::internal::CaptureStdout();
    hxCDataFile damaged("damaged");
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(damaged.GetLoadStatus(), hxCDataFile::kChecksumMismatch);
    EXPECT_TRUE(damaged.GetValues().empty());
    EXPECT_NE(output.find("damaged.dat"), std::string::npos);
}

TEST_F(DataFileTest, ValuesRoundTripThroughTheDisk) {
    // The values include a path, a multi-line text, a number and an empty value, and the
    // TAB-terminated format has to keep each of them.
    const hxCDataFile::Values values{{"currentLocation", "scenes/map/map.lua"},
                                     {"scenes/hall/hall.lua", "entity 1\nvisible 0\n"},
                                     {"sfxVol", "750"},
                                     {"empty", ""}};
    {
        hxCDataFile file("user00");
        for (const auto& [key, value] : values)
            file.SetValue(key, value);
        ASSERT_TRUE(file.Save());
        EXPECT_FALSE(file.IsDirty());
    }
    hxCDataFile loaded("user00");
    EXPECT_EQ(loaded.GetLoadStatus(), hxCDataFile::kLoaded);
    EXPECT_EQ(loaded.GetValues(), values);
    // A successful atomic write leaves no temporary file behind.
    EXPECT_EQ(ListUserFiles(), std::vector<std::string>{"user00.dat"});
}

TEST_F(DataFileTest, GetIntReadsLeadingNumberOrZero) {
    // GetInt skips leading blanks, reads a sign and digits, and stops at the first other
    // character. It gives 0 when no digits start the value, and a number too large for int reads
    // as 2147483647.
    struct Case {
        const char* value; // nullptr: key missing
        int expected;
    } cases[] = {{nullptr, 0},
                 {"42", 42},
                 {"  -7", -7},
                 {"12abc", 12},
                 {"abc", 0},
                 {"", 0},
                 {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        // Each case gets a new file with nothing on disk behind it, so the missing-key case really
        // has no key.
        hxCDataFile file("numbers");
        if (c.value)
            file.SetValue("n", c.value);
        EXPECT_EQ(file.GetInt("n"), c.expected) << (c.value ? c.value : "(missing)");
    }
}

TEST_F(DataFileTest, ChangesMarkDirtyOnlyWhenSomethingChanges) {
    WriteDataFile("f", {{"a.lua", "1"}, {"b.txt", "2"}, {"invData1", "x"}, {"invData2", ""}, {"keep", "k"}});
    hxCDataFile file("f");
    // These three calls change nothing: keep already holds k, invData2 is already empty and no key
    // matches .png. So the file stays clean.
    file.SetValue("keep", "k");
    file.SetAllMatching("invData2", "");
    file.RemoveMatching(".png");
    EXPECT_FALSE(file.IsDirty());

    // Removing the .lua entries drops a.lua and marks the file dirty.
    file.RemoveMatching(".lua");
    EXPECT_TRUE(file.IsDirty());
    EXPECT_FALSE(file.HasKey("a.lua"));
    // invData reaches both invData1 and invData2, but only invData1 actually changes.
    file.SetAllMatching("invData", "");
    EXPECT_EQ(file.GetValue("invData1"), "");
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(hxCDataFile("f").GetValues(),
              (hxCDataFile::Values{{"b.txt", "2"}, {"invData1", ""}, {"invData2", ""}, {"keep", "k"}}));
}

TEST_F(DataFileTest, RefusesKeysAndValuesThatWouldNotLoadBack) {
    hxCDataFile file("f");
    testing::internal::CaptureStdout();
    // Each refused pair would load back wrongly: the parser splits a key at its first '=' and ends
    // a value at its TAB. A zero byte is refused as well. Every refusal prints the file name and
    // stores nothing.
    file.SetValue("a=b", "1");
    file.SetValue("tab", "x\ty");
    file.SetValue("zero", std::string("x\0y", 3));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(file.GetValues().empty());
    EXPECT_FALSE(file.IsDirty());
    EXPECT_NE(output.find("f.dat"), std::string::npos);
}

// A power cut between writing the temporary file and the rename: the temporary file is on the disk, the
// rename never happened.
namespace {
// Has the Writer signature. It writes only the temporary file and reports failure, so Save sees a
// write that never reached the real file.
bool WriteTemporaryThenFail(const std::string& path, const void* data, int size, bool flush,
                            std::string& error) {
    WriteUserFile(path + ".tmp", data, size);
    error = "power lost before the rename";
    return false;
}
} // namespace

TEST_F(DataFileTest, InterruptedWriteLeavesTheOldFileIntactAndDirty) {
    WriteDataFile("user00", {{"currentLocation", "scenes/hall/hall.lua"}});
    const std::string before = ReadRaw(userFolder / "user00.dat");

    hxCDataFile file("user00");
    file.SetValue("currentLocation", "scenes/attic/attic.lua");
    // SetWriter returns the writer it replaces. Restoring it before the checks lets the final Save
    // use the real writer.
    hxCDataFile::Writer original = hxCDataFile::SetWriter(&WriteTemporaryThenFail);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(file.Save());
    const std::string output = testing::internal::GetCapturedStdout();
    hxCDataFile::SetWriter(original);

    EXPECT_NE(output.find("user00.dat"), std::string::npos);
    EXPECT_NE(output.find("power lost before the rename"), std::string::npos);
    EXPECT_TRUE(file.IsDirty());
    // The old file's bytes are unchanged and it still loads, so the failed save left the previous
    // save intact.
    EXPECT_EQ(ReadRaw(userFolder / "user00.dat"), before);
    hxCDataFile reloaded("user00");
    EXPECT_EQ(reloaded.GetLoadStatus(), hxCDataFile::kLoaded);
    EXPECT_EQ(reloaded.GetValue("currentLocation"), "scenes/hall/hall.lua");

    // The next save tries again and succeeds.
    EXPECT_TRUE(file.Save());
    EXPECT_EQ(hxCDataFile("user00").GetValue("currentLocation"), "scenes/attic/attic.lua");
}

TEST_F(DataFileTest, FailedWriteIsReportedAndRetried) {
    hxCDataFile file("user00");
    file.SetInt("sfxVol", 500);
    // A user folder that cannot be written: its path runs through a plain file.
    WriteRaw("blocker", "not a folder");
    // The user folder now lies under a regular file, so the save file cannot be created there.
    RT50::SetUserFolder((userFolder / "blocker" / "user").string());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(file.Save());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(file.IsDirty());
    EXPECT_NE(output.find("user00.dat"), std::string::npos);

    RT50::SetUserFolder(userFolder.string());
    // Once the folder is writable again, the same dirty file saves without any new change.
    EXPECT_TRUE(file.Save());
    EXPECT_FALSE(file.IsDirty());
    EXPECT_EQ(hxCDataFile("user00").GetInt("sfxVol"), 500);
}
