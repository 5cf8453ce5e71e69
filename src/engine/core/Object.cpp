#include "engine/core/Object.h"

#include <mutex>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextInstanceId{1};
std::atomic<uint64_t> g_tokensMade{0};
std::mutex g_tokenMutex;
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    MarkDead();
    // Holders of the token keep it; the last one frees it.
    if (OwnedToken* token = token_.load(std::memory_order_acquire)) {
        std::shared_ptr<LifeToken> share = std::move(token->self);
    }
}

// Against a pass of MarkDead on the world's thread: the new token is published and counted
// before this reads the object's flag, and the pass fences before it reads the count, so
// either this sees the object dead or the pass sees the count move and marks again.
const std::shared_ptr<LifeToken>& Object::Life() const {
    if (OwnedToken* token = token_.load(std::memory_order_acquire)) return token->self;
    std::lock_guard<std::mutex> lock(g_tokenMutex);
    OwnedToken* token = token_.load(std::memory_order_acquire);
    if (!token) {
        auto made = std::allocate_shared<OwnedToken>(PoolAllocator<OwnedToken>{});
        token = made.get();
        token->self = std::move(made);
        token_.store(token, std::memory_order_seq_cst);
        g_tokensMade.fetch_add(1, std::memory_order_seq_cst);
        if (!alive_.load(std::memory_order_seq_cst)) token->alive.store(false, std::memory_order_release);
    }
    return token->self;
}

uint64_t Object::TokensMade() { return g_tokensMade.load(std::memory_order_seq_cst); }

bool Object::TokensMadeSince(uint64_t count) {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return g_tokensMade.load(std::memory_order_seq_cst) != count;
}

}  // namespace engine
