#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"

namespace engine {

// Identifies one handler added to an Event, for Remove.
struct Subscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription&) const = default;
};

// A multicast event. Adding or removing handlers during a raise is safe: handlers added
// during a raise are first called by the next raise, removed ones are not called again.
// A handler may be owned by an engine object (component): once the owner is destroyed
// the handler is never called and is dropped. A handler that throws is reported and the
// remaining handlers still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Handler handler) { return Insert(std::move(handler), nullptr); }

    template <class Owner>
    Subscription Add(const Owner* owner, Handler handler) {
        return Insert(std::move(handler), owner ? owner->Life() : nullptr, owner != nullptr);
    }

    bool Remove(Subscription s) {
        std::lock_guard lock(mutex_);
        for (auto& slot : slots_) {
            if (slot.id == s.id && !slot.removed) {
                slot.removed = true;
                if (raising_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAll() {
        std::lock_guard lock(mutex_);
        for (auto& slot : slots_) slot.removed = true;
        if (raising_ == 0) Compact();
    }

    bool HasHandlers() const { return Count() > 0; }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (auto& slot : slots_) n += slot.Live();
        return n;
    }

    void Raise(Args... args) {
        size_t count;
        {
            std::lock_guard lock(mutex_);
            ++raising_;
            count = slots_.size();  // handlers added now wait for the next raise
        }
        for (size_t i = 0; i < count; ++i) {
            // A copy: the handler may add to slots_ and move it.
            Handler h;
            {
                std::lock_guard lock(mutex_);
                if (!slots_[i].Live()) continue;
                h = slots_[i].handler;
            }
            try {
                h(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("Event handler threw: ") + e.what());
            } catch (...) {
                Log::Error("Event handler threw a non-standard exception");
            }
        }
        std::lock_guard lock(mutex_);
        --raising_;
        if (raising_ == 0) Compact();
    }

    void operator()(Args... args) { Raise(args...); }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        std::shared_ptr<LifeToken> owner;
        bool owned;
        bool removed = false;
        bool Live() const { return !removed && (!owned || (owner && owner->alive)); }
    };

    Subscription Insert(Handler handler, std::shared_ptr<LifeToken> owner, bool owned = false) {
        if (!handler) return {};
        Subscription s{NextId()};
        std::lock_guard lock(mutex_);
        slots_.push_back(Slot{s.id, std::move(handler), std::move(owner), owned});
        return s;
    }

    void Compact() {
        std::erase_if(slots_, [](const Slot& s) { return !s.Live(); });
    }

    static uint64_t NextId() {
        static std::atomic<uint64_t> next{0};
        return ++next;
    }

    mutable std::mutex mutex_;  // guards slots_ and raising_
    std::vector<Slot> slots_;
    int raising_ = 0;
};

}  // namespace engine
