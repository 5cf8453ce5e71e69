/*
 * Fills one gallery slot and replays a cutscene when one of its halves is clicked. Init binds both
 * buttons to a level name; UpdateState then reads the player's profile and sets locks, texts and
 * miniatures for that name. A click writes the launcher's skip flags, HandleClick adds the
 * gameplay flag, and PlayTimeline reads them back into the session it chooses, so that order must
 * hold. playing_ blocks further clicks from the start of a replay until the next Init or
 * UpdateState.
 */
#include "screens/ScenePreviewSlot.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/IntroScenePreviewSlot.h"
#include "screens/OutroScenePreviewSlot.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Enable(engine::Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace

engine::Sprite ScenePreviewSlot::GetSceneMiniature(const std::vector<engine::Sprite>& sprites, const std::string& timelineName) {
    const std::string wanted = Lower(timelineName);
    // The stem drops folder and extension, so "scenes/L3_Intro.png" matches the timeline name
    // "l3_intro".
    for (const engine::Sprite& sprite : sprites)
        if (Lower(std::filesystem::path(sprite.texture.str()).stem().string()) == wanted) return sprite;
    return {};
}

void ScenePreviewSlot::Init(const std::string& levelName) {
    _levelName = levelName;
    playing_ = false;
    clicked_.Reset();
    // Each half resets every skip flag before setting its own: an earlier click of the other
    // half must not leave its flag behind (both set would play nothing).
    if (engine::Button* intro = introButton.Get()) {
        // The old handler goes first, so a repeated Init does not make one click fire twice.
        if (introClick_) intro->onClick.Remove(introClick_);
        introClick_ = intro->onClick.Add(this, [this, intro] {
            // Tested before the flags are touched: a second click must not change the skips of a
            // replay under way.
            if (playing_) return;
            if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->SetSkips({false, false, true});
            HandleClick(intro);
            PlayTimeline();
        });
    }
    if (engine::Button* outro = outroButton.Get()) {
        if (outroClick_) outro->onClick.Remove(outroClick_);
        outroClick_ = outro->onClick.Add(this, [this, outro] {
            if (playing_) return;
            if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->SetSkips({true, false, false});
            HandleClick(outro);
            PlayTimeline();
        });
    }
}

void ScenePreviewSlot::HandleClick(engine::Button* clickedButton) {
    clicked_.Reset(clickedButton);
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher) return;
    // Read, change, write back: the cutscene flags set by the click handler a moment earlier must
    // survive.
    ILevelLauncher::Skips skips = launcher->GetSkips();
    skips.gameplay = true;
    launcher->SetSkips(skips);
}

void ScenePreviewSlot::PlayTimeline() {
    if (playing_) return;
    IAppRoot* app = Reach<IAppRoot>();
    // playing_ is still false on this path, so a later click can try again.
    if (!app) {
        ROOT_DebugManager::LogError("Scene preview: nothing can replay " + _levelName);
        return;
    }
    playing_ = true;
    // The prologue and the epilogue are the game's own cutscenes, not a level's.
    if (dynamic_cast<IntroScenePreviewSlot*>(this)) app->PlayGameIntro();
    else if (dynamic_cast<OutroScenePreviewSlot*>(this)) app->PlayGameOutro();
    else {
        // The session takes the skip flags as they stand now, and is chosen before the level is
        // asked to start.
        if (ILevelLauncher* launcher = Reach<ILevelLauncher>())
            launcher->Choose(ROOT_PlayerProfile::SessionFor(_levelName, launcher->GetSkips()));
        app->TryPlayLevel(_levelName);
    }
}

ScenePreviewSlot::Half ScenePreviewSlot::IntroHalf() const {
    return {introButton.Get(),  introCurtainTm.Get(), introCurtainMl.Get(), introLockIcon.Get(), introMovieIcon.Get(),
            introWatchedIcon.Get(), introTitle.Get(),  introTitleMl.Get(),  introNumberMl.Get()};
}

