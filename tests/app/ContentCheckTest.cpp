// Loads every piece of the sample content and fails on any reported data error, so a
// designer's slip shows up in the test run rather than in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/SheetReader.h"
#include "boot/CoreComponents.h"
#include "core/ROOT_MainConfig.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/InputMap.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/video/VideoClip.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = GAME_TEST_DATA_DIR;

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& suffix) {
    std::vector<fs::path> out;
    if (!fs::is_directory(folder)) return out;
    for (auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() >= suffix.size() && name.ends_with(suffix)) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Errors(const engine::LogCapture& log) {
    std::string all;
    for (auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) all += e.message + "\n";
    return all;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A TrueType or OpenType file: its table directory lies inside the file and holds the tables
// every font needs. The bundle test opens the fonts themselves through their bundle.
bool IsFontFile(const std::string& bytes) {
    auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])); };
    auto u16 = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
    auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    if (bytes.size() < 12) return false;
    const std::string tag = bytes.substr(0, 4);
    if (tag != std::string("\0\1\0\0", 4) && tag != "OTTO" && tag != "true") return false;
    const size_t tables = u16(4);
    if (12 + tables * 16 > bytes.size()) return false;
    std::set<std::string> found;
    for (size_t i = 0; i < tables; ++i) {
        const size_t at = 12 + i * 16;
        if (static_cast<uint64_t>(u32(at + 8)) + u32(at + 12) > bytes.size()) return false;
        found.insert(bytes.substr(at, 4));
    }
    for (const char* need : {"cmap", "head", "hhea", "hmtx", "maxp", "name"})
        if (!found.count(need)) return false;
    return found.count("glyf") || found.count("CFF ");
}

// Content bundles carry no extension; a bundle is a zip whose first entry is its manifest.
// Their contents and hashes are checked by BundleContentTest.
bool IsBundleFile(const std::string& name) {
    return name.starts_with("packs/") || name.starts_with("AndroidAssetBundles/");
}

bool StartsAsBundle(const std::string& bytes) {
    const std::string manifest = "manifest.json";
    return bytes.size() > 30 + manifest.size() && bytes.compare(0, 4, "PK\3\4") == 0 &&
           bytes.compare(30, manifest.size(), manifest) == 0;
}

// Every file under data/ reads as what its extension says; a kind of file no check knows
// fails too, so new content never goes unread.
TEST(ContentCheck, EveryFileUnderDataParses) {
    engine::World world;  // the loaders read names inside its data folder
    engine::Paths::Of(world).SetDataFolder(kData);
    int files = 0;
    for (auto& entry : fs::recursive_directory_iterator(kData)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const fs::path& file = entry.path();
        const std::string ext = file.extension().string();
        // Names from data are relative to the data folder, as the game gives them.
        const std::string name = fs::relative(file, kData).string();
        if (ext == ".json") {
            EXPECT_FALSE(nlohmann::json::parse(ReadText(file), nullptr, false).is_discarded()) << file << " is not valid JSON";
        } else if (ext == ".png") {
            engine::TextureCache& textures = engine::TextureCache::Of(engine::World::Current());
            EXPECT_TRUE(textures.Get(textures.Load(name)).ok()) << file << " is not a readable image";
        } else if (ext == ".wav" || ext == ".ogg") {
            engine::AudioClipPtr clip = engine::AudioClip::Load(name);
            EXPECT_TRUE(clip && !clip->Empty()) << file << " is not a readable sound";
        } else if (ext == ".mp4") {
            engine::VideoClipPtr clip = engine::VideoClip::Load(name);
            EXPECT_TRUE(clip && clip->Ok()) << file << " is not a playable video: " << (clip ? clip->Problem() : "");
        } else if (ext == ".ttf" || ext == ".otf") {
            EXPECT_TRUE(IsFontFile(ReadText(file))) << file << " is not a font file";
        } else if (IsBundleFile(name)) {
            EXPECT_TRUE(StartsAsBundle(ReadText(file))) << file << " is not a content bundle";
        } else {
            ADD_FAILURE() << file << ": no check reads this kind of file";
        }
    }
    EXPECT_GT(files, 50);
}

