/*
 * Holds the UI's shared state: the current menu, the ordered list of open popups, the fade
 * curtain, the menu backgrounds, and the dims and the click guard placed among popups.
 * RegisterPopupOpen and RegisterPopupClose keep the open list, oldest first, and the escape key,
 * input blocking and dim placement are worked out from it. Scene objects are held as weak
 * references, so methods look them up when they run and mostly do nothing if one is gone. Awake
 * hides the menus and curtain; Init then starts the cameras and popups and records the dims' home
 * places for later restoring. Skin requests are passed on to the skinable manager.
 */
#include "ui/ROOT_UIManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Difficulty.h"
#include "core/Extensions.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/IUIManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "ui/ConfirmationPopup.h"
#include "ui/IBubbleCanvas.h"
#include "ui/IIngameHud.h"
#include "ui/IPauseMenu.h"
#include "ui/DownloadManagerPopup.h"
#include "ui/LoadingDim.h"
#include "ui/LoadingMenu.h"
#include "ui/Menu.h"
#include "ui/MenuBackground.h"
#include "ui/Notification.h"
#include "ui/Popup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/UILocationConfig.h"

namespace Root {

namespace {

// Shared by FadeOut and FadeIn, so stopping this name in one of them also ends a tween started by
// the other.
constexpr const char* kCurtainTween = "curtain";

// Tutorial rows name popups by these field names; nothing else is looked up by name.
struct PopupField {
    std::string_view name;
    // Takes the manager as an argument, so the table below can be a compile-time constant that is
    // bound to no instance.
    Popup* (*get)(const ROOT_UIManager&);
};

// Makes a plain function out of a member pointer, one per field. The return type turns whatever
// popup type the field holds into Popup*, which lets fields of different types share one table.
template <auto Member>
Popup* FieldPopup(const ROOT_UIManager& ui) {
    return (ui.*Member).Get();
}

// Names are matched exactly, case included: "PurchasePopup" keeps its capital. The table is
// separate from VisitUiPopups and MinigamePopups, so a popup added here is found by name but is
// not initialised by Init unless it is added there too.
constexpr PopupField kPopupFields[] = {
    {"briefingPopup", &FieldPopup<&ROOT_UIManager::briefingPopup>},
    {"summaryPopup", &FieldPopup<&ROOT_UIManager::summaryPopup>},
    {"settingsPopup", &FieldPopup<&ROOT_UIManager::settingsPopup>},
    {"journalPopup", &FieldPopup<&ROOT_UIManager::journalPopup>},
    {"changeProfilePopup", &FieldPopup<&ROOT_UIManager::changeProfilePopup>},
    {"newProfilePopup", &FieldPopup<&ROOT_UIManager::newProfilePopup>},
    {"confirmationPopup", &FieldPopup<&ROOT_UIManager::confirmationPopup>},
    {"paymentPopup", &FieldPopup<&ROOT_UIManager::paymentPopup>},
    {"navbarPopup", &FieldPopup<&ROOT_UIManager::navbarPopup>},
    {"PurchasePopup", &FieldPopup<&ROOT_UIManager::PurchasePopup>},
    {"achievementsPopup", &FieldPopup<&ROOT_UIManager::achievementsPopup>},
    {"achievementsMessagePopup", &FieldPopup<&ROOT_UIManager::achievementsMessagePopup>},
    {"rewardPopup", &FieldPopup<&ROOT_UIManager::rewardPopup>},
    {"timelineRewardPopup", &FieldPopup<&ROOT_UIManager::timelineRewardPopup>},
    {"previousGameInfoPopup", &FieldPopup<&ROOT_UIManager::previousGameInfoPopup>},
    {"saveChoicePopup", &FieldPopup<&ROOT_UIManager::saveChoicePopup>},
    {"codePopup", &FieldPopup<&ROOT_UIManager::codePopup>},
    {"minigamePopup1024x768", &FieldPopup<&ROOT_UIManager::minigamePopup1024x768>},
    {"minigameTutorialPopup", &FieldPopup<&ROOT_UIManager::minigameTutorialPopup>},
    {"clickToContinuePopup", &FieldPopup<&ROOT_UIManager::clickToContinuePopup>},
    {"clickToContinueTutorialPopup", &FieldPopup<&ROOT_UIManager::clickToContinueTutorialPopup>},
    {"storyTextPopup", &FieldPopup<&ROOT_UIManager::storyTextPopup>},
    {"languagePopup", &FieldPopup<&ROOT_UIManager::languagePopup>},
    {"downloadPopup", &FieldPopup<&ROOT_UIManager::downloadPopup>},
    {"privacyPolicyPopup", &FieldPopup<&ROOT_UIManager::privacyPolicyPopup>},
    {"storyJournalPopup", &FieldPopup<&ROOT_UIManager::storyJournalPopup>},
};

// Chosen when the field has the list's own type, being the more specialised of the two overloads.
template <class T>
void AddIfSet(std::vector<engine::Weak<T>>& list, const engine::Weak<T>& field) {
    // A field the scene never set is not part of this game; one that was set and is gone
    // stays as an empty entry so the callers can report it.
    if (field.WasSet()) list.push_back(field);
}

// For fields of another type, such as a specific popup going into a list of Popup: the weak
// reference is converted, and the same WasSet rule applies.
template <class T, class U>
void AddIfSet(std::vector<engine::Weak<T>>& list, const engine::Weak<U>& field) {
    if (field.WasSet()) list.push_back(engine::Weak<T>(field));
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void ROOT_UIManager::Awake() {
    // Opacity is set to 1 although the curtain is then hidden. FadeIn starts its tween from the
    // stored opacity, so a first FadeIn runs from 1 to 0 and uncovers the screen from black.
    ChangeCurtainAlpha(1);
    DeactivateCurtain();
    _skinableManager.Reset(GetComponent<ROOT_SkinableManager>());
    // A camera manager set in the scene wins; the children are searched only when there is none.
    if (!cameraManager.Get())
        cameraManager.Reset(GetGameObject().GetComponentInChildren<ROOT_CameraManager>(true));
    HideMenus();
    if (engine::Canvas* canvas = cursorCanvas.Get()) canvas->SetEnabled(false);
    if (engine::Canvas* canvas = controllerHintCanvas.Get()) canvas->SetEnabled(false);
}

namespace {
// The UI's own popups, in one list for every caller: visit(field) for each, until it says stop.
template <class F>
void VisitUiPopups(const ROOT_UIManager& ui, F&& visit) {
    (void)(visit(ui.briefingPopup) &&
           visit(ui.summaryPopup) &&
           visit(ui.settingsPopup) &&
           visit(ui.journalPopup) &&
           visit(ui.navbarPopup) &&
           visit(ui.changeProfilePopup) &&
           visit(ui.newProfilePopup) &&
           visit(ui.confirmationPopup) &&
           visit(ui.paymentPopup) &&
           visit(ui.PurchasePopup) &&
           visit(ui.achievementsPopup) &&
           visit(ui.achievementsMessagePopup) &&
           visit(ui.clickToContinuePopup) &&
           visit(ui.clickToContinueTutorialPopup) &&
           visit(ui.storyTextPopup) &&
           visit(ui.languagePopup) &&
           visit(ui.downloadPopup) &&
           visit(ui.privacyPolicyPopup) &&
           visit(ui.saveChoicePopup) &&
           visit(ui.storyJournalPopup) &&
           visit(ui.codePopup));
}
}  // namespace

// Keeps the order of VisitUiPopups, which is also the order in which Init starts the popups.
// Entries can be empty, so callers test Get() before use.
std::vector<engine::Weak<Popup>> ROOT_UIManager::UiPopups() const {
    std::vector<engine::Weak<Popup>> list;
    VisitUiPopups(*this, [&](const auto& field) {
        AddIfSet(list, field);
        // The visitor's result means "go on"; returning true at each step makes the walk reach the
        // last field.
        return true;
    });
    return list;
}

// Kept apart from UiPopups because Clear closes these and leaves the UI's own popups alone.
std::vector<engine::Weak<Popup>> ROOT_UIManager::MinigamePopups() const {
    std::vector<engine::Weak<Popup>> list;
    AddIfSet(list, minigamePopup1024x768);
    return list;
}

// The named menus come first, then those of the scene's extra list that are not in the result yet.
// With mainMenu set and menus holding mainMenu and X, the result is mainMenu, X, so HideMenus
// disables mainMenu once.
std::vector<engine::Weak<Menu>> ROOT_UIManager::Menus() const {
    std::vector<engine::Weak<Menu>> list;
    AddIfSet(list, mainMenu);
    AddIfSet(list, mapMenu);
    AddIfSet(list, gamePlayMenu);
    AddIfSet(list, loadingMenu);
    AddIfSet(list, collectiblesMenu);
    AddIfSet(list, storyAchievementsMenu);
    for (const engine::Weak<Menu>& menu : menus) {
        // Compares with the growing result, so a menu listed twice in the extra list is also taken
        // once. The test on Get() keeps empty slots from matching each other.
        const bool named = menu.Get() && std::any_of(list.begin(), list.end(), [&menu](const engine::Weak<Menu>& m) { return m == menu; });
        // A slot the scene left empty stays listed: HideMenus reports it.
        if (!named) list.push_back(menu);
    }
    return list;
}

// Needs the scene fields in place. The cameras go first, then the popups and the button blocker,
// and listeners are told only after all of these have been initialised.
void ROOT_UIManager::Init() {
    ROOT_CameraManager* cameras = cameraManager.Get();
    if (!cameras) cameras = Reach<ROOT_CameraManager>();
    // The cameras start in the base view with the UI.
    if (cameras) cameras->Init();
    for (const engine::Weak<Popup>& entry : UiPopups())
        if (Popup* popup = entry.Get()) popup->Init();
    for (const engine::Weak<Popup>& entry : MinigamePopups())
        if (Popup* popup = entry.Get()) popup->Init();
    if (ROOT_ButtonBlocker* blocker = buttonBlocker.Get()) blocker->Init();
    // Set before the event, so a listener that asks already finds the UI initialised.
    initialized_ = true;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnUIInitialized();
    // Read after the popups' Init and the event, so the place the dim has at that moment is the
    // one RestorePopupDimPlace puts it back to.
    if (engine::GameObject* dim = popupDim.Get()) {
        popupDimParent_.Reset(dim->Parent());
        popupDimSiblingIndex_ = dim->SiblingIndex();
    }
    RecordLoadingDimPlace();
}

// --- Menus ---

void ROOT_UIManager::HideMenus() {
    // Runs over all the menus rather than just the current one, so a menu enabled by other means
    // is switched off as well.
    for (const engine::Weak<Menu>& entry : Menus()) {
        if (Menu* menu = entry.Get()) menu->Disable(nullptr);
        // A menu whose scene has unloaded is simply not there now; only a slot never set is
        // a fault of the scene.
        else if (!entry.WasSet()) ROOT_DebugManager::LogError("One of the menu is not connected!");
    }
    currentMenu_.Reset();
}

// All menus are disabled first, the requested one included, so showing the current menu again
// disables and re-enables it. With null the screen ends up without a menu and none is current.
void ROOT_UIManager::ShowMenu(Menu* menuToShow) {
    HideMenus();
    if (!menuToShow) {
        ROOT_DebugManager::LogError("The menu to show is not connected");
        return;
    }
    // Set before Enable, so code that runs inside it and asks for the current menu gets the new
    // one.
    currentMenu_.Reset(menuToShow);
    menuToShow->Enable();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnMenuShown(menuToShow);
}

void ROOT_UIManager::ShowMainMenu() {
    // The navbar is closed before the switch; the other methods that show a menu leave it as it
    // is.
    if (Popup* navbar = navbarPopup.Get()) navbar->Close(true);
    ShowMenu(mainMenu.Get());
}

void ROOT_UIManager::ShowMapMenu() { ShowMenu(mapMenu.Get()); }
void ROOT_UIManager::ShowGameplayMenu() { ShowMenu(gamePlayMenu.Get()); }

// --- Level HUD ---

namespace {

// Casts sideways from Menu to the HUD interface. The result is null when the menu is gone or does
// not implement the interface, and the score and clock calls below then do nothing.
IIngameHud* IngameHud(const engine::Weak<Menu>& menu) { return dynamic_cast<IIngameHud*>(menu.Get()); }

}  // namespace

void ROOT_UIManager::AddScore(int score) {
    if (IIngameHud* hud = IngameHud(gamePlayMenu)) hud->AddScore(score);
}

void ROOT_UIManager::InitClock() {
    if (IIngameHud* hud = IngameHud(gamePlayMenu)) hud->InitClock();
}

void ROOT_UIManager::StartClock() {
    if (IIngameHud* hud = IngameHud(gamePlayMenu)) hud->StartClock();
}

void ROOT_UIManager::StopClock() {
    if (IIngameHud* hud = IngameHud(gamePlayMenu)) hud->StopClock();
}
void ROOT_UIManager::ShowCollectiblesMenu() { ShowMenu(collectiblesMenu.Get()); }
void ROOT_UIManager::ShowStoryAchievementsMenu() { ShowMenu(storyAchievementsMenu.Get()); }

void ROOT_UIManager::ShowLoadingMenu() {
    // Tested here because ShowMenu hides everything before it notices a null menu. With this early
    // return a missing loading menu leaves the present menu on screen.
    if (!loadingMenu.Get()) {
        ROOT_DebugManager::LogError("The loading menu is not connected");
        return;
    }
    ShowMenu(loadingMenu.Get());
}

bool ROOT_UIManager::LoadingScreenVisible() const {
    const LoadingMenu* menu = loadingMenu.Get();
    // An active menu object is not enough: the menu must also report itself visible, so a loading
    // menu that is enabled but not showing counts as hidden.
    return menu && menu->IsActiveAndEnabled() && menu->Visible();
}

void ROOT_UIManager::HideAll() {
    HideMenus();
    HideCurrencyCanvas();
}

// The null test matters when mapMenu is gone: both sides would be null and a null menu would pass
// for the map. IsMainMenu guards against the same case.
bool ROOT_UIManager::IsMapMenu(const Menu* menu) const { return menu && menu == mapMenu.Get(); }
bool ROOT_UIManager::IsMainMenu(const Menu* menu) const { return menu && menu == mainMenu.Get(); }

// --- Popup stack ---

void ROOT_UIManager::RegisterPopupOpen(Popup* popup) {
    if (!popup) return;
    // A popup that is already listed is moved to the end instead of being listed twice: with A, B,
    // C open, opening A again gives B, C, A. The last entry is therefore the most recently opened
    // one.
    openedPopups_.remove_if([popup](const engine::Weak<Popup>& p) { return p.Get() == popup; });
    openedPopups_.emplace_back(popup);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPopupOpened(popup);
}

void ROOT_UIManager::RegisterPopupClose(Popup* popup) {
    auto it = std::find_if(openedPopups_.begin(), openedPopups_.end(), [popup](const engine::Weak<Popup>& p) { return p.Get() == popup; });
    // Null is ruled out because the search would match an entry whose popup is gone. A popup that
    // is not listed returns here too, so closing twice raises the event once.
    if (!popup || it == openedPopups_.end()) return;
    // Removed before the event, so listeners see the list without the closed popup.
    openedPopups_.erase(it);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPopupClosed(popup);
}

// A snapshot, oldest first, without popups that are gone. Callers may open or close popups while
// they walk it, but the raw pointers are meant for use at once and not for keeping.
std::vector<Popup*> ROOT_UIManager::OpenedPopups() const {
    std::vector<Popup*> list;
    for (const engine::Weak<Popup>& entry : openedPopups_)
        if (Popup* popup = entry.Get()) list.push_back(popup);
    return list;
}

bool ROOT_UIManager::IsNewestPopupAboveButtonBlocker() const {
    const engine::GameObject* marker = buttonsAboveButtonBlockerParent.Get();
    // The marker's parent is the layer above the blocker. The newest popup counts as above it only
    // as a direct child of that layer; deeper nesting gives false, as do a missing marker and an
    // empty list.
    const engine::GameObject* layer = marker ? marker->Parent() : nullptr;
    if (!layer) return false;
    const std::vector<Popup*> open = OpenedPopups();
    return !open.empty() && open.back()->GetGameObject().Parent() == layer;
}

// Works on the popups open at the start: one opened by a refresh waits for the next call, and one
// closed by a refresh still gets its own.
void ROOT_UIManager::RefreshOpenedPopups() {
    // A refresh may open or close popups: walk a copy.
    for (Popup* popup : OpenedPopups()) popup->Refresh();
}

// Places the dim behind the newest popup that asks for one, or switches it off when none does. It
// changes the sibling order only: the dim keeps its parent and is not switched on here.
void ROOT_UIManager::UpdatePopupDim() {
    engine::GameObject* dim = popupDim.Get();
    if (!dim) return;
    Popup* newest = nullptr;
    // The walk goes from oldest to newest, so the last match is kept. Popups without showPopupDim
    // are skipped even when they are opened later.
    for (Popup* popup : OpenedPopups())
        if (popup->showPopupDim) newest = popup;
    if (!newest) {
        dim->SetActive(false);
        return;
    }
    engine::GameObject& target = newest->GetGameObject();
    // With the dim at 5 and the popup at 3, the dim takes 3 and the popup moves to 4. With the dim
    // at 1 and the popup at 4, lifting the dim out moves the popup to 3, and putting the dim in at
    // 3 moves it back to 4. A popup at 0 would give -1, hence the lower bound of 0 for a dim that
    // is not among the same siblings.
    const int index = target.SiblingIndex();
    // Directly behind the popup: when the dim sits after it among the same siblings, taking
    // the popup's place pushes the popup one on.
    if (dim->Parent() == target.Parent() && dim->SiblingIndex() > index) dim->SetSiblingIndex(index);
    else dim->SetSiblingIndex(std::max(index - 1, 0));
}

bool ROOT_UIManager::TryHandlingEscapeByOpenedPopups() {
    static constexpr const char* kName = "TryHandlingEscapeByOpenedPopups";
    // The count includes entries whose popup is gone, so it can be higher than the number of
    // popups asked below.
    ROOT_DebugManager::Log(std::string(kName) + ": openedPopups:" + std::to_string(openedPopups_.size()));
    bool handled = false;
    // Newest first; an escape closes popups and so changes the list: walk a copy.
    const std::vector<Popup*> popups = OpenedPopups();
    for (auto it = popups.rbegin(); it != popups.rend() && !handled; ++it) {
        Popup* popup = *it;
        // One closed by an earlier escape no longer takes the key.
        if (std::none_of(openedPopups_.begin(), openedPopups_.end(), [popup](const engine::Weak<Popup>& p) { return p.Get() == popup; }))
            continue;
        // The popup receives the flag by reference. While it stays false the key is offered to the
        // next older popup; once it is true the loop ends and the caller knows the key was used.
        popup->Escape(handled);
    }
    ROOT_DebugManager::Log(std::string(kName) + ": escapeHandledByPopups:" + BoolText(handled));
    return handled;
}

// Returns the popups it asked to close, oldest first. Debug popups are left out unless withDebug
// is set, and the navbar is left out unless closeNavbar is set.
std::vector<Popup*> ROOT_UIManager::CloseOpenPopups(bool withDebug, bool closeNavbar) {
    std::vector<Popup*> collected;
    // Collecting and closing are two separate passes: a Close that unregisters its popup changes
    // openedPopups_ and would invalidate this iterator. The pass also drops entries whose popup is
    // gone.
    for (auto it = openedPopups_.begin(); it != openedPopups_.end();) {
        Popup* popup = it->Get();
        if (!popup) {
            it = openedPopups_.erase(it);
            continue;
        }
        if (!popup->IsDebug() || withDebug) collected.push_back(popup);
        ++it;
    }
    if (!closeNavbar)
        if (Popup* navbar = navbarPopup.Get()) collected.erase(std::remove(collected.begin(), collected.end(), navbar), collected.end());
    for (Popup* popup : collected) popup->Close();
    return collected;
}

void ROOT_UIManager::CloseAll() {
    HideCurrencyCanvas();
    // Debug popups stay open; the navbar is closed with the rest.
    CloseOpenPopups(false, true);
}

// Gives 0 both with nothing open and with a popup in first place. Each index counts among a
// popup's own siblings, so the maximum says something only for popups under the same parent.
int ROOT_UIManager::MaxOpenedPopupIndex() const {
    int index = 0;
    for (Popup* popup : OpenedPopups()) index = std::max(index, popup->GetGameObject().SiblingIndex());
    return index;
}

// Looks at two lists: a popup that has left the open list can still be playing its closing
// animation, and the gameplay below must not take input until that has ended.
bool ROOT_UIManager::AreOpenedPopupsBlockingInput() const {
    for (Popup* popup : OpenedPopups())
        if (popup->blockGameplayControl && popup->GetGameObject().ActiveInHierarchy()) return true;
    // Entries can be out of date between two calls of PlaceCloseGuard, so each is tested for being
    // alive and still closing.
    for (const engine::Weak<Popup>& entry : closingPopups_)
        if (Popup* popup = entry.Get(); popup && popup->IsClosing() && popup->blockGameplayControl) return true;
    return false;
}

// Call it once the popup already reports IsClosing: PlaceCloseGuard drops entries that do not, and
// the popup would be forgotten at once. A repeated call adds no second entry.
void ROOT_UIManager::BlockInputWhileClosing(Popup* popup) {
    if (!popup) return;
    if (std::none_of(closingPopups_.begin(), closingPopups_.end(), [popup](const engine::Weak<Popup>& p) { return p.Get() == popup; }))
        closingPopups_.emplace_back(popup);
    PlaceCloseGuard();
}

// The counterpart of BlockInputWhileClosing. The guard then moves to another popup that is still
// closing, or is switched off when there is none.
void ROOT_UIManager::ClosingEnded(Popup* popup) {
    closingPopups_.erase(std::remove_if(closingPopups_.begin(), closingPopups_.end(),
                                        [popup](const engine::Weak<Popup>& p) { return p.Get() == popup; }),
                         closingPopups_.end());
    PlaceCloseGuard();
}

// The guard is kept for reuse and only deactivated, so an inactive one is reported as null,
// meaning that nothing is guarded now.
engine::GameObject* ROOT_UIManager::CloseGuard() const {
    engine::GameObject* guard = closeGuard_.Get();
    return guard && guard->ActiveSelf() ? guard : nullptr;
}

// Keeps an invisible, click-catching image in front of a popup that is closing, so its buttons
// cannot be pressed during the animation. Called whenever the closing list changes.
void ROOT_UIManager::PlaceCloseGuard() {
    // Has to come first: the loop below uses each entry's popup without a null test, which holds
    // only because the entries of gone popups are removed here.
    closingPopups_.erase(std::remove_if(closingPopups_.begin(), closingPopups_.end(),
                                        [](const engine::Weak<Popup>& p) { return !p.Get() || !p.Get()->IsClosing(); }),
                         closingPopups_.end());
    // The topmost closing popup among those under a parent (a popup that is a canvas of its
    // own has no animation to wait for).
    Popup* top = nullptr;
    for (const engine::Weak<Popup>& entry : closingPopups_) {
        Popup* popup = entry.Get();
        engine::GameObject* parent = popup->GetGameObject().Parent();
        if (!parent) continue;
        // Sibling indices compare only under one parent, so the first popup found fixes the parent
        // and later ones replace it only from there. With closing popups at 2 and 5 under that
        // parent, the one at 5 is chosen.
        if (!top || (parent == top->GetGameObject().Parent() && popup->GetGameObject().SiblingIndex() > top->GetGameObject().SiblingIndex()))
            top = popup;
    }
    engine::GameObject* guard = closeGuard_.Get();
    if (!top) {
        if (guard) guard->SetActive(false);
        return;
    }
    engine::GameObject& target = top->GetGameObject();
    // Made on first need and reused afterwards. Should the object have been destroyed, the weak
    // reference gives null and a new one is built.
    if (!guard) {
        guard = GetWorld().CreateObject("PopupCloseGuard", target.Parent(), true);
        engine::RectTransform* rect = guard->GetRectTransform();
        // Anchors from 0 to 1 with no extra size stretch the guard over its whole parent, whatever
        // the parent's size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        engine::Image* image = guard->AddComponent<engine::Image>();
        // Alpha 0 makes it invisible, while raycastTarget still lets it receive the clicks meant
        // for the popup behind it.
        image->color = engine::Color{0, 0, 0, 0};
        image->raycastTarget = true;
        closeGuard_.Reset(guard);
    }
    // Comes before the index is set, because a sibling index counts within the current parent.
    if (guard->Parent() != target.Parent()) guard->SetParent(target.Parent(), false);
    guard->SetActive(true);
    // Directly in front of the popup: popups opened above it stay within reach.
    const int index = target.SiblingIndex();
    // With the guard at 6 and the popup at 3, it goes to 4 and the popup stays. With the guard at
    // 1 and the popup at 3, lifting the guard out moves the popup to 2, so the popup's old index 3
    // is the place right in front of it.
    if (guard->SiblingIndex() > index) guard->SetSiblingIndex(index + 1);
    else guard->SetSiblingIndex(index);
}

// Compares the name of the popup's scene object, unlike GetPopupByName, which takes the field
// names of the table above.
bool ROOT_UIManager::IsPopupOpened(std::string_view popupName) const {
    for (Popup* popup : OpenedPopups())
        if (popup->GetGameObject().Name() == popupName) return true;
    return false;
}

// Lets a popup ask whether another one still needs the game paused. With null no popup is
// excepted, so the question covers all open ones.
bool ROOT_UIManager::IsAnyPopupPausingApartFrom(const Popup* popup) const {
    for (Popup* listed : OpenedPopups())
        if (listed != popup && listed->pauseGame) return true;
    return false;
}

bool ROOT_UIManager::IsAnyPausingPopupOpen() const {
    // Asked every frame by the input: no list is made for it.
    bool open = false;
    // Reads isOpen from the fixed fields and not from the open list, so popups outside
    // VisitUiPopups, such as the minigame one, do not count. Each step overwrites the result, and
    // stopping at the first match is what keeps the true.
    VisitUiPopups(*this, [&](const auto& field) {
        const Popup* popup = field.Get();
        open = popup && popup->isOpen && popup->pauseGame;
        return !open;
    });
    return open;
}

// Null stands for an unknown name as well as for a known popup that is not there, so callers
// cannot tell the two apart.
Popup* ROOT_UIManager::GetPopupByName(std::string_view parameter) const {
    for (const PopupField& field : kPopupFields)
        if (field.name == parameter) return field.get(*this);
    return nullptr;
}

// --- Curtain ---

void ROOT_UIManager::ActivateCurtain() {
    // The flag is kept apart from the image, so the curtain's state is right even while no image
    // is there to show it.
    curtainShown = true;
    if (engine::RawImage* image = curtain.Get()) image->GetGameObject().SetActive(true);
}

void ROOT_UIManager::DeactivateCurtain() {
    curtainShown = false;
    if (engine::RawImage* image = curtain.Get()) image->GetGameObject().SetActive(false);
}

void ROOT_UIManager::ChangeCurtainAlpha(float value) {
    // Remembers the current opacity as the starting point of the next fade. A fade that interrupts
    // another at 0.4 goes on from 0.4 without a jump.
    curtainOpacity = value;
    if (engine::RawImage* image = curtain.Get()) image->color = engine::Color{0, 0, 0, value};
}

// Fades towards the given opacity and leaves the curtain active at the end, so the screen stays
// covered until a FadeIn.
void ROOT_UIManager::FadeOut(float duration, float intencity) {
    if (CurtainIgnoresFades()) return;
    ROOT_DebugManager::Log("Starting FadeOut with duration - " + std::to_string(duration));
    ActivateCurtain();
    // A FadeIn left running would keep writing its own alpha and hide the curtain when it
    // completes. It is stopped before the instant case as well, which would otherwise be
    // overwritten.
    engine::Tween::StopByName(gameObject(), kCurtainTween);
    // Zero or a negative time applies the value at once: FadeOut(0, 0.5) leaves a half-opaque
    // curtain and starts no tween.
    if (duration <= 0) {
        ChangeCurtainAlpha(intencity);
        return;
    }
    engine::TweenOptions options{{"name", std::string(kCurtainTween)},
                                 {"from", curtainOpacity},
                                 {"to", intencity},
                                 {"time", duration},
                                 // Real time: fades that leave a screen run while a popup holds the clock.
                                 {"ignoretimescale", true},
                                 {"onupdate", std::function<void(float)>([this](float value) { ChangeCurtainAlpha(value); })}};
    engine::Tween::ValueTo(gameObject(), options);
}

void ROOT_UIManager::FadeIn(float duration) {
    if (CurtainIgnoresFades()) return;
    ROOT_DebugManager::Log("Starting FadeIn with duration - " + std::to_string(duration));
    // A fade still running would write over an instant one.
    engine::Tween::StopByName(gameObject(), kCurtainTween);
    if (duration <= 0) {
        ChangeCurtainAlpha(0);
        DeactivateCurtain();
        return;
    }
    // The curtain can be hidden while its opacity is still 1, as after Awake, and has to be active
    // for the fade to be seen. The tween's completion hides it again.
    ActivateCurtain();
    engine::TweenOptions options{{"name", std::string(kCurtainTween)},
                                 {"from", curtainOpacity},
                                 {"to", 0.0f},
                                 {"time", duration},
                                 // Real time: fades that leave a screen run while a popup holds the clock.
                                 {"ignoretimescale", true},
                                 {"onupdate", std::function<void(float)>([this](float value) { ChangeCurtainAlpha(value); })},
                                 {"oncomplete", std::function<void()>([this] { DeactivateCurtain(); })}};
    engine::Tween::ValueTo(gameObject(), options);
}

void ROOT_UIManager::SheetFadeOut(float duration) {
    // The lock stays on after the call, until SheetFadeIn clears it. The context flag is true only
    // while FadeOut itself runs, which marks that call as the sheet's own; fades requested later
    // find it false.
    _curtainSheetLock = true;
    _curtainSheetContext = true;
    FadeOut(duration, 1);
    _curtainSheetContext = false;
}

void ROOT_UIManager::SheetFadeIn(float duration) {
    // Cleared before FadeIn, so the fade that ends the sheet already runs without the lock.
    _curtainSheetLock = false;
    _curtainSheetContext = true;
    FadeIn(duration);
    _curtainSheetContext = false;
}

// Waits in real time, so a stopped game clock does not hold it up. FadeIn makes its tests after
// the wait, so the state of the curtain at that moment decides, not the state at the call.
engine::Routine ROOT_UIManager::FadeInWithDelay(float delay, float duration) {
    ROOT_DebugManager::Log("Starting FadeIn with delay - " + std::to_string(delay));
    co_await engine::WaitRealSeconds{delay};
    FadeIn(duration);
}

// --- Backgrounds ---

void ROOT_UIManager::AddBackground(MenuBackground* background) {
    // Adds without looking for duplicates; PrepareBackground calls it only for a background that
    // is not listed yet.
    if (background) _backgrounds.emplace_back(background);
}

void ROOT_UIManager::RemoveBackground(MenuBackground* background) {
    // Also clears out entries whose background is gone, so the list does not grow over scene
    // changes.
    std::erase_if(_backgrounds, [background](const engine::Weak<MenuBackground>& b) { return !b.Get() || b.Get() == background; });
}

std::vector<MenuBackground*> ROOT_UIManager::Backgrounds() const {
    std::vector<MenuBackground*> list;
    for (const engine::Weak<MenuBackground>& entry : _backgrounds)
        if (MenuBackground* background = entry.Get()) list.push_back(background);
    return list;
}

MenuBackground* ROOT_UIManager::PrevBackground() const { return prevBackground_.Get(); }

// Requires a non-null background. The object is activated before its Init, and the event follows
// when both are done. The other backgrounds are left to the caller.
void ROOT_UIManager::ShowPreparedBackground(MenuBackground* background, bool cameFromGameplay) {
    background->GetGameObject().SetActive(true);
    background->Init(cameFromGameplay);
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnMenuBackgroundShown(background);
}

// Makes this the one active background among those listed. A new one is added at the end of the
// list after the others are switched off; a known one keeps its position.
void ROOT_UIManager::PrepareBackground(MenuBackground* menuBackground, bool cameFromGameplay) {
    if (!menuBackground) return;
    const std::vector<MenuBackground*> listed = Backgrounds();
    if (std::find(listed.begin(), listed.end(), menuBackground) == listed.end()) {
        for (MenuBackground* other : listed) other->GetGameObject().SetActive(false);
        AddBackground(menuBackground);
        ShowPreparedBackground(menuBackground, cameFromGameplay);
        return;
    }
    for (MenuBackground* background : listed) {
        if (background == menuBackground) ShowPreparedBackground(background, cameFromGameplay);
        else background->GetGameObject().SetActive(false);
    }
}

void ROOT_UIManager::ShowFirstBackground(bool cameFromGameplay) {
    // The first entry still alive is the one added earliest. With an empty list nothing is shown.
    const std::vector<MenuBackground*> listed = Backgrounds();
    for (size_t i = 0; i < listed.size(); ++i) {
        if (i == 0) ShowPreparedBackground(listed[i], cameFromGameplay);
        else listed[i]->GetGameObject().SetActive(false);
    }
}

void ROOT_UIManager::HideBackgrounds() {
    for (MenuBackground* background : Backgrounds()) {
        // Remembers the background that was showing; if several were active, the last in the list
        // is kept. A second call finds none active and leaves the remembered one alone, so it can
        // still be restored.
        if (background->GetGameObject().ActiveSelf()) prevBackground_.Reset(background);
        background->GetGameObject().SetActive(false);
    }
}

void ROOT_UIManager::RestorePrevBackground(bool cameFromGameplay) {
    if (MenuBackground* background = prevBackground_.Get()) ShowPreparedBackground(background, cameFromGameplay);
    // Forgotten after one use, so a second restore without a hide in between does nothing.
    prevBackground_.Reset();
}

void ROOT_UIManager::ShowBackground(MenuBackground* menuBackground) {
    if (menuBackground) menuBackground->Show();
}

// --- Pause ---

void ROOT_UIManager::OnApplicationFocus(bool focused) {
    // Only losing the focus pauses. Getting it back does nothing here, so the player closes the
    // pause menu himself.
    if (focused) return;
    ROOT_DebugManager::Log(std::string("OnApplicationFocus ") + BoolText(focused));
    PauseGame();
}

void ROOT_UIManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    ROOT_DebugManager::Log(std::string("OnApplicationPause ") + BoolText(paused));
    PauseGame();
}

// Opens the settings popup as the pause menu, provided a level is running and nothing stands
// against it. Each failed condition returns silently, and the log line is written only when the
// popup is about to open.
void ROOT_UIManager::PauseGame() {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher || !launcher->IsDuringLevel()) return;
    // Covers the time in which the settings popup is on its way but not fully open, so a focus
    // loss followed by an application pause does not open it twice.
    if (const auto* pauseMenu = dynamic_cast<const IPauseMenu*>(settingsPopup.Get()); pauseMenu && pauseMenu->IsHalfOpen()) return;
    if (IsAnyPausingPopupOpen()) return;
    // No pause menu while a scene is loading, nor while the button blocker is shown.
    if (IAppRoot* root = Reach<IAppRoot>(); root && root->LoadingScene()) return;
    if (ROOT_ButtonBlocker* blocker = buttonBlocker.Get(); blocker && blocker->blockerShown) return;
    // During a level without a current mechanic there is nobody to ask: no pause menu.
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IUIManager* mechanicUI = model ? model->UIManager.Get() : nullptr;
    // The current mechanic has the last word: without a UI manager of its own, or when it refuses,
    // the game is not paused.
    if (!mechanicUI || !mechanicUI->CanPauseGame()) return;
    Popup* settings = settingsPopup.Get();
    if (!settings) return;
    ROOT_DebugManager::Log("PauseGame");
    settings->Open();
}

// --- Other ---

void ROOT_UIManager::ShowCurrencyCanvas(bool showAddButton, bool showOnTop) {
    if (ROOT_CurrencyCanvas* currency = currencyCanvas.Get()) currency->Show(showAddButton, showOnTop);
}

void ROOT_UIManager::ShowCurrencyCanvasWithDelay(float delay, bool showAddButton, bool showOnTop) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // its parameters into its frame while captures stay in the lambda object. That object dies at
    // the end of this statement, before the wait is over.
    StartRoutine([](ROOT_UIManager* ui, float wait, bool add, bool top) -> engine::Routine {
        co_await engine::WaitSeconds{wait};
        ui->ShowCurrencyCanvas(add, top);
    }(this, delay, showAddButton, showOnTop));
}

