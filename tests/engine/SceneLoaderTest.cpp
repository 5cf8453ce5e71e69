/*
 * Builds small scenes from inline JSON in a test world and checks the objects, field values,
 * references and logged messages that come out. Many tests go through Load, which parses a literal
 * and hands the value over under the label test.json, so reports can be matched with that prefix.
 * Tests about reports create a LogCapture ahead of the load whose messages they look at. Near the
 * end, the same text is loaded once as a file and once as a parsed value in two separate worlds;
 * Made and NameIds reduce both results to plain strings, since pointers and ids of different
 * worlds cannot be compared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestComponents.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace enginetest;

namespace {

// The text must be valid JSON: parse throws on anything else, before the scene code sees it.
// "test" is the scene's name, while "test.json" is only the label that messages start with; no
// such file is read.
Scene* Load(TestWorld& t, const char* text) {
    return engine::SceneFiles::Of(t.world).LoadSceneFromJson("test", nlohmann::json::parse(text), "test.json", LoadSceneMode::Additive);
}

TEST(SceneLoader, ReadsFieldsOfEveryKindAndTheTransform) {
    TestWorld t;
    Scene* s = Load(t, R"({"objects": [{"name": "M", "tag": "Hero", "layer": 5,
        "transform": {"position": [1, 2, 3], "rotation": 45, "scale": [2, 3]},
        "components": [{"type": "Mover", "speed": 2.5, "count": 7, "flag": true, "title": "hi",
                        "offset": [1, -1], "tint": "#FF000080", "steps": [1, 2, 3]}]}]})");
    GameObject* m = s->FindRoot("M");
    ASSERT_NE(m, nullptr);
    auto* mover = m->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->count, 7);
    EXPECT_TRUE(mover->flag);
    EXPECT_EQ(mover->title, "hi");
    EXPECT_EQ(mover->offset, (Vec2{1, -1}));
    EXPECT_FLOAT_EQ(mover->tint.r, 1.0f);
    // The colour is read as red, green, blue, alpha: FF gives r = 1.0, and the last pair, 80, is
    // 128, so alpha is 128 / 255, about 0.502. The division is why this one is compared with a
    // tolerance.
    EXPECT_NEAR(mover->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(mover->steps, (std::vector<int>{1, 2, 3}));
    // The JSON has no "loaded" key, so this flag cannot come from the field values; it shows that
    // the component was told of the load.
    EXPECT_TRUE(mover->loaded);
    EXPECT_EQ(m->Tag(), "Hero");
    EXPECT_EQ(m->Layer(), 5);
    EXPECT_EQ(m->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(m->GetTransform().LocalRotation(), 45);
    // The file gives two numbers for the scale; z is then 1, not 0, so a flat scale leaves depth
    // as it was.
    EXPECT_EQ(m->GetTransform().LocalScale(), (Vec3{2, 3, 1}));
}

TEST(SceneLoader, ResolvesReferencesToObjectsAndComponentsOfTheSameFile) {
    TestWorld t;
    // M comes first and refers to objects listed after it, so its references can be resolved only
    // once the whole file's objects and components exist. Resolving each one as its component is
    // read would find nothing here.
    Scene* s = Load(t, R"({"objects": [
        {"name": "M", "components": [{"type": "Mover",
            "target": {"ref": "Later/Deep"},
            "recorder": {"ref": "Later", "component": "Recorder", "index": 1},
            "waypoints": [{"ref": "Later"}, {"ref": "Later/Deep"}, null]}]},
        {"name": "Later", "components": [{"type": "Recorder", "label": "r0"}, {"type": "Recorder", "label": "r1"}],
         "children": [{"name": "Deep"}]}]})");
    auto* mover = s->FindRoot("M")->GetComponent<Mover>();
    EXPECT_EQ(mover->target.Get(), s->Find("Later/Deep"));
    ASSERT_TRUE(mover->recorder);
    // The index counts from zero among components of the named type on that object: 0 would be r0,
    // 1 is r1.
    EXPECT_EQ(mover->recorder->label, "r1");
    // A null entry keeps its place as an empty reference. Dropping it would give a size of 2 and
    // shift whatever follows it.
    ASSERT_EQ(mover->waypoints.size(), 3u);
    EXPECT_EQ(mover->waypoints[0].Get(), s->FindRoot("Later"));
    EXPECT_EQ(mover->waypoints[1].Get(), s->Find("Later/Deep"));
    EXPECT_FALSE(mover->waypoints[2]);
}

TEST(SceneLoader, BadInputIsReportedWithFileAndObjectPathAndTheRestLoads) {
    // The component text is spliced into the object Root/Bad. The expected text is a part of the
    // message, so some rows leave out the file and path in front.
    struct Case {
        const char* component;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "NoSuchType"})", "test.json: Root/Bad: unknown component type 'NoSuchType'"},
        {R"({"type": "Mover", "sped": 1})", "test.json: Root/Bad: Mover.sped: unknown field"},
        {R"({"type": "Mover", "speed": "fast"})", "test.json: Root/Bad: Mover.speed: expects a number"},
        {R"({"type": "Mover", "count": 1.5})", "test.json: Root/Bad: Mover.count: expects a whole number"},
        {R"({"type": "Mover", "target": {"ref": "Root/Nobody"}})", "test.json: Root/Bad: Mover.target: reference to missing object"},
        {R"({"type": "Mover", "recorder": {"ref": "Root"}})", "no component of type 'Recorder' on 'Root'"},
        {R"({"type": "Mover", "offset": [1]})", "Mover.offset: expects [x, y]"},
        {R"({"speed": 1})", "needs a \"type\""},
    };
    for (const Case& c : cases) {
        TestWorld t;
        LogCapture log;
        // The bad component stands first, with a good Recorder after it on the same object and a
        // Sibling after that object. Finding both shows that neither the rest of the component
        // list nor the rest of the object list was given up.
        std::string text = std::string(R"({"objects": [{"name": "Root", "children": [{"name": "Bad", "components": [)") +
                           c.component + R"(, {"type": "Recorder", "label": "ok"}]}, {"name": "Sibling"}]}]})";
        Scene* s = Load(t, text.c_str());
        EXPECT_TRUE(log.Contains(c.expected, LogLevel::Error)) << c.component << "\n got: "
                                                               << (log.Entries().empty() ? "" : log.Entries()[0].message);
        // The lines below dereference what is found here, so a null has to end the test rather
        // than go on to the next check.
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->Find("Root/Sibling"), nullptr) << c.component;
        GameObject* bad = s->Find("Root/Bad");
        ASSERT_NE(bad, nullptr);
        ASSERT_NE(bad->GetComponent<Recorder>(), nullptr) << c.component;
        EXPECT_EQ(bad->GetComponent<Recorder>()->label, "ok");
    }
}

TEST(SceneLoader, AFileThatIsNotJsonIsReportedAndNothingLoads) {
    TestWorld t;
    LogCapture log;
    // Goes by scene name rather than through Load, because Load would throw on broken text while
    // parsing it and the loader's own report would never be reached.
    EXPECT_EQ(engine::SceneFiles::Of(t.world).LoadScene("broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.json: scene file is not valid JSON", LogLevel::Error));
    EXPECT_EQ(engine::SceneFiles::Of(t.world).LoadScene("../scenes/simple"), nullptr);  // names cannot leave the scene folder
}

TEST(SceneLoader, TemplatesInstantiateWithReferencesInsideTheCopyAndOverrides) {
    TestWorld t;
    // Ace overrides one field on its own root (path ".") and one on its child Face. King overrides
    // nothing, so it shows the template's own values and would reveal an override that leaked from
    // one instance into the other.
    Scene* s = Load(t, R"({"objects": [{"name": "Table", "children": [
        {"template": "Card", "name": "Ace", "transform": {"position": [5, 0, 0]},
         "overrides": [{"path": ".", "type": "Mover", "title": "ace"}, {"path": "Face", "type": "Recorder", "label": "ace-face"}]},
        {"template": "Card", "name": "King"}]}]})");
    GameObject* ace = s->Find("Table/Ace");
    GameObject* king = s->Find("Table/King");
    ASSERT_NE(ace, nullptr);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(ace->GetComponent<Mover>()->title, "ace");
    EXPECT_EQ(king->GetComponent<Mover>()->title, "card");
    // Each instance must point at its own Face. A reference resolved once for the template and
    // then copied would make both instances share one target.
    EXPECT_EQ(ace->GetComponent<Mover>()->target.Get(), ace->Find("Face"));
    EXPECT_EQ(king->GetComponent<Mover>()->target.Get(), king->Find("Face"));
    // Reached through the reference and not through the child: the override on Face has to be
    // visible on the very Recorder that the root's field points at.
    EXPECT_EQ(ace->GetComponent<Mover>()->recorder->label, "ace-face");
    EXPECT_EQ(ace->GetTransform().LocalPosition().x, 5);
    // At run time, under a parent.
    GameObject* queen = engine::SceneLoader::InstantiateTemplate(t.world, "Card", ace);
    ASSERT_NE(queen, nullptr);
    EXPECT_EQ(queen->Parent(), ace);
    EXPECT_EQ(queen->GetComponent<Mover>()->target.Get(), queen->Find("Face"));
    // Emptied first so that the entry looked for below was written during this step and not while
    // the instances were being made.
    Journal().clear();
    t.Step();
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "face.Start"), Journal().end());
}

// Each object's path is its parents' names, however it came in: nested or from a template
// (an unnamed instance keeps the template's name).
TEST(SceneLoader, ReportsNameTheObjectPathThroughNestingAndTemplates) {
    // The children text is the whole JSON array placed under the object Table, so each expected
    // path goes through Table.
    struct Case {
        const char* children;
        const char* expected;
    };
    // A name that is not a text is reported and not used: the object with name 7 appears in its
    // path as GameObject. The override row's message starts with the template's name, where the
    // others start with the file's label.
    const Case cases[] = {
        {R"([{"name": "Row", "children": [{"name": 7}]}])", "test.json: Table/Row/GameObject: name: expects a text, got 7"},
        {R"([{"name": "Row", "children": [{"name": "Cell", "components": [{"type": "Mover", "sped": 1}]}]}])",
         "test.json: Table/Row/Cell: Mover.sped: unknown field"},
        {R"([{"template": "Card", "children": [{"name": "Extra", "components": [{"type": "Mover", "sped": 1}]}]}])",
         "test.json: Table/Card/Extra: Mover.sped: unknown field"},
        {R"([{"template": "Card", "name": "Ace", "children": [{"name": "Extra", "tag": 3}]}])",
         "test.json: Table/Ace/Extra: tag: expects a text, got 3"},
        {R"([{"template": "Card", "name": "Ace", "overrides": [{"path": "Back", "type": "Mover"}]}])",
         "template Card: Table/Ace: override path 'Back' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        TestWorld t;
        LogCapture log;
        // The closing characters end, in order, the Table object, the objects array and the outer
        // object.
        const std::string text = std::string(R"({"objects": [{"name": "Table", "children": )") + c.children + "}]}";
        ASSERT_NE(Load(t, text.c_str()), nullptr);
        EXPECT_TRUE(log.Contains(c.expected, LogLevel::Error)) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }
}

TEST(SceneLoader, UnknownOrSelfIncludingTemplateIsReported) {
    TestWorld t;
    LogCapture log;
    EXPECT_EQ(engine::SceneLoader::InstantiateTemplate(t.world, "Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Template 'Nope' not found", LogLevel::Error));
    // The result is not looked at: what matters is that the call comes back at all and reports the
    // depth, instead of recursing until the stack runs out.
    engine::SceneLoader::InstantiateTemplate(t.world, "Loop");
    EXPECT_TRUE(log.Contains("nested too deep", LogLevel::Error));
}

TEST(SceneLoader, CloneCopiesFieldsAndPointsInnerReferencesIntoTheCopy) {
    TestWorld t;
    // Both children are called Child, and the path Orig/Child leads to the first. Outside is a
    // root of its own, so one reference points into the cloned subtree and one out of it.
    Scene* s = Load(t, R"({"objects": [
        {"name": "Outside"},
        {"name": "Orig", "components": [{"type": "Mover", "speed": 3, "target": {"ref": "Orig/Child"},
                                          "waypoints": [{"ref": "Outside"}]}],
         "children": [{"name": "Child"}, {"name": "Child"}]}]})");
    GameObject* orig = s->FindRoot("Orig");
    GameObject* copy = engine::SceneLoader::Clone(t.world, *orig);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, orig);
    auto* m = copy->GetComponent<Mover>();
    EXPECT_FLOAT_EQ(m->speed, 3);
    // An inner reference is moved to the matching object of the copy, here the child at index 0.
    // Left as it was, it would tie the copy to the original's child.
    EXPECT_EQ(m->target.Get(), copy->Child(0));
    // The target lies outside the cloned subtree and has no counterpart in the copy, so the
    // reference stays on the same object.
    EXPECT_EQ(m->waypoints[0].Get(), s->FindRoot("Outside"));
    EXPECT_EQ(copy->ChildCount(), 2u);
}

// What a load made, in a form two worlds can compare: each root's node form with references
// by instance id turned into the path they point at, and every message logged.
struct Outcome {
    // One dumped JSON text per root, in the scene's order, so a change of order counts as a
    // difference.
    std::vector<std::string> roots;
    // Message texts in the order they were logged; the level is not kept.
    std::vector<std::string> messages;
};

// Rewrites the tree in place, going down through objects and arrays. The world must be the one the
// node was serialized from, and still be alive, as the ids are looked up in it.
void NameIds(nlohmann::json& j, const World& world) {
    if (j.is_object() && j.contains("id") && j["id"].is_number_unsigned()) {
        // An id that finds nothing, or finds something other than a GameObject, gives null here
        // and is written as "?", so a dangling reference can still be compared between worlds.
        const auto* o = dynamic_cast<const GameObject*>(world.FindByInstanceId(j["id"].get<uint64_t>()));
        j.erase("id");
        j["id_of"] = o ? o->Path() : "?";
        // The object was a reference and is done; its remaining keys are plain values and are not
        // searched.
        return;
    }
    if (j.is_structured())
        for (auto& e : j) NameIds(e, world);
}

// A null scene gives no roots but still its messages, so two failed loads can be compared by what
// they reported.
Outcome Made(const World& world, Scene* scene, const LogCapture& log) {
    Outcome out;
    if (scene)
        for (auto& root : scene->RootObjects()) {
            nlohmann::json node = engine::SceneLoader::Serialize(*root);
            // Has to come before the dump: after it the ids would be fixed in the text, where two
            // worlds may have numbered their objects differently.
            NameIds(node, world);
            out.roots.push_back(node.dump());
        }
    for (auto& e : log.Entries()) out.messages.push_back(e.message);
    return out;
}

// Scene files are built from simdjson's document and values handed in from nlohmann-json;
// both give the same objects and the same reports, word for word and in the same order.
TEST(SceneLoader, AFileBuildsTheSameObjectsAndReportsAsItsParsedValue) {
    // Each text must be well-formed JSON, as the value route parses it with a call that throws
    // otherwise. What is wrong in these texts is their shape: "objects" may be a number, or the
    // top level an array.
    const char* cases[] = {
        // Keys in any order: fields are applied and reported sorted by name.
        R"({"objects": [{"transform": {"scale": [2, 3], "rotation": 45, "position": [1, 2, 3]}, "layer": 5, "name": "M",
            "components": [{"title": "hi", "type": "Mover", "speed": 2.5, "count": 7, "flag": true, "zzz": 1,
                            "offset": [1, -1], "tint": "#FF000080", "steps": [1, 2, 3], "enabled": false, "aaa": 2}],
            "tag": "Hero"}]})",
        // A repeated key counts once, with its last value.
        R"({"objects": [{"name": "A", "name": "B", "layer": "x", "layer": 2,
            "components": [{"type": "Mover", "speed": "bad", "speed": 1, "count": 1, "count": "bad"}]}]})",
        // Wrong kinds of value everywhere a node has one.
        R"({"objects": [{"name": 7, "tag": 3, "layer": 99, "active": 1, "transform": [1], "rect": {"pivot": [0, 0]},
            "components": [{"speed": 1}, 5, {"type": "NoSuchType"}, {"type": "Transform"}, {"type": 4}],
            "children": {"name": "x"}},
            {"name": "R", "rect": {"pivot": [0, 1], "sizeDelta": [10, 20], "bogus": [1, 1], "anchorMin": "x"},
             "transform": {"position": [1, 2], "spin": 3, "scale": [1, 2, 3, 4]}},
            3, {"components": {"type": "Mover"}}]})",
        // References between roots, into children, to components and to nothing.
        R"({"objects": [{"name": "M", "components": [{"type": "Mover", "target": {"ref": "Later/Deep"},
                "recorder": {"ref": "Later", "component": "Recorder", "index": 1},
                "waypoints": [{"ref": "Later"}, {"ref": "Nobody"}, null, 3]}]},
            {"name": "Later", "components": [{"type": "Recorder", "label": "r0"}, {"type": "Recorder", "label": "r1"}],
             "children": [{"name": "Deep", "active": false, "children": [{"name": "Deeper"}]}]}]})",
        // Templates: renamed, overridden, extended, unknown, not a name.
        R"({"objects": [{"name": "Table", "children": [
            {"template": "Card", "name": "Ace", "transform": {"position": [5, 0, 0]},
             "components": [{"type": "Recorder", "label": "extra"}],
             "overrides": [{"type": "Mover", "path": ".", "title": "ace", "speed": "x"},
                           {"path": "Face", "type": "Recorder", "label": "ace-face"},
                           {"path": "Back", "type": "Mover"}, {"path": 3, "type": "Mover"}, {"path": "."}, 7]},
            {"template": "Card", "children": [{"name": "Extra", "tag": 3}]},
            {"template": "Nope", "name": "Lost"}, {"template": 5}]}]})",
        // A negative zero, which nlohmann-json keeps apart from zero.
        R"({"objects": [{"name": "Z", "layer": -0, "components": [{"type": "Mover", "count": -0, "speed": -0.0}]}]})",
        // Text in other scripts and escapes.
        R"({"objects": [{"name": "K\u00e9y \"q\"", "components": [{"type": "Mover", "title": "\u65e5\u672c\n", "count": "\u00e9"}]}]})",
        R"({"objects": 3})",
        R"([{"name": "A"}])",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        testsupport::TempFolder folder("scene-routes");
        // The unnamed stream is closed at the end of this statement, so the bytes are on file
        // before the load. Binary mode keeps them the same as the text given to the other route.
        std::ofstream(folder.Path() / "case.json", std::ios::binary) << text;

        // Declared outside the two blocks because each world ends with its block; the outcomes
        // hold only strings and so outlive them.
        Outcome fromFile, fromValue;
        std::string label;
        {
            TestWorld t;
            engine::SceneFiles::Of(t.world).SetSceneFolder(folder.Path());
            // The path the file route will load from. The value route gets it as its label, since
            // messages that name their source would otherwise differ for that reason alone.
            label = engine::SceneFiles::Of(t.world).ResolveScene("case").value().string();
            LogCapture log;
            Scene* s = engine::SceneFiles::Of(t.world).LoadScene("case");
            fromFile = Made(t.world, s, log);
        }
        {
            TestWorld t;
            LogCapture log;
            Scene* s = engine::SceneFiles::Of(t.world).LoadSceneFromJson("case", nlohmann::json::parse(text), label,
                                                                         LoadSceneMode::Additive);
            fromValue = Made(t.world, s, log);
        }
        EXPECT_EQ(fromFile.roots, fromValue.roots);
        EXPECT_EQ(fromFile.messages, fromValue.messages);
    }
}

// Which route a text takes: the document for plain text, the exact parse where the document
// would differ or cannot word the problem; nesting right at the limit loads either way.
TEST(SceneLoader, SceneTextTakesTheExactRouteOnlyWhereItMustAndKeepsTheDepthLimit) {
    // nested(2) is "[[]]". The object put around it adds one level, so MaxDepth - 1 brackets make
    // a text exactly MaxDepth deep, and MaxDepth brackets make one that is a level too deep.
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    struct Case {
        std::string text;
        bool parsed;
        int document;  // 1: the document, 0: the exact parse, -1: either
        const char* problem;
    };
    // Only a whole-number -0 needs the exact parse: "-0" inside a string and -0.5 look alike at
    // first sight but stay with the document. 1e999 is well-formed, yet beyond the range of a
    // double, so it fails as unreadable rather than as invalid JSON.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "layer": 0}]})", true, 1, ""},
        {R"({"objects": [{"name": "-0", "layer": -0.5}]})", true, 1, ""},
        {R"({"objects": [{"name": "A", "layer": -0}]})", true, 0, ""},
        {R"({"objects": [{"name": "A", "layer": 1e999}]})", false, 0, "cannot be read"},
        {R"({"objects": [)", false, 0, "is not valid JSON at byte"},
        {"{\"objects\": " + nested(JsonFile::MaxDepth - 1) + "}", true, -1, ""},
        {"{\"objects\": " + nested(JsonFile::MaxDepth) + "}", false, 0, "is too deeply nested"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters because the nested texts are long and say nothing more after that.
        SCOPED_TRACE(c.text.substr(0, 60));
        JsonProblem problem;
        auto doc = SceneDocument::Parse(c.text, "case.json", problem);
        ASSERT_EQ(doc != nullptr, c.parsed) << problem.Message();
        if (doc) {
            // Comparing the two tests with "not equal" demands that exactly one form is present:
            // neither both nor none passes.
            EXPECT_NE(doc->Dom() != nullptr, doc->Json() != nullptr);
            if (c.document >= 0) {
                EXPECT_EQ(doc->Dom() != nullptr, c.document == 1);
            }
        } else {
            EXPECT_EQ(problem.source, "case.json");
            EXPECT_NE(problem.what.find(c.problem), std::string::npos) << problem.what;
        }
    }
}

}  // namespace
