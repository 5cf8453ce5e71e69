/*
 * Fires pooled bullets from a gun and moves them until they are hidden or leave the view.
 * SpawnObjects fills the templates and Pools side by side, SetBullet loads one kind, and Shoot
 * takes a bullet from that kind's pool and hands it to SendBullet, which aims it and empties the
 * gun. OnUpdate then moves the fired bullets, reports misses through the action given to Init, and
 * returns hidden bullets to their pools. A kind is known only by its picture, so a bullet must
 * still show its template's sprite when it goes back.
 */
#include "minigames/GunScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"

namespace Root {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The local up direction (0, 1) turned counterclockwise by the rotation: 0 degrees gives (0, 1),
// 90 degrees gives (-1, 0).
engine::Vec2 UpAxis(const engine::Transform& t) {
    const float a = t.Rotation() / kDegrees;
    return {-std::sin(a), std::cos(a)};
}

}  // namespace

// --- BulletShot ----------------------------------------------------------------------------

void BulletShot::Init(std::function<void()> action) {
    checkBulletAction = action ? std::move(action) : std::function<void()>(&BulletShot::BulletIdleAction);
    HasCollided = false;
    SetVisible(true);
}

void BulletShot::OnUpdate(float deltaTime) {
    const engine::Vec2 up = UpAxis(GetTransform());
    GetTransform().Translate({up.x * Speed * deltaTime, up.y * Speed * deltaTime, 0});
}

void BulletShot::SetVisible(bool visible) {
    IsVisible = visible;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(visible);
}

void BulletShot::OnBecameInvisible() {
    // A bullet that hit something skips the miss action. Hiding comes before the action because
    // the action may take all bullets back, and OnUpdate looks at IsVisible afterwards to decide
    // on the return.
    if (!HasCollided) {
        SetVisible(false);
        if (checkBulletAction) checkBulletAction();
    }
    HasCollided = false;
}

engine::Sprite BulletShot::Picture() const {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite : engine::Sprite{};
}

// --- ObjCell -------------------------------------------------------------------------------