TEST(ContentCheck, EverySceneAndTemplateBuildsWithoutReports) {
    Root::RegisterCoreComponents();
    auto scenes = FilesUnder(kData / "scenes", ".json");
    ASSERT_FALSE(scenes.empty());
    for (const fs::path& file : scenes) {
        engine::World world;
        engine::SceneFiles::Of(world).SetSceneFolder(kData / "scenes");
        engine::SceneFiles::Of(world).SetTemplateFolder(kData / "templates");
        auto doc = nlohmann::json::parse(ReadText(file), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << file;
        engine::LogCapture log;
        // Built only: the objects' hooks would start the game itself.
        engine::Scene& scene = world.CreateScene(file.stem().string());
        engine::SceneLoader::Build(world, scene, doc, file.string());
        EXPECT_EQ(Errors(log), "") << file;
    }
    for (const fs::path& file : FilesUnder(kData / "templates", ".json")) {
        engine::World world;
        engine::SceneFiles::Of(world).SetTemplateFolder(kData / "templates");
        engine::LogCapture log;
        EXPECT_NE(engine::SceneLoader::InstantiateTemplate(world, file.stem().string()), nullptr) << file;
        EXPECT_EQ(Errors(log), "") << file;
    }
}

// The scenes a Locations sheet names and the cutscenes' stage: the scenes manager wraps each
// in a togglable of the scene's own name when a content loads it.
std::set<std::string> WrappedScenes() {
    std::set<std::string> scenes = {Root::ROOT_MainConfig::DefaultCutscenesSceneName};
    for (auto& folder : fs::directory_iterator(kData)) {
        const fs::path file = folder.path() / "Locations.json";
        if (!fs::is_regular_file(file)) continue;
        const nlohmann::json values = nlohmann::json::parse(ReadText(file)).at("values");
        const auto& header = values.at(0);
        const size_t column = std::find(header.begin(), header.end(), "#scene") - header.begin();
        for (size_t i = 1; i < values.size(); ++i)
            if (column < values[i].size()) scenes.insert(values[i][column].get<std::string>());
    }
    return scenes;
}

void TogglableNames(const nlohmann::json& object, std::vector<std::string>& names) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "").ends_with("Togglable")) names.push_back(object.value("name", ""));
    for (const auto& child : object.value("children", nlohmann::json::array())) TogglableNames(child, names);
}

// A story switches things by their togglable's name, and of two of one name the level keeps
// the first and warns: a scene's togglables, with the wrapper of a location scene, are named
// apart. The café, the harbour and the cutscenes' stage each had a root togglable of the
// wrapper's name.
TEST(ContentCheck, NoTwoTogglablesOfASceneShareAName) {
    const std::set<std::string> wrapped = WrappedScenes();
    ASSERT_TRUE(wrapped.contains("1_cafe"));
    for (const fs::path& file : FilesUnder(kData / "scenes", ".json")) {
        const nlohmann::json doc = nlohmann::json::parse(ReadText(file));
        std::vector<std::string> names;
        if (wrapped.contains(file.stem().string())) names.push_back(file.stem().string());
        for (const auto& object : doc.value("objects", nlohmann::json::array())) TogglableNames(object, names);
        std::set<std::string> seen;
        for (const std::string& name : names) EXPECT_TRUE(seen.insert(name).second) << file << ": two togglables named " << name;
    }
}

TEST(ContentCheck, EverySheetIsAValidExport) {
    int sheets = 0;
    for (auto& folder : fs::directory_iterator(kData)) {
        if (!folder.is_directory()) continue;
        for (auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".json") continue;
            const std::string text = ReadText(file.path());
            auto doc = nlohmann::json::parse(text, nullptr, false);
            if (doc.is_discarded()) {
                ADD_FAILURE() << file.path() << " is not valid JSON";
                continue;
            }
            // Only sheet exports hold "values"; scenes, controllers and the like are checked elsewhere.
            if (!doc.is_object() || !doc.contains("values")) continue;
            ++sheets;
            EXPECT_TRUE(Root::SheetReader::IsSheetExport(text)) << file.path();
            EXPECT_FALSE(doc.contains("error")) << file.path();
        }
    }
    EXPECT_GT(sheets, 20);
}

TEST(ContentCheck, EveryControllerSkeletonAndTheInputMapLoad) {
    for (const fs::path& file : FilesUnder(kData / "animation", ".controller.json")) {
        engine::LogCapture log;
        EXPECT_NE(engine::AnimatorController::Load(file), nullptr) << file;
        EXPECT_EQ(Errors(log), "") << file;
    }
    for (const fs::path& file : FilesUnder(kData / "skeletons", ".skeleton.json")) {
        engine::LogCapture log;
        EXPECT_NE(engine::SkeletonData::Load(file), nullptr) << file;
        EXPECT_EQ(Errors(log), "") << file;
    }
    engine::World world;
    engine::LogCapture log;
    EXPECT_TRUE(engine::InputMap::Of(world).Load(kData / "input" / "input_map.json"));
    EXPECT_EQ(Errors(log), "");
}

}  // namespace
