#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Finds the parts of a frame that a later opaque rectangle hides wholly (the scene under a
// full-screen background or a popup's panel): drawing them changes no pixel, and on a
// software rasteriser filling them is most of a frame's cost. A cover is an axis-aligned quad
// drawn at full alpha in a solid colour, or of a sprite whose texels it samples are all
// opaque; what counts as painted is taken inside the geometry and what an item could touch a
// pixel outside it, so the answer holds whatever the rasteriser's rounding and filtering.
class Occlusion {
public:
    // hidden[i] for each item of the list; cameraHidden[c] for each camera's clear;
    // opaque[i] when given, for the items found to be covers: they paint every pixel they
    // touch at full alpha, so drawing them without blending gives the same picture.
    void Find(const DrawList& list, std::vector<char>& hidden, std::vector<char>& cameraHidden,
              std::vector<char>* opaque = nullptr);
    // Whether the whole screen of the given size lies under a cover of the last Find.
    bool ScreenCovered(int width, int height) const;

private:
    // Whole pixels [x0, x1) by [y0, y1), y up as in the list.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Contains(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    };
    bool Covered(const Box& b) const;
    void AddCover(const Box& b);
    bool OpaqueTexels(int texture, const Box& texels);

    std::vector<Box> covers_;
    struct TexelsKey {
        int texture;
        Box box;
        bool operator==(const TexelsKey& o) const {
            return texture == o.texture && box.x0 == o.box.x0 && box.y0 == o.box.y0 && box.x1 == o.box.x1 && box.y1 == o.box.y1;
        }
    };
    struct TexelsHash {
        size_t operator()(const TexelsKey& k) const noexcept {
            uint64_t h = static_cast<uint32_t>(k.texture);
            for (int v : {k.box.x0, k.box.y0, k.box.x1, k.box.y1}) h = h * 0x100000001b3ull ^ static_cast<uint32_t>(v);
            return static_cast<size_t>(h);
        }
    };
    // Loaded images never change their pixels, so a region's answer is kept.
    std::unordered_map<TexelsKey, bool, TexelsHash> opaque_;
};

}  // namespace engine
