#include "engine/app/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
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
}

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
    if (display_ == 0) RenderSystem::SetDefaultScreenSize(width_, height_);
    return true;
}

SDL_Texture* WindowRenderer::TextureFor(int id) {
    if (id <= 0) return nullptr;
    if (static_cast<size_t>(id) >= textures_.size()) textures_.resize(static_cast<size_t>(id) + 1, nullptr);
    SDL_Texture*& t = textures_[static_cast<size_t>(id)];
    const auto& e = TextureCache::Of(World::Current()).Get(id);
    if (!e.ok()) {
        // Freed since it was made (its bundle was unloaded with its objects).
        if (t) SDL_DestroyTexture(t);
        return t = nullptr;
    }
    if (static_cast<size_t>(id) >= revisions_.size()) revisions_.resize(static_cast<size_t>(id) + 1, 0);
    // A texture the program fills (a video) changed its pixels since they were uploaded.
    if (t && revisions_[static_cast<size_t>(id)] != e.revision) SDL_UpdateTexture(t, nullptr, e.surface->pixels, e.surface->pitch);
    if (!t) {
        t = SDL_CreateTextureFromSurface(renderer_, e.surface);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    revisions_[static_cast<size_t>(id)] = e.revision;
    return t;
}

SDL_Texture* WindowRenderer::TextFor(const DrawItem& item, float& w, float& h) {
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
            TextTexture tt{t, s->w, s->h, frame_};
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
    return it->second.texture;
}

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Rect ToSdl(const Rect& r, int height) {
    int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(height) - r.yMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - r.yMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

// SDL's software rasteriser reads past a texture's pixels when it stretches one over an
// axis-aligned quad (a crash at 1920x1080); its scaled copy does not. Such quads go that way.
template <class Flush>
bool WindowRenderer::CopyAxisAlignedQuad(const DrawList& list, const DrawItem& item, SDL_Texture* tex, const SDL_Rect& clip, Flush& flush) {
    if (item.indexCount != 0 || item.vertexCount != 4) return false;
    const DrawVertex* q = &list.vertices[item.firstVertex];  // bottom-left, top-left, top-right, bottom-right
    if (q[0].screen.x != q[1].screen.x || q[2].screen.x != q[3].screen.x || q[1].screen.y != q[2].screen.y ||
        q[0].screen.y != q[3].screen.y || q[0].uv.x != q[1].uv.x || q[2].uv.x != q[3].uv.x || q[1].uv.y != q[2].uv.y ||
        q[0].uv.y != q[3].uv.y)
        return false;
    for (int i = 1; i < 4; ++i)
        if (!(q[i].color == q[0].color)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
    flush();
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
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;  // nothing to see
    const Color c = q[0].color;
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Geometry modulates by its vertex colours: the texture itself stays unmodulated.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

void WindowRenderer::Draw(const DrawList& list) {
    if (!renderer_) return;
    ++frame_;
    // What a later opaque rectangle hides wholly is not drawn: the picture is the same.
    occlusion_.Find(list, hidden_, cameraHidden_, &opaque_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A first camera over the whole screen clears it in its own colour: one clear instead of
    // a clear and a fill of the screen.
    const bool firstClears = !list.cameras.empty() && list.cameras[0].clear && !cameraHidden_[0] && [&] {
        const SDL_Rect r = ToSdl(list.cameras[0].pixelRect, height_);
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= width_ && r.y + r.h >= height_;
    }();
    if (!occlusion_.ScreenCovered(width_, height_)) {
        const Color bg = firstClears ? list.cameras[0].background : Color::Black();
        SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderClear(renderer_);
    }
    for (size_t c = firstClears ? 1 : 0; c < list.cameras.size(); ++c) {
        const DrawCamera& cam = list.cameras[c];
        if (!cam.clear || cameraHidden_[c]) continue;
        SDL_Rect r = ToSdl(cam.pixelRect, height_);
        SDL_SetRenderDrawColor(renderer_, Byte(cam.background.r), Byte(cam.background.g), Byte(cam.background.b), 255);
        SDL_RenderFillRect(renderer_, &r);
    }
    // Consecutive items with one texture and clip go out in one call.
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    SDL_Rect batchClip{};
    DrawBlend batchBlend = DrawBlend::Alpha;
    auto flush = [&] {
        if (!indices.empty()) {
            SDL_RenderSetClipRect(renderer_, &batchClip);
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
    const float h = static_cast<float>(height_);
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (hidden_[i]) continue;
        const DrawItem& item = list.items[i];
        SDL_Texture* tex = nullptr;
        if (item.kind == DrawKind::Text) {
            float tw, th;
            tex = TextFor(item, tw, th);
            if (!tex) continue;
        } else if (item.kind == DrawKind::Sprite || item.kind == DrawKind::Mesh) {
            tex = TextureFor(item.texture);
            if (item.texture > 0 && !tex) continue;
        }
        SDL_Rect clip = ToSdl(item.clip, height_);
        if (software_ && tex && item.blend == DrawBlend::Alpha && CopyAxisAlignedQuad(list, item, tex, clip, flush)) continue;
        // An opaque quad (a background, a panel) drawn without blending gives the same pixels,
        // and a rasteriser then never reads the pixels under it. The software renderer (the
        // screenshots) keeps drawing as it did.
        const DrawBlend blend = !software_ && opaque_[i] ? DrawBlend::Replace : item.blend;
        if (tex != batchTexture || blend != batchBlend || clip.x != batchClip.x || clip.y != batchClip.y ||
            clip.w != batchClip.w || clip.h != batchClip.h) {
            flush();
            batchTexture = tex;
            batchBlend = blend;
            batchClip = clip;
        }
        const int base = static_cast<int>(verts.size());
        for (uint32_t i = 0; i < item.vertexCount; ++i) {
            const DrawVertex& v = list.vertices[item.firstVertex + i];
            SDL_Vertex sv;
            sv.position = {v.screen.x, h - v.screen.y};
            sv.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
            sv.tex_coord = {v.uv.x, v.uv.y};
            verts.push_back(sv);
        }
        if (item.indexCount == 0) {
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        } else {
            for (uint32_t i = 0; i < item.indexCount; ++i) indices.push_back(base + static_cast<int>(list.indices[item.firstIndex + i]));
        }
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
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
