#include "engine/app/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/Font.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/core/World.h"

namespace engine {

WindowRenderer::~WindowRenderer() {
    if (watching_) SDL_DelEventWatch(&WindowRenderer::OnEvent, this);
    if (kept_) SDL_DestroyTexture(kept_);
    ReleaseAll();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also ends SDL's platform services
    }
}

void WindowRenderer::ReleaseAll() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
    revisions_.clear();
    shortcuts_.clear();
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
    // The last frame's ops name textures that are gone.
    lastOps_.Clear();
    keptBands_ = 0;
}

namespace {
// The renderer is SDL's GL one, and GL's own name for its device is one of Mesa's rasterisers
// on the CPU.
bool CpuRasterisedGl(const SDL_RendererInfo& info) {
    const std::string name = info.name ? info.name : "";
    if (name != "opengl" && name != "opengles2") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* device = getString ? getString(kGlRenderer) : nullptr;
    if (!device) return false;
    const std::string d(reinterpret_cast<const char*>(device));
    return d.find("llvmpipe") != std::string::npos || d.find("softpipe") != std::string::npos ||
           d.find("Software Rasterizer") != std::string::npos;
}
}  // namespace

bool WindowRenderer::Open(int width, int height, const std::string& title, Mode mode) {
    if (renderer_) return true;
    mode_ = mode;
    width_ = width;
    height_ = height;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (mode == Mode::Offscreen) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (!renderer_) {
            Log::Error(std::string("Off-screen renderer could not be made: ") + SDL_GetError());
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Info(std::string("No video: ") + SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
        // Drivers without a screen (dummy, offscreen) are no window.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "dummy" || driver == "offscreen" || driver == "evdev") {
            Log::Info("No display (video driver '" + driver + "')");
            return false;
        }
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (mode == Mode::HiddenWindow ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        const int at = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display_));
        window_ = SDL_CreateWindow(title.c_str(), at, at, width, height, flags);
        if (!window_) {
            Log::Info(std::string("No window: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Info(std::string("No renderer: ") + SDL_GetError());
            return false;
        }
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A window drawn by a rasteriser on the CPU (GL without a GPU, a virtual display) keeps
    // its last frame in a texture, read back from the window (8 bits a channel, so that the
    // copy gives back every pixel as it was). A GPU draws a frame whole for less than the
    // read back would stall it.
    if (window_ && !software_ && CpuRasterisedGl(info)) {
        const Uint32 format = SDL_GetWindowPixelFormat(window_);
        keptUsable_ = SDL_PIXELTYPE(format) == SDL_PIXELTYPE_PACKED32 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888;
        SDL_AddEventWatch(&WindowRenderer::OnEvent, this);
        watching_ = true;
        PrimeRasteriser();
    }
    if (display_ == 0) RenderSystem::SetDefaultScreenSize(width_, height_);
    return true;
}

void WindowRenderer::PrimeRasteriser() {
    // A CPU rasteriser compiles its pipeline for each kind of draw the first time it meets it:
    // 20 to 70 ms each, frames of play when a level first shows a kind. Each kind this
    // renderer makes is drawn once now, into one pixel of the frame the first Draw replaces:
    // untextured and textured, blended and not, the pictures' and the texts' formats (the
    // kept frame's too) with sides of a power of two or not, filtered or copied texel for texel.
    const SDL_Rect corner{0, 0, 1, 1};
    auto draw = [&](SDL_Texture* texture, SDL_BlendMode mode) {
        if (texture) SDL_SetTextureBlendMode(texture, mode);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderSetClipRect(renderer_, &corner);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex triangle[3] = {{{0, 0}, white, {0, 0}}, {{1, 0}, white, {1, 0}}, {{0, 1}, white, {0, 1}}};
        SDL_RenderGeometry(renderer_, texture, triangle, 3, nullptr, 0);
        if (texture) {
            SDL_RenderCopy(renderer_, texture, nullptr, &corner);
        } else {
            SDL_RenderFillRect(renderer_, &corner);
        }
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888})
        for (const int w : {2, 3})
            for (const int h : {2, 3}) {
                SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
                SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
                if (pixels) SDL_FreeSurface(pixels);
                if (!texture) continue;
                draw(texture, SDL_BLENDMODE_BLEND);
                draw(texture, SDL_BLENDMODE_NONE);
                // A scale mode is set on the texture at once, not queued with the draws.
                SDL_RenderFlush(renderer_);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
                draw(texture, SDL_BLENDMODE_NONE);
                SDL_DestroyTexture(texture);
            }
    // Untextured last: drawn before any picture ever was, they compile for a state that does
    // not come back once one has been.
    draw(nullptr, SDL_BLENDMODE_BLEND);
    draw(nullptr, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
}

SDL_Texture* WindowRenderer::TextureFor(int id, uint64_t& serial) {
    if (id <= 0) return nullptr;
    if (static_cast<size_t>(id) >= textures_.size()) textures_.resize(static_cast<size_t>(id) + 1, nullptr);
    SDL_Texture*& t = textures_[static_cast<size_t>(id)];
    TextureCache& cache = TextureCache::Of(World::Current());
    const auto& e = cache.Get(id);
    SDL_Surface* pixels = cache.Surface(id);
    if (!pixels) {
        // Freed since it was made (its bundle was unloaded with its objects), or undecodable.
        if (t) SDL_DestroyTexture(t);
        return t = nullptr;
    }
    if (static_cast<size_t>(id) >= revisions_.size()) revisions_.resize(static_cast<size_t>(id) + 1, 0);
    if (static_cast<size_t>(id) >= serials_.size()) serials_.resize(static_cast<size_t>(id) + 1, 0);
    // A texture the program fills (a video) changed its pixels since they were uploaded.
    if (t && revisions_[static_cast<size_t>(id)] != e.revision) {
        SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch);
        serials_[static_cast<size_t>(id)] = ++nextSerial_;
    }
    if (!t) {
        t = SDL_CreateTextureFromSurface(renderer_, pixels);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        serials_[static_cast<size_t>(id)] = ++nextSerial_;
    }
    revisions_[static_cast<size_t>(id)] = e.revision;
    serial = serials_[static_cast<size_t>(id)];
    return t;
}

SDL_Texture* WindowRenderer::TextFor(const DrawItem& item, float& w, float& h, uint64_t& serial) {
    if (!item.text || item.text->empty()) return nullptr;
    TextShortcut& shortcut = shortcuts_[{item.text.get(), item.font.outline}];
    auto it = shortcut.text == item.text && shortcut.font == item.font ? shortcut.entry : texts_.end();
    if (it == texts_.end()) {
        std::string key = std::string(item.font.file) + "|" + std::to_string(item.font.size) + "|" + std::to_string(item.font.style) +
                          "|" + std::to_string(item.font.outline) + "|" + *item.text;
        it = texts_.find(key);
        if (it == texts_.end()) {
            TTF_Font* font = FontLibrary::Of(World::Current()).Open(item.font);
            if (!font) return nullptr;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, item.text->c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) return nullptr;
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            TextTexture tt{t, s->w, s->h, frame_, ++nextSerial_};
            SDL_FreeSurface(s);
            if (!t) return nullptr;
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            it = texts_.emplace(std::move(key), tt).first;
        }
        shortcut = {item.text, item.font, it, frame_};
    }
    shortcut.lastUsed = frame_;
    it->second.lastUsed = frame_;
    w = static_cast<float>(it->second.w);
    h = static_cast<float>(it->second.h);
    serial = it->second.serial;
    return it->second.texture;
}

