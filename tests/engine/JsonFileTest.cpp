/*
 * Checks the JSON loading layer by running small texts, sample scene files and temporary files
 * through it and comparing values, refusals and messages. Correct values come from two places:
 * tables of expected results, and nlohmann-json's own parser, whose result is flattened to a
 * string and compared with the loader's. Parsing is run for both the key-sorting and the
 * insertion-ordered document type, since the loader is a template over them. Failures come back as
 * an empty result plus a problem object holding a source and a text, so the tests check the
 * wording as well as the refusal.
 */
#include "engine/io/JsonFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/JsonReader.h"
#include "support/BrokenJson.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Depth counts the objects only, not the number in the middle: a depth of 2 gives {"a":{"a":1}}.
// The closing braces must match the openings, or a text at the limit would be refused for its
// syntax instead.
std::string NestedObjects(size_t depth) {
    std::string s;
    for (size_t i = 0; i < depth; ++i) s += "{\"a\":";
    s += "1";
    return s + std::string(depth, '}');
}

TEST(JsonFile, NestingUpToTheLimitParsesAndDeeperIsRefused) {
    struct Case {
        std::string text;
        bool parses;
    };
    // The cases follow this constant, but the message expected below spells out 256, so changing
    // the limit means changing that text too.
    const size_t limit = JsonFile::MaxDepth;
    const Case cases[] = {
        {testsupport::NestedArrays(limit), true},
        {testsupport::NestedArrays(limit + 1), false},
        {NestedObjects(limit), true},
        {NestedObjects(limit + 1), false},
        // An object and a list around the nested lists: two levels already.
        {"{\"a\": [1, " + testsupport::NestedArrays(limit - 2) + "], \"b\": 2}", true},
        {"{\"a\": [1, " + testsupport::NestedArrays(limit - 1) + "], \"b\": 2}", false},
        {testsupport::NestedArrays(testsupport::kHostileDepth), false},
        // Refused for its depth even though it is cut off as well.
        {std::string(testsupport::kHostileDepth, '['), false},
    };
    for (const Case& c : cases) {
        // Some texts are huge, so a failure shows the first 40 bytes and the size.
        SCOPED_TRACE(c.text.substr(0, 40) + " (" + std::to_string(c.text.size()) + " bytes)");
        JsonProblem problem;
        auto doc = JsonFile::Parse(c.text, "save.json", problem);
        // Both parses report into the same problem object, so the message checked below is what
        // stands after the second one.
        auto ordered = JsonFile::Parse<nlohmann::ordered_json>(c.text, "save.json", problem);
        EXPECT_EQ(doc.has_value(), c.parses);
        EXPECT_EQ(ordered.has_value(), c.parses);
        if (!c.parses) {
            EXPECT_EQ(problem.Message(), "save.json is too deeply nested (more than 256 levels)");
        }
    }
}

// The value with the kind of every number spelled out: equal values of different kinds
// (unsigned 0 and signed 0) print the same.
template <class Json>
std::string Shape(const Json& v) {
    // Recurses through lists and objects and leaves a comma after each element, so [0, -0] becomes
    // [0u,0i,]. The result is not JSON; it only has to be equal for equal documents. Keys are
    // written in iteration order, which makes a lost insertion order visible for ordered_json.
    std::string out;
    if (v.is_array()) {
        out += '[';
        for (const auto& e : v) out += Shape(e) + ',';
        return out + ']';
    }
    if (v.is_object()) {
        out += '{';
        for (const auto& [key, e] : v.items()) out += key + ':' + Shape(e) + ',';
        return out + '}';
    }
    // The unsigned test must come first, because is_number_integer() is also true for unsigned
    // numbers. Strings, booleans and null get no suffix.
    return v.dump() + (v.is_number_unsigned() ? "u" : v.is_number_integer() ? "i" : v.is_number_float() ? "f" : "");
}

