/*
 * Shows actors' skeletal animations as strips of looping previews and remembers the open strips
 * between runs. A chosen or stored actor name goes through Populate(), which finds or opens the
 * actor's bundle, reads the skeleton data from a short-lived actor and clones one strip with a
 * slot per animation. horizontalLists is the state the rest shares: filtering, clearing and saving
 * walk it, and its weak entries may be empty. Adding or removing a strip must be followed by
 * UpdatePlayerPrefs(), or the settings no longer match the screen. Bundles the viewer opened are
 * kept apart from the scene's, since UnloadAssets() releases just its own.
 */
#include "debug/AnimationViewer.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "content/AssetBundlesExtensions.h"
#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "debug/AnimationViewerList.h"
#include "debug/AnimationViewerSlot.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "story/Actor.h"
#include "ui/InputManager.h"

namespace Root {

namespace {

// Splits at each ENTRY_END: "Ann@Bob@" gives "Ann" and "Bob", and "Ann@@Bob" gives an empty entry
// between the two. Empty entries are kept because RestoreStrips() pairs actors and skeletons by
// index. A last entry without its end mark still counts.
std::vector<std::string> SplitEntries(const std::string& text) {
    std::vector<std::string> entries;
    size_t from = 0;
    for (size_t at = text.find(AnimationViewer::ENTRY_END); at != std::string::npos; at = text.find(AnimationViewer::ENTRY_END, from)) {
        entries.push_back(text.substr(from, at - from));
        from = at + AnimationViewer::ENTRY_END.size();
    }
    if (from < text.size()) entries.push_back(text.substr(from));
    return entries;
}

// The whole text has to be the number: "12" gives 12, while "12x", " 3", an empty text and a value
// too large for int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

Mechanics::ILevelManager* RunningLevel() { return Mechanics::MechanicsConnector::IsMechanicConnected() ? Mechanics::MechanicsConnector::CurrentLevelManager() : nullptr; }

}  // namespace

// The viewer starts hidden, so the work in Start(), restoring strips included, waits until Show()
// first activates the object.
void AnimationViewer::Awake() { GetGameObject().SetActive(false); }

void AnimationViewer::OnDestroy() {
    InputView::OnDestroy();
    UnloadAssets();
}

void AnimationViewer::Start() {
    // This has to be filled before RestoreStrips() below, as Populate() searches it for bundles
    // that are already open.
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) actorsUsedInSceneAssetBundles = assets->ActorsAssetBundles();
    if (engine::InputField* filter = animationFilter.Get()) filter->onValueChanged.Add(this, [this](const std::string&) { FilterAnimations(); });
    if (engine::Button* button = populateButton.Get())
        button->onClick.Add(this, [this] {
            engine::Dropdown* actors = actorDropdown.Get();
            engine::Dropdown* skeletons = skeletonDropdown.Get();
            // The dropdown's value is checked against its options because the list may be empty,
            // for instance when no actor templates were found.
            if (!actors || actors->value < 0 || actors->value >= static_cast<int>(actors->options.size())) return;
            Populate(actors->options[static_cast<size_t>(actors->value)], skeletons ? skeletons->value : 0);
        });
    if (engine::Button* button = clearButton.Get()) button->onClick.Add(this, [this] { Clear(); });
    if (engine::Button* button = changeScreenButton.Get()) button->onClick.Add(this, [this] { ChangeScreen(); });
    if (engine::Button* button = closeButton.Get()) button->onClick.Add(this, [this] { Hide(); });
    if (engine::Dropdown* actors = actorDropdown.Get()) {
        actors->ClearOptions();
        actors->AddOptions(ActorsInResources(GetWorld()));
        actors->RefreshShownValue();
    }
    RestoreStrips();
}

