#pragma once
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace Root {

// Reusable copies of one template object carrying a T. Copies live under the container for
// the pool's whole life; a copy is either handed out (active) or available (inactive).
template <class T>
class ObjectPool {
public:
    std::vector<engine::Weak<T>> totalObjectsInPool;
    std::deque<engine::Weak<T>> availableObjectsInPool;
    int poolSizeLimit = -1;  // negative: no limit
    engine::Weak<engine::GameObject> objectPrefab;
    engine::Weak<engine::Transform> containerTransform;

    ObjectPool() = default;
    virtual ~ObjectPool() = default;

    void Init(engine::GameObject* prefab, int sizeLimit, int poolInitialSize, engine::Transform* container) {
        objectPrefab.Reset(prefab);
        poolSizeLimit = sizeLimit;
        containerTransform.Reset(container);
        totalObjectsInPool.clear();
        availableObjectsInPool.clear();
        for (int i = 0; i < poolInitialSize; ++i) GrowPool();
    }

    void GrowPool() {
        if (poolSizeLimit >= 0 && static_cast<int>(totalObjectsInPool.size()) >= poolSizeLimit) return;
        engine::GameObject* prefab = objectPrefab.Get();
        if (!prefab) return;
        engine::GameObject* parent = containerTransform ? containerTransform->gameObject() : nullptr;
        engine::GameObject* copy = engine::SceneLoader::Clone(prefab->GetWorld(), *prefab, parent);
        T* item = copy ? copy->GetComponent<T>() : nullptr;
        if (!item) {
            // A copy without the pooled component is of no use; it must not pile up unseen.
            engine::Log::Error("Pool template " + prefab->Name() + " lost its pooled component when copied");
            if (copy) prefab->GetWorld().Destroy(copy);
            return;
        }
        totalObjectsInPool.emplace_back(item);
        ReturnToPool(item);
    }

    void ReturnToPool(T* returnedObject) {
        if (!returnedObject) return;
        returnedObject->gameObject()->SetActive(false);
        ClearObject(returnedObject);
        availableObjectsInPool.emplace_back(returnedObject);
    }

    // None once the limit is reached and every copy is in use.
    T* GetFromPool() {
        DropDestroyed();
        if (availableObjectsInPool.empty()) GrowPool();
        if (availableObjectsInPool.empty()) return nullptr;
        T* item = availableObjectsInPool.front().Get();
        availableObjectsInPool.pop_front();
        item->gameObject()->SetActive(true);
        return item;
    }

protected:
    // Resets a copy that comes back; each pool kind supplies its own.
    virtual void ClearObject(T*) {}

private:
    // A copy destroyed from outside must not be handed out.
    void DropDestroyed() {
        std::erase_if(availableObjectsInPool, [](const engine::Weak<T>& w) { return !w.Get(); });
    }
};

}  // namespace Root
