/*
 * Reads the wanted state as text, settles on one on/off value and gives it to every listed object
 * that still exists. A text that cannot be used only warns: the value then stays off and the
 * objects are still switched.
 */
#include "story/ObjectTogglable.h"

#include <algorithm>
#include <cctype>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"

namespace Root {

namespace {

// A whole number written out, whatever its size.
bool LooksWhole(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // At least one digit must be left after blanks and sign: "+7" passes, "-" and "1.5" do not.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void ObjectTogglable::Toggle(const std::string& newState) {
    bool on = false;
    if (newState.empty()) {
        // One value for all, taken from this object: listed objects in mixed states end up alike.
        on = !GetGameObject().ActiveSelf();
    } else if (int value = 0; SheetReader::TryParseInt(newState, value)) {
        on = value == 1;
    } else if (LooksWhole(newState)) {
        // Only a number that TryParseInt refused gets here; on stays false.
        ROOT_DebugManager::LogTimelineWarning("TOGGLE illegal state: ", newState);
    } else {
        ROOT_DebugManager::LogTimelineWarning("TOGGLE cannot find state", newState);
    }
    for (const auto& entry : objectsToToggle) {
        engine::GameObject* object = entry.Get();
        if (!object) {
            ROOT_DebugManager::PromptWarning(GetGameObject().Name() + " : Objects To Toggle contains null.");
            continue;
        }
        object->SetActive(on);
    }
}

}  // namespace Root