void ROOT_UIManager::OpenAfterIsCutsceneStandalone() {
    if (Popup* journal = storyJournalPopup.Get()) journal->Open();
}

// A notification passed in is used as it is; otherwise the button is searched for one. With
// neither, the call does nothing, so callers need not check whether a button has one.
void ROOT_UIManager::HandleButtonNotification(engine::GameObject* button, Notification* notification, bool condition) {
    if (!notification && button) notification = button->GetComponent<Notification>();
    if (!notification) return;
    if (condition) notification->StartNotification();
    else notification->StopNotification();
}

void ROOT_UIManager::HideAllHints() {
    for (size_t i = 0; i < _controllerHintSets.size(); ++i) HideAllHintsForPlayer(static_cast<int>(i));
}

void ROOT_UIManager::HideAllHintsForPlayer(int playerId) {
    // Player ids are indices into the hint sets: with two sets, 0 and 1 are valid and others are
    // ignored.
    if (playerId < 0 || playerId >= static_cast<int>(_controllerHintSets.size())) return;
    const ControllerHintSet& set = _controllerHintSets[static_cast<size_t>(playerId)];
    for (const auto* marker : {&set.controllerHintUp, &set.controllerHintDown, &set.controllerHintRight, &set.controllerHintLeft,
                               &set.controllerHintAny})
        if (engine::RectTransform* rect = marker->Get()) rect->GetGameObject().SetActive(false);
}