namespace {
using frame_damage::Box;
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Rect ToSdl(const Rect& r, int height) {
    int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(height) - r.yMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - r.yMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
Box ToBox(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
SDL_Rect ToSdl(const Box& b) { return {b.x0, b.y0, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0)}; }

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }
uint64_t MixFloat(uint64_t h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return Mix(h, bits);
}

// The quad's corners agree pairwise on x and y (bottom-left, top-left, top-right, bottom-right),
// its texture coordinates too, and its colour is one.
bool AxisAlignedQuad(const DrawList& list, const DrawItem& item) {
    if (item.indexCount != 0 || item.vertexCount != 4) return false;
    const DrawVertex* q = &list.vertices[item.firstVertex];
    if (q[0].screen.x != q[1].screen.x || q[2].screen.x != q[3].screen.x || q[1].screen.y != q[2].screen.y ||
        q[0].screen.y != q[3].screen.y || q[0].uv.x != q[1].uv.x || q[2].uv.x != q[3].uv.x || q[1].uv.y != q[2].uv.y ||
        q[0].uv.y != q[3].uv.y)
        return false;
    for (int i = 1; i < 4; ++i)
        if (!(q[i].color == q[0].color)) return false;
    return true;
}

// Every corner's alpha rounds to 0 as the renderer is handed it.
bool Transparent(const DrawList& list, const DrawItem& item) {
    for (uint32_t v = 0; v < item.vertexCount; ++v)
        if (Byte(list.vertices[item.firstVertex + v].color.a) != 0) return false;
    return true;
}
}  // namespace

