#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Graphic.h"
#include "engine/render/TextLayout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
template <>
struct FieldCodec<RectOffset> {
    static bool Read(const nlohmann::json& j, RectOffset& v, LoadContext& ctx);
    static nlohmann::json Write(const RectOffset& v, SaveContext&) { return {v.left, v.right, v.top, v.bottom}; }
};

// Overrides the sizes that layout groups see for its object; negative values are unset.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return 1; }
    uint64_t SizesStamp() const override;

private:
    struct Key {
        float v[6];
        bool operator==(const Key&) const = default;
    };
    mutable KeyStamp<Key> stamp_;
};

struct LayoutChild {
    RectTransform* rect;
    float min[2], preferred[2], flexible[2];
};

// A group's settings as a pass reads them, copied so a kept layout sees any of them change:
// the shared ones, then a row's or column's, then a grid's (each kind leaves the others' as
// they are).
struct LayoutGroupSettings {
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    float spacing = 0;
    bool controlWidth = false, controlHeight = false, expandWidth = false, expandHeight = false;
    Vec2 cellSize, cellSpacing;
    int startCorner = 0, startAxis = 0, constraint = 0, constraintCount = 0;
    bool operator==(const LayoutGroupSettings&) const = default;
};

// Places the active children of its object that do not ignore layout.
class LayoutGroup : public Component, public LayoutSource {
public:
    LayoutGroup() { AddKindBits(kUiLayoutController); }
    // Whether the settings are those kept, compared field by field (asked every frame).
    virtual bool SettingsAre(const LayoutGroupSettings& kept) const;
    virtual void KeepSettings(LayoutGroupSettings& into) const;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }
    // Its sizes are what a pass computes from its children, never kept between passes.
    uint64_t SizesStamp() const override { return 0; }

    // Computes the totals along an axis from the children's sizes.
    virtual void Calculate(int axis, const std::vector<LayoutChild>& children) = 0;
    // Sets the children's positions and (when it controls them) sizes along an axis.
    virtual void Apply(int axis, const std::vector<LayoutChild>& children) = 0;

protected:
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts along an axis, from the left or top.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

// Children in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void Calculate(int axis, const std::vector<LayoutChild>& children) override;
    void Apply(int axis, const std::vector<LayoutChild>& children) override;
    bool SettingsAre(const LayoutGroupSettings& kept) const override;
    void KeepSettings(LayoutGroupSettings& into) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(const LayoutChild& c, int axis, float& min, float& pref, float& flex) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Children in cells of one size, filling rows (or columns) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Calculate(int axis, const std::vector<LayoutChild>& children) override;
    void Apply(int axis, const std::vector<LayoutChild>& children) override;
    bool SettingsAre(const LayoutGroupSettings& kept) const override;
    void KeepSettings(LayoutGroupSettings& into) const override;

private:
    void Cells(size_t count, int& columns, int& rows) const;
};

// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter : public Component {
public:
    ContentSizeFitter() { AddKindBits(kUiLayoutController); }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

// The size a layout group would see for this object.
float LayoutMinSize(const RectTransform& rect, int axis);
float LayoutPreferredSize(const RectTransform& rect, int axis);
float LayoutFlexibleSize(const RectTransform& rect, int axis);

}  // namespace engine
