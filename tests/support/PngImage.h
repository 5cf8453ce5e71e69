#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace testsupport {

// A PNG read into RGBA bytes, for checking what the game's screenshots show.
class PngImage {
public:
    struct Rgb {
        int r, g, b;
    };

    explicit PngImage(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return;
        width_ = rgba->w;
        height_ = rgba->h;
        pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
        for (int y = 0; y < height_; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            std::copy(row, row + width_ * 4, pixels_.begin() + static_cast<size_t>(y) * width_ * 4);
        }
        SDL_FreeSurface(rgba);
    }

    bool Loaded() const { return !pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    Rgb At(int x, int y) const {
        const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // How many pixels of the rectangle [x0, x1) x [y0, y1) lie within tolerance of the colour
    // in every channel; the whole image when no rectangle is given.
    int CountNear(Rgb colour, int tolerance, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        if (x1 < 0) x1 = width_;
        if (y1 < 0) y1 = height_;
        int count = 0;
        for (int y = y0; y < y1 && y < height_; ++y)
            for (int x = x0; x < x1 && x < width_; ++x) {
                const Rgb c = At(x, y);
                if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                    std::abs(c.b - colour.b) <= tolerance)
                    ++count;
            }
        return count;
    }

    // The mean difference per channel between this image and the other stretched over it, over
    // a grid of points away from the edges.
    double MeanDifference(const PngImage& other) const {
        double total = 0;
        int samples = 0;
        for (int gx = 1; gx < 8; ++gx)
            for (int gy = 1; gy < 4; ++gy) {
                const int x = width_ * gx / 8, y = height_ * gy / 4;
                const Rgb a = At(x, y);
                const Rgb b = other.At(x * other.width_ / width_, y * other.height_ / height_);
                total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                samples += 3;
            }
        return total / samples;
    }

    // How many colours, each channel cut into steps of 32, a grid of step pixels meets: a
    // screen in one or two flat colours meets few.
    size_t DistinctColours(int step) const {
        std::set<int> seen;
        for (int y = 0; y < height_; y += step)
            for (int x = 0; x < width_; x += step) {
                const Rgb c = At(x, y);
                seen.insert((c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32);
            }
        return seen.size();
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace testsupport
