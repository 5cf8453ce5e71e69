#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_OrientedPoint.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"

namespace {

using coretest::CoreFixture;
using Root::FUNCTIONS;
using Table = FUNCTIONS::ParamTable;

struct ParamCase {
    const char* label;
    std::optional<std::string> text;
    std::string mainName;
    Table expected;
    size_t warnings;
};

class TimelineParamsTest : public CoreFixture, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(TimelineParamsTest, Parses) {
    const ParamCase& c = GetParam();
    Table got = c.text ? FUNCTIONS::GetTimelineParams(*c.text, c.mainName) : FUNCTIONS::GetTimelineParams(nullptr, c.mainName);
    EXPECT_EQ(got, c.expected) << c.label;
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog().size(), c.warnings) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TimelineParamsTest,
    ::testing::Values(
        ParamCase{"missing text", std::nullopt, "place", {{"place", ""}}, 0},
        ParamCase{"main value alone", "Walk", "animation", {{"animation", "Walk"}}, 0},
        ParamCase{"current form trims", "Walk(speed=2, dir = left)", "animation",
                  {{"animation", "Walk"}, {"speed", "2"}, {"dir", "left"}}, 0},
        ParamCase{"empty parentheses", "Walk ()", "animation", {{"animation", "Walk "}, {"", ""}}, 0},
        ParamCase{"option without value", "Walk(loop)", "animation", {{"animation", "Walk"}, {"loop", ""}}, 0},
        ParamCase{"text after the closing parenthesis ignored", "Walk(a=1) tail(b=2)", "animation",
                  {{"animation", "Walk"}, {"a", "1"}}, 0},
        ParamCase{"obsolete form", "Walk@speed:2", "animation", {{"animation", "Walk"}, {"speed", "2"}}, 1},
        ParamCase{"obsolete form untrimmed", "Walk@speed: 2@dir:left", "animation",
                  {{"animation", "Walk"}, {"speed", " 2"}, {"dir", "left"}}, 2},
        ParamCase{"both forms", "Walk@speed:2(dir=left)", "animation",
                  {{"animation", "Walk@speed:2"}, {"speed", "2(dir=left)"}, {"dir", "left"}}, 1},
        ParamCase{"repeated name keeps the first", "Walk(speed=1, speed=2)", "animation",
                  {{"animation", "Walk"}, {"speed", "1"}}, 1},
        ParamCase{"two empty items", "Walk(,)", "animation", {{"animation", "Walk"}, {"", ""}}, 1},
        ParamCase{"option with the main name", "Walk(animation=Run)", "animation", {{"animation", "Walk"}}, 1},
        ParamCase{"no main name", "(a=1)", "", {{"", ""}, {"a", "1"}}, 0}));

TEST(FunctionsTest, BuildConfigIsValidJson) {
    engine::World world;  // the switches are a world's
    for (bool on : {false, true}) {
        Root::CONSTANTS::IF_DEBUG_MODE(on);
        Root::CONSTANTS::IF_ONLINE_MODE(!on);
        const std::string text = FUNCTIONS::EncodeBuildConfig();
        auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << text;
        EXPECT_EQ(doc["debug"], on);
        EXPECT_EQ(doc["online"], !on);
    }
    Root::CONSTANTS::IF_DEBUG_MODE(false);
    Root::CONSTANTS::IF_ONLINE_MODE(false);
}

TEST(FunctionsTest, LanguageNames) {
    using L = Root::CONSTANTS::SupportedLanguages;
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::zhHans), "zh-Hans");
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::zhHant), "zh-Hant");
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::tr), "tr");
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("zh-Hans"), L::zhHans);
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("pl"), L::pl);
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("zhHans"), L::en);  // member names are not language names
}

TEST(FunctionsTest, ValidateOneListAgainstAnother) {
    std::vector<int> wrong;
    EXPECT_FALSE(FUNCTIONS::ValidateOneListAgainstAnother<int>({1, 2}, {2, 3, 3}, wrong));
    EXPECT_EQ(wrong, (std::vector<int>{3, 3}));
    EXPECT_TRUE(FUNCTIONS::ValidateOneListAgainstAnother<int>({1, 2}, {2, 1}, wrong));
    EXPECT_TRUE(wrong.empty());
}

