#include "engine/core/IdTable.h"

namespace engine {

IdTable::Page* IdTable::PageOf(uint64_t key) const {
    if (key == lastKey_) return last_;
    auto it = pages_.find(key);
    if (it == pages_.end()) return nullptr;
    lastKey_ = key;
    last_ = it->second.get();
    return last_;
}

void IdTable::Insert(uint64_t id, Object* object) {
    const uint64_t key = id >> kPageBits;
    Page* page = PageOf(key);
    if (!page) {
        auto& made = pages_[key];
        made = spare_ ? std::move(spare_) : std::make_unique<Page>();
        page = made.get();
        lastKey_ = key;
        last_ = page;
    }
    Object*& slot = page->slots[id & (kPageSize - 1)];
    if (!slot) ++page->used;
    slot = object;
}

void IdTable::Erase(uint64_t id) {
    const uint64_t key = id >> kPageBits;
    Page* page = PageOf(key);
    if (!page) return;
    Object*& slot = page->slots[id & (kPageSize - 1)];
    if (!slot) return;
    slot = nullptr;
    if (--page->used > 0) return;
    if (lastKey_ == key) {
        lastKey_ = ~uint64_t{0};
        last_ = nullptr;
    }
    // An emptied page is all nulls: kept for the next one, so an object made and destroyed
    // over and over on a page of its own does not allocate one each time.
    auto it = pages_.find(key);
    spare_ = std::move(it->second);
    pages_.erase(it);
}

Object* IdTable::Find(uint64_t id) const {
    Page* page = PageOf(id >> kPageBits);
    return page ? page->slots[id & (kPageSize - 1)] : nullptr;
}

}  // namespace engine
