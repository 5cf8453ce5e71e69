/*
 * Keeps a world's open bundles in one list, answers lookups from it and tells listeners when it
 * changes. Add appends and Remove erases, so walking the list backwards meets the newest bundle
 * first. Both update the list and the bundle's openIn_ before calling listeners, which therefore
 * see the finished state. Bundles closed without dropping their objects move to a weak list, so
 * that Sweep can still reach their templates.
 */
#include "engine/bundle/OpenBundles.h"

#include <algorithm>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/World.h"

namespace engine {

OpenBundles::OpenBundles(World&) {}

OpenBundles::~OpenBundles() {
    // Bundles still held elsewhere outlive the world: they must not reach back into it.
    for (auto& b : open_) b->openIn_ = nullptr;
}

OpenBundles& OpenBundles::Of(World& world) { return world.Module<OpenBundles>(); }

std::shared_ptr<AssetBundle> OpenBundles::Find(std::string_view bundleName) const {
    for (auto& b : open_)
        if (b->Name() == bundleName) return b;
    return nullptr;
}

// A bundle holding the path under another kind does not end the search: if the newest has it as
// Data and an older one as Image, asking for Image finds the older.
OpenBundles::Hit OpenBundles::FindPath(std::string_view path, AssetKind kind) const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        auto found = (*it)->byPath_.find(std::string(path));
        if (found != (*it)->byPath_.end() && (*it)->assets_[found->second].kind == kind)
            return {*it, &(*it)->assets_[found->second]};
    }
    return {};
}

OpenBundles::Hit OpenBundles::FindAsset(std::string_view nameOrPath, AssetKind kind) const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (const BundleAsset* a = (*it)->FindAsset(nameOrPath, kind)) return {*it, a};
    return {};
}

// Ids count up from 1 and are not reused after removal, so a stale id cannot remove a later
// listener.
int OpenBundles::AddListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void OpenBundles::RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& e) { return e.first == id; });
}

bool OpenBundles::Add(std::shared_ptr<AssetBundle> bundle, std::string& error) {
    if (Find(bundle->Name())) {
        error = "Bundle '" + bundle->Name() + "' (" + bundle->File().string() + ") is open already; unload it first";
        return false;
    }
    open_.push_back(bundle);
    bundle->openIn_ = this;
    // Copies: a listener may add or remove listeners.
    auto listeners = listeners_;
    for (auto& [id, l] : listeners)
        if (l.opened) l.opened(*bundle);
    return true;
}

void OpenBundles::Remove(const AssetBundle& bundle, bool droppedObjects) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](auto& b) { return b.get() == &bundle; });
    // A bundle that is not in the list, such as one already removed, causes no notice.
    if (it == open_.end()) return;
    // Held until the listeners are through with it.
    std::shared_ptr<AssetBundle> keep = *it;
    open_.erase(it);
    keep->openIn_ = nullptr;
    if (!droppedObjects) closed_.push_back(keep);
    // Iterating a copy also means that a listener removed during this round is still called in it.
    auto listeners = listeners_;
    for (auto& [id, l] : listeners)
        if (l.closed) l.closed(*keep, droppedObjects);
}

void OpenBundles::Sweep() {
    auto sweepTemplates = [](AssetBundle& b) {
        // A count of 1 means only the bundle's own map holds the node; an ObjectTemplate sharing
        // it makes the count at least 2 and keeps it.
        for (auto it = b.templates_.begin(); it != b.templates_.end();)
            it = it->second.use_count() == 1 ? b.templates_.erase(it) : std::next(it);
    };
    for (auto& b : open_) sweepTemplates(*b);
    // Weak entries do not prolong a closed bundle's life; those that have expired are dropped
    // here.
    std::erase_if(closed_, [&](std::weak_ptr<AssetBundle>& w) {
        auto b = w.lock();
        if (!b) return true;
        sweepTemplates(*b);
        return false;
    });
    auto listeners = listeners_;
    for (auto& [id, l] : listeners)
        if (l.sweepUnused) l.sweepUnused();
}

}  // namespace engine
