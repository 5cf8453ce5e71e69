/*
 * Checks StampedString, a text with a number that changes along with its characters, so that a
 * cache can compare numbers instead of text. A table runs the ways of writing to it, and the tests
 * after it follow the stamp through copies and moves and read the text back as ordinary strings.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "engine/core/StampedString.h"

using engine::StampedString;

namespace {

// What a cache may rely on: equal stamps mean equal characters, a write of another value
// moves the stamp, and a write of the same value keeps it.
TEST(StampedString, EveryWriteOfAnotherValueMovesTheStampAndNoOtherDoes) {
    struct Case {
        const char* name;
        const char* start;
        // The lambdas in the table capture nothing, so each converts to this plain function
        // pointer.
        void (*write)(StampedString&);
        const char* value;
        bool moves;
    };
    const Case cases[] = {
        {"same text", "12:00", [](StampedString& s) { s = "12:00"; }, "12:00", false},
        {"same text as std::string", "12:00", [](StampedString& s) { s = std::string("12:00"); }, "12:00", false},
        {"same text as a view", "12:00", [](StampedString& s) { s = std::string_view("12:00"); }, "12:00", false},
        {"same text from another field", "12:00", [](StampedString& s) { s = StampedString("12:00"); }, "12:00", false},
        {"other text", "12:00", [](StampedString& s) { s = "12:01"; }, "12:01", true},
        {"same length, one letter", "abc", [](StampedString& s) { s = std::string("abd"); }, "abd", true},
        {"a prefix of it", "abcdef", [](StampedString& s) { s = std::string_view("abc"); }, "abc", true},
        {"appended", "12", [](StampedString& s) { s += ":00"; }, "12:00", true},
        {"appended nothing", "12", [](StampedString& s) { s += ""; }, "12", false},
        {"cleared", "12", [](StampedString& s) { s.clear(); }, "", true},
        {"emptied by assignment", "12", [](StampedString& s) { s = ""; }, "", true},
        {"empty stays empty", "", [](StampedString& s) { s = std::string(); }, "", false},
        {"moved in", "a", [](StampedString& s) { s = StampedString("b"); }, "b", true},
        {"itself", "a", [](StampedString& s) { s = static_cast<const StampedString&>(s); }, "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StampedString s(c.start);
        const uint64_t before = s.Stamp();
        c.write(s);
        // The text is checked along with the stamp, so a write that was dropped can't pass as one
        // that kept the stamp.
        EXPECT_EQ(s.str(), c.value);
        EXPECT_EQ(s.Stamp() != before, c.moves);
        EXPECT_EQ(s.Stamp() == 0, s.empty());  // the empty text, and only it, is stamp 0
    }
}

TEST(StampedString, AStampNamesOneValueWhereverItIsCopied) {
    StampedString a("Score");
    StampedString b("Score");
    EXPECT_NE(a.Stamp(), b.Stamp());  // written apart: equal by their characters
    EXPECT_TRUE(a == b);

    StampedString copy = a;
    EXPECT_EQ(copy.Stamp(), a.Stamp());
    // Assignment compares characters first and leaves b alone when they match. Different stamps
    // therefore don't prove different text; a cache that goes by them at worst redoes some work.
    b = a;  // the same characters: b keeps what it had
    EXPECT_NE(b.Stamp(), a.Stamp());

    a = "Score 2";
    EXPECT_NE(a.Stamp(), copy.Stamp());
    EXPECT_FALSE(a == copy);
    // This time the characters differ, so copy takes over both the text and the stamp of a.
    copy = a;
    EXPECT_EQ(copy.Stamp(), a.Stamp());
    EXPECT_EQ(copy, "Score 2");

    // A move hands the stamp on with the text, and the source drops to the empty text and its
    // stamp 0.
    StampedString moved = std::move(a);
    EXPECT_EQ(moved.Stamp(), copy.Stamp());
    EXPECT_EQ(moved, "Score 2");
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from field reads as empty
    EXPECT_EQ(a.Stamp(), 0u);
}

TEST(StampedString, ReadsAsItsText) {
    StampedString s("héllo");
    const std::string& asString = s;
    std::string_view asView = s;
    std::ostringstream printed;
    printed << s;
    EXPECT_EQ(asString, "héllo");
    EXPECT_EQ(asView, "héllo");
    EXPECT_EQ(printed.str(), "héllo");
    // Counted in bytes, not letters: in UTF-8 the "é" takes two, which makes six for five letters.
    EXPECT_EQ(s.size(), std::string("héllo").size());
    EXPECT_STREQ(s.c_str(), "héllo");
    EXPECT_TRUE(s == std::string("héllo"));
    EXPECT_FALSE(s == "hello");
}

}  // namespace
