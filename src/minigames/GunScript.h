#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Root {

// One shot item in flight. It flies along its own up axis while visible; leaving the view
// without having hit a holder counts as a miss.
class BulletShot : public engine::Component {
public:
    float Speed = 0;
    bool HasCollided = false;
    bool IsAdded = false;  // in the gun's list of fired bullets
    bool HasShotCount = false;
    int CurrentShotCount = 0;  // counts down; 1 is the last shot
    bool IsVisible = false;
    std::function<void()> checkBulletAction;

    // Sent again: visible, no collision from an earlier flight; a missing action does nothing.
    void Init(std::function<void()> action);
    void OnUpdate(float deltaTime);
    void SetVisible(bool visible);
    static void BulletIdleAction() {}
    // The view lost it: a bullet that hit nothing is a miss.
    void OnBecameInvisible();
    // The picture the bullet shows (its own sprite renderer's).
    engine::Sprite Picture() const;
};

// A cell holding one item picture: the gun's loaded bullet, a holder's item, a goal's recipe
// item. Its child 0 shows the item. Bullets carry one too, so a caught bullet is an item.
class ObjCell : public BulletShot {
public:
    bool IsEmpty = true;
    engine::Sprite ObjSprite;

    void SetCell(const engine::Sprite& sprite);
    void SetCell(engine::GameObject& object) { SetCell(PictureOf(object)); }
    void RemoveSprite();
    engine::Sprite GetItemSprite();
    bool HasSprite() const { return hasSprite_; }

    // Items are alike when they show the same picture, whatever size it is drawn at.
    static bool SamePicture(const engine::Sprite& a, const engine::Sprite& b) {
        return a.texture == b.texture && a.rect == b.rect;
    }
    // An item object's picture: its cell's, else its sprite renderer's.
    static engine::Sprite PictureOf(engine::GameObject& object);

private:
    bool hasSprite_ = false;
};

// Copies of one bullet kind; a returned bullet needs no reset.
class BulletShotPool : public ObjectPool<BulletShot> {
public:
    bool Holds(const BulletShot* bullet) const;
};

// The gun in the middle: it shows the loaded bullet kind in its cell, turns to the pointer
// and sends bullets from one pool per kind.
class GunScript : public engine::Component {
public:
    static constexpr int kPoolLimit = 10;
    static constexpr int kPoolMadeInAdvance = 5;

    engine::Weak<engine::GameObject> loadedBullet;  // the kind's template copy, or none
    engine::Weak<ObjCell> _bulletCell;
    std::vector<engine::Weak<BulletShot>> _bulletShots;
    float _speed = 0;
    std::vector<std::unique_ptr<BulletShotPool>> Pools;  // in the order of the templates
    std::vector<engine::Weak<engine::GameObject>> templates;
    std::function<void()> checkBulletAction;
    // The camera whose view the bullets fly out of; the main camera when none.
    engine::Weak<engine::Camera> viewCamera;

    void Init(float speed, std::function<void()> checkBullet);
    // The pools are made at the first call and reused after: a restart only takes every
    // bullet back (KillAllTheBullets), so no copies pile up.
    void SpawnObjects(const std::vector<std::string>& templateNames);
    void SetBullet(engine::GameObject* bulletTemplate);
    bool currentBulletIsEmpty() const { return !loadedBullet.Get(); }
    void FaceMouse(engine::Vec3 position);
    // False, with the bullet kept loaded, when the kind's pool has every bullet in flight.
    bool Shoot(int shotNumber);
    bool Shoot();
    void SendBullet(BulletShot* bullet);
    void OnUpdate(float deltaTime);
    void KillAllTheBullets();
    // The first template showing the bullet's picture; -1 for none.
    int getIndexOfSubArray(const engine::GameObject& bullet) const;
    // Back to its kind's pool, unless it is there already.
    void ReturnBullet(BulletShot* bullet);

private:
    BulletShot* Take();
    bool InView(const BulletShot& bullet) const;
};

}  // namespace Root
