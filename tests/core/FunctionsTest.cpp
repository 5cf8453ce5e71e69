/*
 * Checks the FUNCTIONS helpers: parsing of option texts and JSON, curve points, names, lists,
 * settings, files, component kinds and routines. Pure helpers run in plain tests, while those that
 * need objects, a save folder or stepped frames use a fixture built on CoreFixture, which supplies
 * the world. Refused input is tested along with the good, because the helpers differ in how they
 * report it: some return a fallback or an empty result, some log, and one case throws.
 */
#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_BezierPoint.h"
#include "core/ROOT_OrientedPoint.h"
#include "core/Switches.h"
#include "engine/core/Transform.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/SimpleTogglable.h"
#include "story/Togglable.h"

namespace {

using coretest::CoreFixture;
using Root::FUNCTIONS;
using Table = FUNCTIONS::ParamTable;

// One text and the table it must give. A text of nullopt selects the call with a null pointer, and
// warnings is the exact number of lines expected in the warning log.
struct ParamCase {
    const char* label;
    std::optional<std::string> text;
    std::string mainName;
    Table expected;
    size_t warnings;
};

// CoreFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class TimelineParamsTest : public CoreFixture, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(TimelineParamsTest, Parses) {
    const ParamCase& c = GetParam();
    Table got = c.text ? FUNCTIONS::GetTimelineParams(*c.text, c.mainName) : FUNCTIONS::GetTimelineParams(nullptr, c.mainName);
    EXPECT_EQ(got, c.expected) << c.label;
    EXPECT_EQ(Root::ROOT_DebugManager::warningLog().size(), c.warnings) << c.label;
}

// The main value is all text before the parenthesis, untrimmed, so "Walk ()" gives "Walk " plus
// one item with empty name and value. "Walk(,)" has two such items, and the second counts as a
// repeated name: the first is kept and one warning is logged. An option named like the main value
// is dropped the same way. The older @name:value form costs a warning for each option, hence two
// for "Walk@speed: 2@dir:left", and its values keep their spaces.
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
        // The two switches are set to opposite values, so a text that swapped them or wrote one
        // twice would fail.
        Root::Reach<Root::Switches>().DebugMode(on);
        Root::Reach<Root::Switches>().OnlineMode(!on);
        const std::string text = FUNCTIONS::EncodeBuildConfig();
        // With exceptions turned off the parser returns a discarded value on bad text, which lets
        // the check below print that text.
        auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << text;
        EXPECT_EQ(doc["debug"], on);
        EXPECT_EQ(doc["online"], !on);
    }
    Root::Reach<Root::Switches>().DebugMode(false);
    Root::Reach<Root::Switches>().OnlineMode(false);
}

TEST(FunctionsTest, LanguageNames) {
    using L = Root::CONSTANTS::SupportedLanguages;
    // The name has a hyphen, which an enumerator cannot have, so names and members must be mapped
    // explicitly. An unknown name falls back to English.
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::zhHans), "zh-Hans");
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::zhHant), "zh-Hant");
    EXPECT_EQ(FUNCTIONS::GetLanguageName(L::tr), "tr");
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("zh-Hans"), L::zhHans);
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("pl"), L::pl);
    EXPECT_EQ(FUNCTIONS::GetLanguageByName("zhHans"), L::en);  // member names are not language names
}

TEST(FunctionsTest, ValidateOneListAgainstAnother) {
    std::vector<int> wrong;
    // Only the second list is checked: both 3s are reported, duplicates included, while the 1 it
    // lacks is no error.
    EXPECT_FALSE(FUNCTIONS::ValidateOneListAgainstAnother<int>({1, 2}, {2, 3, 3}, wrong));
    EXPECT_EQ(wrong, (std::vector<int>{3, 3}));
    // The list of wrong items is emptied by the call, so the 3s from before do not linger.
    EXPECT_TRUE(FUNCTIONS::ValidateOneListAgainstAnother<int>({1, 2}, {2, 1}, wrong));
    EXPECT_TRUE(wrong.empty());
}

