/*
 * Hands the theme manager a name and fade time and raises the timeline's shared theme-changed
 * flag, without waiting for the fade.
 */
#include "story/TimelineEventTHEME.h"

#include "content/ROOT_ThemeManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"

namespace Root {

void TimelineEventTHEME::Init(const std::string& name, float duration) {
    _name = name;
    _duration = duration;
}

void TimelineEventTHEME::Play() {
    // An empty name leaves theme and flag alone here, whereas Skip answers it with index -1 and
    // raises the flag.
    if (!_name.empty()) {
        if (ROOT_ThemeManager* themes = Reach<ROOT_ThemeManager>()) themes->SetTheme(_name, _duration);
        ROOT_Timeline::ThemeChanged() = true;
    }
    Finish();
}

void TimelineEventTHEME::NotPlay() { Finish(); }

void TimelineEventTHEME::Skip() {
    if (ROOT_ThemeManager* themes = Reach<ROOT_ThemeManager>()) {
        if (!_name.empty()) themes->SetTheme(_name, _duration);
        else themes->SetCurrentTheme(-1);
    }
    ROOT_Timeline::ThemeChanged() = true;
    TimelineEvent::Skip();
}

}  // namespace Root
