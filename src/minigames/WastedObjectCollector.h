#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

// Shows thrown-away items in a row of cells; past the allowed misses it warns instead.
class WastedObjectCollector : public engine::Component {
public:
    std::vector<engine::Weak<engine::GameObject>> wastedObjects;  // each carries an ObjCell
    int warningCount = 0;
    int allowedMisses = 0;
    std::function<void()> _warningAction;

    void Init(std::function<void()> onWarning, int misses);
    void AddWastedObject(engine::GameObject& obj);
};

}  // namespace Root
