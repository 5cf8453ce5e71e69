#pragma once
#include "engine/render/TextBlock.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// The outline and shadow fields of a component that draws text with effects (text
// renderers here, UI texts in ui/), named alike everywhere.
template <class T, class B>
void RegisterTextEffectFields(ComponentRegistry::Builder<B>& b, TextEffects T::*member) {
    b.template Property<int>("outlineWidth", [member](const B& c) { return (c.*member).outlineWidth; },
                             [member](B& c, int v) { (c.*member).outlineWidth = v; })
        .template Property<Color>("outlineColor", [member](const B& c) { return (c.*member).outlineColor; },
                                  [member](B& c, Color v) { (c.*member).outlineColor = v; })
        .template Property<Vec2>("shadowOffset", [member](const B& c) { return (c.*member).shadowOffset; },
                                 [member](B& c, Vec2 v) { (c.*member).shadowOffset = v; })
        .template Property<Color>("shadowColor", [member](const B& c) { return (c.*member).shadowColor; },
                                  [member](B& c, Color v) { (c.*member).shadowColor = v; });
}

}  // namespace engine
