/*
 * Loads the publisher library on first need, finds its entry points and function tables, and keeps
 * the link between a world's binding and its dispatcher. A module's table is reached through
 * Fetch, which calls Entry, which calls Load; each step remembers its outcome, so a missing
 * library costs one attempt and one log line. Lookup::Find attaches the current world's binding,
 * the one library callbacks reach. The loading side runs without the lock, while the attached
 * binding, the dispatcher and its queue are guarded by it.
 */
#include "publishing/qmsdk/Binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "core/Services.h"
#include "engine/core/Log.h"

namespace qmsdk {

namespace {

// Process-wide by necessity: the library is loaded once per process and calls back without
// telling whose callback it is. Only the lock and which world's binding is attached live here.
std::mutex gLock;
// Written under gLock. Null until a binding is first looked up, and again once the attached one is
// destroyed.
Binding* gAttached = nullptr;

constexpr const char* kLibraryFile = "libquillmoorsdk.so";

// Resolves the running program through /proc, so the working directory does not matter:
// /opt/game/bin/app gives /opt/game/bin/libquillmoorsdk.so. Empty when the link cannot be read.
std::string BesideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (executable.parent_path() / kLibraryFile).string();
}

}  // namespace

Binding::Binding(engine::World&) {}

// Cuts both links under the lock, so a late callback finds no attached binding and a dispatcher
// that outlives this one holds no dangling owner.
Binding::~Binding() {
    std::lock_guard lock(gLock);
    if (gAttached == this) gAttached = nullptr;
    if (dispatcher_) dispatcher_->owner_ = nullptr;
}

std::mutex& Binding::Lock() { return gLock; }

Binding* Binding::Attached() { return gAttached; }

// Must come before the first use of any entry: after Load has run, a new path has no effect.
void Binding::useLibrary(std::string path) { path_ = std::move(path); }

bool Binding::Load() {
    // A failed attempt counts as well, so later calls return false without searching again.
    if (loadTried_) return handle_ != nullptr;
    loadTried_ = true;
    std::vector<std::string> candidates;
    if (!path_.empty()) {
        // A path set by hand is the only candidate; there is no falling back to the default
        // places.
        candidates.push_back(path_);
    } else {
        if (std::string beside = BesideExecutable(); !beside.empty()) candidates.push_back(beside);
#ifdef QUILLMOORSDK_BUILD_PATH
        candidates.push_back(QUILLMOORSDK_BUILD_PATH);
#endif
    }
    std::string tried;
    for (const std::string& candidate : candidates) {
        // Kept open for the process: the library's own thread may still call back.
        if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            handle_ = handle;
            return true;
        }
        // Read straight after the failure, because the next dl call replaces the message.
        const char* why = dlerror();
        tried += (tried.empty() ? "" : "; ") + candidate + (why ? std::string(" (") + why + ")" : std::string());
    }
    engine::Log::Error("QMSDK: [quillmoorsdk] library not loaded, the publisher's services are off. Tried: " +
                       (tried.empty() ? std::string("nothing") : tried));
    return false;
}

// Only a found address is cached. A missing entry is looked up again on a later call, and the
// reported flag keeps that to one log line.
void* Binding::Entry(const char* name, void*& cache, bool& reported) {
    if (cache) return cache;
    if (!Load()) return nullptr;
    cache = dlsym(handle_, name);
    if (!cache && !reported) {
        reported = true;
        engine::Log::Error(std::string("QMSDK: [quillmoorsdk] the library has no entry \"") + name + "\"");
    }
    return cache;
}

engine::publisher_sdk::QuillmoorSDK_initialize_fn Binding::initializeEntry() {
    return reinterpret_cast<engine::publisher_sdk::QuillmoorSDK_initialize_fn>(
        Entry("QuillmoorSDK_initialize", entries_.initialize, reported_.initialize));
}

engine::publisher_sdk::QuillmoorSDK_closeActiveWebView_fn Binding::closeActiveWebViewEntry() {
    return reinterpret_cast<engine::publisher_sdk::QuillmoorSDK_closeActiveWebView_fn>(
        Entry("QuillmoorSDK_closeActiveWebView", entries_.closeActiveWebView, reported_.closeActiveWebView));
}

engine::publisher_sdk::Types_toHumanReadableResultCode_fn Binding::toHumanReadableEntry() {
    return reinterpret_cast<engine::publisher_sdk::Types_toHumanReadableResultCode_fn>(
        Entry("Types_toHumanReadableResultCode", entries_.toHumanReadable, reported_.toHumanReadable));
}

// The result points into this binding's own copy, so it stays valid as long as the binding does.
template <class Funcs>
const Funcs* Binding::Fetch(const char* name, void*& entry, bool& reported, Table<Funcs>& table) {
    if (!table.fetched) {
        // Set before the attempt, so a failure is final too: the getter is not asked a second
        // time.
        table.fetched = true;
        using Getter = const Funcs* (*)();
        if (auto getter = reinterpret_cast<Getter>(Entry(name, entry, reported))) {
            if (const Funcs* funcs = getter()) {
                table.funcs = *funcs;
                table.present = true;
            } else {
                engine::Log::Error(std::string("QMSDK: [quillmoorsdk] \"") + name + "\" gave no table");
            }
        }
    }
    return table.present ? &table.funcs : nullptr;
}

const CAdManagerFuncs* Binding::adManager() {
    return Fetch("AdManager_Functions", entries_.adManager, reported_.adManager, adManager_);
}

const CAppEventTrackerFuncs* Binding::appEventTracker() {
    return Fetch("AppEventTracker_Functions", entries_.appEventTracker, reported_.appEventTracker, appEventTracker_);
}

const CPromotionFuncs* Binding::promotion() {
    return Fetch("Promotion_Functions", entries_.promotion, reported_.promotion, promotion_);
}

const CRemoteConfigFuncs* Binding::remoteConfig() {
    return Fetch("RemoteConfig_Functions", entries_.remoteConfig, reported_.remoteConfig, remoteConfig_);
}

// The caller already holds Lock(), which is not recursive, so taking it here would deadlock. On
// false the action is discarded.
bool Binding::EnqueueLocked(std::function<void()> action) {
    if (!dispatcher_) return false;
    dispatcher_->_queue.push_back(std::move(action));
    return true;
}

void Binding::SetDispatcherLocked(QuillmoorSDK::Dispatcher* dispatcher) {
    // The old dispatcher is released before the new one is linked; in this order, setting the same
    // one again leaves it linked. Null just detaches.
    if (dispatcher_) dispatcher_->owner_ = nullptr;
    dispatcher_ = dispatcher;
    if (dispatcher_) dispatcher_->owner_ = this;
}

void Binding::ForgetDispatcherLocked(QuillmoorSDK::Dispatcher& dispatcher) {
    // The owner may have moved on to another dispatcher, so its pointer is cleared only if it
    // still refers to this one.
    if (dispatcher.owner_ && dispatcher.owner_->dispatcher_ == &dispatcher) dispatcher.owner_->dispatcher_ = nullptr;
    dispatcher.owner_ = nullptr;
}

}  // namespace qmsdk

namespace Root {

qmsdk::Binding& Lookup<qmsdk::Binding>::Find() {
    qmsdk::Binding& binding = Service<qmsdk::Binding>();
    // Only the main thread writes gAttached, so reading it here needs no lock.
    if (qmsdk::gAttached != &binding) {
        // The write does need the lock, since library threads read the pointer under it. After a
        // change of world, callbacks go to the new world's binding from here on.
        std::lock_guard lock(qmsdk::gLock);
        qmsdk::gAttached = &binding;
    }
    return binding;
}

}  // namespace Root