void AnimationViewer::RestoreStrips() {
    engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    const std::vector<std::string> actors = SplitEntries(store.GetString(ACTORS_KEY));
    const std::vector<std::string> skeletons = SplitEntries(store.GetString(SKELETONS_KEY));
    // The valid pairs are collected before any strip is built. Populate() rewrites both settings
    // after each strip, so the stored text is fully read first. An actor without a matching
    // skeleton entry, or with one that is no whole number, is passed over.
    std::vector<std::pair<std::string, int>> restored;
    for (size_t i = 0; i < actors.size(); ++i) {
        if (actors[i].empty() || i >= skeletons.size()) continue;
        const std::optional<int> skeleton = WholeNumber(skeletons[i]);
        if (!skeleton) continue;
        // A stored name names a file: one that could leave the bundle folder is not opened.
        if (!IsSafeActorName(actors[i])) {
            ROOT_DebugManager::LogWarning("Animation viewer: stored actor name \"" + actors[i] + "\" dropped");
            continue;
        }
        restored.emplace_back(actors[i], *skeleton);
    }
    for (const auto& [actor, skeleton] : restored) Populate(actor, skeleton);
    // The dropped entries leave the settings too.
    UpdatePlayerPrefs();
}

void AnimationViewer::Show() {
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
    GetGameObject().SetActive(true);
    if (Mechanics::ILevelManager* level = RunningLevel()) level->PauseGame(false);
}

void AnimationViewer::Hide() {
    if (InputManager* input = Reach<InputManager>()) input->ReturnToPreviousView();
    GetGameObject().SetActive(false);
    if (Mechanics::ILevelManager* level = RunningLevel()) level->PauseGame(true);
}

// Both kinds of slash are refused on every platform. "a/b" and "..a" fail, while "a.b" passes
// because single dots are allowed. An empty name passes as well, so Populate() tests for that
// itself.
bool AnimationViewer::IsSafeActorName(const std::string& actorName) {
    return actorName.find('/') == std::string::npos && actorName.find('\\') == std::string::npos &&
           actorName.find("..") == std::string::npos;
}

AnimationViewer::BundlePtr AnimationViewer::FindOrLoadBundle(const std::string& bundleName) {
    // Open bundles are reused, the scene's own first, so that the same file isn't opened twice.
    // Only a bundle opened below joins the viewer's list, which makes the viewer responsible for
    // releasing it.
    for (const auto* list : {&actorsUsedInSceneAssetBundles, &actorsUsedInViewerOnlyAssetBundles})
        for (const BundlePtr& bundle : *list)
            if (bundle && bundle->IsLoaded() && bundle->Name() == bundleName) return bundle;
    const auto file = engine::Paths::JoinInside(CONSTANTS::ASSET_BUNDLES_PATH(), bundleName);
    BundlePtr bundle = file ? engine::AssetBundle::LoadFromFile(*file) : nullptr;
    if (bundle) actorsUsedInViewerOnlyAssetBundles.push_back(bundle);
    return bundle;
}

