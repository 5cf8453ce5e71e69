/*
 * Answers lookups on a grid of cells kept in one flat list: which cell an object or a world point
 * belongs to, where a cell stands now, and which index lies one step away. Searches and steps
 * report failure as -1, so callers check the result before using it as an index. Cell objects are
 * held weakly, and a cell whose object is gone is skipped or falls back to its recorded position.
 */
#include "minigames/GridBuilder.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Root {

void GridElement::ShowCollider(bool show) const {
    engine::GameObject* o = parentObj.Get();
    if (auto* collider = o ? o->GetComponent<engine::Collider2D>() : nullptr) collider->SetEnabled(show);
}

void GridBuilder::SetNumbersActive(bool active) const {
    for (const GridElement& e : elements) {
        engine::Transform* t = e.Tr.Get();
        if (t && t->GetGameObject().ChildCount() > 0) t->GetGameObject().Children().front()->SetActive(active);
    }
}

std::vector<engine::GameObject*> GridBuilder::GetObjectsWithColliders() const {
    std::vector<engine::GameObject*> out;
    for (const GridElement& e : elements)
        if (e.hasCollider)
            if (engine::GameObject* o = e.parentObj.Get()) out.push_back(o);
    return out;
}

int GridBuilder::GetElementIndexPosition(const engine::GameObject* obj) const {
    if (!obj) return -1;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].parentObj.Get() == obj) return static_cast<int>(i);
    return -1;
}

engine::Vec3 GridBuilder::GetElementPosition(int index) const {
    // A negative index becomes a huge size_t here, so at() throws for it just as for one past the
    // end.
    const GridElement& e = elements.at(static_cast<size_t>(index));
    engine::GameObject* o = e.parentObj.Get();
    return o ? o->GetTransform().Position() : e.ElementPosition;
}

int GridBuilder::GetElementIndexByPosition(engine::Vec3 at) const {
    // The spacing may be negative for a grid growing left or down; without abs the half sizes
    // would be negative and no cell could match.
    const float halfX = std::abs(distanceBetweenElementsX) * 0.5f, halfY = std::abs(distanceBetweenElementsY) * 0.5f;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < elements.size(); ++i) {
        engine::GameObject* o = elements[i].parentObj.Get();
        if (!o) continue;
        const engine::Vec3 p = o->GetTransform().Position();
        const float dx = p.x - at.x, dy = p.y - at.y;
        // The bounds are inclusive, so a point midway between two cells passes for both; the
        // strict comparison below then keeps the lower index.
        if (std::abs(dx) > halfX || std::abs(dy) > halfY) continue;
        const float d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int GridBuilder::Neighbour(int index, int direction) const {
    if (!Contains(index) || Y <= 0) return -1;
    // With Y = 5, index 7 is row 2 of column 1: a step left gives 2 * 5 + 2 = 12, a step right
    // gives 2.
    const int row = index % Y, column = index / Y;
    int r = row, c = column;
    switch (direction) {
        case 0: --r; break;
        case 1: ++r; break;
        case 2: ++c; break;
        case 3: --c; break;
        default: return -1;
    }
    // The row is checked by itself because the flat index would wrap: with Y = 5, down from index
    // 4 would land on 5, the top of the next column.
    if (r < 0 || r >= Y || c < 0 || (X > 0 && c >= X)) return -1;
    const int next = c * Y + r;
    return Contains(next) ? next : -1;
}

}  // namespace Root
