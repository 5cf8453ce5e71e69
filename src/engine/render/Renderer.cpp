/*
 * Keeps renderers in their world's RenderSystem while they are enabled, and turns sorting layer
 * names into list positions.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ReportOnce.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

namespace engine {

void Renderer::OnEnable() { RenderSystem::Of(GetWorld()).Add(this); }

void Renderer::OnDisable() {
    // FindModule rather than Of, so that disabling does not create a render system just to leave
    // it.
    if (auto* rs = GetWorld().FindModule<RenderSystem>()) rs->Remove(this);
}

void SortingLayers::Set(const std::vector<std::string>& names) {
    names_ = names;
    ++version_;
    // Default goes to the front when left out: {"A", "B"} gives Default 0, A 1, B 2.
    if (std::find(names_.begin(), names_.end(), "Default") == names_.end()) names_.insert(names_.begin(), "Default");
}

int SortingLayers::IndexOf(const std::string& name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    ReportOnce::Warn("sorting layer " + name, "Unknown sorting layer '" + name + "'; drawn as Default");
    // Recurses once at most, as Set keeps "Default" in the list.
    return IndexOf("Default");
}

}  // namespace engine