ScenePreviewSlot::Half ScenePreviewSlot::OutroHalf() const {
    return {outroButton.Get(),  outroCurtainTm.Get(), outroCurtainMl.Get(), outroLockIcon.Get(), outroMovieIcon.Get(),
            outroWatchedIcon.Get(), outroTitle.Get(),  outroTitleMl.Get(),  outroNumberMl.Get()};
}

// Locked and unlocked parts are switched as opposites, so a slot refreshed after progress needs no
// reset first. The watched icon does not depend on the lock.
void ScenePreviewSlot::ShowHalf(const Half& half, bool locked, bool ml, bool watched, bool mlCurtain) {
    if (half.button) half.button->interactable = !locked;
    Enable(half.movieIcon, !locked);
    Enable(half.title, !locked);
    Enable(half.curtainTm, locked);
    Enable(half.lockIcon, locked);
    Enable(half.curtainMl, locked && mlCurtain);
    Enable(half.titleMl, ml && !locked);
    Enable(half.numberMl, ml && !locked);
    Enable(half.watchedIcon, watched);
}

void ScenePreviewSlot::ShowMiniature(engine::Button* button, const engine::Sprite& miniature) {
    if (!button) return;
    // Without a miniature the whole button object is hidden, not just its picture; a later refresh
    // that finds one brings it back.
    button->GetGameObject().SetActive(!miniature.Empty());
    if (miniature.Empty()) return;
    if (auto* background = button->GetComponent<engine::Image>()) background->sprite = miniature;
}

void ScenePreviewSlot::SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void ScenePreviewSlot::UpdateState(const std::vector<engine::Sprite>& sceneMiniatures) {
    playing_ = false;  // a new opening may replay again
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // No profile or no record counts as never watched, which leaves both halves locked.
    const ROOT_LevelData* record = profile ? profile->GetLevelData(_levelName) : nullptr;
    const IAppRoot* app = Reach<IAppRoot>();
    const bool ml = app && app->IsLevelML(_levelName);
    const int introWatched = record ? record->introWatched : 0;
    const int outroWatched = record ? record->outroWatched : 0;
    // The count decides two things: 0 keeps the half locked, 1 unlocks it without the watched
    // icon, 2 or more shows the icon too.
    ShowHalf(IntroHalf(), introWatched <= 0, ml, introWatched > 1, !ml);
    ShowHalf(OutroHalf(), outroWatched <= 0, ml, outroWatched > 1, !ml);
    const std::string number = profile ? profile->GetLevelVisibleNumber(_levelName) : std::string();
    if (ml) {
        const std::string mystery = ROOT_LangManager::Translate("mysteryLocation");
        SetText(introTitle.Get(), "");
        SetText(outroTitle.Get(), "");
        SetText(introTitleMl.Get(), mystery);
        SetText(outroTitleMl.Get(), mystery);
        SetText(introNumberMl.Get(), number);
        SetText(outroNumberMl.Get(), number);
    } else {
        const std::string level = ROOT_LangManager::Translate("level") + " " + number + " ";
        SetText(introTitle.Get(), level + ROOT_LangManager::Translate("intro"));
        SetText(outroTitle.Get(), level + ROOT_LangManager::Translate("outro"));
        // Blanked because a slot is refreshed many times and could still hold text from an earlier
        // refresh.
        for (engine::Text* text : {introTitleMl.Get(), outroTitleMl.Get(), introNumberMl.Get(), outroNumberMl.Get()}) SetText(text, "");
    }
    // For the level "L3" the miniatures wanted are "L3_Intro" and "L3_Outro".
    ShowMiniature(introButton.Get(), GetSceneMiniature(sceneMiniatures, _levelName + "_Intro"));
    ShowMiniature(outroButton.Get(), GetSceneMiniature(sceneMiniatures, _levelName + "_Outro"));
}

}  // namespace Root
