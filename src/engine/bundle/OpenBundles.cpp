#include "engine/bundle/OpenBundles.h"

#include <algorithm>

#include "engine/bundle/AssetBundle.h"

namespace engine {

namespace {

struct Registry {
    std::vector<std::shared_ptr<AssetBundle>> open;
    // Closed without their objects and still held somewhere: their kept templates are swept.
    std::vector<std::weak_ptr<AssetBundle>> closed;
    std::vector<std::pair<int, OpenBundles::Listener>> listeners;
    int nextListener = 1;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

bool OpenBundles::Any() { return !Reg().open.empty(); }

const std::vector<std::shared_ptr<AssetBundle>>& OpenBundles::All() { return Reg().open; }

std::shared_ptr<AssetBundle> OpenBundles::Find(std::string_view bundleName) {
    for (auto& b : Reg().open)
        if (b->Name() == bundleName) return b;
    return nullptr;
}

OpenBundles::Hit OpenBundles::FindPath(std::string_view path, AssetKind kind) {
    auto& open = Reg().open;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        auto found = (*it)->byPath_.find(std::string(path));
        if (found != (*it)->byPath_.end() && (*it)->assets_[found->second].kind == kind)
            return {*it, &(*it)->assets_[found->second]};
    }
    return {};
}

OpenBundles::Hit OpenBundles::FindAsset(std::string_view nameOrPath, AssetKind kind) {
    auto& open = Reg().open;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (const BundleAsset* a = (*it)->FindAsset(nameOrPath, kind)) return {*it, a};
    return {};
}

int OpenBundles::AddListener(Listener listener) {
    Registry& r = Reg();
    r.listeners.emplace_back(r.nextListener, std::move(listener));
    return r.nextListener++;
}

void OpenBundles::RemoveListener(int id) {
    auto& l = Reg().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

bool OpenBundles::Add(std::shared_ptr<AssetBundle> bundle, std::string& error) {
    Registry& r = Reg();
    if (Find(bundle->Name())) {
        error = "Bundle '" + bundle->Name() + "' (" + bundle->File().string() + ") is open already; unload it first";
        return false;
    }
    r.open.push_back(bundle);
    // Copies: a listener may add or remove listeners.
    auto listeners = r.listeners;
    for (auto& [id, l] : listeners)
        if (l.opened) l.opened(*bundle);
    return true;
}

void OpenBundles::Remove(const AssetBundle& bundle, bool droppedObjects) {
    Registry& r = Reg();
    auto it = std::find_if(r.open.begin(), r.open.end(), [&](auto& b) { return b.get() == &bundle; });
    if (it == r.open.end()) return;
    // Held until the listeners are through with it.
    std::shared_ptr<AssetBundle> keep = *it;
    r.open.erase(it);
    if (!droppedObjects) r.closed.push_back(keep);
    auto listeners = r.listeners;
    for (auto& [id, l] : listeners)
        if (l.closed) l.closed(*keep, droppedObjects);
}

void OpenBundles::Sweep() {
    Registry& r = Reg();
    auto sweepTemplates = [](AssetBundle& b) {
        for (auto it = b.templates_.begin(); it != b.templates_.end();)
            it = it->second.use_count() == 1 ? b.templates_.erase(it) : std::next(it);
    };
    for (auto& b : r.open) sweepTemplates(*b);
    r.closed.erase(std::remove_if(r.closed.begin(), r.closed.end(),
                                  [&](std::weak_ptr<AssetBundle>& w) {
                                      auto b = w.lock();
                                      if (!b) return true;
                                      sweepTemplates(*b);
                                      return false;
                                  }),
                   r.closed.end());
    auto listeners = r.listeners;
    for (auto& [id, l] : listeners)
        if (l.sweepUnused) l.sweepUnused();
}

}  // namespace engine
