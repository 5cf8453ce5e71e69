/*
 * Describes the camera and renderer types to the global component registry, pairing each field's
 * name with a pointer to the member that holds it. The sorting fields are registered once on the
 * shared renderer type, which the four drawable types then name as their base.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextEffectFields.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    // The quoted names are independent of the C++ identifiers: renaming a member leaves its
    // registered name as it was.
    auto& r = ComponentRegistry::Global();
    // RenderSystem draws lower depth first and divides the view's pixel height by twice
    // orthographicSize: 640 pixels at size 5 give 64 pixels per unit.
    r.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("viewport", &Camera::viewport)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clear", &Camera::clear)
        .Field("targetDisplay", &Camera::targetDisplay);
    // Layer outranks order when drawing: layer index 1 with order 5 comes before index 2 with
    // order 0.
    r.Register<Renderer>("Renderer").Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
    r.Register<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    r.Register<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    r.Register<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Field("vertices", &MeshRenderer::vertices)
        .Field("colors", &MeshRenderer::colors)
        .Field("uvs", &MeshRenderer::uvs)
        .Field("triangles", &MeshRenderer::triangles)
        .Field("texture", &MeshRenderer::texture)
        .Field("color", &MeshRenderer::color);
    // Held in a variable, unlike the others, because the effect fields are added to this same
    // registration after the chain ends.
    auto textRenderer = r.Register<TextRenderer>("TextRenderer");
    textRenderer.Base<Renderer>()
        .Field("text", &TextRenderer::text)
        .Field("font", &TextRenderer::font)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("fontStyle", &TextRenderer::fontStyle)
        .Field("color", &TextRenderer::color)
        .Field("alignment", &TextRenderer::alignment)
        .Field("width", &TextRenderer::width)
        .Field("lineSpacing", &TextRenderer::lineSpacing)
        .Field("richText", &TextRenderer::richText);
    RegisterTextEffectFields(textRenderer, &TextRenderer::effects);
}

}  // namespace engine
