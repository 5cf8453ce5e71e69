/*
 * Checks that log text comes out printable and bounded: a table drives the escaping and the cut
 * directly, and a last test sends a message through Log::Error and reads it back from a
 * LogCapture. In the table, each expected text also tells what the yes-or-no check must answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogText.h"

namespace {

struct PrintableCase {
    const char* name;
    std::string in;
    std::size_t maxBytes;
    std::string out;
};

class LogPrintable : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(LogPrintable, EscapesAndCuts) {
    const PrintableCase& c = GetParam();
    EXPECT_EQ(engine::PrintableLogText(c.in, c.maxBytes), c.out);
    // The predicate must agree with the rewrite: it is true exactly when nothing was escaped or
    // cut.
    EXPECT_EQ(engine::IsPrintableLogText(c.in, c.maxBytes), c.in == c.out);
}

const std::size_t kBig = engine::kMaxLogMessageBytes;

// The limit counts output bytes, the note counts input bytes left over. "ab\x01" at 4: the escape
// needs four, 2 + 4 passes the limit, so one input byte is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogPrintable,
    ::testing::Values(
        PrintableCase{"Plain", "Level 1_1 loaded", kBig, "Level 1_1 loaded"},
        PrintableCase{"LineBreakAndTabKept", "a\n\tb", kBig, "a\n\tb"},
        PrintableCase{"Utf8Kept", "Mia \xE3\x83\x9F\xE3\x82\xA2 \xD0\x9C\xD0\xB8\xD1\x8F \xF0\x9F\x8D\xB0", kBig,
                      "Mia \xE3\x83\x9F\xE3\x82\xA2 \xD0\x9C\xD0\xB8\xD1\x8F \xF0\x9F\x8D\xB0"},
        PrintableCase{"Nul", std::string("a\0b", 3), kBig, "a\\x00b"},
        PrintableCase{"ControlBytes", "a\rb\x1B[31m\x7F", kBig, "a\\x0Db\\x1B[31m\\x7F"},
        PrintableCase{"LoneContinuation", "x\x80y", kBig, "x\\x80y"},
        PrintableCase{"TruncatedSequence", "x\xE3\x83", kBig, "x\\xE3\\x83"},
        PrintableCase{"Overlong", "\xC0\xAF", kBig, "\\xC0\\xAF"},
        PrintableCase{"Surrogate", "\xED\xA0\x80", kBig, "\\xED\\xA0\\x80"},
        PrintableCase{"PastLastCodePoint", "\xF4\x90\x80\x80", kBig, "\\xF4\\x90\\x80\\x80"},
        PrintableCase{"CutAtLength", "abcdefghij", 4, "abcd ... (6 more bytes)"},
        // A cut never splits a character or an escape.
        PrintableCase{"CutBeforeCharacter", "abc\xD0\x9C", 4, "abc ... (2 more bytes)"},
        PrintableCase{"CutBeforeEscape", "ab\x01", 4, "ab ... (1 more bytes)"}),
    [](const ::testing::TestParamInfo<PrintableCase>& info) { return std::string(info.param.name); });

TEST(LogPrintable, ListenersAndCaptureSeeTheEscapedMessage) {
    engine::LogCapture capture;
    std::string huge(1 << 20, 'n');
    engine::Log::Error("name \x01" + huge);
    ASSERT_EQ(capture.Entries().size(), 1u);
    const std::string& seen = capture.Entries()[0].message;
    // The 32 spare bytes hold the cut note: 18 fixed characters plus at most 7 digits for a 1 MiB
    // message.
    EXPECT_LE(seen.size(), engine::kMaxLogMessageBytes + 32);
    EXPECT_EQ(seen.rfind("name \\x01nnn", 0), 0u);
    EXPECT_NE(seen.find(" more bytes)"), std::string::npos);
}

}  // namespace