TEST(FunctionsTest, CurvePointEndsAndClamp) {
    const engine::Vec3 p0{0, 0}, p1{1, 2}, p2{3, 2}, p3{4, 0};
    struct Case {
        float t;
        engine::Vec3 expected;
    };
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 9/8 + 4/8 = 2 and y is 6/8
    // + 6/8 = 1.5. Times outside 0..1 give the nearest end.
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
    // The folder name counts only with a separator after it, so this path comes back whole.
    EXPECT_EQ(FUNCTIONS::CutFullPathToAssets("x/y/Assets"), "x/y/Assets");
    // The separator passed in is the one searched for; the result is written with forward slashes.
    EXPECT_EQ(FUNCTIONS::CutFullPathToAssets("C:\\g\\Assets\\b.png", '\\'), "Assets/b.png");
}

class FunctionsWorldTest : public CoreFixture {
protected:
    // A curve point at `at` with its control points placed (z 0).
    Root::ROOT_BezierPoint* CurvePoint(engine::Vec3 at, engine::Vec3 first, engine::Vec3 second) {
        auto* point = world_->CreateObject("Point")->AddComponent<Root::ROOT_BezierPoint>();
        // The point is placed before its control points. They hang under it as children, so moving
        // it afterwards would carry them along.
        point->GetTransform().SetPosition(at);
        point->SetFirstPointPos(first);
        point->SetSecondPointPos(second);
        return point;
    }
};

TEST_F(FunctionsWorldTest, ACurvePointMakesItsMissingControlPoints) {
    auto* point = world_->CreateObject("Point")->AddComponent<Root::ROOT_BezierPoint>();
    // After this call answers true both control points are there. It answers false further down,
    // once the second has been destroyed.
    ASSERT_TRUE(point->ArePointsNull());
    EXPECT_EQ(point->controlPointFirst->GetGameObject().Name(), "ControlPointFirst");
    EXPECT_EQ(point->controlPointSecond->GetGameObject().Name(), "ControlPointSecond");
    EXPECT_EQ(point->controlPointFirst->GetGameObject().Parent(), point->gameObject());
    EXPECT_EQ(point->FirstPointPos(), (engine::Vec3{0, -1, 0}));
    EXPECT_EQ(point->SecondPointPos(), (engine::Vec3{0, 1, 0}));
    // A control point gone reads as its default place.
    world_->Destroy(point->controlPointSecond->gameObject());
    Steps(1);
    EXPECT_FALSE(point->ArePointsNull());
    point->SetSecondPointPos({5, 5, 0});  // nothing to move
    EXPECT_EQ(point->SecondPointPos(), (engine::Vec3{0, 1, 0}));
}

