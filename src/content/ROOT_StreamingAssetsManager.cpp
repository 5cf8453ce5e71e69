/*
 * Turns an image file in the data folder into a sprite covering the whole image, either at once or
 * through a coroutine that reads the file first. Both ways resolve the names with
 * RelativeImagePath, which yields nothing for a path outside the data folder, and finish in
 * SpriteOfImage, which decodes through the current world's texture cache. The sprite names its
 * texture by the same relative path the cache was given. Failures go to PromptError and produce no
 * sprite.
 */
#include "content/ROOT_StreamingAssetsManager.h"

#include <filesystem>

#include "core/ROOT_DebugManager.h"
#include "engine/io/FileRequest.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

namespace Root {

namespace {

// Also used when the file was found but not decoded, so the reason in why is what tells the cases
// apart.
std::string NoFileError(const std::string& fileName, const std::string& directoryPath, const std::string& why) {
    return "Streaming Assets Error: NO FILE exception. File name: " + fileName + ", Directory Path: " + directoryPath +
           ". Error log: " + why;
}

// The image at a data-relative path decoded into the texture cache; the whole image with its
// pivot at the bottom-left corner.
std::optional<engine::Sprite> SpriteOfImage(const std::string& relative, const std::string& fileName,
                                            const std::string& directoryPath) {
    engine::TextureCache& cache = engine::TextureCache::Of(engine::World::Current());
    const engine::TextureCache::Entry& entry = cache.Get(cache.Load(relative));
    // A failed load shows only in the entry, so this test has to come before its width and height
    // are used.
    if (!entry.ok()) {
        ROOT_DebugManager::PromptError(NoFileError(fileName, directoryPath, "the image could not be decoded"));
        return std::nullopt;
    }
    engine::Sprite sprite;
    sprite.texture = relative;
    // The size comes from the decoded entry, which is why the public methods leave their size
    // parameter unnamed. A 64 by 32 image gives {0, 0, 64, 32}.
    sprite.rect = {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    sprite.pivot = {0, 0};
    return sprite;
}

// directoryPath/fileName inside the data folder, as a path relative to it; none when the
// names would leave it.
std::optional<std::string> RelativeImagePath(const std::string& directoryPath, const std::string& fileName) {
    const std::filesystem::path data = engine::Paths::Of(engine::World::Current()).DataFolder();
    const auto full = engine::Paths::JoinInside(data, directoryPath + "/" + fileName);
    if (!full) return std::nullopt;
    // Works on the path text alone, so the file need not exist yet, and gives forward slashes on
    // every platform.
    return full->lexically_relative(data).generic_string();
}

}  // namespace

std::optional<engine::Sprite> ROOT_StreamingAssetsManager::LoadSpriteFromFileBytes(const std::string& directoryPath,
                                                                                   const std::string& fileName, engine::Vec2) {
    const std::filesystem::path data = engine::Paths::Of(engine::World::Current()).DataFolder();
    const auto folder = engine::Paths::JoinInside(data, directoryPath);
    // With an error code the file system tests below answer false on a failure instead of
    // throwing.
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec)) {
        // folder is empty when the path leaves the data folder, so the message then falls back to
        // the plain join.
        ROOT_DebugManager::PromptError("Can't read file " + fileName + " from Streaming Assets. Directory doesn't exist: " +
                                       (folder ? folder->string() : (data / directoryPath).string()));
        return std::nullopt;
    }
    const std::optional<std::string> relative = RelativeImagePath(directoryPath, fileName);
    // Joined to the data folder again because a relative path would be looked up from the
    // process's working directory.
    if (!relative || !std::filesystem::is_regular_file(data / *relative, ec)) {
        ROOT_DebugManager::PromptError("Streaming Assets Error: file path is invalid. File name - " + fileName +
                                       ". Full path - " + (*folder / fileName).string());
        return std::nullopt;
    }
    return SpriteOfImage(*relative, fileName, directoryPath);
}

// The strings are taken by value so the coroutine owns them across the wait; references could
// dangle once the caller has gone on.
engine::Routine ROOT_StreamingAssetsManager::SetSpriteOnImage(std::string directoryPath, std::string fileName, engine::Vec2,
                                                              engine::Weak<engine::Image> image) {
    const std::optional<std::string> relative = RelativeImagePath(directoryPath, fileName);
    if (!relative) {
        ROOT_DebugManager::PromptError(NoFileError(fileName, directoryPath, "the path leaves the streaming-assets folder"));
        co_return;
    }
    const std::shared_ptr<engine::FileRequest> request = engine::FileRequest::Read(engine::Paths::Of(engine::World::Current()).DataFolder() / *relative);
    co_await request;
    // Only a read that succeeded makes a sprite; a failed one leaves the image as it was.
    if (!request->Succeeded()) {
        ROOT_DebugManager::PromptError(NoFileError(fileName, directoryPath, request->Error()));
        co_return;
    }
    // Only the outcome of the read matters here: the cache is given the path, not the bytes that
    // were read.
    const std::optional<engine::Sprite> sprite = SpriteOfImage(*relative, fileName, directoryPath);
    // The image may have been destroyed during the wait, so the weak reference is tested after it.
    if (sprite && image.Get()) image->sprite = *sprite;
}

}  // namespace Root
