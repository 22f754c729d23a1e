/*
 * Checks small helpers on their own: ciphers and compressors, archives, string tables, text and
 * value conversions, shell commands and the older sound helper. Data is sent through a pair of
 * opposite calls and compared, and damaged input must end in an error with nothing half done. The
 * archive and shell cases work in a temporary folder, and the sound case runs frames of a test
 * app.
 */
#include <gmock/gmock.h>

#include "frame/helpers/AudioAssistant.h"
#include "frame/helpers/BuildSteps.h"
#include "frame/helpers/ByteHelpers.h"
#include "frame/helpers/SmallRecords.h"
#include "frame/helpers/StringDataTable.h"
#include "frame/helpers/TextHelpers.h"
#include "frame/helpers/Util.h"
#include "frame/helpers/XMLNode.h"
#include "platform/audio/Audio.h"
#include "platform/data/Codecs.h"
#include "platform/storage/Disk.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace hm {
namespace {

using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Sixteen characters, the 128 bits that the AES calls below need.
constexpr std::string_view kKey = "0123456789abcdef";

TEST(Helpers, CiphersAndTheCompressorGiveBackWhatTheyWereGiven) {
    // The inputs cover no bytes, a zero byte in the middle, exactly one cipher block and a long
    // run. The s suffix keeps the zero byte, where a plain literal would end.
    for (const std::string& bytes : {""s, "é\0\xff"s, "sixteen bytes..."s, std::string(100'000, 'a')}) {
        EXPECT_EQ(AESWrapper::AESDecrypt128(AESWrapper::AESEncrypt128(bytes, kKey), kKey), bytes);
        EXPECT_EQ(XOR::base64Decode(XOR::base64Encode(bytes)), bytes);
        for (const int level : {1, 3}) {
            const std::string packed = ByteCompressor::compress(bytes, level);
            EXPECT_EQ(ByteCompressor::decompress(packed), bytes);
            // Matters for the long run: 100,000 equal bytes must shrink below 1,000. The other
            // inputs are short anyway.
            EXPECT_LT(packed.size(), 1000u);
        }
    }
    std::string hidden = "AB";
    // Every key byte is applied to every text byte. 0x21 and 0x01 combine to 0x20, which turns A
    // (0x41) into a (0x61) and B into b.
    XOR::Encrypt(hidden, "\x21\x01");
    EXPECT_EQ(hidden, "ab");
    EXPECT_EQ(AESWrapper::toByteArray("4aFf"), "J\xff");
    EXPECT_THROW(ByteCompressor::compress("x", 2), std::invalid_argument);
}

TEST(Helpers, DamagedBytesAreAnError) {
    // An odd number of digits, a digit that is not hex, less than a block, and one whole block,
    // which its length alone does not give away.
    for (const char* hex : {"4", "4g", "00", "00000000000000000000000000000000"}) {
        EXPECT_THROW(AESWrapper::AESDecrypt128(hex, kKey), std::runtime_error) << hex;
    }
    for (const char* text : {"abc", "a===", "ab=d", "ab!d", "    "})
        EXPECT_THROW(XOR::base64Decode(text), std::runtime_error) << text;

    const std::string packed = ByteCompressor::compress("some bytes to pack", 1);
    // Every shorter prefix is tried, the empty one included, so no cut may pass for a complete
    // result.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_THROW(ByteCompressor::decompress(packed.substr(0, size)), std::runtime_error) << size;
    }
    // The packed text must be longer than 20 bytes, or replace would throw out_of_range, which is
    // not a runtime_error.
    for (const std::size_t at : {0u, 4u, 7u, 20u}) {
        EXPECT_THROW(ByteCompressor::decompress(std::string(packed).replace(at, 1, "\x7f")), std::runtime_error) << at;
    }
    // The limit is on the unpacked size: a mebibyte against 1,000 bytes. Going over it gives an
    // empty result and no exception.
    EXPECT_FALSE(Gzip::Decompress(Gzip::Compress(std::string(1 << 20, 'a')), 1000));
}

TEST(Helpers, AnArchiveCarriesTheSlicesOfAFolder) {
    const TempFolder folder;
    fs::create_directories(folder / "in/deep");
    // The slice has a nested folder, a name outside ASCII and a zero byte in its content, all of
    // which must survive. other.txt is there to be left behind.
    Disk::Replace(folder / "in/deep/é.debugSlice", "one\0"s);
    Disk::Replace(folder / "in/other.txt", "two");
    Utils::CompressDirectory(folder / "in", folder / "archive");
    Utils::DecompressToDirectory(folder / "archive", folder / "out/");
    EXPECT_EQ(Disk::Read(folder / "out/deep/é.debugSlice"), "one\0"s);
    EXPECT_FALSE(fs::exists(folder / "out/other.txt"));
}

TEST(Helpers, AHostileArchiveWritesNothing) {
    const TempFolder folder;
    // Builds one archive entry by hand: a four-byte length with the low byte first, the name in
    // two-byte units, then the content with its own length. Just the lowest length byte is filled
    // in, so names must stay below 256 characters.
    const auto entry = [](const std::string& name, const std::string& rest = "\1\0\0\0x"s) {
        std::string bytes = char(name.size()) + "\0\0\0"s;
        for (const char c : name) bytes += {c, '\0'};
        return bytes + rest;
    };
    // Names that climb out with either kind of slash, an absolute path, an empty name, a content
    // length far beyond the data, and a name length with nothing after it.
    for (const std::string& bad : {entry("../escaped"), entry("a\\..\\..\\escaped"), entry(folder / "escaped"),
                                   entry(""), entry("long", "\xff\xff\xff\x7fx"), "\xff\xff\xff\xff"s}) {
        // A good entry comes first, so the absence of the output folder proves that the whole
        // archive is checked before anything is written.
        Disk::Replace(folder / "archive", Gzip::Compress(entry("fine") + bad));
        EXPECT_THROW(Utils::DecompressToDirectory(folder / "archive", folder / "out"), std::runtime_error);
        EXPECT_FALSE(fs::exists(folder / "escaped") || fs::exists(folder / "out"));
    }
}

TEST(Helpers, AStringTableIsReadWholeOrNotAtAll) {
    const std::string row = "<StrIndex id='7'><Index> A </Index><en>one</en><de><![CDATA[<eins>]]></de></StrIndex>";
    const std::string document = "<?xml version='1.0'?><table>" + row + "</table>";
    const XMLNode root = XMLParser::Parse(document);
    // A path alternates element names with indexes and ends in an attribute or another value.
    // Those below stop at a node, go past the end, use a negative index or continue beneath a
    // value, and they give nothing.
    EXPECT_EQ(root.GetValue("table>0>StrIndex>0>@id"), "7");
    for (const char* path : {"table>0", "table>1>_name", "table>-1>_name", "table>0>_name>0"})
        EXPECT_FALSE(root.GetValue(path));

    StringDataTable table;
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    // The same row twice, a document cut off midway, a lone closing tag, and 100,000 open tags,
    // which must be refused without exhausting the stack.
    for (const std::string& bad : {"<table>" + row + row + "</table>", document.substr(0, 60), "</a>"s, deep}) {
        EXPECT_THROW(table.LoadXML(bad, LanguageCode::de), std::runtime_error);
    }
    // An empty document is no error, just a load that did not happen.
    EXPECT_FALSE(table.LoadXML("", LanguageCode::de));
    EXPECT_THAT(table.m_Table, IsEmpty());

    StringData data;
    // The index is stored as " A " and found as "A", so it is trimmed. The && makes sure the load
    // runs before the lookup.
    EXPECT_TRUE(table.LoadXML(document, LanguageCode::de) && table.LookupData("A", data));
    EXPECT_EQ(data.m_strData, "<eins>");
}

TEST(Helpers, SmallOnesGiveTheirTextsAndValues) {
    EXPECT_EQ(ConvertFormat::ConvertTimeToHMS(3661), "01:01:01");
    EXPECT_EQ(CommonUtil::ArrayToString(std::array{1, 2}), "[1,2]");
    EXPECT_EQ(CommonUtil::JsonUtil::Beautify(R"({"b":[1],"a":2})"),
              "{\n    \"b\": [\n        1\n    ],\n    \"a\": 2\n}");
    // A null member is left out, a number becomes text, and the ampersand is escaped so that it
    // does not split the form.
    EXPECT_EQ(Http::FormEncode(Utils::JsonToWWWForm(R"({"a":"x&y","b":null,"c":3})")), "a=x%26y&c=3");
    EXPECT_THAT(Utils::JsonToWWWForm("{}"), ElementsAre(Pair("this post is null", "0")));
    // The fraction goes before the doubling: the difference becomes {0, 2} and then {0, 4}.
    // Doubling -0.9 and 2.9 first would give -1 and 5.
    EXPECT_EQ((IntVector2{1, 1} - Vec2(1.9f, -1.9f)) * 2, (IntVector2{0, 4}));
    // Two rows of one column: the 2 is cut off and the added row is filled with zero.
    EXPECT_THAT(tarnwick::Util::ResizeArray<int>({{1, 2}}, 2, 1), ElementsAre(ElementsAre(1), ElementsAre(0)));

    RealTimeOptionData rating{true, {5}};
    // Level 5 is asked about once. A braced list is evaluated from left to right, so the second
    // call is the one that gets true.
    EXPECT_THAT((std::array{rating.AskLevelRating(4), rating.AskLevelRating(5), rating.AskLevelRating(5)}),
                ElementsAre(false, true, false));
}

TEST(Helpers, ABuildStepTreatsAnyPathAsOneWord) {
    const TempFolder folder;
    // The quote, the command substitution, the semicolon and the spaces would each change a shell
    // command if the path were not quoted as one word.
    const std::string awkward = folder / "it's $(true); a";
    fs::create_directory(folder / "plug ins");
    SecondAdKitPreBuildProcess::MovePluginFolder(folder / "plug ins", awkward);
    EXPECT_TRUE(fs::exists(awkward));
    EXPECT_EQ(Command::ExecuteCommand("echo fine"), "fine\n");
    // A failing command gives no text, even if it printed some before it failed.
    EXPECT_EQ(Command::ExecuteCommand("echo half; false"), "");
}

TEST(Helpers, TheOlderSoundHelperPlaysAClipOnceAtATimeAndFadesMusicIn) {
    TestApp app;
    auto& assistant = GameObject::Create().Add<AudioAssistant>();
    assistant.sounds["Chip"] = {"QV_lobby_sfx_click"};
    assistant.menuMusic = "BGM";
    assistant.Shot("Chip");
    assistant.Shot("Chip");
    assistant.PlayMenuMusic();
    app.Run(0.25);
    EXPECT_THAT(app.device.audio.played, SizeIs(1));
    // The volume is half way after a quarter of a second, so the fade takes about half a second.
    EXPECT_NEAR(Audio::MusicVolume(), 0.5, 0.1);
}

}  // namespace
}  // namespace hm
