/*
 * Runs the splash screen as a chain of coroutines. Init brings in the scene, takes the fade timing
 * from its settings object and starts Display. Display collects the sprites from an asset bundle
 * or else from the resource folder, raises SplashAssetsReady, waits for the initial download, then
 * fades the images in and out in turn. Once the game is loaded it signals the main manager and
 * gives the bundle back. OnTransition does the hand-over to the main menu and refuses until
 * GameLoaded is set. The settings object is held weakly and fetched again after waits, because it
 * may go with its scene.
 */
#include "boot/SplashScreenState.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "content/ROOT_AssetBundlesManager.h"
#include "content/ROOT_ScenesManager.h"
#include "core/CONSTANTS.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_SplashScreenSettings.h"
#include "core/Reach.h"
#include "core/Ref.h"
#include "core/StateManager.h"
#include "boot/MainMenuState.h"
#include "boot/ROOT_MainManager.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/BundleSprites.h"
#include "engine/scene/SceneFiles.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The extension is lowered before the lookup, so "Logo.PNG" is looked up as ".png"; an entry in
// the format list must therefore be lower case to match.
bool IsSplashImage(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& formats = CONSTANTS::SplashScreenImageFormats;
    return std::find(formats.begin(), formats.end(), ext) != formats.end();
}

}  // namespace

void SplashScreenState::Log(const std::string& message) { ROOT_DebugManager::NoConfigLog(message, LOG_PREFIX); }

engine::Routine SplashScreenState::Init() {
    engine::World& world = GetWorld();
    const std::string& name = CONSTANTS::SplashScreenSceneName;
    if (!world.GetSceneByName(name))
        if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) co_await scenes->LoadScene(name);
    // Nothing but the splash shows while it plays.
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->HideMenus();
    co_await engine::NextFrame{};
    Log("Splash scene loaded: " + Bool(world.GetSceneByName(name) != nullptr));
    _splashScreenSettings.Reset(world.FindObjectOfType<ROOT_SplashScreenSettings>(true));
    Log("Splash screen settings found: " + Bool(_splashScreenSettings.Get() != nullptr));
    // Without its settings the splash shows nothing but still keeps its timing.
    if (ROOT_SplashScreenSettings* settings = _splashScreenSettings.Get()) {
        // Read before Display starts, since the fades and holds use these two values; without a
        // settings object the defaults of 0.8 and 1 second stay.
        fadeTime = settings->FadeTime();
        displayTime = settings->DisplayTime();
        settings->Init();
    }
    // Started rather than awaited, so Init finishes while the images are still playing.
    StartRoutine(Display());
}

std::vector<engine::Sprite> SplashScreenState::GatherImages() {
    std::vector<engine::Sprite> sprites;
    const engine::Paths& paths = engine::Paths::Of(engine::World::Current());
    const std::filesystem::path folder = paths.ResourcesFolder() / SPLASH_SCREENS_FOLDER;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // A missing or unreadable folder sets ec, which ends the loop and leaves the list empty
    // instead of throwing.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && IsSplashImage(it->path())) files.push_back(it->path());
    // Directory iteration gives no fixed order, so the sort is what makes the sequence of images
    // repeatable.
    std::sort(files.begin(), files.end());
    const std::filesystem::path data = paths.DataFolder();
    for (const auto& file : files) {
        engine::Sprite sprite;
        sprite.texture = std::filesystem::relative(file, data, ec).generic_string();
        if (!ec) sprites.push_back(sprite);
    }
    return sprites;
}