void AnimationViewer::Populate(const std::string& actorName, int skeletonIndex) {
    if (actorName.empty() || !IsSafeActorName(actorName)) {
        ROOT_DebugManager::LogError("Animation viewer: no actor \"" + actorName + "\"");
        return;
    }
    engine::World& world = GetWorld();
    const std::string templateName = FUNCTIONS::GetActorPrefabName(actorName);
    // Content always comes from bundles in this build.
    const std::string bundleName = StringExtension::ToLowerInvariant(CONSTANTS::ASSET_BUNDLE_PREFIX + templateName);
    const BundlePtr bundle = FindOrLoadBundle(bundleName);
    const engine::ObjectTemplate actorTemplate = bundle ? bundle->LoadTemplate(actorName) : engine::ObjectTemplate();
    engine::GameObject* stripSource = stripTemplate.Get();
    engine::GameObject* slotSource = slotTemplate.Get();
    if (!actorTemplate || !stripSource || !slotSource) {
        ROOT_DebugManager::LogError("Animation viewer: no template of actor " + actorName + " in bundle " + bundleName);
        return;
    }

    // The actor is created just to learn which skeleton it uses for the requested type. Its data
    // is then fetched as a shared pointer, which stays valid after the temporary actor is
    // destroyed. This comes before the strip is cloned, so a failure up to here leaves no empty
    // strip behind.
    engine::GameObject* tempActor = engine::SceneLoader::Instantiate(world, actorTemplate, nullptr);
    Actor* actor = tempActor ? tempActor->GetComponent<Actor>() : nullptr;
    std::shared_ptr<const engine::SkeletonData> data;
    if (actor) {
        actor->Init("", "");
        actor->SetSkeleton(static_cast<Actor::SkeletonType>(SetSkeletonType(skeletonIndex)), false);
        if (const engine::SkeletonAnimation* skeleton = actor->skeletonAnimation.Get())
            if (skeleton->Data()) data = engine::SkeletonData::Find(world, skeleton->Data()->name);
    }
    if (tempActor) world.Destroy(tempActor);
    if (!data) {
        ROOT_DebugManager::LogError("Animation viewer: actor " + actorName + " shows no skeleton");
        return;
    }

    engine::GameObject* strip = engine::SceneLoader::Clone(world, *stripSource, horizontalListParent.Get());
    auto* list = strip ? strip->GetComponent<AnimationViewerList>() : nullptr;
    if (!list) {
        if (strip) world.Destroy(strip);
        return;
    }
    strip->SetActive(true);
    list->actorName = actorName;
    // The index is kept as it was given, not as SetSkeletonType() maps it: 7 is stored as "7" and
    // maps to 0 again when the strip is restored.
    list->skeletonName = std::to_string(skeletonIndex);
    horizontalLists.emplace_back(list);
    // Slots go under the strip's first child when it has one, otherwise directly under the strip,
    // so the order of children in the strip template matters.
    engine::GameObject* slotsParent = strip->Children().empty() ? strip : strip->Children().front().get();
    for (const engine::SkeletonData::Animation& animation : data->animations) {
        engine::GameObject* copy = engine::SceneLoader::Clone(world, *slotSource, slotsParent);
        auto* slot = copy ? copy->GetComponent<AnimationViewerSlot>() : nullptr;
        if (!slot) continue;
        copy->SetActive(true);
        slot->SetAnimation(data, animation);
        list->slots.emplace_back(slot);
        // The slot must already have its animation set, as the measuring plays it on the slot's
        // own skeleton.
        CalculateAnimationViewport(animation.name, *slot);
    }
    UpdatePlayerPrefs();
}

void AnimationViewer::Clear() {
    // Strips are destroyed before the bundles their previews came from are released. With the list
    // emptied, UpdatePlayerPrefs() stores two empty texts, so nothing comes back in the next run.
    for (auto it = horizontalLists.rbegin(); it != horizontalLists.rend(); ++it)
        if (AnimationViewerList* list = it->Get()) GetWorld().Destroy(&list->GetGameObject());
    horizontalLists.clear();
    UpdatePlayerPrefs();
    UnloadAssets();
}

void AnimationViewer::UnloadAssets() {
    AssetBundlesExtensions::UnloadAssetBundlesFromList(actorsUsedInViewerOnlyAssetBundles);
    engine::AssetBundle::UnloadUnusedAssets();
}

void AnimationViewer::DestroyViewerList(AnimationViewerList* list) {
    if (!list) return;
    // The entry leaves the list before the settings are written; the strip is still alive at that
    // point and would otherwise be saved and restored later. Destroying comes last because the
    // caller may be the strip itself, through its close button.
    std::erase_if(horizontalLists, [list](const engine::Weak<AnimationViewerList>& entry) { return entry.Get() == list; });
    UpdatePlayerPrefs();
    GetWorld().Destroy(&list->GetGameObject());
}

// Writes two parallel texts in strip order. Strips of Ann with skeleton 2 and Bob with 0 become
// "Ann@Bob@" and "2@0@". Both texts skip the same dead entries, which keeps their indices matched.
void AnimationViewer::UpdatePlayerPrefs() {
    std::string actors, skeletons;
    for (const auto& entry : horizontalLists) {
        const AnimationViewerList* list = entry.Get();
        if (!list) continue;
        actors += list->actorName + ENTRY_END;
        skeletons += list->skeletonName + ENTRY_END;
    }
    engine::SettingsStore& store = engine::SettingsStore::Of(GetWorld());
    store.SetString(ACTORS_KEY, actors);
    store.SetString(SKELETONS_KEY, skeletons);
    store.Save();
}