void ROOT_UIManager::HideCurrencyCanvas() {
    if (ROOT_CurrencyCanvas* currency = currencyCanvas.Get()) currency->Hide();
}

void ROOT_UIManager::RefreshCurrencyCanvas() {
    if (ROOT_CurrencyCanvas* currency = currencyCanvas.Get()) currency->Refresh();
}

// Ends what belongs to the game content: minigame popups, bubbles and flying objects. The UI's own
// popups and the menus are not touched.
void ROOT_UIManager::Clear() {
    for (const engine::Weak<Popup>& entry : MinigamePopups())
        if (Popup* popup = entry.Get()) popup->Close(true);
    if (IBubbleCanvas* bubbles = Reach<IBubbleCanvas>()) bubbles->DestroyAllBubbles();
    // Flights of the last content end with it; those above the popups end with their flight.
    if (ROOT_FlyingCanvas* flying = flyingCanvas.Get()) Extensions::ClearAllChildrens(flying->GetGameObject());
}

void ROOT_UIManager::OnLoadGameContent() {
    if (Popup* popup = clickToContinuePopup.Get()) popup->Close(true);
    if (Popup* popup = clickToContinueTutorialPopup.Get()) popup->Close(true);
}

// --- Skins ---

ROOT_UIConfig* ROOT_UIManager::gameSkin() const {
    // Null covers both a missing skinable manager and a manager without a game skin.
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->gameSkin.Get() : nullptr;
}

