#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Font.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/io/Paths.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

using namespace engine;
using enginetest::TestWorld;

namespace {

namespace fs = std::filesystem;

// A data folder and, beside it, a folder of real files that data must never reach. Every
// kind of asset has a good file of its own inside the data folder too.
class DataPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = root.Path() / "data";
        outside = root.Path() / "outside";
        for (const char* sub : {"art", "audio", "fonts", "scenes", "templates", "animation", "skeletons"})
            fs::create_directories(data / sub);
        fs::create_directories(outside);
        // Names unique to this run: the asset caches live as long as the process.
        stem = root.Path().filename().string();
        const fs::path art = GAME_TEST_DATA_DIR "/art/ui/sheet.png", sound = GAME_TEST_DATA_DIR "/audio/click.wav";
        const fs::path face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        for (const fs::path& folder : {data / "art", outside}) fs::copy_file(art, folder / (stem + ".png"));
        for (const fs::path& folder : {data / "audio", outside}) {
            fs::copy_file(sound, folder / (stem + ".wav"));
            fs::copy_file(sound, folder / (stem + "_music.wav"));
        }
        for (const fs::path& folder : {data / "fonts", outside}) fs::copy_file(face, folder / (stem + ".ttf"));
        const std::string scene = R"({"objects": [{"name": "Found"}]})";
        const std::string controller = R"({"layers": [{"states": [{"name": "Idle"}]}]})";
        const std::string skeleton = R"({"bones": [{"name": "root"}]})";
        for (const fs::path& folder : {data / "scenes", outside}) Write(folder / (stem + ".json"), scene);
        for (const fs::path& folder : {data / "templates", outside}) Write(folder / (stem + ".card.json"), R"({"name": "Found"})");
        for (const fs::path& folder : {data / "animation", outside}) Write(folder / (stem + ".controller.json"), controller);
        for (const fs::path& folder : {data / "skeletons", outside}) Write(folder / (stem + ".skeleton.json"), skeleton);
        Paths::Of(world.world).SetDataFolder(data);
        engine::SceneFiles::Of(world.world).SetSceneFolder(data / "scenes");
        engine::SceneFiles::Of(world.world).SetTemplateFolder(data / "templates");
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    // Every way a name from data could try to reach `file` in the outside folder, seen from
    // a folder `depth` levels below the temp root. The kind adds `suffix` to every name.
    std::vector<std::string> HostileNames(const std::string& file, int depth, const std::string& suffix) const {
        std::string up, upBack;
        for (int i = 0; i < depth; ++i) {
            up += "../";
            upBack += "..\\";
        }
        const std::string named = file.substr(0, file.size() - suffix.size());  // what data would write
        return {
            (outside / named).string(),                                // absolute
            up + "outside/" + named,                                   // climbing out
            "x/../" + up + "outside/" + named,                         // down, then further up
            upBack + "outside\\" + named,                              // Windows separators
            (outside / file).string() + std::string(1, '\0'),          // cut short at the NUL
            std::string("ok") + std::string(1, '\0') + "/" + up + "outside/" + named,
        };
    }

    struct Kind {
        const char* name;
        std::string good;    // how data names the kind's good file
        std::string file;    // in the data folder's sub-folder and in the outside folder
        int depth;           // levels below the temp root that the kind's names start from
        std::string suffix;  // added by the kind to the name it is given
        std::function<bool(const std::string& name)> loads;
    };
    std::vector<Kind> Kinds() {
        return {
            {"texture", "art/" + stem + ".png", stem + ".png", 1, "",
             [](const std::string& n) { return TextureCache::Of(engine::World::Current()).Get(TextureCache::Of(engine::World::Current()).Load(n)).ok(); }},
            {"audio clip", "audio/" + stem + ".wav", stem + ".wav", 1, "", [](const std::string& n) { return !AudioClip::Load(n)->Empty(); }},
            {"music", "audio/" + stem + "_music.wav", stem + "_music.wav", 1, "",
             [this](const std::string& n) {
                 MusicPlayer::Of(world.world).Play(n);
                 return MusicPlayer::Of(world.world).IsPlaying();
             }},
            {"font", stem, stem + ".ttf", 1, "",
             [this](const std::string& n) {
                 const std::string file(FontLibrary::Of(engine::World::Current()).Key(n, 12).file);
                 return file == (data / "fonts" / (stem + ".ttf")).string() || file == (outside / (stem + ".ttf")).string();
             }},
            {"scene", stem, stem + ".json", 2, ".json", [this](const std::string& n) { return engine::SceneFiles::Of(world.world).LoadScene(n) != nullptr; }},
            {"template", stem + ".card", stem + ".card.json", 2, ".json",
             [this](const std::string& n) { return engine::SceneLoader::InstantiateTemplate(world.world, n) != nullptr; }},
            {"controller", stem, stem + ".controller.json", 2, ".controller.json",
             [this](const std::string& n) { return AnimatorController::Find(world.world, n) != nullptr; }},
            {"skeleton", stem, stem + ".skeleton.json", 2, ".skeleton.json",
             [this](const std::string& n) { return SkeletonData::Find(world.world, n) != nullptr; }},
        };
    }

    testsupport::TempFolder root{"data-paths"};
    fs::path data, outside;
    std::string stem;
    TestWorld world;
};

std::string Printable(const std::string& name) {
    std::string out;
    for (char c : name) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

TEST_F(DataPathsTest, NamesFromDataNeverReachFilesOutsideTheDataFolder) {
    for (const Kind& kind : Kinds()) {
        // The good file is found, so a refusal below is the name's doing.
        EXPECT_TRUE(kind.loads(kind.good)) << kind.name << " " << kind.good;
        for (const std::string& name : HostileNames(kind.file, kind.depth, kind.suffix)) {
            LogCapture log;
            EXPECT_FALSE(kind.loads(name)) << kind.name << " loaded " << Printable(name);
            EXPECT_GE(log.Count(LogLevel::Error), 1) << kind.name << " did not report " << Printable(name);
        }
    }
}

TEST_F(DataPathsTest, FontNamesCannotClimbOutOfTheSystemFontFolders) {
    // From /usr/share/fonts/truetype/dejavu, five levels up is the file system's root.
    const std::string name = "../../../../.." + (outside / (stem + ".ttf")).string();
    LogCapture log;
    EXPECT_NE(FontLibrary::Of(engine::World::Current()).Key(name, 12).file, (outside / (stem + ".ttf")).string());
    EXPECT_TRUE(log.Contains("is outside the font folders", LogLevel::Error));
}

}  // namespace