void AnimationViewer::FilterAnimations() {
    const engine::InputField* filter = animationFilter.Get();
    // An empty or missing filter gives an empty text, which is found in every name, so all
    // previews show again.
    const std::string wanted = StringExtension::ToLowerInvariant(filter ? filter->text : std::string());
    for (const auto& entry : horizontalLists) {
        const AnimationViewerList* list = entry.Get();
        if (!list) continue;
        for (const auto& slotEntry : list->slots)
            if (AnimationViewerSlot* slot = slotEntry.Get())
                slot->GetGameObject().SetActive(StringExtension::ToLowerInvariant(slot->AnimationName()).find(wanted) != std::string::npos);
    }
}

void AnimationViewer::ChangeScreen() {
    engine::RenderSystem& render = engine::RenderSystem::Of(GetWorld());
    // Displays count from 0, so index 1 used below exists only when there are at least two.
    if (render.DisplayCount() < 2) return;
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* tools = cameras ? cameras->toolsCamera.Get() : nullptr;
    if (!tools) {
        // Moving nothing would hide the button and leave the viewer where it was.
        ROOT_DebugManager::LogWarning("Animation viewer: no tools camera to move to the second display");
        return;
    }
    render.ActivateDisplay(1);
    tools->targetDisplay = 1;
    tools->clear = true;
    if (engine::Button* button = changeScreenButton.Get()) button->GetGameObject().SetActive(false);
}

// Maps 1 to 4 to themselves and everything else to 0, so -1 and 7 both give 0 and the cast in
// Populate() stays within 0 to 4.
int AnimationViewer::SetSkeletonType(int index) { return index >= 1 && index <= 4 ? index : 0; }

void AnimationViewer::CalculateAnimationViewport(const std::string& animationName, AnimationViewerSlot& slot) {
    engine::SkeletonAnimation* skeleton = slot.skeletonGraphic.Get();
    const engine::SkeletonData::Animation* animation = skeleton && skeleton->Data() ? skeleton->Data()->FindAnimation(animationName) : nullptr;
    if (!animation) return;
    // Earlier tracks and the pose they left are removed first, so the measured bounds belong to
    // this animation alone. It is set looping and simply goes on playing as the preview
    // afterwards.
    skeleton->ClearTracks();
    skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, animationName, true);
    constexpr int kSamples = 100;
    // An animation of 2 seconds is sampled every 0.02 seconds. One without duration gets a step of
    // 0, so the same pose is measured each time and nothing is divided.
    const float step = animation->duration > 0 ? animation->duration / kSamples : 0;
    // Only the leftmost reach decides the slot; the other edges change nothing.
    float minX = 100000000;
    for (int i = 0; i < kSamples; ++i) {
        skeleton->Advance(step);
        minX = std::min(minX, skeleton->Bounds().x);
    }
    // A small overshoot to the left is tolerated: a minimum of -0.05 still resizes the slot, while
    // -0.2 leaves it at the size it was cloned with.
    if (minX > -0.1f)
        if (engine::RectTransform* rect = slot.GetGameObject().GetRectTransform()) rect->SetSizeDelta({500, 0});
}

std::vector<std::string> AnimationViewer::ActorsInResources(engine::World& world) {
    std::vector<std::string> names;
    const auto folder = engine::Paths::Of(world).ResolveResource(ACTORS_FOLDER);
    std::error_code error;
    // A missing folder gives an empty list rather than an error, as the check reports through the
    // error code instead of throwing.
    if (!folder || !std::filesystem::is_directory(*folder, error)) return names;
    for (const auto& file : std::filesystem::directory_iterator(*folder, error)) {
        if (file.path().extension() != ".json") continue;
        engine::JsonProblem problem;
        const auto doc = engine::JsonFile::Read(file.path(), problem);
        // A file that can't be read or isn't shaped like an object template is passed over, so
        // other JSON files may share the folder. A template counts as an actor when one of its
        // components has the type "Actor".
        if (!doc || !doc->is_object() || !doc->contains("components") || !(*doc)["components"].is_array()) continue;
        const bool isActor = std::any_of((*doc)["components"].begin(), (*doc)["components"].end(), [](const nlohmann::json& c) {
            return c.is_object() && c.value("type", std::string()) == "Actor";
        });
        if (isActor) names.push_back(doc->value("name", file.path().stem().string()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Root
