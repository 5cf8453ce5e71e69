#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace engine {
class Slider;
}

namespace TimeManagement {

// A place that turns an ingredient into a product over time.
class ItemCooker : public ItemMaker {
public:
    enum class State { Idle = 0, Cooking = 1, Done = 2, Burned = 3, BeforeBurned = 4 };
    struct CookerRecipe : Recipe {
        engine::Weak<Item> raw;
        std::vector<engine::Weak<Item>> stages;
        engine::Weak<Item> burned;
    };

    std::vector<CookerRecipe> cookerRecipes;
    float rawTime = 3;
    float doneTime = 6;
    float burnedTime = 3;
    float beforeBurnedTime = 3;
    // The dial (first child) shows the cooking; its times come from the "timer" values.
    bool useTimerDisplay = true;
    engine::Weak<engine::Slider> timeSlider;
    bool stopped = false;
    State currentSate = State::Idle;

    // The raw, done and burned times from the balance values qualified by "%" + the location.
    void SetTimesFromMasterValues() {}  // TODO(model0)
    // Idle, stopped, slider full and hidden.
    void ResetCooker() {}  // TODO(model0)
};

}  // namespace TimeManagement