void ROOT_UIManager::setGameSkin(ROOT_UIConfig* skin) {
    if (ROOT_SkinableManager* skins = SkinableManager()) skins->gameSkin.Reset(skin);
}

UILocationConfig* ROOT_UIManager::locationSkin() const {
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->locationSkin.Get() : nullptr;
}

void ROOT_UIManager::setLocationSkin(UILocationConfig* skin) {
    // Goes through the manager's own setter, whereas setGameSkin writes the field directly.
    if (ROOT_SkinableManager* skins = SkinableManager()) skins->SetLocationSkin(skin);
}

// The result can be null when there is no skinable manager, so callers check it before they walk
// the frames. The same holds for the next two.
const std::vector<engine::Sprite>* ROOT_UIManager::dotSprites() const {
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->GetAnimationFrames(AnimationSkinType::dot) : nullptr;
}

const std::vector<engine::Sprite>* ROOT_UIManager::paymentSprites() const {
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->GetAnimationFrames(AnimationSkinType::cash) : nullptr;
}

const std::vector<engine::Sprite>* ROOT_UIManager::stockerCounterSprites() const {
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->GetAnimationFrames(AnimationSkinType::stockerCounterStates) : nullptr;
}

engine::Sprite ROOT_UIManager::Image(ImageSkinType type) const {
    const ROOT_SkinableManager* skins = SkinableManager();
    // Without a manager an empty sprite is returned instead of an error; the star, crown and
    // exclamation mark lookups pass it on.
    return skins ? skins->GetImage(type) : engine::Sprite{};
}

