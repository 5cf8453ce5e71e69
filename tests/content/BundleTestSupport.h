#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentTestSupport.h"
#include "content/IDownloadViews.h"
#include "content/IContentHost.h"
#include "content/ROOT_AssetBundlesManager.h"
#include "RoutineHost.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Services.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/GameObject.h"
#include "engine/delivery/PackDelivery.h"
#include "engine/io/Paths.h"
#include "engine/io/Sha256.h"
#include "support/BundleFileWriter.h"
#include "support/FakePackDelivery.h"

namespace content_test {

// What downloads showed: every call of the views, the texts of the confirmation popup and
// whether the dim and the download popup are up. Translations come back as their keys.
class RecordingViews final : public Root::IDownloadViews {
public:
    RecordingViews() { Root::Provide<Root::IDownloadViews>(this); }
    ~RecordingViews() override { Root::Provide<Root::IDownloadViews>(nullptr); }

    struct Confirmation {
        std::function<void()> onConfirm;
        std::string title, message, confirm;
    };
    bool dimShown = false, popupShown = false;
    std::vector<std::string> dimMessages;
    std::vector<float> popupProgress;
    float popupTarget = -1;
    std::vector<Confirmation> confirmations;

    std::string Translate(const std::string& key) const override { return key; }
    void SetLoadingDim(bool active, const std::string& message) override {
        dimShown = active;
        dimMessages.push_back(message);
    }
    void SetLoadingDimMessage(const std::string& message) override { dimMessages.push_back(message); }
    void OpenDownloadPopup(float, bool, const std::string&, const std::string&) override { popupShown = true; }
    void SetDownloadPopupTargetProgress(float megabytes) override { popupTarget = megabytes; }
    void SetDownloadPopupProgress(float percent, bool) override { popupProgress.push_back(percent); }
    void CloseDownloadPopup() override { popupShown = false; }
    void OpenConfirmationPopup(std::function<void()> onConfirm, const std::string& title, const std::string& message,
                               const std::string& confirm, bool, bool) override {
        confirmations.push_back({std::move(onConfirm), title, message, confirm});
    }
};

// The profile's current episode, as the map trigger asks it; nothing else of the host.
class EpisodeHost final : public Root::IContentHost {
public:
    explicit EpisodeHost(std::string episode) : episode_(std::move(episode)) { Root::Provide<Root::IContentHost>(this); }
    ~EpisodeHost() override { Root::Provide<Root::IContentHost>(nullptr); }
    std::string CurrentEpisode() const override { return episode_; }

    std::string CurrentContentID() const override { return {}; }
    const Root::TimelineSheet* IntroSheet() const override { return nullptr; }
    const Root::TimelineSheet* OutroSheet() const override { return nullptr; }
    bool IsMechanicConnected() const override { return false; }
    std::vector<std::string> MechanicActors() const override { return {}; }
    std::vector<std::string> MechanicThemes() const override { return {}; }
    std::vector<std::string> MechanicScenes() const override { return {}; }
    const Root::LocationsSheet* MechanicLocations() const override { return nullptr; }
    void ResetProgressBar() override {}
    void SetProgress(float) override {}
    bool LoadingBarInProgress() const override { return false; }
    bool InitActor(engine::GameObject&) override { return false; }
    void SetActorSkeleton(engine::GameObject&, int) override {}
    void AddSceneTogglable(engine::GameObject&, bool) override {}

private:
    std::string episode_;
};

// A scratch data folder with bundle files and the settings naming them, a world holding the
// hub and the bundle manager, and a scripted delivery service over data/packs.
class BundleWorld {
public:
    explicit BundleWorld(const std::string& name)
        : data(host.World(), name), delivery(std::make_shared<testsupport::FakePackDelivery>(data.Root() / "packs")) {
        hub = host.World().CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
    }
    RoutineHost host;
    ScratchData data;
    Reports reports;
    std::shared_ptr<testsupport::FakePackDelivery> delivery;
    Root::ROOT_EventManager* hub = nullptr;
    nlohmann::json settings{{"nonSceneBundlesSettings", nlohmann::json::array()},
                            {"sceneBundlesSettings", nlohmann::json::array()},
                            {"bundleHashes", nlohmann::json::object()}};

