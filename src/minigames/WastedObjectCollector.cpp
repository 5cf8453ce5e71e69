/*
 * Puts each wasted object into the next cell until the allowed misses are used up, then runs the
 * warning action instead.
 */
#include "minigames/WastedObjectCollector.h"

#include "engine/core/GameObject.h"
#include "minigames/GunScript.h"

namespace Root {

void WastedObjectCollector::Init(std::function<void()> onWarning, int misses) {
    _warningAction = std::move(onWarning);
    allowedMisses = misses;
    warningCount = 0;
}

void WastedObjectCollector::AddWastedObject(engine::GameObject& obj) {
    // With 2 allowed misses, two calls use cells 0 and 1 and the third warns. The count then stays
    // at 2, so later calls warn again until Init resets it.
    if (warningCount >= allowedMisses) {
        if (_warningAction) _warningAction();
        return;
    }
    const size_t next = static_cast<size_t>(warningCount);
    // A missing cell shows nothing, but the miss still counts.
    if (next < wastedObjects.size())
        if (engine::GameObject* entry = wastedObjects[next].Get())
            if (auto* cell = entry->GetComponent<ObjCell>()) cell->SetCell(obj);
    ++warningCount;
}

}  // namespace Root
