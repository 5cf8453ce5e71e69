#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ReportOnce.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

namespace engine {

void Renderer::OnEnable() { RenderSystem::Of(GetWorld()).Add(this); }

void Renderer::OnDisable() {
    if (auto* rs = GetWorld().FindModule<RenderSystem>()) rs->Remove(this);
}

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
uint64_t g_layersVersion = 1;
}  // namespace

uint64_t SortingLayers::Version() { return g_layersVersion; }

void SortingLayers::Set(const std::vector<std::string>& names) {
    LayerNames() = names;
    ++g_layersVersion;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) LayerNames().insert(LayerNames().begin(), "Default");
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

int SortingLayers::IndexOf(const std::string& name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    ReportOnce::Warn("sorting layer " + name, "Unknown sorting layer '" + name + "'; drawn as Default");
    return IndexOf("Default");
}

}  // namespace engine
