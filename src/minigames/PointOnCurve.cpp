/*
 * Recolours the mesh vertices listed for one point, choosing the colour by its mark and skipping
 * any index outside the mesh's colour array.
 */
#include "minigames/PointOnCurve.h"

#include "engine/render/SpriteRenderer.h"

namespace Root {

void PointOnCurve::PaintMesh(engine::Color filledColor, engine::Color emptyColor) {
    engine::MeshRenderer* mesh = Mesh.Get();
    if (!mesh) return;
    const engine::Color colour = IsMarked ? filledColor : emptyColor;
    for (int v : Vertices)
        if (v >= 0 && static_cast<size_t>(v) < mesh->colors.size()) mesh->colors[static_cast<size_t>(v)] = colour;
}

}  // namespace Root
