#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/MinigameElement.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Root {

enum class TwoDColliderType : int { Box = 0, Circle = 1, Capsule = 2, Edge = 3, Polygon = 4, Composite = 5, Collider2D = 6 };

// One cell of a slider grid; a cell with a collider is a wall or an obstacle's place.
struct GridElement {
    engine::Weak<engine::GameObject> parentObj;
    bool hasCollider = false;
    TwoDColliderType colliderType = TwoDColliderType::Box;
    TwoDColliderType initialColliderType = TwoDColliderType::Box;
    engine::Vec3 ElementPosition;
    engine::Weak<engine::Transform> Tr;  // its first child is the cell's number label

    // Switches the cell object's 2D collider on or off.
    void ShowCollider(bool show) const;
    engine::Vec3 GetElementPosition() const { return ElementPosition; }
};

// The slider's grid, laid out with the scene. Elements are ordered column by column:
// index = column * Y + row, row 0 at the top growing downwards, column 0 at the right growing
// to the left (above is index - 1, below + 1, left + Y, right - Y).
class GridBuilder : public MinigameElement {
public:
    std::string startingObject;         // the templates the grid was built from
    std::vector<std::string> objects;
    int X = 0, Y = 0;
    int scale = 1;
    float distanceBetweenElementsX = 1, distanceBetweenElementsY = 1;  // world spacing of the cells
    engine::Vec3 position;
    std::vector<GridElement> elements;

    int Size() const { return static_cast<int>(elements.size()); }
    bool Contains(int index) const { return index >= 0 && index < Size(); }
    void SetNumbersActive(bool active) const;
    std::vector<engine::GameObject*> GetObjectsWithColliders() const;
    int GetElementIndexPosition(const engine::GameObject* obj) const;
    // The element whose cell object stands nearest the position, within half a cell on each
    // axis; -1 when none does. Positions worked out by arithmetic never hit a cell exactly.
    int GetElementIndexByPosition(engine::Vec3 position) const;
    // Where the cell's object stands now, so a grid placed anywhere in a level still lines
    // up; the recorded position for an element without one.
    engine::Vec3 GetElementPosition(int index) const;
    const GridElement& GetGridElement(int index) const { return elements.at(static_cast<size_t>(index)); }
    // The neighbour one step from index in a grid direction (0 up, 1 down, 2 left, 3 right);
    // -1 when that step leaves the grid, a column's end included.
    int Neighbour(int index, int direction) const;
};

}  // namespace Root
