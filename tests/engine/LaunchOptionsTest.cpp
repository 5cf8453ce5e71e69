#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Parsed {
    std::optional<int> exit;
    LaunchOptions options;
    std::string errors;  // what went to stderr
};

Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "game");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    Parsed out;
    testing::internal::CaptureStderr();
    out.exit = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out.options);
    out.errors = testing::internal::GetCapturedStderr();
    return out;
}

struct Refused {
    std::vector<std::string> args;
    std::string range;  // the words the message must hold
};

// Every numeric option takes only what it can use; the message names the option and its
// range in words, never a number of dozens of digits.
TEST(LaunchOptions, RefusesNumbersOutsideTheirRangeWithAReadableMessage) {
    const std::string dt = "seconds above 0, at most 1";
    const std::string whole = "a whole number of 0 or more";
    const std::string size = "a whole number from 64 to 8192";
    const Refused cases[] = {
        {{"--fixed-dt", "nan"}, dt},        {{"--fixed-dt", "NaN"}, dt},     {{"--fixed-dt", "inf"}, dt},
        {{"--fixed-dt", "-inf"}, dt},       {{"--fixed-dt", "0"}, dt},       {{"--fixed-dt", "-0.01"}, dt},
        {{"--fixed-dt", "1e39"}, dt},       {{"--fixed-dt", "2"}, dt},       {{"--fixed-dt", "0.1s"}, dt},
        {{"--fixed-dt", ""}, dt},           {{"--frames", "-3"}, whole},     {{"--frames", "nan"}, whole},
        {{"--frames", "1.5"}, whole},       {{"--frames", "99999999999"}, whole},
        {{"--seed", "-1"}, whole},          {{"--seed", "inf"}, whole},      {{"--seed", "18446744073709551616"}, whole},
        {{"--width", "63"}, size},          {{"--width", "nan"}, size},      {{"--height", "8193"}, size},
        {{"--height", "1e3"}, size},
        {{"--displays", "0"}, "a whole number from 1 to 8"}, {{"--displays", "9"}, "a whole number from 1 to 8"},
    };
    const std::regex longNumber("[0-9]{25,}");
    for (const Refused& c : cases) {
        const std::string label = c.args[0] + " " + c.args[1];
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.exit, 2) << label;
        EXPECT_NE(p.errors.find(c.args[0]), std::string::npos) << label << ": " << p.errors;
        EXPECT_NE(p.errors.find(c.range), std::string::npos) << label << ": " << p.errors;
        EXPECT_FALSE(std::regex_search(p.errors, longNumber)) << label << ": " << p.errors;
    }
}

