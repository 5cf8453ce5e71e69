#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Object;

// A world's objects by instance id. Ids are handed out in sequence, so the objects of one
// world fill runs of neighbouring ids: pages of a flat table hold them, and making or
// freeing many objects touches memory in order instead of one hash node per object.
class IdTable {
public:
    void Insert(uint64_t id, Object* object);
    void Erase(uint64_t id);
    Object* Find(uint64_t id) const;

private:
    static constexpr unsigned kPageBits = 6;  // small pages: a world of few objects wastes little
    static constexpr uint64_t kPageSize = uint64_t{1} << kPageBits;
    struct Page {
        std::array<Object*, kPageSize> slots{};
        uint64_t used = 0;
    };
    Page* PageOf(uint64_t key) const;

    std::unordered_map<uint64_t, std::unique_ptr<Page>> pages_;
    std::unique_ptr<Page> spare_;
    // Consecutive calls mostly hit the same page.
    mutable uint64_t lastKey_ = ~uint64_t{0};
    mutable Page* last_ = nullptr;
};

}  // namespace engine