namespace {

engine::SpriteRenderer* FirstChildRenderer(engine::GameObject& cell) {
    if (cell.ChildCount() == 0) return nullptr;
    return cell.Children().front()->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void ObjCell::SetCell(const engine::Sprite& sprite) {
    ObjSprite = sprite;
    hasSprite_ = true;
    // The picture is recorded even when the cell has no child to show it. Activating the child
    // undoes an earlier RemoveSprite.
    if (engine::SpriteRenderer* shown = FirstChildRenderer(GetGameObject())) {
        shown->sprite = sprite;
        shown->GetGameObject().SetActive(true);
    }
    IsEmpty = false;
}

// Only hides the child and marks the cell empty; ObjSprite stays, so GetItemSprite still answers
// with the last picture.
void ObjCell::RemoveSprite() {
    if (GetGameObject().ChildCount() > 0) GetGameObject().Children().front()->SetActive(false);
    IsEmpty = true;
}

engine::Sprite ObjCell::GetItemSprite() {
    // A cell never given a picture takes the one from its own renderer at the first request and
    // keeps it; later changes to that renderer are not picked up.
    if (!hasSprite_) {
        ObjSprite = Picture();
        hasSprite_ = true;
    }
    return ObjSprite;
}

engine::Sprite ObjCell::PictureOf(engine::GameObject& object) {
    if (auto* cell = object.GetComponent<ObjCell>()) return cell->GetItemSprite();
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite : engine::Sprite{};
}

// --- Pools ---------------------------------------------------------------------------------

bool BulletShotPool::Holds(const BulletShot* bullet) const {
    return std::any_of(availableObjectsInPool.begin(), availableObjectsInPool.end(),
                       [bullet](const engine::Weak<BulletShot>& w) { return w.Get() == bullet; });
}

// --- GunScript -----------------------------------------------------------------------------

void GunScript::Init(float speed, std::function<void()> checkBullet) {
    _speed = speed;
    checkBulletAction = std::move(checkBullet);
    _bulletCell.Reset(GetGameObject().GetComponentInChildren<ObjCell>(true));
}

void GunScript::SpawnObjects(const std::vector<std::string>& templateNames) {
    if (!Pools.empty()) return;
    engine::GameObject* container = GetGameObject().Parent();
    for (const std::string& name : templateNames) {
        // The template copy stays hidden beside the gun: the pool clones it, the kinds are
        // told apart by its picture.
        engine::GameObject* original = engine::SceneLoader::InstantiateTemplate(GetWorld(), name, container);
        if (original) original->SetActive(false);
        // Added even when the template could not be made, so that templates and Pools keep the
        // same indices; getIndexOfSubArray skips such an entry.
        templates.emplace_back(original);
        auto pool = std::make_unique<BulletShotPool>();
        pool->Init(original, kPoolLimit, kPoolMadeInAdvance, container ? &container->GetTransform() : nullptr);
        Pools.push_back(std::move(pool));
    }
}

void GunScript::SetBullet(engine::GameObject* bulletTemplate) {
    loadedBullet.Reset(bulletTemplate);
    if (ObjCell* cell = _bulletCell.Get(); cell && bulletTemplate) cell->SetCell(*bulletTemplate);
}

void GunScript::FaceMouse(engine::Vec3 position) {
    const engine::Vec3 at = GetTransform().Position();
    const float dx = position.x - at.x, dy = position.y - at.y;
    // With the pointer exactly on the gun there is no direction, and atan2(0, 0) would snap the
    // gun upright; it keeps its rotation instead.
    if (dx == 0 && dy == 0) return;
    // The inverse of UpAxis: a pointer straight to the right (dx = 1, dy = 0) gives -90 degrees,
    // whose up axis is (1, 0).
    GetTransform().SetRotation(std::atan2(-dx, dy) * kDegrees);
}

// Leaves loadedBullet alone on success and failure alike; SendBullet is what unloads the gun, so a
// failed shot can be tried again.
BulletShot* GunScript::Take() {
    engine::GameObject* loaded = loadedBullet.Get();
    if (!loaded) return nullptr;
    const int kind = getIndexOfSubArray(*loaded);
    if (kind < 0 || kind >= static_cast<int>(Pools.size())) return nullptr;
    return Pools[static_cast<size_t>(kind)]->GetFromPool();
}

bool GunScript::Shoot(int shotNumber) {
    BulletShot* bullet = Take();
    if (!bullet) return false;
    bullet->CurrentShotCount = shotNumber;
    bullet->HasShotCount = true;
    bullet->Speed = _speed;
    SendBullet(bullet);
    return true;
}

bool GunScript::Shoot() {
    BulletShot* bullet = Take();
    if (!bullet) return false;
    // A pooled bullet may still carry the count of an earlier shot, so the flag must be cleared;
    // CurrentShotCount means nothing while it is false.
    bullet->HasShotCount = false;
    bullet->Speed = _speed;
    SendBullet(bullet);
    return true;
}

void GunScript::SendBullet(BulletShot* bullet) {
    engine::Transform& t = bullet->GetTransform();
    t.SetPosition(GetTransform().Position());
    t.SetRotation(GetTransform().Rotation());
    // Bullets stay listed after going back to their pool. The flag keeps a reused one from being
    // entered twice, which would move it twice per frame.
    if (!bullet->IsAdded) {
        bullet->IsAdded = true;
        _bulletShots.emplace_back(bullet);
    }
    // The action is copied, not moved, because the gun needs it again for its next bullet.
    bullet->Init(checkBulletAction);
    loadedBullet.Reset();
    if (ObjCell* cell = _bulletCell.Get()) cell->RemoveSprite();
}

bool GunScript::InView(const BulletShot& bullet) const {
    engine::Camera* camera = viewCamera.Get();
    if (!camera) camera = engine::Camera::Main(GetWorld());
    // Without a camera each bullet counts as in view, so none is reported as a miss.
    if (!camera) return true;
    const engine::Vec3 p = bullet.GetTransform().Position();
    const engine::Rect view = camera->WorldRect();
    // Only the bullet's centre is tested, edges included, so a bullet is lost once its middle
    // crosses the border.
    return p.x >= view.x && p.x <= view.x + view.width && p.y >= view.y && p.y <= view.y + view.height;
}

void GunScript::OnUpdate(float deltaTime) {
    // Index loop: a miss may restart the game, which takes every bullet back.
    for (size_t i = 0; i < _bulletShots.size(); ++i) {
        BulletShot* bullet = _bulletShots[i].Get();
        if (!bullet || !bullet->GetGameObject().ActiveSelf()) continue;
        if (bullet->IsVisible) {
            bullet->OnUpdate(deltaTime);
            if (!InView(*bullet)) bullet->OnBecameInvisible();
        }
        // Checked again rather than in an else branch: this catches a bullet lost just above as
        // well as one hidden elsewhere since the last frame.
        if (!bullet->IsVisible) ReturnBullet(bullet);
    }
}

void GunScript::ReturnBullet(BulletShot* bullet) {
    if (!bullet) return;
    const int kind = getIndexOfSubArray(bullet->GetGameObject());
    if (kind < 0 || kind >= static_cast<int>(Pools.size())) return;
    BulletShotPool& pool = *Pools[static_cast<size_t>(kind)];
    // The same bullet can arrive twice, as when the miss action calls KillAllTheBullets and
    // OnUpdate then goes on with the bullet it was handling.
    if (!pool.Holds(bullet)) pool.ReturnToPool(bullet);
}

void GunScript::KillAllTheBullets() {
    for (const engine::Weak<BulletShot>& shot : _bulletShots) {
        BulletShot* bullet = shot.Get();
        if (!bullet) continue;
        bullet->SetVisible(false);
        // Must be cleared together with the list: with the flag left set, SendBullet would not
        // enter the bullet again and OnUpdate would never move it.
        bullet->IsAdded = false;
        ReturnBullet(bullet);
    }
    _bulletShots.clear();
}

int GunScript::getIndexOfSubArray(const engine::GameObject& bullet) const {
    const auto* renderer = bullet.GetComponent<engine::SpriteRenderer>();
    if (!renderer) return -1;
    for (size_t i = 0; i < templates.size(); ++i) {
        engine::GameObject* t = templates[i].Get();
        const auto* r = t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
        // Two templates with the same picture count as one kind, and both resolve to the pool of
        // the first.
        if (r && ObjCell::SamePicture(r->sprite, renderer->sprite)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Root