engine::Sprite ROOT_UIManager::exclamationMark() const { return Image(ImageSkinType::IconExclamationMark); }

// Difficulty::Medium uses the skins named Normal. A value outside the three cases falls through to
// an empty sprite.
engine::Sprite ROOT_UIManager::GetDifficultyStarSprite(Difficulty difficulty, bool hud) const {
    switch (difficulty) {
        case Difficulty::Hard: return Image(hud ? ImageSkinType::HudStarHard : ImageSkinType::PopupStarHard);
        case Difficulty::Medium: return Image(hud ? ImageSkinType::HudStarNormal : ImageSkinType::PopupStarNormal);
        case Difficulty::Easy: return Image(hud ? ImageSkinType::HudStarEasy : ImageSkinType::PopupStarEasy);
    }
    return {};
}

// The diamonds are stored under the Crown skin names; otherwise the choice works as for the stars.
engine::Sprite ROOT_UIManager::GetDifficultyDiamondSprite(Difficulty difficulty, bool hud) const {
    switch (difficulty) {
        case Difficulty::Hard: return Image(hud ? ImageSkinType::HudCrownHard : ImageSkinType::PopupCrownHard);
        case Difficulty::Medium: return Image(hud ? ImageSkinType::HudCrownNormal : ImageSkinType::PopupCrownNormal);
        case Difficulty::Easy: return Image(hud ? ImageSkinType::HudCrownEasy : ImageSkinType::PopupCrownEasy);
    }
    return {};
}

