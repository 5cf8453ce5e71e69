#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/ThaiBreaks.h"

using engine::Color;
using engine::RichSpan;
using engine::RichStyle;

namespace {

constexpr int B = engine::kFontBold, I = engine::kFontItalic, N = engine::kFontNormal;
constexpr Color W = Color::White();
constexpr Color Red{1, 0, 0, 1};

std::string Describe(const std::vector<RichSpan>& spans) {
    std::string out;
    for (const RichSpan& s : spans) {
        out += "[" + s.text + "|" + std::to_string(s.style) + "|" + std::to_string(s.size) + "|" +
               std::to_string(static_cast<int>(s.color.r * 255 + 0.5f)) + "," +
               std::to_string(static_cast<int>(s.color.g * 255 + 0.5f)) + "," +
               std::to_string(static_cast<int>(s.color.b * 255 + 0.5f)) + "," +
               std::to_string(static_cast<int>(s.color.a * 255 + 0.5f)) + "]";
    }
    return out;
}

TEST(RichText, TagsSplitTextIntoStyledSpans) {
    struct Case {
        std::string text;
        std::vector<RichSpan> spans;
    };
    const RichStyle base{20, N, W};
    const std::vector<Case> cases = {
        {"plain", {{"plain", N, 20, W}}},
        {"", {}},
        {"a <b>bold</b> c", {{"a ", N, 20, W}, {"bold", B, 20, W}, {" c", N, 20, W}}},
        {"<B>upper</B>", {{"upper", B, 20, W}}},
        {"<b><i>both</i></b>", {{"both", B | I, 20, W}}},
        {"<b>x<b>y</b>z</b>w", {{"xyz", B, 20, W}, {"w", N, 20, W}}},
        {"<color=red>r</color>", {{"r", N, 20, Red}}},
        {"<color=#FF0000>r</color><color=#00FF0080>g</color>", {{"r", N, 20, Red}, {"g", N, 20, {0, 1, 0, 128 / 255.0f}}}},
        {"<color=\"#F00\">r</color>", {{"r", N, 20, Red}}},
        {"<color=red>a<color=blue>b</color>c</color>", {{"a", N, 20, Red}, {"b", N, 20, {0, 0, 1, 1}}, {"c", N, 20, Red}}},
        {"<size=30>big</size>", {{"big", N, 30, W}}},
        {"<size=150%>p</size>", {{"p", N, 30, W}}},
        {"<size=+4>u</size><size=-4>d</size>", {{"u", N, 24, W}, {"d", N, 16, W}}},
        {"<size=30>a<size=10>b</size>c</size>", {{"a", N, 30, W}, {"b", N, 10, W}, {"c", N, 30, W}}},
        {"one<br>two<br/>three\nfour", {{"one\ntwo\nthree\nfour", N, 20, W}}},
        // Tags around nothing leave no empty spans; neighbours in one style are one span.
        {"a<b></b>b", {{"ab", N, 20, W}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(engine::ParseRichText(c.text, base)), Describe(c.spans)) << c.text;
}

TEST(RichText, MalformedTagsStayAsText) {
    const RichStyle base{20, N, W};
    const std::vector<std::string> asText = {
        "a < b",          "<b",           "x>y",         "</b>closing nothing", "<color=#GG0000>x",
        "<color=#12345>", "<color=nope>", "<color=>",    "<color>",             "<size=abc>",
        "<size=0>",       "<size=-30>",   "<size=9999>", "<size=0%>",           "<size=>",
        "<size=3.5>",     "<u>under</u>", "<>",          "<b=1>",               "</color>",
        "</size>",        "<br=2>",       "<<b>",
    };
    for (const std::string& text : asText) {
        const auto spans = engine::ParseRichText(text, base);
        std::string joined;
        for (const RichSpan& s : spans) joined += s.text;
        if (text == "<<b>") {
            // The first '<' is text; "<b>" that follows is a tag.
            EXPECT_EQ(Describe(spans), Describe({{"<", N, 20, W}})) << text;
            continue;
        }
        EXPECT_EQ(joined, text) << "kept whole: " << text;
        for (const RichSpan& s : spans) {
            EXPECT_EQ(s.style, N) << text;
            EXPECT_EQ(s.size, 20) << text;
            EXPECT_EQ(s.color, W) << text;
        }
    }
    // Crossed closings end the latest tag of their own kind; an unclosed tag runs to the end.
    EXPECT_EQ(Describe(engine::ParseRichText("<b>a<i>b</b>c</i>d", base)),
              Describe({{"a", B, 20, W}, {"b", B | I, 20, W}, {"c", I, 20, W}, {"d", N, 20, W}}));
    EXPECT_EQ(Describe(engine::ParseRichText("<color=red>open", base)), Describe({{"open", N, 20, Red}}));
}

TEST(RichText, ColourValues) {
    struct Case {
        std::string value;
        bool ok;
        Color color;
    };
    const std::vector<Case> cases = {
        {"#FFFFFF", true, {1, 1, 1, 1}},
        {"#00000080", true, {0, 0, 0, 128 / 255.0f}},
        {"#F80", true, {1, 136 / 255.0f, 0, 1}},
        {"#F808", true, {1, 136 / 255.0f, 0, 136 / 255.0f}},
        {"orange", true, {1, 165 / 255.0f, 0, 1}},
        {"Green", true, {0, 128 / 255.0f, 0, 1}},
        {"'yellow'", true, {1, 1, 0, 1}},
        {"chartreuse", false, {}},  // not a name we know
        {"#12", false, {}},
        {"#1234567", false, {}},
        {"FF0000", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        Color out{0.5f, 0.5f, 0.5f, 0.5f};
        EXPECT_EQ(engine::ParseRichColor(c.value, out), c.ok) << c.value;
        if (c.ok)
            EXPECT_EQ(out, c.color) << c.value;
        else
            EXPECT_EQ(out, (Color{0.5f, 0.5f, 0.5f, 0.5f})) << "unchanged: " << c.value;
    }
}

TEST(RichText, TheLayoutDrawsTheTagsAndMeasuresTheirSizes) {
    engine::World world;  // fonts are looked for in its data folder
    engine::TextSettings s;
    s.size = 20;
    const engine::TextLayout layout = engine::LayOutText("a <color=orange>b</color> <size=40>c</size>", s, 0);
    ASSERT_EQ(layout.runs.size(), 4u);  // "a ", "b", " ", "c"
    EXPECT_EQ(layout.runs[1].color, (Color{1, 165 / 255.0f, 0, 1}));
    EXPECT_EQ(layout.runs[3].font.size, 40);
    EXPECT_EQ(engine::StripRichText("<b>bold</b> <br>and <u>this</u>"), "bold \nand <u>this</u>");
    // A tag breaks lines as a new line does.
    EXPECT_EQ(engine::LayOutText("one<br>two", s, 0).lines, 2);
    EXPECT_EQ(engine::LayOutText("one<br>two", s, 0).size.y, engine::LayOutText("one\ntwo", s, 0).size.y);
}

TEST(RichText, FittingToAWidthWrapsOnlyWhatIsTooWide) {
    engine::World world;  // fonts are looked for in its data folder
    engine::TextSettings s;
    s.size = 24;
    const float word = engine::LayOutText("word", s, 0).size.x;
    const float lineHeight = engine::LayOutText("word", s, 0).size.y;
    struct Case {
        std::string text;
        float maxWidth;
        bool wrapped;
        int lines;
    };
    const std::vector<Case> cases = {
        {"word", 300, false, 1},
        {"word word word word word word word word word word", 300, true, 0},  // lines counted below
        {"word", 0, false, 1},                                                 // no limit
        {"word<br>word", 300, false, 2},
        {"<size=48>word</size>", word * 1.5f, true, 1},  // one word wider than the limit stays on its line
    };
    for (const Case& c : cases) {
        const engine::RichTextFit fit = engine::FitRichText(c.text, s, c.maxWidth);
        EXPECT_EQ(fit.wrapped, c.wrapped) << c.text;
        if (c.wrapped) {
            EXPECT_EQ(fit.size.x, c.maxWidth) << "a wrapped text fills its width: " << c.text;
            engine::TextSettings wrapping = s;
            EXPECT_EQ(fit.size.y, engine::LayOutText(c.text, wrapping, c.maxWidth).size.y) << c.text;
        } else {
            EXPECT_LE(fit.size.x, c.maxWidth > 0 ? c.maxWidth : 1e9f) << c.text;
            EXPECT_EQ(fit.size, engine::LayOutText(c.text, s, 0).size) << c.text;
        }
        if (c.lines > 0) {
            EXPECT_EQ(fit.lines, c.lines) << c.text;
        }
    }
    const engine::RichTextFit longText = engine::FitRichText(cases[1].text, s, 300);
    EXPECT_GE(longText.lines, 2);
    EXPECT_FLOAT_EQ(longText.size.y, lineHeight * static_cast<float>(longText.lines));
    // Bigger letters make a taller block.
    EXPECT_GT(engine::FitRichText("<size=40>word</size>", s, 300).size.y, lineHeight);
}

}  // namespace

// Japanese and Chinese are written without spaces: where the width runs out a line breaks
// between two characters, never before closing punctuation or a small kana, nor after an
// opening mark. A speech bubble's Japanese ran on past its edge in one line.
TEST(RichText, TextsWithoutSpacesBreakBetweenCharactersButNotAtTheirPunctuation) {
    engine::World world;  // fonts are looked for in its data folder
    engine::TextSettings s;
    s.size = 24;
    s.wrap = true;
    const std::string closing[] = {"、", "。", "」", "？", "ょ"};
    for (const std::string text : {"全部できた？「仕事を終える」をタップして、今日の工房を閉めよう。", "都完成了吗？轻触“完成工作”，结束今天的工坊。"}) {
        const float whole = engine::LayOutText(text, s, 0).size.x;
        for (const float width : {whole / 2, whole / 3, whole / 5}) {
            SCOPED_TRACE(text + " in " + std::to_string(width));
            const engine::TextLayout layout = engine::LayOutText(text, s, width);
            EXPECT_GE(layout.lines, 2);
            // A line is measured whole, its pieces one by one: a pixel or two apart.
            EXPECT_LE(layout.size.x, width + 3) << "a line ran past the width";
            std::map<float, std::map<float, std::string>> lines;  // by y, then x
            for (const engine::TextRun& run : layout.runs) lines[run.position.y][run.position.x] += *run.text;
            std::string joined;
            for (const auto& [y, runs] : lines) {
                std::string line;
                for (const auto& [x, part] : runs) line += part;
                for (const std::string& mark : closing) EXPECT_NE(line.rfind(mark, 0), 0u) << "a line starts with " << mark;
                for (const std::string& mark : {std::string("「"), std::string("“")})
                    EXPECT_FALSE(line.size() >= mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0)
                        << "a line ends with " << mark;
                joined += line;
            }
            EXPECT_EQ(joined, text) << "every character is laid out once, in order";
        }
    }
    // Text with spaces still breaks only at them, a long word kept whole.
    const float word = engine::LayOutText("Tap", s, 0).size.x;
    EXPECT_EQ(engine::LayOutText("Tap Tap", s, word * 1.5f).lines, 2);
    EXPECT_EQ(engine::LayOutText("Tapping", s, word).lines, 1);
}

namespace {

// The lines of a layout, top to bottom, each its runs' text in order.
std::vector<std::string> LinesOf(const engine::TextLayout& layout) {
    std::map<float, std::map<float, std::string>> lines;  // by y, then x
    for (const engine::TextRun& run : layout.runs) lines[run.position.y][run.position.x] += *run.text;
    std::vector<std::string> out;
    for (const auto& [y, runs] : lines) {
        std::string line;
        for (const auto& [x, part] : runs) line += part;
        out.push_back(line);
    }
    return out;
}

uint32_t FirstCodepoint(const std::string& s) {
    size_t i = 0;
    return engine::NextCodepoint(s, i);
}

uint32_t LastCodepoint(const std::string& s) {
    size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    if (i > 0) --i;
    return engine::NextCodepoint(s, i);
}

std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

}  // namespace

// Thai has no spaces between words: a long Thai text wraps inside its box, breaking between
// words where the dictionary knows them (or at a zero-width space), a word too long for the box
// between its letters, and never between a consonant and its vowels or tone marks. A how-to-play
// text ran past its panel in one line.
TEST(RichText, ThaiWrapsInsideItsBoxWithoutCuttingALetterFromItsMarks) {
    engine::World world;
    engine::TextSettings s;
    s.size = 24;
    s.wrap = true;
    struct Case {
        std::string text;
        float share;  // the box's width, as a share of the text's own
    };
    const std::string howTo = "ลากชิ้นไปไว้ข้างชิ้นที่เหมือนกันตั้งแต่สองชิ้นขึ้นไป ชิ้นที่ติดกันสามชิ้นขึ้นไปจะรวมเป็นชิ้นที่ดีกว่า";
    const std::string ordered = "ทำครบแล้วหรือยัง\u200Bแตะปุ่มเสร็จงาน\u200Bเพื่อปิดร้านวันนี้";
    // Letters that make no word: only cluster breaks.
    const std::string noWords = "กี่ขี้คึ่งจั๊ฉื้ชู่ซ็ฌิ่ญี๋ฎุ้ฏู๊";
    const std::vector<Case> cases = {{howTo, 0.5f},   {howTo, 0.3f},   {howTo, 0.15f},  {ordered, 0.5f},
                                     {ordered, 0.2f}, {noWords, 0.5f}, {noWords, 0.25f}};
    for (const Case& c : cases) {
        const float whole = engine::LayOutText(c.text, s, 0).size.x;
        const float width = whole * c.share;
        SCOPED_TRACE(c.text + " in " + std::to_string(width));
        const engine::TextLayout layout = engine::LayOutText(c.text, s, width);
        EXPECT_GE(layout.lines, 2);
        // A line is measured whole, its pieces one by one: a pixel or two apart.
        EXPECT_LE(layout.size.x, width + 3) << "a line ran past the box";
        std::string joined;
        for (const std::string& line : LinesOf(layout)) {
            ASSERT_FALSE(line.empty());
            const uint32_t first = FirstCodepoint(line), last = LastCodepoint(line);
            EXPECT_TRUE(first == ' ' || engine::ThaiBreaks::ClusterStartsAt(0, first)) << "a line starts with a mark: " << line;
            EXPECT_FALSE(last >= 0x0E40 && last <= 0x0E44) << "a line ends with a vowel of the next letter: " << line;
            joined += line;
        }
        EXPECT_EQ(WithoutSpaces(joined), WithoutSpaces(c.text)) << "every character is laid out once, in order";
    }
}

// Where the dictionary knows the words, a line ends between two of them, and a zero-width space
// is taken before any other break.
TEST(RichText, ThaiLinesEndBetweenWords) {
    engine::World world;
    engine::TextSettings s;
    s.size = 24;
    s.wrap = true;
    ASSERT_TRUE(engine::ThaiBreaks::Of(world).HasDictionary()) << "libthai's dictionary (libthai-data) is missing";
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::string widest;  // the box is as wide as this
    };
    const std::vector<Case> cases = {
        // "Hello" three times, in a box as wide as one.
        {"สวัสดีสวัสดีสวัสดี", {"สวัสดี", "สวัสดี", "สวัสดี"}, "สวัสดี"},
        // "School", "Thailand": between letters the first line would take the second word's first.
        {"โรงเรียนประเทศไทย", {"โรงเรียน", "ประเทศไทย"}, "ประเทศไทย"},
        {"ปลา\u200Bสวัสดี", {"ปลา\u200B", "สวัสดี"}, "สวัสดี"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float width = engine::LayOutText(c.widest, s, 0).size.x + 1;
        EXPECT_EQ(LinesOf(engine::LayOutText(c.text, s, width)), c.lines);
    }
}
