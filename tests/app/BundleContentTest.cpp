// The committed content bundles as the game meets them: every bundle the settings name lies
// where the settings say, with the recorded size and hash; each opens with the engine's
// reader, holds only safe paths whose bytes match its manifest, and holds what the game asks
// it for by name. That the bundles match their sources is the bundle tool's check
// (BundleContent.CommittedBundlesMatchTheirSources).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "boot/CoreComponents.h"
#include "engine/anim/SkeletonData.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Sha256.h"
#include "engine/render/BundleSprites.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = GAME_TEST_DATA_DIR;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

std::string Errors(const engine::LogCapture& log) {
    std::string all;
    for (auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) all += e.message + "\n";
    return all;
}

bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part == ".." || part.empty()) return false;
    return true;
}

class BundleContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Bundles open in a world: one for the suite, as they are opened once for it.
        world_ = std::make_unique<engine::World>();
        settings_ = ReadJson(kData / "resources" / "Settings" / "AssetBundlesSettings.json");
        ASSERT_TRUE(settings_.is_object());
        // Where each bundle lies: a pack's folder for the bundles with a setting, the app's
        // bundle folder for the rest.
        for (const char* array : {"nonSceneBundlesSettings", "sceneBundlesSettings"})
            for (const auto& s : settings_[array])
                files_[s["assetBundleName"]] = kData / "packs" / s["providerTag"].get<std::string>() / s["assetBundleName"].get<std::string>();
        for (const auto& [name, record] : settings_["bundleHashes"].items())
            if (!files_.count(name)) files_[name] = kData / "AndroidAssetBundles" / name;
    }

    // The bundle opened once for the whole suite.
    static std::shared_ptr<engine::AssetBundle> Open(const std::string& name) {
        auto it = open_.find(name);
        if (it != open_.end()) return it->second;
        std::string error;
        auto bundle = files_.count(name) ? engine::AssetBundle::LoadFromFile(files_[name], &error) : nullptr;
        EXPECT_NE(bundle, nullptr) << name << ": " << error;
        return open_[name] = bundle;
    }

    static void TearDownTestSuite() {
        for (auto& [name, bundle] : open_)
            if (bundle) bundle->Unload(true);
        open_.clear();
        world_.reset();
    }

    static inline std::unique_ptr<engine::World> world_;
    static inline nlohmann::json settings_;
    static inline std::map<std::string, fs::path> files_;
    static inline std::map<std::string, std::shared_ptr<engine::AssetBundle>> open_;
};

TEST_F(BundleContent, EveryBundleLiesWhereTheSettingsSayWithItsSizeAndHash) {
    ASSERT_FALSE(files_.empty());
    for (const auto& [name, file] : files_) {
        ASSERT_TRUE(settings_["bundleHashes"].contains(name)) << name << " has a setting but no recorded hash";
        const auto& record = settings_["bundleHashes"][name];
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(fs::file_size(file), record["sizeInBytes"].get<uint64_t>()) << name;
        EXPECT_EQ(engine::Sha256::HexOfFile(file).value_or(""), record["sha256"].get<std::string>()) << name;
    }
    for (const char* array : {"nonSceneBundlesSettings", "sceneBundlesSettings"}) {
        for (const auto& s : settings_[array]) {
            const std::string name = s["assetBundleName"];
            EXPECT_EQ(s["sha256"], settings_["bundleHashes"][name]["sha256"]) << name;
            EXPECT_EQ(s["sizeInBytes"], settings_["bundleHashes"][name]["sizeInBytes"]) << name;
            // The size shown to players: megabytes rounded up to hundredths.
            const double bytes = s["sizeInBytes"].get<double>();
            EXPECT_DOUBLE_EQ(s["sizeInMb"].get<double>(), std::ceil(bytes * 100 / 1048576) / 100) << name;
            // The second episode's pack comes when the player first needs it; the rest at install.
            const bool onDemand = s["providerTag"] == "ep2_pack";
            EXPECT_EQ(s["deliveryMode"], onDemand ? 3 : 1) << name << (onDemand ? " is delivered on demand" : " is delivered at install time");
        }
    }
    // No bundle file lies around that the settings do not name.
    for (const fs::path& folder : {kData / "packs", kData / "AndroidAssetBundles"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                EXPECT_EQ(files_[entry.path().filename().string()], entry.path()) << entry.path() << " is named by no setting";
            }
        }
    }
}

