#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextInstanceId{1};
}

Object::Object() : life_(std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>{})), instanceId_(g_nextInstanceId++) {}

Object::~Object() {
    alive_ = false;
    life_->alive.store(false, std::memory_order_release);
}

}  // namespace engine
