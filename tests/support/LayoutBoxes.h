#pragma once
// Reading what a frame showed from the JSON an input script's `layout` line writes: boxes in
// screen pixels (origin bottom-left), actors' heads and the words of texts.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace testsupport {

struct LayoutBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // More than a pixel of overlap each way.
    bool Overlaps(const LayoutBox& o) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > 1 && std::min(y1, o.y1) - std::max(y0, o.y0) > 1;
    }
    LayoutBox Union(const LayoutBox& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

inline std::ostream& operator<<(std::ostream& out, const LayoutBox& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
}

// An entry's "rect": x, y, width, height.
inline LayoutBox LayoutBoxOf(const nlohmann::json& rect) {
    const float x = rect[0].get<float>(), y = rect[1].get<float>();
    return {x, y, x + rect[2].get<float>(), y + rect[3].get<float>()};
}

// A text entry's words: as wide as they are, centred in its rectangle.
inline LayoutBox LayoutWordsOf(const nlohmann::json& entry) {
    const LayoutBox r = LayoutBoxOf(entry["rect"]);
    const float mid = (r.x0 + r.x1) / 2, half = entry.value("textWidth", r.x1 - r.x0) / 2;
    return {mid - half, r.y0, mid + half, r.y1};
}

// The heads of the actors on show, by actor: the box of headUnits world units under each
// skeleton's bubble point (what bubbles and labels keep clear of).
inline std::map<std::string, LayoutBox> LayoutHeads(const nlohmann::json& layout, float headUnits = 0.8f) {
    const float unit = layout.value("pixelsPerUnit", 0.0f);
    std::map<std::string, bool> skeletons;
    for (const auto& e : layout["entries"])
        if (e["kind"] == "skeleton") skeletons[e["path"].get<std::string>()] = true;
    std::map<std::string, LayoutBox> heads;
    const std::string point = "/BubblePoint";
    for (const auto& e : layout["entries"]) {
        const std::string path = e["path"].get<std::string>();
        if (e["kind"] != "point" || !path.ends_with(point)) continue;
        const std::string actor = path.substr(0, path.size() - point.size());
        if (!skeletons.count(actor)) continue;
        const float x = e["point"][0].get<float>(), y = e["point"][1].get<float>();
        heads[actor] = {x - headUnits * unit / 2, y - headUnits * unit, x + headUnits * unit / 2, y};
    }
    return heads;
}

}  // namespace testsupport
