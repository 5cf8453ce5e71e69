/*
 * Runs the loading screen: its visuals, a random character animation and hint, and the progress
 * bar. Callers store progress with SetProgress, and a bar routine reads it each frame and moves
 * the fill towards it, so the bar never jumps with the reported value. Both routines normally run
 * on the UI manager and can outlive this menu, so they hold a weak reference and check it after
 * waiting. A stored progress of 0 means that nothing has been reported yet.
 */
#include "ui/LoadingMenu.h"

#include <algorithm>
#include <functional>

#include "content/ROOT_AssetsManager.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// a / minTime, where a zero minimum time means "at once".
float ShareOfMinTime(float a) {
    const float minTime = Reach<Switches>().loadingScreenMinTime;
    // With a minimum time of 2, an a of 0.5 gives 0.25. The share can pass 1 after a long frame;
    // LerpClamped cuts it off.
    return minTime > 0 ? a / minTime : 1.0f;
}

float LerpClamped(float a, float b, float x) { return engine::Lerp(a, b, engine::Clamp01(x)); }

// The skeleton of the template's skeleton animation, read from the template's own bundle:
// the character comes from bundles only, never from loose files. Null when the template
// carries no skeleton animation or its bundle lacks the skeleton.
std::shared_ptr<const engine::SkeletonData> SkeletonOfTemplate(const engine::ObjectTemplate& character) {
    const nlohmann::json* node = character.Node();
    if (!node || !character.Bundle()) return nullptr;
    std::string skeleton;
    if (auto components = node->find("components"); components != node->end() && components->is_array())
        for (const nlohmann::json& component : *components)
            if (component.is_object() && component.value("type", "") == "SkeletonAnimation" && component.contains("skeleton") &&
                component["skeleton"].is_string()) {
                // The first skeleton animation that names a skeleton wins.
                skeleton = component["skeleton"].get<std::string>();
                break;
            }
    if (skeleton.empty()) return nullptr;
    // The bundle is looked up by name among the world's open ones; if it is not there, the warning
    // below is logged and the menu goes without a character.
    std::shared_ptr<engine::AssetBundle> bundle = engine::OpenBundles::Of(engine::World::Current()).Find(character.Bundle()->Name());
    const std::string path = "skeletons/" + skeleton + ".skeleton.json";
    if (!bundle || !bundle->FindAsset(path, engine::AssetKind::Data)) {
        ROOT_DebugManager::LogWarning("The loading character's skeleton " + path + " is not in its bundle");
        return nullptr;
    }
    std::shared_ptr<const std::string> text = bundle->ReadBytes(path);
    return text ? engine::SkeletonData::Parse(*text, bundle->Name() + "/" + path) : nullptr;
}

}  // namespace

engine::Component& LoadingMenu::RoutineHost() {
    // The bar and the character go on while this menu is hidden by another one.
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui && ui->gameObject()->ActiveInHierarchy()) return *ui;
    return *this;
}

void LoadingMenu::Init() {
    Menu::Init();
    // Later showings stop here, so they neither hide visuals already on screen nor load the
    // character again.
    if (initialized_) return;
    initialized_ = true;
    // Hints in languages with a font of their own need it.
    if (ROOT_LanguageManager* language = Reach<ROOT_LanguageManager>()) language->AddFontHandler(loadingHint.Get());
    HideLoadingVisuals();
    RoutineHost().StartRoutine(LoadCharacterPrefab());
}

void LoadingMenu::ShowLoadingVisuals() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ui) {
        ui->HideMenus();
        ui->HideCurrencyCanvas();
        ui->ShowLoadingMenu();
    }
    SetRandomAnimation();
    SetVisualsVisibility(true);
    if (engine::Text* hint = loadingHint.Get()) hint->text = GetRandomLoadingHint();
    // Lifted last, so the animation and the hint are in place before the screen is seen.
    if (ui) ui->FadeIn(0);
}

void LoadingMenu::HideLoadingVisuals() {
    SetVisualsVisibility(false);
    actualProgress_ = 0;
    ResetProgressBar();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeOut(0, 1);
}

void LoadingMenu::SetVisualsVisibility(bool visible) {
    visible_ = visible;
    if (engine::GameObject* visuals = loadingVisuals.Get()) visuals->SetActive(visible);
    // Switched separately, so the character need not sit under loadingVisuals.
    if (engine::SkeletonAnimation* character = skeletonGraphic.Get()) character->GetGameObject().SetActive(visible);
}