// Whatever route the reader takes, it builds what nlohmann-json's own parser builds: the
// same kinds of numbers, key order and repeated keys.
template <class Json>
void ExpectSameAsReference(const std::string& text) {
    SCOPED_TRACE(text.substr(0, 60));
    // Stays empty when the reference parser throws, so texts it refuses are compared too: the
    // loader must refuse them as well.
    std::optional<Json> reference;
    try {
        reference = Json::parse(text);
    } catch (const typename Json::exception&) {
    }
    JsonProblem problem;
    auto doc = JsonFile::Parse<Json>(text, "same.json", problem);
    // A failed ASSERT leaves only this helper; the caller goes on with its next text.
    ASSERT_EQ(doc.has_value(), reference.has_value()) << problem.Message();
    if (doc) {
        EXPECT_EQ(Shape(*doc), Shape(*reference));
    }
}

TEST(JsonFile, ValuesAreThoseOfTheReferenceParser) {
    // The numbers sit on the edges where the kind changes: 18446744073709551615 is the largest
    // unsigned 64-bit value, and one more turns into a float.
    const std::string cases[] = {
        R"([0, -0, 5, -5, 9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808])",
        R"([18446744073709551616, -9223372036854775809, 123456789012345678901234567890])",
        R"([1.5, -0.0, -0.5, 1E2, 1e-2, -0e1, 1e-400, 2.2250738585072014e-308, 0.1, 1.7976931348623157e308])",
        R"({"z": 1, "a": {"y": [], "b": {}}, "m": [[], [{}]]})",
        R"({"a": 1, "b": 2, "a": {"c": 3}})",
        R"("\u0000 \u00e9 \ud83d\ude00 \/ \" \\ \b\f\n\r\t")",
        "\xEF\xBB\xBF{\"bom\": true}",
        " \n\t[true, false, null]\r\n",
        R"({"date": "2024-01-02", "n": 0})",
        R"({"n": 0, "m": -0})",
        R"({"s": "a\"-0", "n": 0})",
        R"({"s": "x\\", "m": -0, "n": 0})",
        R"(["-0", 0, -0.0, -0e0])",
        "\"caf\xC3\xA9\"",
        "\"\xC3\"",
        "\"\xED\xA0\x80\"",
        "\"a\x01\"",
        R"("\ud800")",
        "[1, 2] x",
        "[01]",
        "3",
        "null",
        testsupport::NestedArrays(JsonFile::MaxDepth),
    };
    for (const std::string& text : cases) {
        ExpectSameAsReference<nlohmann::json>(text);
        ExpectSameAsReference<nlohmann::ordered_json>(text);
    }
}

TEST(JsonFile, ValuesOfTheSampleScenesAreThoseOfTheReferenceParser) {
    // Counted so that empty folders cannot pass with nothing compared.
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GAME_TEST_DATA_DIR) / folder)) {
            // Binary mode keeps line endings as stored, so both parsers see the file's exact
            // bytes.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ExpectSameAsReference<nlohmann::json>(text.str());
            ExpectSameAsReference<nlohmann::ordered_json>(text.str());
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(JsonFile, SyntaxErrorsNameTheSourceAndTheByteAndQuoteLittle) {
    JsonProblem problem;
    EXPECT_FALSE(JsonFile::Parse(R"({"a": 1,})", "scene.json", problem));
    EXPECT_EQ(problem.source, "scene.json");
    // Bytes count from 1: in {"a": 1,} the comma is byte 8 and the unexpected brace byte 9.
    // Searching with rfind from position 0 tests for a prefix.
    EXPECT_EQ(problem.what.rfind("is not valid JSON at byte 9: ", 0), 0u) << problem.what;

    // The parser's own message quotes the token it stopped in: a long unterminated text.
    const std::string open = "{\"a\": \"" + std::string(100000, 'x');
    EXPECT_FALSE(JsonFile::Parse(open, "long.json", problem));
    EXPECT_LT(problem.Message().size(), 300u);
    EXPECT_NE(problem.what.find("…"), std::string::npos);

    EXPECT_FALSE(JsonFile::Parse("", "empty.json", problem));
    EXPECT_NE(problem.Message().find("empty.json is not valid JSON"), std::string::npos);
}

// A number no double can hold ends the parse with its own error, anywhere in a document.
TEST(JsonFile, NumbersPastTheRangeOfADoubleAreRefused) {
    for (const char* text : {"1e3000", "[1e999]", R"({"objects": [{"layer": -1e400}]})"}) {
        SCOPED_TRACE(text);
        JsonProblem problem;
        EXPECT_FALSE(JsonFile::Parse(text, "big.json", problem));
        // This prefix differs from the one for syntax errors, since these texts are well formed
        // and only their value is out of range.
        EXPECT_EQ(problem.Message().rfind("big.json cannot be read: ", 0), 0u) << problem.Message();
    }
}

TEST(JsonFile, ReadNamesTheFileItCouldNotReadOrParse) {
    testsupport::TempFolder folder("json-file");
    JsonProblem problem;
    EXPECT_FALSE(JsonFile::Read(folder.Path() / "missing.json", problem));
    EXPECT_EQ(problem.Message(), (folder.Path() / "missing.json").string() + " cannot be read");

    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(folder.Path() / "cut.json") << R"({"objects": [)";
    EXPECT_FALSE(JsonFile::Read(folder.Path() / "cut.json", problem));
    EXPECT_EQ(problem.source, (folder.Path() / "cut.json").string());
    EXPECT_EQ(problem.what.rfind("is not valid JSON", 0), 0u) << problem.what;

    std::ofstream(folder.Path() / "good.json") << R"({"objects": [{"name": "A"}]})";
    auto doc = JsonFile::Read<nlohmann::ordered_json>(folder.Path() / "good.json", problem);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["objects"][0]["name"], "A");
}