TEST_F(BundleContent, EveryBundleOpensWithSafePathsAndBytesMatchingItsManifest) {
    for (const auto& [name, file] : files_) {
        auto bundle = Open(name);
        if (!bundle) continue;
        EXPECT_EQ(bundle->Name(), name);
        EXPECT_FALSE(bundle->Assets().empty()) << name;
        for (const auto& asset : bundle->Assets()) {
            EXPECT_TRUE(SafePath(asset.path)) << name << ": " << asset.path;
            std::string error;
            auto bytes = bundle->ReadBytes(asset.path, &error);
            ASSERT_NE(bytes, nullptr) << name << ": " << asset.path << ": " << error;
            EXPECT_EQ(engine::Sha256::Hex(*bytes), asset.sha256) << name << ": " << asset.path;
        }
    }
}

TEST_F(BundleContent, NonSceneSettingsListTheAssetsTheirBundleHolds) {
    for (const auto& s : settings_["nonSceneBundlesSettings"]) {
        auto bundle = Open(s["assetBundleName"]);
        if (!bundle) continue;
        std::vector<std::string> paths;
        for (const auto& asset : bundle->Assets()) paths.push_back(asset.path);
        EXPECT_EQ(s["assetNames"].get<std::vector<std::string>>(), paths) << s["assetBundleName"];
    }
    // Start-up asks for the base bundles by name and downloads them by id: the two agree.
    std::set<std::string> ids;
    for (const auto& s : settings_["nonSceneBundlesSettings"]) ids.insert(s["id"]);
    EXPECT_TRUE(ids.count("ab_default_assets"));
    for (const auto& s : settings_["nonSceneBundlesSettings"])
        if (s["id"].get<std::string>().starts_with("ab_")) {
            EXPECT_EQ(s["id"], s["assetBundleName"]);
        }
    // Every scene bundle comes with some non-scene id's download.
    for (const auto& s : settings_["sceneBundlesSettings"])
        for (const auto& id : s["nonSceneBundlesIds"]) EXPECT_TRUE(ids.count(id)) << s["assetBundleName"] << ": " << id;
}

TEST_F(BundleContent, EachSceneBundleHoldsTheSceneItIsNamedAfter) {
    std::vector<std::string> scenes = {"main"};
    for (const auto& s : settings_["sceneBundlesSettings"]) {
        const std::string file = s["sceneNameWithExtension"];
        scenes.push_back(fs::path(file).stem().string());
        EXPECT_EQ(s["assetBundleName"].get<std::string>(), "ab_scene_" + scenes.back());
    }
    for (const std::string& scene : scenes) {
        auto bundle = Open("ab_scene_" + scene);
        if (!bundle) continue;
        const auto paths = bundle->GetAllScenePaths();
        ASSERT_EQ(paths.size(), 1u) << scene;
        EXPECT_EQ(fs::path(paths[0]).stem().string(), scene);
    }
}

// The templates the game asks for by name build without a report, from their bundle.
TEST_F(BundleContent, TemplatesTheGameAsksForBuildFromTheirBundles) {
    Root::RegisterCoreComponents();
    struct Case {
        const char* bundle;
        const char* name;
    };
    for (const Case c : {Case{"ab_default_assets", "mia"}, Case{"ab_default_assets", "4_1"}, Case{"ab_default_assets", "4_2"},
                         Case{"ab_default_assets", "Intro"}, Case{"ab_default_assets", "Outro"}, Case{"ab_default_assets", "Credits"},
                         Case{"ab_default_assets", "RewardStar"}, Case{"ab_default_assets", "RewardDiamond"},
                         Case{"ab_default_assets", "RewardCritter"}, Case{"ab_default_assets", "RewardObjective"},
                         Case{"ab_default_assets", "RewardDummy"}, Case{"ab_scene_main", "RewardStar"},
                         Case{"ab_scene_main", "RewardDiamond"}, Case{"ab_ep1", "tom"}, Case{"ab_loading", "loadingCharacter"},
                         Case{"ab_theme_assets", "cafe_morning"}, Case{"ab_theme_assets", "workshop_day"}}) {
        auto bundle = Open(c.bundle);
        if (!bundle) continue;
        engine::ObjectTemplate objectTemplate = bundle->LoadTemplate(c.name);
        ASSERT_FALSE(objectTemplate.Empty()) << c.bundle << " lacks " << c.name;
        engine::World world;
        engine::LogCapture log;
        engine::GameObject* made = engine::SceneLoader::Instantiate(world, objectTemplate);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->Name(), c.name);
        EXPECT_EQ(Errors(log), "") << c.bundle << "/" << c.name;
    }
}

