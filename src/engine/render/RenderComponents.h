#pragma once

namespace engine {

// Registers cameras and the renderers (sprites, lines, meshes, text) for scenes and templates.
void RegisterRenderComponents();

}  // namespace engine