TEST(LaunchOptions, TakesNumbersInsideTheirRange) {
    const Parsed p = Parse({"--fixed-dt", "0.5", "--frames", "0", "--seed", "18446744073709551615", "--width", "64",
                            "--height", "8192"});
    ASSERT_EQ(p.exit, std::nullopt) << p.errors;
    EXPECT_FLOAT_EQ(p.options.fixedDt, 0.5f);
    EXPECT_TRUE(p.options.fixedDtGiven);
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.seed, std::optional<uint64_t>(18446744073709551615u));
    EXPECT_EQ(p.options.width, 64);
    EXPECT_EQ(p.options.height, 8192);

    const Parsed limits = Parse({"--fixed-dt", "1", "--frames", "2147483647"});
    ASSERT_EQ(limits.exit, std::nullopt) << limits.errors;
    EXPECT_FLOAT_EQ(limits.options.fixedDt, 1.0f);
    EXPECT_EQ(limits.options.frames, 2147483647);
    // Not named: windows keep real time.
    EXPECT_FALSE(Parse({"--frames", "3"}).options.fixedDtGiven);

    // A headless run has one display unless told of more.
    EXPECT_EQ(Parse({}).options.displays, 1);
    const Parsed two = Parse({"--headless", "--displays", "2"});
    ASSERT_EQ(two.exit, std::nullopt) << two.errors;
    EXPECT_EQ(two.options.displays, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(LaunchOptions, TakesTheLevelAndTheInputScript) {
    Parsed p = Parse({"--headless", "--level", "4_1", "--input-script", "/tmp/win 4_1.txt"});
    EXPECT_FALSE(p.exit);
    EXPECT_EQ(p.options.level, "4_1");
    EXPECT_EQ(p.options.inputScript, "/tmp/win 4_1.txt");
    EXPECT_EQ(Parse({"--input-script"}).exit, 2);  // the file is not optional
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// --publishing-library names the SDK file a --publishing run loads; without --publishing there
// is nothing to load it for, and the program stops.
TEST(LaunchOptions, APublishingLibraryGoesWithThePublishingServices) {
    const Parsed ok = Parse({"--publishing", "standin", "--publishing-library", "/nowhere/libsdk.so"});
    ASSERT_EQ(ok.exit, std::nullopt) << ok.errors;
    EXPECT_EQ(ok.options.publishingLibrary, "/nowhere/libsdk.so");
    EXPECT_EQ(Parse({"--publishing", "standin"}).options.publishingLibrary, "");
    const Parsed alone = Parse({"--publishing-library", "/nowhere/libsdk.so"});
    EXPECT_EQ(alone.exit, 2);
    EXPECT_NE(alone.errors.find("--publishing"), std::string::npos) << alone.errors;
}

// --content-url takes http and https addresses only; anything else stops the program with a
// message naming the option, and the help names it too.
TEST(LaunchOptions, TakesOnlyAnHttpOrHttpsContentUrl) {
    const Parsed ok = Parse({"--content-url", "http://127.0.0.1:8000/packs"});
    ASSERT_EQ(ok.exit, std::nullopt) << ok.errors;
    EXPECT_EQ(ok.options.contentUrl, "http://127.0.0.1:8000/packs");
    EXPECT_EQ(Parse({"--content-url", "https://cdn.example.org"}).options.contentUrl, "https://cdn.example.org");
    EXPECT_EQ(Parse({}).options.contentUrl, "");

    for (const char* url : {"file:///etc/passwd", "ftp://example.org", "http://", "", "example.org/packs"}) {
        const Parsed p = Parse({"--content-url", url});
        EXPECT_EQ(p.exit, 2) << url;
        EXPECT_NE(p.errors.find("--content-url"), std::string::npos) << url << ": " << p.errors;
        EXPECT_NE(p.errors.find("http"), std::string::npos) << url << ": " << p.errors;
    }

    testing::internal::CaptureStdout();
    const Parsed help = Parse({"--help"});
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(text.find("--content-url"), std::string::npos) << text;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The levels text reaches the game as written, even when empty or not numbers: the game reads
// and reports it. Naming it switches the autoplay on.
TEST(LaunchOptions, TakesTheAutoplayLevelsTextAsWrittenAndSwitchesTheAutoplayOn) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> levels;
        bool autoplay;
    };
    const Case cases[] = {
        {{}, std::nullopt, false},
        {{"--autoplay"}, std::nullopt, true},
        {{"--autoplay-levels", "3-5"}, "3-5", true},
        {{"--autoplay-levels", "7"}, "7", true},
        {{"--autoplay-levels", ""}, "", true},
        {{"--autoplay-levels", "x-"}, "x-", true},
        {{"--autoplay", "--autoplay-levels", "2-2"}, "2-2", true},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& a : c.args) label += "[" + a + "]";
        const Parsed p = Parse(c.args);
        ASSERT_EQ(p.exit, std::nullopt) << label << ": " << p.errors;
        EXPECT_EQ(p.options.autoplayLevels, c.levels) << label;
        EXPECT_EQ(p.options.autoplay, c.autoplay) << label;
    }
    EXPECT_EQ(Parse({"--autoplay-levels"}).exit, 2);  // the text is not optional
}

}  // namespace
}  // namespace engine
