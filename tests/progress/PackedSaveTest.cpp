/*
 * Covers two layers of saving: packing a text into a zlib stream followed by its MD5 digest, and
 * the settings wrapper that keeps simple values in the engine's store. Packs are handed back as
 * lists of ints, and unpacking checks length, byte range, digest and stream. The converter
 * remembers its last upload, which is what a pack from the database is compared with. The wrapper
 * keeps track of keys set through it, and its DeleteAll spares the rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/Zlib.h"
#include "progress/ROOT_Slot.h"
#include "progress/SettingsStoreX.h"
#include "progress/ZipConverter.h"

namespace {

using progress_test::ProgressFixture;
using Root::SettingsStoreX;
using Root::ZipConverter;

// Unpacking takes ints, so each byte is widened here; 0xFF becomes 255 and not -1, because uint8_t
// is unsigned.
std::vector<int> Values(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Writes two lowercase digits per byte, high half first, to match the digests quoted below: 0xd4
// gives "d4".
std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out;
}

// A stream followed by its own correct digest: the checksum passes, what follows must not.
std::vector<int> WithDigest(std::vector<uint8_t> stream) {
    // Taken before anything is appended, since the digest covers the stream alone.
    const std::vector<uint8_t> digest = ZipConverter::ComputeChecksum(stream);
    stream.insert(stream.end(), digest.begin(), digest.end());
    return Values(stream);
}

class PackedSaveTest : public ProgressFixture {};

TEST_F(PackedSaveTest, TextsComeBackAsTheyWentIn) {
    UseKitchenLevels(3);
    std::string repetitive;
    for (int i = 0; i < 5000; ++i) repetitive += "level " + std::to_string(i % 7) + ";";
    // An empty text, a single byte, quotes with multi-byte characters, 40,000 bytes of repetition
    // (5000 times 8) and a real serialised slot.
    const std::string texts[] = {"", "a", "Zoë \"the\" player 日本語 ✓", repetitive, Root::ROOT_Slot(std::string("Kim")).Serialize()};
    for (const std::string& text : texts) {
        // Only the first 40 bytes label a failure, or the repetitive text would flood the report.
        SCOPED_TRACE(text.substr(0, 40));
        ZipConverter zip;
        const auto packed = zip.ConvertStringToZip(text);
        ASSERT_TRUE(packed);
        // The zlib stream and its digest, nothing else.
        EXPECT_EQ(packed->size(), engine::Zlib::Compress(text).size() + ZipConverter::ChecksumBytes);
        EXPECT_EQ(zip.LastUpload().FileToCompress, text);
        EXPECT_EQ(std::vector<uint8_t>(packed->end() - 16, packed->end()), zip.LastUpload().Checksum);
        EXPECT_EQ(zip.ConvertZipToString(Values(*packed)), text);
        EXPECT_TRUE(zip.CheckSaveOnDatabase(Values(*packed)));
    }
    EXPECT_TRUE(log.Contains("Convert zip to string success", engine::LogLevel::Info));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The known digests pin down ComputeChecksum itself. The part after the loop shows that a pack's
// digest is taken over the compressed stream and not over the original text.
TEST_F(PackedSaveTest, TheChecksumIsTheMd5OfTheCompressedBytes) {
    // RFC 1321's own test suite.
    struct Case {
        std::string text, md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // Pointer and length are passed together, so the string's terminating zero stays out of the
    // digest. The last text has 80 bytes and so spans more than one 64-byte MD5 block.
    for (const Case& c : cases)
        EXPECT_EQ(Hex(ZipConverter::ComputeChecksum({reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size()})), c.md5)
            << c.text;
    ZipConverter zip;
    const auto packed = zip.ConvertStringToZip("slot text");
    ASSERT_TRUE(packed);
    const std::vector<uint8_t> stream(packed->begin(), packed->end() - 16);
    EXPECT_EQ(zip.LastUpload().Checksum, ZipConverter::ComputeChecksum(stream));
}

TEST_F(PackedSaveTest, AnyChangedByteMakesUnpackingFail) {
    ZipConverter zip;
    const auto packed = zip.ConvertStringToZip("{\"playerName\":\"Kim\",\"premiumCurrency\":40}");
    ASSERT_TRUE(packed);
    // Every byte of the compressed part and of the digest.
    for (size_t i = 0; i < packed->size(); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy each round keeps the damage to exactly one byte.
        std::vector<int> damaged = Values(*packed);
        // Flipping the lowest bit always changes the value but keeps it within 0 to 255, so the
        // refusal comes from the checksum and not from the range check.
        damaged[i] ^= 0x01;
        // Without this the message of the first round would satisfy the log check in every later
        // one.
        log.Clear();
        EXPECT_FALSE(zip.ConvertZipToString(damaged));
        EXPECT_TRUE(log.Contains("Convert zip to string failed:\n" + ZipConverter::ChecksumMismatch, engine::LogLevel::Error));
        // The download is remembered even when it is refused.
        EXPECT_EQ(zip.LastDownload().ObjectToDecompress, damaged);
    }
}

TEST_F(PackedSaveTest, BadPacksAreRefusedWithTheirReason) {
    std::vector<uint8_t> trailing = engine::Zlib::Compress("text");
    trailing.push_back(0x00);
    std::vector<uint8_t> cut = engine::Zlib::Compress("a longer text that the cut leaves unfinished");
    // A zlib stream ends with a four-byte check value; dropping three bytes leaves it incomplete.
    cut.resize(cut.size() - 3);
    // One byte over the limit. A run of equal letters packs small, so it is the inflated size that
    // gets refused.
    const std::string big(ZipConverter::MaxTextBytes + 1, 'x');
    struct Case {
        const char* what;
        // The two lists with a bad value are long enough to pass the length check, so the range
        // check is what refuses them. The position it reports counts from 0.
        std::vector<int> values;
        // Part of the logged message; the zlib cases quote only a fragment of theirs.
        std::string reason;
    } cases[] = {
        {"empty", {}, "Too short to hold a checksum."},
        {"shorter than a digest", {1, 2, 3}, "Too short to hold a checksum."},
        {"a value above a byte", {256, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Value 256 at 0 is not a byte."},
        {"a negative value", {0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Value -1 at 2 is not a byte."},
        {"no zlib stream", WithDigest({'p', 'l', 'a', 'i', 'n'}), "not a whole zlib stream"},
        {"a cut stream", WithDigest(cut), "not a whole zlib stream"},
        {"bytes after the stream", WithDigest(trailing), "bytes follow the end of the zlib stream"},
        {"inflating beyond any save", WithDigest(engine::Zlib::Compress(big)), "inflates beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        ZipConverter zip;
        EXPECT_FALSE(zip.ConvertZipToString(c.values));
        EXPECT_TRUE(log.Contains("Convert zip to string failed:\n", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error));
    }
}

// Packing "second" replaces what the converter remembers, so the first pack no longer matches
// although it is intact.
TEST_F(PackedSaveTest, ASaveOnTheDatabaseMatchesOnlyTheLastPack) {
    ZipConverter zip;
    const auto first = zip.ConvertStringToZip("first");
    const auto second = zip.ConvertStringToZip("second");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(zip.CheckSaveOnDatabase(Values(*first)));
    EXPECT_TRUE(zip.CheckSaveOnDatabase(Values(*second)));
    ZipConverter fresh;  // nothing packed yet: nothing to match
    EXPECT_FALSE(fresh.CheckSaveOnDatabase(Values(*second)));
}

class SettingsStoreXTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The wrapper is used through static calls, so keys noted in an earlier test could carry
        // over. LoadAll makes it start with none of them marked for DeleteAll.
        SettingsStoreX::LoadAll();
    }
};

TEST_F(SettingsStoreXTest, WhatIsSetIsInTheStoreAndKnownThere) {
    SettingsStoreX::SetFloat("volume", 0.25f);
    SettingsStoreX::SetInt("plays", 7);
    SettingsStoreX::SetString("name", "Kim");
    SettingsStoreX::SetBool("seen", true);
    SettingsStoreX::SetBool("muted", false);
    // The wrapper and the store must agree on each key, whatever kind of value it holds.
    for (const char* key : {"volume", "plays", "name", "seen", "muted"}) {
        EXPECT_TRUE(SettingsStoreX::HasKey(key)) << key;
        EXPECT_TRUE(Store().HasKey(key)) << key;
    }
    EXPECT_FLOAT_EQ(SettingsStoreX::GetFloat("volume"), 0.25f);
    EXPECT_EQ(SettingsStoreX::GetInt("plays"), 7);
    EXPECT_EQ(Store().GetString("name"), "Kim");
    // The store receives bools as the ints 1 and 0.
    EXPECT_EQ(Store().GetInt("seen"), 1);
    EXPECT_EQ(Store().GetInt("muted"), 0);
    EXPECT_FALSE(SettingsStoreX::HasKey("never set"));
}

// Any int other than 0 reads as true, so -3 does too. Strings and floats are not converted, even
// "1" or 1.0, and give the fallback, as does a missing key.
TEST_F(SettingsStoreXTest, BoolsAreStoredIntsAndOtherwiseTheFallback) {
    struct Case {
        const char* what;
        std::function<void()> store;
        // For the int cases the fallback is the opposite of the expected value, so falling back by
        // mistake would show.
        bool fallback, expected;
    } cases[] = {
        {"one", [this] { Store().SetInt("k", 1); }, false, true},
        {"zero", [this] { Store().SetInt("k", 0); }, true, false},
        {"any other int", [this] { Store().SetInt("k", -3); }, false, true},
        {"a string", [this] { Store().SetString("k", "1"); }, false, false},
        {"a float", [this] { Store().SetFloat("k", 1.0f); }, false, false},
        {"nothing", [this] { Store().DeleteKey("k"); }, true, true},
    };
    for (const Case& c : cases) {
        // All cases share the key "k", each replacing the value and kind left by the one before.
        c.store();
        EXPECT_EQ(SettingsStoreX::GetBool("k", c.fallback), c.expected) << c.what;
    }
}

TEST_F(SettingsStoreXTest, DeletingReachesTheStoreAndSparesOtherPartsKeys) {
    UsePersistentStore();
    // Written straight to the store, so the wrapper does not count the key as its own.
    Store().SetString("LANGUAGE", "de");
    SettingsStoreX::SetInt("a", 1);
    SettingsStoreX::SetString("b", "two");
    SettingsStoreX::SetFloat("c", 3.0f);
    SettingsStoreX::DeleteKey("a");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_FALSE(SettingsStoreX::HasKey("a"));
    SettingsStoreX::DeleteKey("LANGUAGE");  // deleting reaches any key of the store
    EXPECT_FALSE(Store().HasKey("LANGUAGE"));
    // Put back behind the wrapper's back: having deleted this key once must not make DeleteAll
    // claim it.
    Store().SetString("LANGUAGE", "de");

    SettingsStoreX::DeleteAll();
    EXPECT_FALSE(Store().HasKey("b"));
    EXPECT_FALSE(Store().HasKey("c"));
    EXPECT_TRUE(Store().HasKey("LANGUAGE"));
    // Saved before looking at the disk, to show that the deletions get there too.
    ASSERT_TRUE(SettingsStoreX::Save());
    const auto onDisk = StoredOnDisk();
    EXPECT_FALSE(onDisk.contains("b"));
    EXPECT_EQ(std::get<std::string>(onDisk.at("LANGUAGE")), "de");
}

// LoadAll forgets which keys were set so far, so "before" outlives DeleteAll, while "after", set
// later, does not.
TEST_F(SettingsStoreXTest, AfterLoadAllOnlyNewKeysAreDeletedWithAll) {
    SettingsStoreX::SetInt("before", 1);
    SettingsStoreX::LoadAll();
    SettingsStoreX::SetInt("after", 2);
    SettingsStoreX::DeleteAll();
    EXPECT_TRUE(Store().HasKey("before"));
    EXPECT_FALSE(Store().HasKey("after"));
}

}  // namespace