TEST(JsonFile, PreviewQuotesAShortPrefixOfAnyValue) {
    nlohmann::json ones = nlohmann::json::array();
    for (int i = 0; i < 200; ++i) ones.push_back(1);
    struct Case {
        nlohmann::json value;
        std::string preview;
    };
    const std::string ellipsis = "…";
    // The limit is 80 bytes before the ellipsis, and the opening quote counts: 200 x's keep 79 of
    // them. In the last case, counting from 0, the quote is byte 0 and the e's are bytes 1 to 78,
    // so a cut at 80 would split the two-byte letter and the text stops after 79 bytes.
    const Case cases[] = {
        {5, "5"},
        {nullptr, "null"},
        {"fast", "\"fast\""},
        {nlohmann::json::parse(R"({"ref": "A/B", "index": [1, 2]})"), R"({"index":[1,2],"ref":"A/B"})"},
        {std::string(200, 'x'), "\"" + std::string(79, 'x') + ellipsis},
        {ones, ones.dump().substr(0, 80) + ellipsis},
        {nlohmann::json::parse(testsupport::NestedArrays(JsonFile::MaxDepth)), std::string(80, '[') + ellipsis},
        // Cut before a character, never inside one: "é" takes bytes 79 and 80.
        {std::string(78, 'e') + "é", "\"" + std::string(78, 'e') + ellipsis},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonFile::Preview(c.value), c.preview);
        // Converting keeps the sorted key order of the source value, so one expected text serves
        // both types.
        EXPECT_EQ(JsonFile::Preview(nlohmann::ordered_json(c.value)), c.preview);
    }
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) list.push_back(i);
    EXPECT_EQ(JsonFile::Preview(list).size(), 80 + ellipsis.size());
}

TEST(JsonReader, NumbersConvertOnlyWhenTheyFit) {
    struct Case {
        const char* text;
        bool isInt, isFloat;
        int asInt;
    };
    // Fitting goes by value, not spelling: 2.0 converts to an int while 2.5 does not, and 1e300 is
    // beyond even a float.
    const Case cases[] = {
        {"7", true, true, 7},
        {"-2147483648", true, true, INT_MIN},
        {"2147483648", false, true, 0},
        {"-2147483649", false, true, 0},
        {"99999999999999999999", false, true, 0},
        {"2.0", true, true, 2},
        {"2.5", false, true, 0},
        {"1e20", false, true, 0},
        {"1e300", false, false, 0},
        {"-1e300", false, false, 0},
        {"\"7\"", false, false, 0},
        {"true", false, false, 0},
        {"null", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto j = nlohmann::json::parse(c.text);
        // No row expects -1 as a converted int, so finding it afterwards shows that nothing was
        // written.
        int i = -1;
        float f = -1;
        EXPECT_EQ(JsonReader::ToInt(j, i), c.isInt);
        EXPECT_EQ(JsonReader::ToFloat(j, f), c.isFloat);
        EXPECT_EQ(i, c.isInt ? c.asInt : -1);  // untouched when it does not fit
    }
}

}  // namespace