// A chain of two straight segments, along +x and then +y, each with its control points at its
// thirds, so that a segment's own time maps evenly onto its length.
TEST_F(FunctionsWorldTest, APointOnAChainOfCurvesTakesTheSegmentOfItsShareOfTheTime) {
    // A segment runs from one point to the next, using the second control point of its start and
    // the first of its end. The first segment is thus 0, 1, 2, 3 along x. The outermost control
    // points belong to no segment.
    std::vector<engine::Weak<Root::ROOT_BezierPoint>> chain = {
        engine::Weak<Root::ROOT_BezierPoint>(CurvePoint({0, 0, 0}, {-1, 0, 0}, {1, 0, 0})),
        engine::Weak<Root::ROOT_BezierPoint>(CurvePoint({3, 0, 0}, {2, 0, 0}, {3, 1, 0})),
        engine::Weak<Root::ROOT_BezierPoint>(CurvePoint({3, 3, 0}, {3, 2, 0}, {3, 4, 0}))};
    struct Case {
        float time;
        engine::Vec3 at;
        float orientation;  // degrees about z, 0 facing +y
    };
    // Two segments share the time equally. 0.25 is half of the first, giving x = 1.5, and 0.75 is
    // half of the second, giving y = 1.5. At exactly 0.5 the second segment already applies, so
    // the orientation is 0 and not -90.
    for (const Case& c : {Case{0, {0, 0, 0}, -90}, Case{0.25f, {1.5f, 0, 0}, -90}, Case{0.5f, {3, 0, 0}, 0},
                          Case{0.75f, {3, 1.5f, 0}, 0}, Case{1, {3, 3, 0}, 0}, Case{-2, {0, 0, 0}, -90}, Case{4, {3, 3, 0}, 0}}) {
        SCOPED_TRACE(c.time);
        Root::ROOT_OrientedPoint point;
        ASSERT_TRUE(FUNCTIONS::TryGetPointOnCurves(c.time, chain, point));
        EXPECT_NEAR(point.Position.x, c.at.x, 1e-4);
        EXPECT_NEAR(point.Position.y, c.at.y, 1e-4);
        EXPECT_NEAR(point.Orientation, c.orientation, 1e-3);
    }

    struct Short {
        const char* name;
        std::vector<engine::Weak<Root::ROOT_BezierPoint>> points;
    };
    std::vector<engine::Weak<Root::ROOT_BezierPoint>> broken = chain;
    world_->Destroy(broken[2]->gameObject());
    Steps(1);
    for (const Short& s : {Short{"no point", {}}, Short{"one point", {chain[0]}}, Short{"a segment without its end", broken}}) {
        SCOPED_TRACE(s.name);
        // The point starts with values no curve here gives, to show that a failed call resets it
        // rather than leaving it alone.
        Root::ROOT_OrientedPoint point({7, 7, 7}, 45);
        // Time 0.9 falls into the second segment, whose end is gone in the broken chain.
        EXPECT_FALSE(FUNCTIONS::TryGetPointOnCurves(0.9f, s.points, point));
        EXPECT_EQ(point.Position, (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(point.Orientation, 0.0f);
    }
    // The first segment of the broken chain still has both ends.
    Root::ROOT_OrientedPoint point;
    EXPECT_TRUE(FUNCTIONS::TryGetPointOnCurves(0.25f, broken, point));
}

TEST_F(FunctionsWorldTest, CustomizeNameAndBack) {
    auto* go = world_->CreateObject("Cook");
    FUNCTIONS::CustomizeName(go, "");
    // With an empty custom part the name is followed by the instance id alone, and taking that id
    // off gives the old name back. A name without the id stays as it is.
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
    // A is inactive, so B is the first match. The destroyed C comes after it in the list, yet its
    // entry is removed too, which means that the clearing does not stop at the match.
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
    // Only a stored 1 reads as true; other numbers such as 2 do not.
    engine::SettingsStore::Of(*world_).SetInt("FLAG", 2);
    EXPECT_FALSE(FUNCTIONS::GetBoolPlayerPref("FLAG"));
}

TEST_F(FunctionsWorldTest, WriteAndReadLines) {
    const std::string dir = (saveDir_ / "w").string();
    ASSERT_TRUE(FUNCTIONS::WriteToFile("one", dir, "f.txt", false));
    ASSERT_TRUE(FUNCTIONS::WriteToFile("two\r", dir, "f.txt", true));
    // Each write ends its text with a line feed, so splitting the file leaves an empty last line.
    // The carriage return is kept as part of its line.
    EXPECT_EQ(FUNCTIONS::ReadLinesFromFile(dir + "/f.txt"), (std::vector<std::string>{"one", "two\r", ""}));
    ASSERT_TRUE(FUNCTIONS::WriteToFile("new", dir, "f.txt", false));
    EXPECT_EQ(FUNCTIONS::ReadLinesFromFile(dir + "/f.txt"), (std::vector<std::string>{"new", ""}));
}

// The kinds the game knows are the registered component kinds.
TEST_F(FunctionsWorldTest, TypeHelpersWorkOverTheRegisteredKinds) {
    using Type = FUNCTIONS::Type;
    const Type togglable = FUNCTIONS::TypeOf<Root::Togglable>();
    const Type simple = FUNCTIONS::TypeOf<Root::SimpleTogglable>();
    ASSERT_NE(togglable, nullptr);
    ASSERT_NE(simple, nullptr);

    const std::vector<Type> subclasses = FUNCTIONS::GetSubclasses(togglable);
    EXPECT_NE(std::find(subclasses.begin(), subclasses.end(), simple), subclasses.end());
    EXPECT_EQ(std::find(subclasses.begin(), subclasses.end(), togglable), subclasses.end()) << "not the kind itself";
    // A listed subclass can also be created, so callers may pass what they get here on to
    // CreateInstance.
    for (Type t : subclasses) {
        EXPECT_TRUE(t->IsA(togglable)) << t->name;
        EXPECT_TRUE(static_cast<bool>(t->create)) << t->name << " can be made";
    }
    EXPECT_TRUE(FUNCTIONS::GetSubclasses(simple).empty());
    EXPECT_TRUE(FUNCTIONS::GetSubclasses(nullptr).empty());

    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    struct NamespaceCase {
        const char* kind;
        const char* base;
    } const namespaces[] = {{"Togglable", "Root"}, {"TM_Customer", "TimeManagement"}, {"Transform", "engine"}};
    for (const NamespaceCase& c : namespaces) EXPECT_EQ(FUNCTIONS::GetBaseNamespace(registry.Find(c.kind)), c.base) << c.kind;
    EXPECT_EQ(FUNCTIONS::GetBaseNamespace(nullptr), "");

    engine::GameObject* door = world_->CreateObject("door");
    auto* made = FUNCTIONS::CreateInstance<Root::Togglable>(simple, door);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(door->GetComponent<Root::SimpleTogglable>(), made);
    struct IsTypeCase {
        const engine::Component* object;
        Type type;
        bool is;
    } const isType[] = {{made, simple, true}, {made, togglable, false}, {nullptr, simple, false}, {made, nullptr, false}};
    // IsType wants the exact kind: the object made is a SimpleTogglable and therefore not a
    // Togglable, although it derives from it. A null on either side is false.
    for (const IsTypeCase& c : isType) EXPECT_EQ(FUNCTIONS::IsType(c.object, c.type), c.is);
    EXPECT_TRUE(FUNCTIONS::IsType<Root::SimpleTogglable>(made));
    EXPECT_FALSE(FUNCTIONS::IsType<Root::Togglable>(made));
    EXPECT_TRUE(FUNCTIONS::IsSameType(simple, simple));
    EXPECT_FALSE(FUNCTIONS::IsSameType(simple, togglable));
    // Two missing kinds do not count as the same kind.
    EXPECT_FALSE(FUNCTIONS::IsSameType(nullptr, nullptr));
    EXPECT_FALSE((FUNCTIONS::IsSameType<Root::Togglable, Root::SimpleTogglable>()));

    // Nothing is made for no kind, no owner, a kind that is not the asked one, or one that
    // cannot be made.
    EXPECT_EQ(FUNCTIONS::CreateInstance(nullptr, door), nullptr);
    EXPECT_EQ(FUNCTIONS::CreateInstance(simple, nullptr), nullptr);
    EXPECT_EQ(FUNCTIONS::CreateInstance<Root::SimpleTogglable>(togglable, door), nullptr);
    for (const std::string& name : registry.Names()) {
        if (Type t = registry.Find(name); !t->create) {
            EXPECT_EQ(FUNCTIONS::CreateInstance(t, door), nullptr) << name;
        }
    }
    // Only the component made at the start is found, so none of the refused calls left a Togglable
    // on the door.
    EXPECT_EQ(door->GetComponents<Root::Togglable>().size(), 1u);
}

TEST_F(FunctionsWorldTest, JsonMembersAreReadAsAskedOrFallBack) {
    // The top level must be an object; a valid array is refused just as broken text is, with an
    // empty result and no exception.
    EXPECT_FALSE(FUNCTIONS::DeserializeJson("[1, 2]").has_value());
    EXPECT_FALSE(FUNCTIONS::DeserializeJson("not json").has_value());
    EXPECT_FALSE(FUNCTIONS::DeserializeJson(std::string(300, '[') + std::string(300, ']')).has_value());
    const std::optional<FUNCTIONS::JsonMap> json = FUNCTIONS::DeserializeJson(
        R"({"count": 3, "ratio": 0.5, "text": "12", "word": "abc", "flag": true, "none": null,
            "list": [1, 2, 3], "mixed": [1, "x"], "numbers": ["4", 5], "object": {"a": 1}})");
    ASSERT_TRUE(json.has_value());

    engine::LogCapture log;
    // The expected error lines are counted with the debug switch on, and it is switched off again
    // at the end.
    Root::Reach<Root::Switches>().DebugMode(true);
    struct IntCase {
        const char* member;
        int expected;
        bool logged;
    } const ints[] = {
        {"count", 3, false}, {"text", 12, false}, {"missing", -1, false}, {"none", 0, false},
        {"flag", 1, false},  {"object", -1, true}, {"list", -1, true},
    };
    for (const IntCase& c : ints) {
        log.Clear();
        EXPECT_EQ(FUNCTIONS::GetValue<int>(*json, c.member, -1), c.expected) << c.member;
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logged) << c.member;
    }
    EXPECT_FLOAT_EQ(FUNCTIONS::GetValue<float>(*json, "ratio", 0), 0.5f);
    EXPECT_EQ(FUNCTIONS::GetValue<std::string>(*json, "word", ""), "abc");
    // Text that is no number throws instead of giving the fallback, so a caller reading such
    // members must be ready for it.
    EXPECT_THROW(FUNCTIONS::GetValue<int>(*json, "word", 0), std::invalid_argument) << "a text that is no number";

    EXPECT_EQ(FUNCTIONS::GetListWithValuesOf<int>(*json, "list"), (std::vector<int>{1, 2, 3}));
    // Members are converted one by one, so a text and a number may share a list.
    EXPECT_EQ(FUNCTIONS::GetListWithValuesOf<int>(*json, "numbers"), (std::vector<int>{4, 5}));
    EXPECT_TRUE(FUNCTIONS::GetListWithValuesOf<int>(*json, "count").empty());
    EXPECT_TRUE(FUNCTIONS::GetListWithValuesOf<int>(*json, "missing").empty());
    log.Clear();
    // A list that cannot be read as asked comes back empty with an error logged, rather than cut
    // down to the part that could be read.
    EXPECT_TRUE(FUNCTIONS::GetListWithValuesOf<bool>(*json, "mixed").empty());
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
    Root::Reach<Root::Switches>().DebugMode(false);
}