engine::Routine SplashScreenState::Display() {
    co_await engine::NextFrame{};
    Log("Directory " + (engine::Paths::Of(engine::World::Current()).DataFolder() / SPLASH_SCREENS_FOLDER).string() +
        " not found or this build is on Android.");
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES()) {
        Log("Trying to load from AssetBundles.");
        Ref<ROOT_AssetBundlesManager::BundlePtr> bundle;
        if (ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>())
            co_await bundles->RequestAssetBundle(CONSTANTS::ASSET_BUNDLE_PREFIX + CONSTANTS::SplashScreenSceneName, bundle,
                                                 CONSTANTS::IF_FORCE_STREAMING_ASSETS, false);
        _splashScreenAssetBundle = bundle.Value;
        if (_splashScreenAssetBundle) {
            Log("Loading from AssetBundles.");
            _sprites = engine::LoadAllSprites(*_splashScreenAssetBundle);
        } else {
            Log("AssetBundles not found.");
        }
    }
    // A bundle that loads but holds no sprites does not fall back to the folder; only a missing
    // bundle does.
    if (!_splashScreenAssetBundle) {
        Log("AssetBundle loading not active or AssetBundle not found. Trying to load from resources.");
        _sprites = GatherImages();
    }
    Log("Loaded: " + std::to_string(_sprites.size()) + " sprites.");
    std::string names;
    for (const engine::Sprite& s : _sprites)
        names += (names.empty() ? "" : ", ") + std::filesystem::path(s.texture.str()).stem().string();
    Log("_sprites: " + names);
    // Raised before the waits below: start-up waits for this flag, so setting it after the wait
    // for the download could leave each side waiting for the other.
    SplashAssetsReady = true;
    co_await engine::WaitSeconds{1};
    co_await engine::WaitUntil([] {
        ROOT_MainManager* main = Reach<ROOT_MainManager>();
        return main && main->InitialDownloadDone;
    });
    // The loop is suspended inside _sprites while an image plays, so the vector must not change
    // until the last one is done.
    for (const engine::Sprite& sprite : _sprites) co_await ShowImage(sprite);
    co_await engine::WaitUntil([] {
        ROOT_MainManager* main = Reach<ROOT_MainManager>();
        return main && main->GameLoaded;
    });
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->OnTransition();
    // Released only now, after the last image has been shown from it.
    ReleaseSplashBundle();
}

void SplashScreenState::ReleaseSplashBundle() {
    if (!_splashScreenAssetBundle) return;
    if (ROOT_AssetBundlesManager* bundles = Reach<ROOT_AssetBundlesManager>()) bundles->UnloadAssetBundle(_splashScreenAssetBundle);
    _splashScreenAssetBundle = nullptr;
}

engine::Routine SplashScreenState::ShowImage(engine::Sprite sprite) {
    ROOT_SplashScreenSettings* settings = _splashScreenSettings.Get();
    if (settings) settings->FillSpriteSlot(sprite);
    co_await Fade(0, 1, fadeTime);
    co_await engine::WaitSeconds{displayTime};
    co_await Fade(1, 0, fadeTime);
    if ((settings = _splashScreenSettings.Get())) settings->FillSpriteSlot({});
}

// Moves the alpha in a straight line, one step per frame. With 0 to 1 in 0.8 seconds, an elapsed
// time of 0.4 gives a fraction of 0.5 and an alpha of 0.5. The loop stops once elapsed passes
// overtime, usually without having hit the end exactly, so the last line sets the destination
// itself. A negative time skips the loop and goes straight there.
engine::Routine SplashScreenState::Fade(float source, float destination, float overtime) {
    Log("Fade from " + Number(source) + " to " + Number(destination) + " in " + Number(overtime));
    for (float elapsed = 0; elapsed <= overtime;) {
        // A fade of no time goes straight to its end.
        const float fraction = overtime > 0 ? std::clamp(elapsed / overtime, 0.0f, 1.0f) : 1.0f;
        if (ROOT_SplashScreenSettings* settings = _splashScreenSettings.Get())
            settings->SetCanvasGroupAlpha(source + (destination - source) * fraction);
        elapsed += GetWorld().GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
    if (ROOT_SplashScreenSettings* settings = _splashScreenSettings.Get()) settings->SetCanvasGroupAlpha(destination);
}

void SplashScreenState::Clear() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeOut(0, 1);
}

void SplashScreenState::OnTransition() {
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    if (!main || !main->GameLoaded) {
        // Read the back key's note so that it does not wait for the next state.
        float ignored = 0;
        if (StateManager* machine = stateManager.Get(); machine && machine->TransitionInformation())
            machine->TransitionInformation()->TryGetInformation("escapeClicked", ignored);
        return;
    }
    // Nobody waits for the splash scene to go.
    if (ROOT_ScenesManager* scenes = Reach<ROOT_ScenesManager>()) scenes->StartRoutine(scenes->UnloadScene(CONSTANTS::SplashScreenSceneName));
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    IPublishingManager* publishing = config ? config->PublishingManager.Get() : nullptr;
    if (publishing && (!publishing->IfRequirePrivacyPolicy() || CONSTANTS::PRIVACY_POLICY_ACCEPTED())) publishing->Init();
    if (StateManager* machine = stateManager.Get()) machine->Set<MainMenuState>(false);
}

}  // namespace Root