TEST(FunctionsTest, CurvePointEndsAndClamp) {
    const engine::Vec3 p0{0, 0}, p1{1, 2}, p2{3, 2}, p3{4, 0};
    struct Case {
        float t;
        engine::Vec3 expected;
    };
    for (const Case& c : {Case{0, p0}, Case{1, p3}, Case{-3, p0}, Case{7, p3}, Case{0.5f, {2, 1.5f}}}) {
        auto point = FUNCTIONS::GetPointOnCurve(c.t, p0, p1, p2, p3);
        EXPECT_NEAR(point.Position.x, c.expected.x, 1e-5) << c.t;
        EXPECT_NEAR(point.Position.y, c.expected.y, 1e-5) << c.t;
    }
    // At the middle the path runs along +x: +y turned onto +x is -90 degrees about z.
    EXPECT_NEAR(FUNCTIONS::GetPointOnCurve(0.5f, p0, p1, p2, p3).Orientation, -90.0f, 1e-3);
}

TEST(FunctionsTest, SmallTexts) {
    EXPECT_EQ(FUNCTIONS::GetActorPrefabName("Cook_2"), "Cook");
    EXPECT_EQ(FUNCTIONS::GetActorPrefabName("Cook"), "Cook");
    EXPECT_EQ(FUNCTIONS::ConcatStrings("a", std::string("b"), "c"), "abc");
    EXPECT_TRUE(FUNCTIONS::IsImageFile("splash.png"));
    EXPECT_FALSE(FUNCTIONS::IsImageFile("splash.gif"));
    EXPECT_EQ(FUNCTIONS::CutFullPathToAssets("/home/p/Assets/Art/a.png"), "Assets/Art/a.png");
    EXPECT_EQ(FUNCTIONS::CutFullPathToAssets("x/y/Assets"), "x/y/Assets");
    EXPECT_EQ(FUNCTIONS::CutFullPathToAssets("C:\\g\\Assets\\b.png", '\\'), "Assets/b.png");
}

class FunctionsWorldTest : public CoreFixture {};

TEST_F(FunctionsWorldTest, CustomizeNameAndBack) {
    auto* go = world_->CreateObject("Cook");
    FUNCTIONS::CustomizeName(go, "");
    EXPECT_EQ(go->Name(), "Cook" + std::to_string(go->InstanceId()));
    EXPECT_EQ(FUNCTIONS::GetDecustomisedName(go), "Cook");
    go->SetName("Plain");
    EXPECT_EQ(FUNCTIONS::GetDecustomisedName(go), "Plain");
    EXPECT_EQ(FUNCTIONS::GetID(nullptr), "");
}

TEST_F(FunctionsWorldTest, FindActiveListElementClearsDestroyedEntries) {
    auto* a = world_->CreateObject("A");
    auto* b = world_->CreateObject("B");
    auto* c = world_->CreateObject("C");
    a->SetActive(false);
    std::vector<engine::Weak<engine::GameObject>> list{a, b, c};
    world_->Destroy(c);
    EXPECT_EQ(FUNCTIONS::FindActiveListElement(&list, true), b);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(FUNCTIONS::FindActiveListElementByName(&list, "A"), nullptr);
    EXPECT_EQ(FUNCTIONS::FindListElementByName(&list, "A"), a);
    EXPECT_EQ(FUNCTIONS::FindActiveListElement<engine::GameObject>(nullptr, true), nullptr);
}

TEST_F(FunctionsWorldTest, PlayerPrefFlags) {
    FUNCTIONS::SetBoolPlayerPref("FLAG", true);
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetInt("FLAG"), 1);
    EXPECT_TRUE(FUNCTIONS::GetBoolPlayerPref("FLAG"));
    engine::SettingsStore::Of(*world_).SetInt("FLAG", 2);
    EXPECT_FALSE(FUNCTIONS::GetBoolPlayerPref("FLAG"));
}

TEST_F(FunctionsWorldTest, WriteAndReadLines) {
    const std::string dir = (saveDir_ / "w").string();
    ASSERT_TRUE(FUNCTIONS::WriteToFile("one", dir, "f.txt", false));
    ASSERT_TRUE(FUNCTIONS::WriteToFile("two\r", dir, "f.txt", true));
    EXPECT_EQ(FUNCTIONS::ReadLinesFromFile(dir + "/f.txt"), (std::vector<std::string>{"one", "two\r", ""}));
    ASSERT_TRUE(FUNCTIONS::WriteToFile("new", dir, "f.txt", false));
    EXPECT_EQ(FUNCTIONS::ReadLinesFromFile(dir + "/f.txt"), (std::vector<std::string>{"new", ""}));
}

}  // namespace