TEST_F(FunctionsWorldTest, ActionsWithArgumentsRunAtOnceAndTheRoutineEndsAFrameLater) {
    auto* host = world_->CreateObject("host")->AddComponent<Root::Togglable>();
    std::vector<std::string> heard;
    engine::RoutineHandle one = host->StartRoutine(
        FUNCTIONS::CoAction<int>([&](int n) { heard.push_back("one " + std::to_string(n)); }, 7));
    // The argument types are spelled out so that the literal is held as a std::string and not as a
    // character pointer.
    engine::RoutineHandle two = host->StartRoutine(FUNCTIONS::CoAction<std::string, int>(
        [&](std::string word, int n) { heard.push_back(word + " " + std::to_string(n)); }, "two", 2));
    host->StartRoutine(FUNCTIONS::CoAction<int>(nullptr, 1));  // no action: only the frame
    // Both actions have run before any step: starting a routine carries it up to its first wait.
    EXPECT_EQ(heard, (std::vector<std::string>{"one 7", "two 2"}));
    EXPECT_TRUE(one.IsRunning());
    EXPECT_TRUE(two.IsRunning());
    world_->Step(1.0f / 60);
    world_->Step(1.0f / 60);
    EXPECT_FALSE(one.IsRunning());
    EXPECT_FALSE(two.IsRunning());
    // The count is unchanged after the steps, so each action ran once and the routine without an
    // action added nothing.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
