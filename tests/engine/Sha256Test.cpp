/*
 * Checks Sha256 against known digests, files and its own one-shot form. Hex digests a whole text
 * in one call, Update and FinishHex do so piece by piece, and HexOfFile reads from disk; all must
 * agree for the same bytes. IsHexDigest is checked for shape alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "engine/io/Sha256.h"
#include "support/TempFolder.h"

namespace {

using engine::Sha256;

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string input;
        const char* hex;
    };
    // The last input is built with its length because it starts with a zero byte: from the bare
    // literal std::string would stop there and hash as empty text.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string("\0\xff", 2), "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sha256::Hex(c.input), c.hex) << c.input.size() << " bytes";
        // Pieces give the digest of the whole.
        Sha256 h;
        for (char ch : c.input) h.Update(std::string_view(&ch, 1));
        EXPECT_EQ(h.FinishHex(), c.hex);
    }
}

TEST(Sha256, FinishStartsAfresh) {
    Sha256 h;
    h.Update(std::string_view("abc"));
    ASSERT_EQ(h.FinishHex(), Sha256::Hex(std::string_view("abc")));
    // No Update came in between, so this is the digest of nothing, not of "abc" again.
    EXPECT_EQ(h.FinishHex(), Sha256::Hex(std::string_view("")));
}

TEST(Sha256, FileDigestMatchesItsBytesAndAMissingFileIsReported) {
    testsupport::TempFolder dir("sha-test");
    // Longer than one read chunk, so the chunks are joined.
    std::string bytes(200000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(dir.Path() / "f.bin", std::ios::binary) << bytes;
    EXPECT_EQ(Sha256::HexOfFile(dir.Path() / "f.bin"), Sha256::Hex(bytes));

    std::string error;
    EXPECT_FALSE(Sha256::HexOfFile(dir.Path() / "missing.bin", &error));
    EXPECT_NE(error.find("missing.bin"), std::string::npos) << error;
}

TEST(Sha256, HexDigestShape) {
    const std::string good = Sha256::Hex(std::string_view("x"));
    std::string upper = good;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(Sha256::IsHexDigest(good));
    EXPECT_TRUE(Sha256::IsHexDigest(upper));
    EXPECT_FALSE(Sha256::IsHexDigest(good.substr(1)));
    EXPECT_FALSE(Sha256::IsHexDigest(good + "0"));
    // The length is right at 64, so only the "g" can fail it.
    EXPECT_FALSE(Sha256::IsHexDigest(std::string(63, 'a') + "g"));
    EXPECT_FALSE(Sha256::IsHexDigest(""));
}

}  // namespace