void LoadingMenu::SetRandomAnimation() {
    engine::SkeletonAnimation* character = skeletonGraphic.Get();
    const engine::SkeletonData* data = character ? character->Data() : nullptr;
    if (!data || data->animations.empty()) return;
    // Both bounds are inclusive, hence the - 1. An empty list has to return before this, as 0 - 1
    // would wrap round to a huge index.
    std::uniform_int_distribution<size_t> pick(0, data->animations.size() - 1);
    const std::string name = data->animations[pick(random_)].name;
    // Clears what the previous animation left on the skeleton before the new one starts.
    character->ClearTracks();
    character->SetToSetupPose();
    character->SetAnimation(0, name, true);
    character->unscaledTime = true;
    character->Advance(0);
}

std::string LoadingMenu::GetRandomLoadingHint() {
    // A copy, so adding the project's hints does not lengthen the member list with every call.
    std::vector<std::string> keys = genericLoadingScreenHints;
    if (ROOT_MainConfig* config = Reach<ROOT_MainConfig>())
        keys.insert(keys.end(), config->projectLoadingScreenHints.begin(), config->projectLoadingScreenHints.end());
    if (keys.empty()) return "";
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    return ROOT_LangManager::Translate(keys[pick(random_)]);
}

void LoadingMenu::ResetProgressBar() {
    if (progressBarCoroutine_) {
        StopRoutine(progressBarCoroutine_);
        progressBarCoroutine_ = {};
    }
    actualProgress_ = 0;
    // A hidden menu gets no bar routine, and its handle stays empty.
    if (!Shown()) return;
    progressBarCoroutine_ = RoutineHost().StartRoutine(LoadingProgressBarHandler());
}

void LoadingMenu::ResetProgress() {
    actualProgress_ = 0;
    ResetProgressBar();
}

// There is no lower bound. Passing exactly 0 keeps a freshly started bar waiting.
void LoadingMenu::SetProgress(float progress) { actualProgress_ = std::min(progress, 1.0f); }

void LoadingMenu::SetLoadBarFill(float value) {
    // For example, 0.25 gives 0.01 + 0.98 * 0.25 = 0.255.
    if (engine::Image* bar = progressBar.Get()) bar->fillAmount = 0.01f + (0.99f - 0.01f) * engine::Clamp01(value);
}

engine::Routine LoadingMenu::LoadingProgressBarHandler() {
    // The routine may run on another component; it ends when this menu goes.
    engine::Weak<LoadingMenu> self(this);
    float shown = 0, timer = 0, start = 0;
    actualProgress_ = 0;
    // Written directly, because SetLoadBarFill(0) would already show 1 %.
    if (engine::Image* bar = progressBar.Get()) bar->fillAmount = 0;
    // Also ends when the menu is gone; the loop below is then skipped without touching a member.
    co_await engine::WaitWhile([&self] { return self && self->actualProgress_ == 0; });
    while (self && shown < 1) {
        const float dt = GetWorld().GetTime().DeltaTime();
        // With a minimum time of 1, frames of 0.1 and a progress of 0.5, the bar goes 0, 0.05,
        // 0.095 and so on, slowing as it gets near.
        if (actualProgress_ < 1) {
            // Closes a share dt / min time of the remaining gap each frame.
            shown = LerpClamped(shown, actualProgress_, ShareOfMinTime(dt));
            // Renewed each frame, so the final run starts from the last value shown. From 0.6 with
            // a minimum time of 2, the bar stands at 0.8 after 1 second.
            start = shown;
            timer = 0;
        } else {
            // Runs linearly from where it was to full in the min time.
            timer += dt;
            shown = LerpClamped(start, actualProgress_, ShareOfMinTime(timer));
        }
        SetLoadBarFill(shown);
        // The handle goes in the frame the bar is full.
        if (shown >= 1) break;
        co_await engine::NextFrame{};
    }
    // An empty handle is what makes LoadingBarInProgress report the end.
    if (self) progressBarCoroutine_ = {};
}

engine::Routine LoadingMenu::LoadCharacterPrefab() {
    engine::Weak<LoadingMenu> self(this);
    ActorTemplate character;
    bool arrived = false;
    // Writes into this routine's own locals, so it may be called only while the routine exists.
    std::function<void(ActorTemplate)> setter = [&character, &arrived](ActorTemplate t) {
        character = std::move(t);
        arrived = true;
    };
    co_await ROOT_AssetsManager::GetLoadingCharacterPrefab(setter);
    // The menu may have been destroyed during the wait; no member may be used before this check.
    if (!self) co_return;
    if (arrived && character) {
        if (auto data = SkeletonOfTemplate(character))
            if (engine::SkeletonAnimation* graphic = skeletonGraphic.Get()) graphic->SetSkeletonData(std::move(data));
    }
    // Set without a character too, otherwise Initialized would stay false for good.
    charactersPrefabsLoaded_ = true;
}

}  // namespace Root