// The Root:: prefix is needed: without it the name would mean this member, and the call would
// recurse without end. The next two do the same.
ButtonSkinType ROOT_UIManager::GetButtonSkinType(std::string_view skinName) const { return Root::GetButtonSkinType(skinName); }
TextSkinType ROOT_UIManager::GetTextSkinType(std::string_view skinName) const { return Root::GetTextSkinType(skinName); }
ImageSkinType ROOT_UIManager::GetImageSkinType(std::string_view skinName) const { return Root::GetImageSkinType(skinName); }

engine::Sprite ROOT_UIManager::GetButtonSprites(std::string_view buttonType, std::string_view buttonElement,
                                                std::string_view buttonState, bool& changeSprite) const {
    // Set first, so the caller has a defined answer even when there is no manager and nothing is
    // looked up.
    changeSprite = false;
    const ROOT_SkinableManager* skins = SkinableManager();
    if (!skins) return {};
    // The three parts are joined without a separator, so "Play", "Icon" and "Hover" would look up
    // "PlayIconHover". The result must match a skin name exactly as it is spelled.
    const std::string name = std::string(buttonType) + std::string(buttonElement) + std::string(buttonState);
    return skins->GetImage(Root::GetImageSkinType(name), changeSprite);
}

engine::Color ROOT_UIManager::GetButtonColors(std::string_view buttonType, std::string_view buttonElement,
                                              std::string_view buttonState, bool& changeColor) const {
    changeColor = false;
    const ROOT_SkinableManager* skins = SkinableManager();
    if (!skins) return engine::Color::White();
    const std::string name = std::string(buttonType) + std::string(buttonElement) + std::string(buttonState);
    // Colours use the same joined names and the same image skin types as the sprites. Without a
    // manager the colour is white and changeColor stays false.
    return skins->GetColor(Root::GetImageSkinType(name), changeColor);
}

