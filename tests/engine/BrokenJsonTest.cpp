/*
 * Feeds damaged JSON to five loaders and checks what each one logs, whether it reports success,
 * and which names it still loads. A table of cases pairs a reader key with a fixture; the test
 * writes that fixture to case.json in a temporary folder and calls the reader registered under the
 * key. Each reader reduces its own result to the same plain struct, so one loop can judge them
 * all. The keys in the case table must match those in the reader map, and the file name must stay
 * the same in the writer and the readers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "TestComponents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/InputMap.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "support/BrokenJson.h"
#include "support/TempFolder.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

// What a reader gave: whether it made anything, and the names of what loaded.
struct Loaded {
    // Follows the loader's own result, so it can be false while names is filled: the input map
    // with wrong types fails to load yet still lists its players, actions and axis.
    bool made = false;
    // Holds copies of the names, so they remain valid after the reader's local world is destroyed.
    std::vector<std::string> names;
};

// Depth first, parent before children, appending full paths: a root GameObject with one child
// gives "GameObject", then "GameObject/Child".
void CollectPaths(const GameObject& o, std::vector<std::string>& out) {
    out.push_back(o.Path());
    for (auto& child : o.Children()) CollectPaths(*child, out);
}

// Each reader loads <folder>/case.json the way the game does.
using Reader = std::function<Loaded(const std::filesystem::path& folder)>;

const std::map<std::string, Reader>& Readers() {
    // Built on the first call and shared by later ones. The lambdas capture nothing, so no state
    // passes from one case to the next through them.
    static const std::map<std::string, Reader> readers = {
        {"scene",
         [](const std::filesystem::path& folder) {
             TestWorld tw;
             engine::SceneFiles::Of(tw.world).SetSceneFolder(folder);
             Loaded out;
             Scene* scene = engine::SceneFiles::Of(tw.world).LoadScene("case");
             out.made = scene != nullptr;
             if (scene)
                 for (auto& root : scene->RootObjects()) CollectPaths(*root, out.names);
             return out;
         }},
        {"template",
         [](const std::filesystem::path& folder) {
             TestWorld tw;
             engine::SceneFiles::Of(tw.world).SetTemplateFolder(folder);
             Loaded out;
             GameObject* made = engine::SceneLoader::InstantiateTemplate(tw.world, "case");
             out.made = made != nullptr;
             if (made) CollectPaths(*made, out.names);
             return out;
         }},
        {"input_map",
         [](const std::filesystem::path& folder) {
             TestWorld tw;
             // Declared after the world it is given, so it is destroyed first.
             InputMap map(tw.world);
             Loaded out;
             out.made = map.Load(folder / "case.json");
             for (auto& p : map.Players()) out.names.push_back("player " + p.Name() + " " + std::to_string(p.Id()));
             // The map is probed for fixed names rather than listed, so a fixture with a new
             // action needs its name added here before a case can expect it.
             for (const char* action : {"Go", "Bad", "Good"})
                 if (map.HasAction(action)) out.names.push_back(std::string("action ") + action);
             if (map.HasAxis("Move")) out.names.push_back("axis Move");
             return out;
         }},
        {"controller",
         [](const std::filesystem::path& folder) {
             // Only success or failure is kept, so cases for this reader must leave their loaded
             // list empty; the skeleton reader works the same way.
             return Loaded{AnimatorController::Load(folder / "case.json") != nullptr, {}};
         }},
        {"skeleton",
         [](const std::filesystem::path& folder) { return Loaded{SkeletonData::Load(folder / "case.json") != nullptr, {}}; }},
    };
    return readers;
}

// One row of the table. The made flag must match exactly, but both lists are minimums: further
// errors or further loaded names do not fail the case.
struct Case {
    const char* reader;
    const char* fixture;
    std::vector<std::string> reported;  // fragments of error messages
    bool made;
    std::vector<std::string> loaded;  // names that still load
};

TEST(BrokenJson, EveryReaderReportsBrokenFilesAndKeepsWhatItCan) {
    const Case cases[] = {
        {"scene", "too_deep", {"case.json: scene file is too deeply nested"}, false, {}},
        {"scene", "wrong_type",
         {"case.json: GameObject: name: expects a text, got 5", "case.json: GameObject: tag: expects a text",
          "case.json: Mover: Mover.speed: expects a number",
          "case.json: Mover: Mover.recorder: reference index \"first\" is not a whole number"},
         true, {"GameObject", "GameObject/Child", "Mover", "Sibling"}},
        {"scene", "not_object", {"case.json: a scene file needs an \"objects\" list"}, true, {}},
        {"scene", "truncated", {"case.json: scene file is not valid JSON at byte"}, false, {}},

        {"template", "too_deep", {"case.json: template file is too deeply nested"}, false, {}},
        {"template", "wrong_type",
         {"template case: GameObject: name: expects a text, got [\"Card\"]", "template case: GameObject: active: expects true or false"},
         true, {"GameObject", "GameObject/Face"}},
        {"template", "not_object", {"case.json: a template file is one object, got \"Card\""}, false, {}},
        {"template", "truncated", {"case.json: template file is not valid JSON at byte"}, false, {}},

        {"input_map", "too_deep", {"case.json is too deeply nested"}, false, {}},
        {"input_map", "wrong_type",
         {"case.json at /players/0/id: expects a whole number", "case.json at /players/0/name: expects a string",
          "case.json at /players/0/keyboard: expects true or false", "case.json at /actions/Go/0/key: expects a string",
          "case.json at /actions/Bad: expects a list of bindings", "case.json at /axes/Move/deadZone: expects a number"},
         false, {"player Player0 0", "player Player1 1", "action Go", "action Bad", "action Good", "axis Move"}},
        {"input_map", "not_object", {"case.json at /: an input map is an object"}, false, {}},
        {"input_map", "truncated", {"case.json is not valid JSON at byte"}, false, {}},

        {"controller", "too_deep", {"case.json is too deeply nested"}, false, {}},
        {"controller", "wrong_type",
         {"case.json at /parameters/0/default: expects a number", "case.json at /layers/0/states/0/name: expects a string",
          "case.json at /layers/0/states/1/speed: expects a number"},
         false, {}},
        {"controller", "not_object", {"case.json at /: a controller is an object"}, false, {}},
        {"controller", "truncated", {"case.json is not valid JSON at byte"}, false, {}},

        {"skeleton", "too_deep", {"case.json is too deeply nested"}, false, {}},
        {"skeleton", "wrong_type",
         {"case.json at /bones/0/name: expects a string", "case.json at /bones/1/length: expects a number",
          "case.json at /bones/1/color", "case.json at /animations/wave/events/0/int: expects a whole number",
          "case.json at /animations/wave/bones/arm: a bone timeline is an object"},
         false, {}},
        {"skeleton", "not_object", {"case.json at /: a skeleton is an object"}, false, {}},
        {"skeleton", "truncated", {"case.json is not valid JSON at byte"}, false, {}},
    };
    for (const Case& c : cases) {
        // The checks below are shared by all rows, so a failure is identified by this label, such
        // as "scene/too_deep".
        SCOPED_TRACE(std::string(c.reader) + "/" + c.fixture);
        testsupport::TempFolder folder("broken-json");
        const std::string text = testsupport::BrokenJson(c.reader, c.fixture);
        // Ends the whole test, not just this row, because an empty text would exercise a different
        // input from the one the row describes.
        ASSERT_FALSE(text.empty());
        // The temporary stream closes at the end of this statement, so the text is fully written
        // before the reader opens the file. Binary mode keeps its bytes unchanged.
        std::ofstream(folder.Path() / "case.json", std::ios::binary) << text;

        // Created anew for each row and before the reader runs, so the errors checked below belong
        // to this load.
        LogCapture log;
        const Loaded loaded = Readers().at(c.reader)(folder.Path());
        // Fragments may appear in any order, but only at error level.
        for (const std::string& fragment : c.reported)
            EXPECT_TRUE(log.Contains(fragment, LogLevel::Error))
                << fragment << "\n first error: " << (log.Entries().empty() ? "" : log.Entries().front().message);
        // Applies to entries of every level: a message quoting a bad value must stay within 600
        // bytes however large that value is. The failure text is cut to the same size.
        for (const auto& entry : log.Entries()) EXPECT_LE(entry.message.size(), 600u) << entry.message.substr(0, 600);
        EXPECT_EQ(loaded.made, c.made);
        // Compares whole strings, so a child must be listed by its full path, as in
        // "GameObject/Face". An empty list checks nothing.
        for (const std::string& name : c.loaded)
            EXPECT_NE(std::find(loaded.names.begin(), loaded.names.end(), name), loaded.names.end()) << name;
    }
}

}  // namespace
