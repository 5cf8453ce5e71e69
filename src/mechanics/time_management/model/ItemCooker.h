#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace engine {
class Slider;
}

namespace TimeManagement {

// At namespace scope so the event bus can declare them ahead.
enum class ItemCookerState : int { Idle = 0, Cooking = 1, Done = 2, Burned = 3, BeforeBurned = 4 };
struct CookerRecipe : ItemMaker::Recipe {
    engine::Weak<Item> raw;  // shown while raw
    std::vector<engine::Weak<Item>> stages;  // shown in turn while cooking
    engine::Weak<Item> burned;
};

// A place that turns an ingredient into a product over time.
class ItemCooker : public ItemMaker {
public:
    using State = ItemCookerState;
    using CookerRecipe = TimeManagement::CookerRecipe;

    std::vector<CookerRecipe> cookerRecipes;
    // Every display item of the cooker (raw, stages, outputs, burned); one or none shows.
    std::vector<engine::Weak<Item>> items;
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
    // Each is 0 when the balance data has no such value.
    void SetTimesFromMasterValues();
    void SetTimesFromMasterValues(const std::string& location);
    // Idle, stopped, slider full and hidden.
    void ResetCooker();
    // The location-qualified balance name: name + "%" + location.
    static std::string QualifiedName(const std::string& name, const std::string& location) { return name + "%" + location; }
};

}  // namespace TimeManagement