float ROOT_UIManager::ReferenceWidth() const {
    const engine::CanvasScaler* scaler = UICanvasScaler.Get();
    // Gives 0 when the canvas scaler is not there, so a caller that divides by it has to test
    // first. ReferenceHeight does the same.
    return scaler ? scaler->referenceResolution.x : 0;
}

float ROOT_UIManager::ReferenceHeight() const {
    const engine::CanvasScaler* scaler = UICanvasScaler.Get();
    return scaler ? scaler->referenceResolution.y : 0;
}

void ROOT_UIManager::RestorePopupDimPlace() {
    engine::GameObject* dim = popupDim.Get();
    // A negative index means no place has been recorded yet, and the dim then stays where it is.
    if (!dim || popupDimSiblingIndex_ < 0) return;
    // The parent is put back first, because the index counts among that parent's children.
    if (dim->Parent() != popupDimParent_.Get()) dim->SetParent(popupDimParent_.Get(), false);
    dim->SetSiblingIndex(popupDimSiblingIndex_);
}

// Remembers the parent and index that HideLoadingDim returns the dim to. Has to run while the dim
// is still in its own place, before it is raised.
void ROOT_UIManager::RecordLoadingDimPlace() {
    LoadingDim* dim = loadingDim.Get();
    if (!dim) return;
    loadingDimParent_.Reset(dim->GetGameObject().Parent());
    loadingDimSiblingIndex_ = dim->GetGameObject().SiblingIndex();
}

