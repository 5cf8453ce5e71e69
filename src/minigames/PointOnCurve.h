#pragma once
#include <vector>

#include "core/ROOT_OrientedPoint.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class MeshRenderer;
}

namespace Root {

// One sampled point of a traced band: where it is and which way the band runs there, and
// the mesh vertices that show it, coloured when it is marked.
struct PointOnCurve {
    ROOT_OrientedPoint Point;  // world position and rotation
    bool IsBezierPoint = false;
    bool IsSmooth = true;
    bool IsMarked = false;
    float IconWidth = 0.1f;
    std::vector<int> Vertices;
    engine::Weak<engine::MeshRenderer> Mesh;

    // The point's vertices in the filled or the empty colour, written to the mesh at once.
    void PaintMesh(engine::Color filledColor, engine::Color emptyColor);
};

}  // namespace Root
