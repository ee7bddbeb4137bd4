/*
 * Checks the LZMA, ZIP and XML readers from both sides: sound input must come back exactly, and
 * damaged or unsuitable input must be refused. Decompress and Unpack refuse with a result that
 * tests false, while the lookups and number reads of a parsed Xml throw XmlError. The binary
 * samples are written as hex and turned into bytes by FromHex, so that they do not depend on the
 * code under test.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Xml.h"

namespace {

// Takes two digits per byte, so "0a" gives the byte 10; a pair that does not start with a hex
// digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

TEST(Lzma, ReadsItsOwnAndOthersButNothingDamaged) {
    EXPECT_EQ(Lzma::Decompress(FromHex("5d00008000ffffffffffffffff003a184a218b3e684586dfffffe9f20000")),
              "tank tank tank");
    // One letter repeated 100000 times has to shrink below 1000 bytes, so packing that merely
    // stores the text would fail here.
    const std::string text(100000, 'x');
    const std::string packed = Lzma::Compress(text);
    EXPECT_LT(packed.size(), 1000u);
    EXPECT_EQ(Lzma::Decompress(packed), text);
    // Empty text is a valid result, told apart from the failures below.
    EXPECT_EQ(Lzma::Decompress(Lzma::Compress("")), "");
    EXPECT_FALSE(Lzma::Decompress(packed.substr(0, packed.size() / 2)));
    EXPECT_FALSE(Lzma::Decompress("<settings/>"));
}

TEST(Zip, UnpacksOnlySoundArchivesWithSafeNames) {
    // The folder "a/", and "a/save.xml" holding "tank".
    const std::string archive = FromHex(
        "504b03041400000000000000210000000000000000000000000002000000612f504b03041400000000000000210039b712ad0400000004"
        "0000000a000000612f736176652e786d6c74616e6b504b0102140314000000000000002100000000000000000000000000020000000000"
        "000000000000800100000000612f504b010214031400000000000000210039b712ad04000000040000000a000000000000000000000080"
        "0120000000612f736176652e786d6c504b05060000000002000200680000004c0000000000");
    const std::vector<ZipEntry> entries = Zip::Unpack(archive).value();
    // The folder has an entry in the archive but gives no ZipEntry, so one is left of the two.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "a/save.xml");
    EXPECT_EQ(entries[0].bytes, "tank");

    // These names have ten characters like "a/save.xml", so the lengths and offsets in the archive
    // still hold and the name alone is the reason to refuse.
    EXPECT_FALSE(Zip::Unpack(Replace(archive, "a/save.xml", "../../evil")));
    EXPECT_FALSE(Zip::Unpack(Replace(archive, "a/save.xml", "/etc/hosts")));
    EXPECT_FALSE(Zip::Unpack(Replace(archive, "a/save.xml", "a\\..\\..\\ev")));
    // The size still fits, but the bytes no longer match the checksum stored with them.
    EXPECT_FALSE(Zip::Unpack(Replace(archive, "tank", "tanq")));
    EXPECT_FALSE(Zip::Unpack("<settings/>"));
    EXPECT_FALSE(Zip::Unpack(""));
}

TEST(Xml, ReadsElementsAndNumbersStrictly) {
    const Xml role = Xml::Parse(R"(<?xml version="1.0"?><!-- a table -->
        <role anger="100"><level hp="2.5"/><name>坦克 &amp; 飞机</name><id> 7 </id></role>)");
    EXPECT_EQ(role.IntAttribute("anger"), 100);
    EXPECT_EQ(role.Child("level").FloatAttribute("hp"), 2.5f);
    EXPECT_EQ(role.ChildText("name"), "坦克 & 飞机");
    // Spaces around a number are skipped, but 2.5 read as an integer throws instead of being cut
    // to 2.
    EXPECT_EQ(role.Child("id").AsInt(), 7);
    EXPECT_THROW(role.Child("level").IntAttribute("hp"), XmlError);
    EXPECT_THROW(role.Attribute("speed"), XmlError);
    EXPECT_THROW(role.Child("skill"), XmlError);
}

TEST(Xml, RejectsWhatIsNotADocument) {
    // 100000 elements one inside the other are properly closed and still refused; a reader that
    // recurses without a limit could run out of stack here.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100000; ++level) {
            deep += tag;
        }
    }
    for (const std::string& text : {std::string(), std::string("words"), std::string("<a><b></a>"), deep}) {
        EXPECT_FALSE(Xml::IsValid(text)) << text.substr(0, 20);
    }
}

}  // namespace