void ROOT_UIManager::ShowLoadingDimOnTop() {
    LoadingDim* dim = loadingDim.Get();
    if (!dim) return;
    // Shown before Init (the base download runs early): its place is the one it has now.
    if (loadingDimSiblingIndex_ < 0) RecordLoadingDimPlace();
    engine::GameObject& object = dim->GetGameObject();
    engine::GameObject* bubbles = UITutorialBubbleCanvas.Get();
    // Moved beside the bubble canvas and then made the last sibling, the dim is drawn over the
    // tutorial bubbles too.
    if (engine::GameObject* parent = bubbles ? bubbles->Parent() : nullptr) object.SetParent(parent, false);
    // Without tutorial bubbles it still covers what sits beside it.
    object.SetAsLastSibling();
    dim->SetActive(true, "");
}

void ROOT_UIManager::HideLoadingDim() {
    LoadingDim* dim = loadingDim.Get();
    if (!dim) return;
    // A place exists only after Init or a first ShowLoadingDimOnTop. Without one the dim is not
    // moved, just switched off.
    if (loadingDimSiblingIndex_ >= 0) {
        engine::GameObject& object = dim->GetGameObject();
        if (object.Parent() != loadingDimParent_.Get()) object.SetParent(loadingDimParent_.Get(), false);
        object.SetSiblingIndex(loadingDimSiblingIndex_);
    }
    dim->SetActive(false, "");
}

}  // namespace Root
