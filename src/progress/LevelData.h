#pragma once
#include <memory>

#include "framework/MechanicLevelData.h"
#include "progress/ROOT_LevelData.h"

namespace Root {

// The save entry of one level: the core's record and the mechanic's own (which may be null).
// Records are shared, so a level entry kept across a level-list rebuild is the same object.
class LevelData {
public:
    using Pair = std::pair<std::shared_ptr<ROOT_LevelData>, std::shared_ptr<Mechanics::MechanicLevelData>>;

    LevelData() : data_(std::make_shared<ROOT_LevelData>(), nullptr) {}
    explicit LevelData(Pair pair) : data_(std::move(pair)) {
        if (!data_.first) data_.first = std::make_shared<ROOT_LevelData>();
    }
    LevelData(std::shared_ptr<ROOT_LevelData> root, std::shared_ptr<Mechanics::MechanicLevelData> mechanic)
        : LevelData(Pair(std::move(root), std::move(mechanic))) {}

    ROOT_LevelData& RootData() const { return *data_.first; }
    Mechanics::MechanicLevelData* MechanicData() const { return data_.second.get(); }
    const Pair& Data() const { return data_; }

private:
    Pair data_;
};

}  // namespace Root
