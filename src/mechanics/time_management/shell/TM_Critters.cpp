/*
 * Runs the cycle in which one enabled critter at a time waits hidden, shows, and hides again.
 * InitCritters gathers the scene's critters, CritterSetup narrows them to the allowed names and
 * draws the current one, and CritterUpdate then moves that one on frame by frame. Collect stops
 * the cycle until OnClear. The lists hold weak references, so a destroyed critter drops out of the
 * next draw.
 */
#include "mechanics/time_management/shell/TM_Critters.h"

#include <algorithm>

#include "content/SheetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/time_management/shell/Critter.h"

namespace TimeManagement {

void TM_Critters::InitCritters(engine::World& world, const std::set<std::string>* sheetEnabledNames) {
    _critters.clear();
    for (Critter* critter : world.FindObjectsOfType<Critter>()) {
        critter->Init();
        _critters.emplace_back(critter);
    }
    // A null set leaves the enabled list and the current critter as they were, while an empty set
    // clears the list.
    if (sheetEnabledNames) CritterSetup(*sheetEnabledNames, false, false);
}

void TM_Critters::CritterSetup(const std::set<std::string>& names, bool instantShow, bool dontHide) {
    _instantShow = instantShow;
    _dontHide = dontHide;
    enabledCritters.clear();
    for (const auto& weak : _critters)
        if (Critter* critter = weak.Get(); critter && names.contains(critter->GetGameObject().Name()))
            enabledCritters.emplace_back(critter);
    // Read before the draw, which overwrites _currentCritter.
    Critter* previous = _currentCritter.Get();
    ChooseCurrent();
    // Only the current critter's turn ever ends: one left out would stay out, and tappable,
    // for the rest of the level.
    if (previous && previous != _currentCritter.Get() && previous->visible) previous->Show(false, true, false);
}

void TM_Critters::CritterSetup(const std::vector<std::string>& names, bool instantShow, bool dontHide) {
    CritterSetup(std::set<std::string>(names.begin(), names.end()), instantShow, dontHide);
}

void TM_Critters::CritterSetup(const std::string& names, bool instantShow, bool dontHide) {
    std::set<std::string> set;
    for (std::string_view word : Root::SheetReader::Words(names)) set.emplace(word);
    CritterSetup(set, instantShow, dontHide);
}

// Draws anew first, so the blocked critter need not be the one that was current.
void TM_Critters::SetCritterShowBlocker() {
    if (!ChooseCurrent()) return;
    _currentCritter->showBlocked = true;
}

void TM_Critters::CritterUpdate(float deltaTime, float showTime, float hideTime) {
    if (_critterDelayTimer > 0) {
        // The frame that uses up the delay still returns, and its excess is dropped: 0.05 left and
        // a 0.1 step start the cycle on the next frame.
        _critterDelayTimer -= deltaTime;
        return;
    }
    Critter* current = _currentCritter.Get();
    // Collection also freezes _critterTimer.
    if (CritterCollected || !current) return;
    _critterTimer += deltaTime;
    if (current->visible) {
        // With showTime 5 and hideTime 10, a critter shows once the timer reaches 10, and hides 5
        // seconds later. The next draw may pick the same one again.
        if (_critterTimer >= showTime && !_dontHide) {
            _critterTimer = 0;
            current->Show(false, true, false);
            ChooseCurrent();
        }
        return;
    }
    if (_critterTimer >= hideTime || _instantShow) {
        // Restarted whether or not the critter becomes visible, so a show without effect is tried
        // again after another full hideTime.
        _critterTimer = 0;
        current->Show(true, true, _instantShow);
        // Cleared after the call that passes it on, so it serves a single show.
        _instantShow = false;
    }
}

bool TM_Critters::Collect() {
    if (CritterCollected) return false;
    CritterCollected = true;
    return true;
}

void TM_Critters::HideCurrent(bool animate) {
    if (Critter* current = _currentCritter.Get()) current->Show(false, animate, false);
}

void TM_Critters::OnClear() {
    _critterDelayTimer = 0;
    CritterCollected = false;
    HideCurrent(true);
}

bool TM_Critters::SkinForDifficulty(Root::Difficulty difficulty, Root::ImageSkinType& skin) {
    switch (difficulty) {
        case Root::Difficulty::Easy: skin = Root::ImageSkinType::PopupCritterEasy; return true;
        case Root::Difficulty::Medium: skin = Root::ImageSkinType::PopupCritterNormal; return true;
        case Root::Difficulty::Hard: skin = Root::ImageSkinType::PopupCritterHard; return true;
    }
    // Reached by a value outside the three cases, with skin untouched.
    return false;
}

bool TM_Critters::ChooseCurrent() {
    std::vector<Critter*> alive;
    for (const auto& weak : enabledCritters)
        if (Critter* critter = weak.Get()) alive.push_back(critter);
    // With none enabled the current critter stays.
    if (alive.empty()) return false;
    _currentCritter.Reset(alive[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(alive.size())))]);
    return true;
}

}  // namespace TimeManagement