// SDL's software rasteriser reads past a texture's pixels when it stretches one over an
// axis-aligned quad (a crash at 1920x1080); its scaled copy does not. Such quads go that way.
void WindowRenderer::CopyAxisAlignedQuad(const DrawList& list, const DrawItem& item, SDL_Texture* tex, const SDL_Rect& clip) {
    const DrawVertex* q = &list.vertices[item.firstVertex];  // bottom-left, top-left, top-right, bottom-right
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
    const float h = static_cast<float>(height_);
    float u0 = q[1].uv.x, u1 = q[2].uv.x, v0 = q[1].uv.y, v1 = q[0].uv.y;  // top-left to bottom-right
    float x0 = q[1].screen.x, x1 = q[2].screen.x, y0 = h - q[1].screen.y, y1 = h - q[0].screen.y;
    int flip = SDL_FLIP_NONE;
    if ((u1 < u0) != (x1 < x0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((v1 < v0) != (y1 < y0)) flip |= SDL_FLIP_VERTICAL;
    // Edges snapped to whole pixels the same way for every quad: the slices of a sliced image meet
    // without a gap.
    const int dx0 = static_cast<int>(std::lround(std::min(x0, x1))), dx1 = static_cast<int>(std::lround(std::max(x0, x1)));
    const int dy0 = static_cast<int>(std::lround(std::min(y0, y1))), dy1 = static_cast<int>(std::lround(std::max(y0, y1)));
    const SDL_Rect dst{dx0, dy0, dx1 - dx0, dy1 - dy0};
    // The texels the coordinates cover: an inset of half a texel (against bleeding) keeps its texel.
    const int sx0 = static_cast<int>(std::floor(std::min(u0, u1) * tw + 1e-3f)), sx1 = static_cast<int>(std::ceil(std::max(u0, u1) * tw - 1e-3f));
    const int sy0 = static_cast<int>(std::floor(std::min(v0, v1) * th + 1e-3f)), sy1 = static_cast<int>(std::ceil(std::max(v0, v1) * th - 1e-3f));
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;  // nothing to see
    const Color c = q[0].color;
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Geometry modulates by its vertex colours: the texture itself stays unmodulated.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

void WindowRenderer::MakeOps(const DrawList& list) {
    ops_.Clear();
    const Box screen{0, 0, width_, height_};
    auto add = [&](Op op) {
        uint64_t hash = 0xcbf29ce484222325ull;
        hash = Mix(hash, static_cast<uint64_t>(op.kind));
        hash = Mix(hash, op.serial);
        hash = Mix(hash, static_cast<uint64_t>(op.blend));
        for (int v : {op.clip.x0, op.clip.y0, op.clip.x1, op.clip.y1, op.bounds.x0, op.bounds.y0, op.bounds.x1, op.bounds.y1})
            hash = Mix(hash, static_cast<uint32_t>(v));
        hash = Mix(hash, (uint64_t{op.r} << 16) | (uint64_t{op.g} << 8) | op.b);
        for (uint32_t i = 0; i < op.vertexCount; ++i) {
            const Frame::Vertex& v = ops_.vertices[op.firstVertex + i];
            hash = MixFloat(MixFloat(MixFloat(MixFloat(hash, v.x), v.y), v.u), v.v);
            hash = Mix(hash, (uint64_t{v.r} << 24) | (uint64_t{v.g} << 16) | (uint64_t{v.b} << 8) | v.a);
        }
        ops_.ops.push_back(op);
        ops_.hashes.push_back(hash);
    };
    // A first camera over the whole screen clears it in its own colour: one clear instead of
    // a clear and a fill of the screen.
    const bool firstClears = !list.cameras.empty() && list.cameras[0].clear && !cameraHidden_[0] && [&] {
        const SDL_Rect r = ToSdl(list.cameras[0].pixelRect, height_);
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= width_ && r.y + r.h >= height_;
    }();
    if (!occlusion_.ScreenCovered(width_, height_)) {
        const Color bg = firstClears ? list.cameras[0].background : Color::Black();
        Op op;
        op.kind = Op::Kind::Clear;
        op.clip = op.bounds = screen;
        op.r = Byte(bg.r), op.g = Byte(bg.g), op.b = Byte(bg.b);
        add(op);
    }
    for (size_t c = firstClears ? 1 : 0; c < list.cameras.size(); ++c) {
        const DrawCamera& cam = list.cameras[c];
        if (!cam.clear || cameraHidden_[c]) continue;
        Op op;
        op.kind = Op::Kind::Fill;
        op.clip = ToBox(ToSdl(cam.pixelRect, height_));  // the rectangle filled, unclipped
        op.bounds = frame_damage::Intersect(op.clip, screen);
        op.r = Byte(cam.background.r), op.g = Byte(cam.background.g), op.b = Byte(cam.background.b);
        add(op);
    }
    const float h = static_cast<float>(height_);
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (hidden_[i]) continue;
        const DrawItem& item = list.items[i];
        // Blended at alpha 0 (a popup's invisible guard over the screen) it changes no pixel
        // on GL, and left out it marks nothing of the screen as changed when it comes or goes.
        // The software renderer's blending is left as it draws.
        if (!software_ && item.blend == DrawBlend::Alpha && Transparent(list, item)) continue;
        SDL_Texture* tex = nullptr;
        uint64_t serial = 0;
        if (item.kind == DrawKind::Text) {
            float tw, th;
            tex = TextFor(item, tw, th, serial);
            if (!tex) continue;
        } else if (item.kind == DrawKind::Sprite || item.kind == DrawKind::Mesh) {
            tex = TextureFor(item.texture, serial);
            if (item.texture > 0 && !tex) continue;
        }
        Op op;
        op.texture = tex;
        op.serial = serial;
        op.clip = ToBox(ToSdl(item.clip, height_));
        if (software_ && tex && item.blend == DrawBlend::Alpha && AxisAlignedQuad(list, item)) {
            op.kind = Op::Kind::Copy;
            op.item = i;
            op.bounds = frame_damage::Intersect(op.clip, screen);
            add(op);
            continue;
        }
        // An opaque quad (a background, a panel) drawn without blending gives the same pixels,
        // and a rasteriser then never reads the pixels under it. The software renderer (the
        // screenshots) keeps drawing as it did.
        op.blend = !software_ && opaque_[i] ? DrawBlend::Replace : item.blend;
        op.firstVertex = static_cast<uint32_t>(ops_.vertices.size());
        op.vertexCount = item.vertexCount;
        op.firstIndex = static_cast<uint32_t>(ops_.indices.size());
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
        for (uint32_t v = 0; v < item.vertexCount; ++v) {
            const DrawVertex& dv = list.vertices[item.firstVertex + v];
            Frame::Vertex sv{dv.screen.x, h - dv.screen.y, Byte(dv.color.r), Byte(dv.color.g), Byte(dv.color.b), Byte(dv.color.a),
                             dv.uv.x, dv.uv.y};
            x0 = std::min(x0, sv.x), x1 = std::max(x1, sv.x), y0 = std::min(y0, sv.y), y1 = std::max(y1, sv.y);
            ops_.vertices.push_back(sv);
        }
        if (item.indexCount == 0) {
            for (int v : {0, 1, 2, 0, 2, 3}) ops_.indices.push_back(v);
            op.indexCount = 6;
        } else {
            for (uint32_t v = 0; v < item.indexCount; ++v) ops_.indices.push_back(static_cast<int>(list.indices[item.firstIndex + v]));
            op.indexCount = item.indexCount;
        }
        // A pixel is drawn when its centre lies inside a triangle: a pixel of margin holds for
        // every rounding. Coordinates past the screen stay out of the integer range.
        const float lim = static_cast<float>(std::max(width_, height_)) + 2.0f;
        auto edge = [lim](float v, bool up) { return static_cast<int>(up ? std::ceil(std::clamp(v, -lim, lim)) : std::floor(std::clamp(v, -lim, lim))); };
        const Box extent = item.vertexCount ? Box{edge(x0, false) - 1, edge(y0, false) - 1, edge(x1, true) + 1, edge(y1, true) + 1} : Box{};
        op.bounds = frame_damage::Intersect(frame_damage::Intersect(extent, op.clip), screen);
        add(op);
    }
}

bool WindowRenderer::SameOp(const Frame& a, size_t i, const Frame& b, size_t j) {
    const Op &x = a.ops[i], &y = b.ops[j];
    if (x.kind != y.kind || x.texture != y.texture || x.serial != y.serial || x.blend != y.blend || !(x.clip == y.clip) ||
        !(x.bounds == y.bounds) || x.r != y.r || x.g != y.g || x.b != y.b || x.vertexCount != y.vertexCount ||
        x.indexCount != y.indexCount || x.kind == Op::Kind::Copy)  // copies exist only where nothing is kept
        return false;
    return std::equal(a.vertices.begin() + x.firstVertex, a.vertices.begin() + x.firstVertex + x.vertexCount,
                      b.vertices.begin() + y.firstVertex) &&
           std::equal(a.indices.begin() + x.firstIndex, a.indices.begin() + x.firstIndex + x.indexCount, b.indices.begin() + y.firstIndex);
}

void WindowRenderer::Replay(const DrawList& list, const Box* region) {
    auto sdlRect = [](const Box& b) { return ToSdl(b); };
    // Consecutive items with one texture and clip go out in one call.
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    Box batchClip{};
    DrawBlend batchBlend = DrawBlend::Alpha;
    auto flush = [&] {
        if (!indices.empty()) {
            const SDL_Rect clip = sdlRect(batchClip);
            SDL_RenderSetClipRect(renderer_, &clip);
            // Untextured geometry takes the renderer's blend mode, textured the texture's.
            const bool replace = batchBlend == DrawBlend::Replace;
            if (replace) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                if (batchTexture) SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_NONE);
            }
            SDL_RenderGeometry(renderer_, batchTexture, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size()));
            if (replace) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                if (batchTexture) SDL_SetTextureBlendMode(batchTexture, SDL_BLENDMODE_BLEND);
            }
        }
        verts.clear();
        indices.clear();
    };
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect area = region ? sdlRect(*region) : SDL_Rect{};
    for (const Op& op : ops_.ops) {
        if (region && frame_damage::Intersect(op.bounds, *region).Empty()) continue;
        switch (op.kind) {
        case Op::Kind::Clear:
            flush();
            SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, 255);
            if (region) {
                // A clear of a part: its pixels replaced as the clear replaces them.
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, &area);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_RenderClear(renderer_);
            }
            break;
        case Op::Kind::Fill: {
            flush();
            SDL_RenderSetClipRect(renderer_, region ? &area : nullptr);
            SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, 255);
            const SDL_Rect r = sdlRect(op.clip);
            SDL_RenderFillRect(renderer_, &r);
            break;
        }
        case Op::Kind::Copy: {
            flush();
            const SDL_Rect clip = sdlRect(region ? frame_damage::Intersect(op.clip, *region) : op.clip);
            CopyAxisAlignedQuad(list, list.items[op.item], op.texture, clip);
            break;
        }
        case Op::Kind::Geometry: {
            const Box clip = region ? frame_damage::Intersect(op.clip, *region) : op.clip;
            if (op.texture != batchTexture || op.blend != batchBlend || !(clip == batchClip)) {
                flush();
                batchTexture = op.texture;
                batchBlend = op.blend;
                batchClip = clip;
            }
            const int base = static_cast<int>(verts.size());
            for (uint32_t v = 0; v < op.vertexCount; ++v) {
                const Frame::Vertex& fv = ops_.vertices[op.firstVertex + v];
                SDL_Vertex sv;
                sv.position = {fv.x, fv.y};
                sv.color = {fv.r, fv.g, fv.b, fv.a};
                sv.tex_coord = {fv.u, fv.v};
                verts.push_back(sv);
            }
            for (uint32_t k = 0; k < op.indexCount; ++k) indices.push_back(base + ops_.indices[op.firstIndex + k]);
            break;
        }
        }
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool WindowRenderer::KeptFrameReady() {
    if (!keptUsable_) return false;
    int w = 0, h = 0;
    if (kept_ && (SDL_QueryTexture(kept_, nullptr, nullptr, &w, &h) != 0 || w != width_ || h != height_)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_) {
        keptBands_ = 0;
        kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!kept_) {
            keptUsable_ = false;
            return false;
        }
        // Copied pixel for pixel onto the window, as they are.
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    }
    return true;
}