// A theme's playlist travels with its template: every clip it names is a sound of the bundle.
TEST_F(BundleContent, ThemeTemplatesFindTheirMusicInTheirBundle) {
    auto bundle = Open("ab_theme_assets");
    ASSERT_NE(bundle, nullptr);
    int themes = 0;
    for (const auto& asset : bundle->Assets()) {
        if (asset.kind != engine::AssetKind::Template) continue;
        engine::ObjectTemplate objectTemplate = bundle->LoadTemplate(asset.path);
        ASSERT_FALSE(objectTemplate.Empty()) << asset.path;
        // Named after its theme: preparation looks the template up by the theme's name.
        EXPECT_EQ((*objectTemplate.Node())["name"], asset.name);
        for (const auto& component : (*objectTemplate.Node())["components"]) {
            if (component["type"] != "Theme") continue;
            ++themes;
            EXPECT_FALSE(component["musicList"].empty()) << asset.name;
            for (const auto& clip : component["musicList"])
                EXPECT_NE(bundle->FindAsset(clip.get<std::string>(), engine::AssetKind::Sound), nullptr) << asset.name << ": " << clip;
        }
    }
    EXPECT_GE(themes, 2);
}

// The loading screen takes the character's skeleton from its bundle and plays its animations.
TEST_F(BundleContent, LoadingCharacterSkeletonComesWithItsBundle) {
    auto bundle = Open("ab_loading");
    ASSERT_NE(bundle, nullptr);
    const engine::BundleAsset* asset = bundle->FindAsset("skeletons/loadingCharacter.skeleton.json", engine::AssetKind::Data);
    ASSERT_NE(asset, nullptr);
    auto bytes = bundle->ReadBytes(asset->path);
    ASSERT_NE(bytes, nullptr);
    engine::LogCapture log;
    auto skeleton = engine::SkeletonData::Parse(*bytes, asset->path);
    ASSERT_NE(skeleton, nullptr) << Errors(log);
    for (const char* animation : {"idle", "wave", "bounce"})
        EXPECT_NE(skeleton->FindAnimation(animation), nullptr) << animation;
}

TEST_F(BundleContent, SpriteAndFontBundlesHoldWhatTheirUsersAskFor) {
    auto names = [](const std::shared_ptr<engine::AssetBundle>& bundle, engine::AssetKind kind) {
        std::set<std::string> out;
        if (bundle)
            for (const auto& asset : bundle->Assets())
                if (asset.kind == kind) out.insert(asset.name);
        return out;
    };
    // Per level of the story-levels sheet a miniature and the stills of its intro and outro
    // (the scene preview shows them), and the stills of the game's own intro and outro.
    const auto levels = ReadJson(kData / "main" / "StoryLevels.json")["values"];
    std::set<std::string> stills = {"Intro", "Outro"};
    for (size_t row = 1; row < levels.size(); ++row) {
        const std::string id = levels[row][0].get<std::string>();
        stills.insert({id, id + "_Intro", id + "_Outro"});
    }
    auto miniatures = Open("ab_scene_miniatures");
    EXPECT_EQ(names(miniatures, engine::AssetKind::Image), stills);
    if (miniatures) {
        EXPECT_EQ(engine::LoadAllSprites(*miniatures).size(), stills.size());
    }
    // The splash shows the packaged splash pictures.
    std::set<std::string> splash;
    for (const auto& entry : fs::directory_iterator(kData / "resources" / "SplashScreens")) splash.insert(entry.path().stem().string());
    EXPECT_EQ(names(Open("ab_splash"), engine::AssetKind::Image), splash);
    // A language's sprites are named after the language ("logo_zh-Hant" in "ab_language_zh-hant").
    for (const char* language : {"en", "ja", "ko", "th", "zh-Hant", "zh-Hans"}) {
        std::string lower = language;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(names(Open("ab_language_" + lower), engine::AssetKind::Image).count(std::string("logo_") + language)) << language;
    }
    // Every language has a font, and its bundle ("ab_font_" and the name in lower case) hands
    // out that family.
    std::set<std::string> fontLanguages;
    const nlohmann::json config = ReadJson(kData / "scenes" / "config.json");
    for (const auto& object : config["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "LanguageConfig")
                for (const auto& entry : component["languageFonts"]) {
                    const std::string family = entry["fontName"].get<std::string>();
                    std::string lower = family;
                    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    fontLanguages.insert(entry["language"].get<std::string>());
                    auto font = Open("ab_font_" + lower);
                    ASSERT_NE(font, nullptr) << family;
                    EXPECT_EQ(font->LoadAllFonts(), std::vector<std::string>{family});
                }
    EXPECT_EQ(fontLanguages.size(), 18u);
}

}  // namespace