    // Writes a bundle to data/<folder>/<bundle> and records its hash: one template asset per
    // name, and a scene asset per scene.
    std::filesystem::path WriteBundle(const std::string& folder, const std::string& bundle,
                                      const std::vector<std::string>& templates = {},
                                      const std::vector<std::string>& scenes = {}) {
        const std::filesystem::path file = data.Root() / folder / bundle;
        WriteBundleFile(file, bundle, templates, scenes);
        settings["bundleHashes"][bundle] = {{"sha256", *engine::Sha256::HexOfFile(file)},
                                            {"sizeInBytes", std::filesystem::file_size(file)}};
        return file;
    }
    static void WriteBundleFile(const std::filesystem::path& file, const std::string& bundle,
                                const std::vector<std::string>& templates = {}, const std::vector<std::string>& scenes = {}) {
        testsupport::BundleFileWriter writer;
        writer.name = bundle;
        for (const std::string& t : templates)
            writer.Add("templates/" + t + ".json", "template", R"({"name": ")" + t + R"(", "components": []})");
        for (const std::string& s : scenes) writer.Add("scenes/" + s + ".json", "scene", R"({"objects": []})");
        std::filesystem::create_directories(file.parent_path());
        writer.Write(file);
    }
    std::filesystem::path WriteShippedBundle(const std::string& bundle, const std::vector<std::string>& templates = {},
                                             const std::vector<std::string>& scenes = {}) {
        return WriteBundle(Root::CONSTANTS::ASSET_BUNDLES_DIR, bundle, templates, scenes);
    }
    // A bundle carried by a pack: its setting row gets the file's hash and size.
    nlohmann::json& AddNonScene(const std::string& id, const std::string& bundle, const std::string& pack, float sizeInMb = 1) {
        WriteBundle("packs/" + pack, bundle, {bundle + "_asset"});
        const auto& hash = settings["bundleHashes"][bundle];
        settings["nonSceneBundlesSettings"].push_back({{"providerTag", pack}, {"assetBundleName", bundle}, {"deliveryMode", 1},
                                                       {"sizeInMb", sizeInMb}, {"id", id}, {"assetNames", nlohmann::json::array()},
                                                       {"sha256", hash["sha256"]}, {"sizeInBytes", hash["sizeInBytes"]}});
        return settings["nonSceneBundlesSettings"].back();
    }
    void AddScene(const std::string& scene, const std::string& pack, const std::vector<std::string>& ids, float sizeInMb = 1) {
        const std::string bundle = Root::CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + scene;
        WriteBundle("packs/" + pack, bundle, {}, {scene});
        const auto& hash = settings["bundleHashes"][bundle];
        settings["sceneBundlesSettings"].push_back({{"providerTag", pack}, {"assetBundleName", bundle}, {"deliveryMode", 1},
                                                    {"sizeInMb", sizeInMb}, {"sceneNameWithExtension", scene + ".json"},
                                                    {"nonSceneBundlesIds", ids}, {"sha256", hash["sha256"]},
                                                    {"sizeInBytes", hash["sizeInBytes"]}});
    }

    // A bundle manager made now, reading the settings written so far.
    Root::ROOT_AssetBundlesManager* MakeManager(bool withProvider = true) {
        data.Write("resources/Settings/AssetBundlesSettings.json", settings.dump(2));
        auto* manager = host.World().CreateObject("Bundles")->AddComponent<Root::ROOT_AssetBundlesManager>();
        if (withProvider) manager->Init(delivery);
        return manager;
    }

    // Runs a routine to its end; fails the test when it does not end.
    void Run(engine::Routine routine) { ASSERT_GE(host.RunToEnd(std::move(routine)), 0) << "the routine did not end"; }
    bool ConsoleHas(const std::string& fragment, engine::LogLevel level) const {
        for (const std::string& line : reports.Console(level))
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

}  // namespace content_test
