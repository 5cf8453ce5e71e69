#pragma once
#include <array>

#include "engine/core/Component.h"

namespace Root {

// A grid of 12 rows of boolean cells for the editor; nothing reads it at run time.
struct ArrayLayout {
    struct RowData {
        std::array<bool, 12> row{};
    };
    std::array<RowData, 12> rows{};
};

class ArrayLayoutShower : public engine::Component {
public:
    ArrayLayout arrayLayout;
};

}  // namespace Root
