#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"

namespace engine {

class World;

// data/<folder>/<name><suffix> inside the world's data folder, or nullopt for a name that leaves it.
std::optional<std::filesystem::path> AnimDataPath(World& world, std::string_view folder, std::string_view name,
                                                  std::string_view suffix);

// Animation data (controllers, skeletons) from one document, named after the file or the label;
// null after build has reported the file and position of every error.
template <class T, class Build>
std::shared_ptr<const T> ReadAnimData(const std::filesystem::path& path, Build build) {
    JsonReader file(path.string());
    auto doc = file.Read(path);
    if (!doc) return nullptr;
    auto data = build(*doc, file);
    if (data) std::const_pointer_cast<T>(data)->name = path.filename().string();
    return data;
}

template <class T, class Build>
std::shared_ptr<const T> ParseAnimData(std::string_view text, const std::string& label, Build build) {
    JsonReader file(label);
    auto doc = file.Parse(text);
    if (!doc) return nullptr;
    auto data = build(*doc, file);
    if (data) std::const_pointer_cast<T>(data)->name = label;
    return data;
}

// Animation data read once by name from one world's data folder and kept until the world
// ends. A failed read is kept too, so its errors are reported once. Safe from any thread.
template <class T>
class AnimDataCache {
public:
    using Reader = std::shared_ptr<const T> (*)(const std::filesystem::path&);
    AnimDataCache(World& world, std::string folder, std::string suffix, std::string what, Reader read)
        : world_(world), folder_(std::move(folder)), suffix_(std::move(suffix)), what_(std::move(what)), read_(read) {}

    std::shared_ptr<const T> Find(std::string_view name) {
        std::lock_guard lock(mutex_);
        if (auto it = items_.find(name); it != items_.end()) return it->second;
        std::shared_ptr<const T> data;
        if (auto path = AnimDataPath(world_, folder_, name, suffix_)) {
            data = read_(*path);
            if (data) std::const_pointer_cast<T>(data)->name = std::string(name);
        } else {
            Log::Error(what_ + " name '" + std::string(name) + "' leaves the data folder");
        }
        items_.emplace(std::string(name), data);
        return data;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    World& world_;
    std::string folder_, suffix_, what_;
    Reader read_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> items_;
};

}  // namespace engine