int WindowRenderer::OnEvent(void* self, SDL_Event* event) {
    // Textures can lose their pixels (a lost device): the kept frame is drawn anew.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<WindowRenderer*>(self)->keptBands_ = 0;
    return 0;
}

void WindowRenderer::Draw(const DrawList& list) {
    if (!renderer_) return;
    if (&list != &last_) last_ = list;  // what a screenshot of a window draws again
    ++frame_;
    // What a later opaque rectangle hides wholly is not drawn: the picture is the same.
    occlusion_.Find(list, hidden_, cameraHidden_, &opaque_);
    MakeOps(list);
    report_ = {};
    const Box screen{0, 0, width_, height_};
    const int64_t screenArea = screen.Area();
    // The places that differ from the last frame, and what drawing only them would cost
    // against drawing all: pixels filled, weighed by what a software rasteriser pays for
    // them (a filtered picture about three plain fills, the copy of the kept frame one and a half).
    auto cost = [](const Op& op, const Box& b) {
        const int64_t area = frame_damage::Intersect(op.bounds, b).Area();
        return op.kind == Op::Kind::Clear ? area / 2 : op.texture ? 3 * area : area;
    };
    std::vector<Box> places;
    int64_t allCost = 0, partCost = 3 * screenArea / 2;
    if (KeptFrameReady()) {
        const auto pairs = frame_damage::Pair(lastOps_.hashes, ops_.hashes,
                                              [&](size_t i, size_t j) { return SameOp(lastOps_, i, ops_, j); });
        std::vector<Box> changed;
        for (size_t i = 0; i < lastOps_.ops.size(); ++i)
            if (!pairs.oldKept[i]) changed.push_back(lastOps_.ops[i].bounds);
        for (size_t j = 0; j < ops_.ops.size(); ++j)
            if (!pairs.newKept[j]) changed.push_back(ops_.ops[j].bounds);
        places = frame_damage::Merge(std::move(changed), 8);
        for (const Op& op : ops_.ops) {
            allCost += cost(op, screen);
            for (const Box& p : places) partCost += cost(op, p);
        }
    }
    // Worth it while little changes. Every pixel is drawn on the window itself (a texture
    // target would round some edges the other way): the kept frame is copied under the
    // changed places, drawn there, and takes back what was drawn.
    const bool keep = kept_ && partCost < allCost;
    constexpr uint32_t kAllBands = (1u << kKeptBands) - 1;
    auto band = [&](int b) { return Box{0, height_ * b / kKeptBands, width_, height_ * (b + 1) / kKeptBands}; };
    bool copied = false;
    if (keep && keptBands_ != 0) {
        // Bands not taken back yet are drawn again too, when that still beats drawing all.
        std::vector<Box> redraw = places;
        int64_t redrawCost = 3 * screenArea / 2;
        for (int b = 0; b < kKeptBands; ++b)
            if (!(keptBands_ & (1u << b))) redraw.push_back(band(b));
        if (keptBands_ != kAllBands) redraw = frame_damage::Merge(std::move(redraw), 8);
        for (const Op& op : ops_.ops)
            for (const Box& p : redraw) redrawCost += cost(op, p);
        if (keptBands_ == kAllBands || redrawCost < allCost) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
            for (const Box& p : redraw) Replay(list, &p);
            report_.kept = copied = true;
            for (const Box& p : redraw) report_.redrawnArea += p.Area();
            report_.places = redraw.size();
        }
    }
    if (!copied) {
        Replay(list, nullptr);
        report_.redrawnArea = screenArea;
        report_.places = 1;
    }
    if (!keep) {
        keptBands_ = 0;
    } else {
        // What changed is taken back (the kept bands then match this frame), and one band
        // more when some are not kept yet.
        std::vector<Box> reads = keptBands_ == 0 ? std::vector<Box>{} : places;
        int taken = -1;
        for (int b = 0; b < kKeptBands && taken < 0; ++b)
            if (!(keptBands_ & (1u << b))) taken = b;
        if (taken >= 0) reads.push_back(band(taken));
        bool ok = true;
        for (const Box& p : reads) {
            const SDL_Rect r = ToSdl(p);
            if (r.w <= 0 || r.h <= 0) continue;
            pixels_.resize(static_cast<size_t>(r.w) * r.h);
            ok = ok && SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), r.w * 4) == 0 &&
                 SDL_UpdateTexture(kept_, &r, pixels_.data(), r.w * 4) == 0;
        }
        keptBands_ = !ok ? 0 : taken >= 0 ? keptBands_ | (1u << taken) : keptBands_;
    }
    report_.bandsKept = std::popcount(keptBands_);
    std::swap(lastOps_, ops_);
    // Text textures unused for a while go, their shortcuts first.
    for (auto it = shortcuts_.begin(); it != shortcuts_.end();) {
        const TextShortcut& s = it->second;
        if (!s.text || frame_ - s.lastUsed > 300 || frame_ - s.entry->second.lastUsed > 300) it = shortcuts_.erase(it);
        else ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > 300) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void WindowRenderer::Render(World& world) {
    if (!renderer_) return;
    world_ = &world;
    int w = width_, h = height_;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    RenderSystem& rs = RenderSystem::Of(world);
    if (display_ != 0) {
        // Another display shares the main screen's layout: it shows its own list as built.
        width_ = w;
        height_ = h;
        last_ = rs.GetDrawList(display_);
        Draw(last_);
        return;
    }
    if (w != width_ || h != height_ || rs.ScreenSize() != Vec2{static_cast<float>(w), static_cast<float>(h)}) {
        width_ = w;
        height_ = h;
        rs.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        rs.Build();
    }
    last_ = rs.GetDrawList();
    Draw(last_);
}

