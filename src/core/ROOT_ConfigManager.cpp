/*
 * Finds the configuration components in the current world at start-up, keeps references to them
 * and initialises them in a fixed order. The main configuration comes first, because the
 * publishing manager is looked for on its object. Init's result tells the caller whether the
 * required parts were present; the optional ones are skipped without a report.
 */
#include "core/ROOT_ConfigManager.h"

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "core/IPublishingManager.h"
#include "core/CustomPrefabsConfig.h"
#include "core/LanguageConfig.h"
#include "core/IUIConfig.h"
#include "core/IAchievementsConfig.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_CameraConfig.h"
#include "core/ClipSet.h"
#include "core/ThemeConfig.h"
#include "core/Services.h"

namespace Root {

namespace {

// Overwrites the slot even when nothing is found, so a repeated Init leaves no reference from an
// earlier world.
template <class T>
T* FindInWorld(engine::Weak<T>& slot) {
    slot.Reset(engine::World::Current().FindObjectOfType<T>());
    return slot.Get();
}

// Empty means that no particular manager was asked for.
struct PublishingChoice {
    std::string typeName;
};

// The first manager, or the asked-for one, which then stands alone and enabled on the object.
IPublishingManager* ChoosePublishing(engine::GameObject& object) {
    const std::string& wanted = ROOT_ConfigManager::PublishingAtLaunch();
    if (wanted.empty()) return object.GetComponent<IPublishingManager>();
    IPublishingManager* chosen = nullptr;
    // The search does not stop at a match, so with two managers of the same type name the last one
    // is chosen.
    for (IPublishingManager* manager : object.GetComponents<IPublishingManager>())
        if (manager->TypeName() == wanted) chosen = manager;
    if (!chosen) {
        ROOT_DebugManager::PromptError("No publishing manager " + wanted + " on " + object.Name() + "; the scene's own is kept");
        return object.GetComponent<IPublishingManager>();
    }
    for (IPublishingManager* manager : object.GetComponents<IPublishingManager>())
        if (manager != chosen) {
            // Disabled before it is destroyed, so the rejected manager is already switched off
            // when the chosen one is enabled.
            manager->SetEnabled(false);
            engine::World::Current().Destroy(manager);
        }
    chosen->SetEnabled(true);
    return chosen;
}

}  // namespace

// Returns a reference the caller can write through; a name has to be set before Init to influence
// the choice.
std::string& ROOT_ConfigManager::PublishingAtLaunch() { return Service<PublishingChoice>().typeName; }

bool ROOT_ConfigManager::Init() {
    // The main, language and publishing configurations are required; a missing one is
    // reported and stops the start-up rather than failing later on an empty reference.
    ROOT_MainConfig* main = FindInWorld(MainConfig);
    if (!main) {
        ROOT_DebugManager::PromptError("ROOT_MainConfig is missing from the configuration scene. Game will not start!");
        return false;
    }
    main->Init();
    PublishingManager.Reset(ChoosePublishing(*main->gameObject()));
    // From here a missing required part only clears this flag, so one run reports each of them and
    // the remaining configurations are still initialised.
    bool complete = true;
    if (!PublishingManager) {
        ROOT_DebugManager::PromptError("No publishing manager on " + main->gameObject()->Name() + ". Game will not start!");
        complete = false;
    }
    if (!FindInWorld(languageConfig)) {
        ROOT_DebugManager::PromptError("LanguageConfig is missing from the configuration scene. Game will not start!");
        complete = false;
    }
    IUIConfig* ui = engine::World::Current().FindObjectOfType<IUIConfig>();
    // The slot holds an engine component while the search is by interface, hence the cast; a null
    // result stays null.
    UIConfig.Reset(dynamic_cast<engine::Component*>(ui));
    if (ui) ui->Init();
    if (CustomPrefabsConfig* prefabs = FindInWorld(customPrefabsConfig)) prefabs->Init();
    // Achievements subscribe to the hub once, here; switched off they never count.
    IAchievementsConfig* achievements = engine::World::Current().FindObjectOfType<IAchievementsConfig>();
    // The reference is stored even with achievements switched off; only their Init is skipped.
    AchievementsConfig.Reset(dynamic_cast<engine::Component*>(achievements));
    if (achievements && Reach<Switches>().achievements) achievements->Init();
    if (ClipSet* sounds = FindInWorld(animationSoundConfig)) sounds->Init();
    cameraConfig.Reset();
    // Location configurations derive from the same class and turn up in this search too, so they
    // are passed over. The first plain one becomes the global configuration and is stored before
    // its Init runs.
    for (ROOT_CameraConfig* camera : engine::World::Current().FindObjectsOfType<ROOT_CameraConfig>())
        if (!dynamic_cast<ROOT_LocationCameraConfig*>(camera)) {
            cameraConfig.Reset(camera);
            camera->Init();
            break;
        }
    if (ThemeConfig* themes = FindInWorld(themeConfig)) themes->Init();
    return complete;
}

}  // namespace Root
