#include "story/SimpleTogglable.h"

#include <charconv>

#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"

namespace Root {

void SimpleTogglable::Init() { GetGameObject().SetActive(initState); }

void SimpleTogglable::Toggle(const std::string& state) {
    engine::GameObject& object = GetGameObject();
    if (state.empty()) {
        object.SetActive(!object.ActiveSelf());
    } else {
        int value = 0;
        const char* end = state.data() + state.size();
        auto [ptr, ec] = std::from_chars(state.data(), end, value);
        if (ec != std::errc() || ptr != end) value = 0;
        object.SetActive(value != 0);
    }
    if (ROOT_EventManager* hub = ROOT_EventManager::Current()) hub->OnTogglableEnabled(&object);
}

}  // namespace Root