void WindowRenderer::Present(World& world) {
    Input& input = Input::Of(world);  // the window's events are read by the world's input
    // The game's window requests are the main screen's.
    if (auto full = display_ == 0 ? RenderSystem::Of(world).TakeFullScreenRequest() : std::nullopt; full && window_)
        SDL_SetWindowFullscreen(window_, *full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (auto size = display_ == 0 ? RenderSystem::Of(world).TakeWindowSizeRequest() : std::nullopt; size && window_) {
        // Requests are in output pixels; the window is sized in points (they differ on HiDPI).
        int pointsW = 0, pointsH = 0;
        SDL_GetWindowSize(window_, &pointsW, &pointsH);
        const double scale = width_ > 0 ? static_cast<double>(pointsW) / width_ : 1.0;
        SDL_SetWindowSize(window_, static_cast<int>(size->first * scale), static_cast<int>(size->second * scale));
    }
    Render(world);
    if (input.QuitRequested()) quitSeen_ = true;
    if (window_) SDL_RenderPresent(renderer_);
}

bool WindowRenderer::CloseRequested() {
    if (world_)
        if (auto* in = world_->FindModule<Input>(); in && in->QuitRequested()) quitSeen_ = true;
    return quitSeen_;
}

namespace {

// SDL_image's writer to a file does not report a failed flush or close (a full disk gives an
// empty file and success), so the PNG is made in memory and written here, checked whole.
size_t AppendToBytes(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context->hidden.unknown.data1);
    const auto* from = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

bool EncodePng(SDL_Surface* shot, std::vector<unsigned char>& bytes) {
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return false;
    out->type = SDL_RWOPS_UNKNOWN;
    out->hidden.unknown.data1 = &bytes;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops* context, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(context->hidden.unknown.data1)->size());
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = AppendToBytes;
    out->close = [](SDL_RWops* context) -> int {
        SDL_FreeRW(context);
        return 0;
    };
    return IMG_SavePNG_RW(shot, out, 1) == 0;
}

// Empty when the file holds all of bytes; else why not.
std::string WriteWhole(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed) return {};
    return std::strerror(written ? errno : writeError);
}

}  // namespace

bool WindowRenderer::SaveScreenshot(const std::string& pngFile) {
    if (!renderer_) return false;
    if (window_) Draw(last_);  // a shown back buffer is undefined; draw the last frame again
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    std::vector<unsigned char> png;
    std::string why;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0 ||
        !EncodePng(shot, png)) {
        why = SDL_GetError();
    } else {
        why = WriteWhole(pngFile, png);
        if (!why.empty()) std::remove(pngFile.c_str());  // no half picture left behind
    }
    SDL_FreeSurface(shot);
    if (!why.empty()) Log::Error("Screenshot '" + pngFile + "' failed: " + why);
    return why.empty();
}

}  // namespace engine
