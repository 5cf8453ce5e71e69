// What a bubble shows of a time-management order: ticked icons, reserved icons, the mood
// taken from the customer, and the markers behind it that count the orders still to come.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "story/Bubble.h"
#include "story/BubbleItem.h"
#include "story/BubbleOrderSource.h"
#include "story/BubbleSpeaker.h"

namespace Root {

// Ticks the first listed item with this sprite. Taking it off the list means that, with two equal
// icons, a second call ticks the other one.
void Bubble::CheckItem(const engine::Sprite& itemSprite) {
    for (auto it = BubbleItems.begin(); it != BubbleItems.end(); ++it) {
        BubbleItem* item = it->Get();
        if (!item || !(item->ItemSprite() == itemSprite)) continue;
        item->Check();
        // Erasing invalidates the iterator, so the function returns right after it.
        BubbleItems.erase(it);  // the icon stays on screen, ticked
        return;
    }
}

// Reserves the item it returns: with two equal icons, two calls give two different items and a
// third gives null until the reservations are dropped.
BubbleItem* Bubble::GetBubbleItemBySprite(const engine::Sprite& sprite) {
    for (auto& weak : BubbleItems)
        if (BubbleItem* item = weak.Get(); item && !item->isTemporaryBusy && item->ItemSprite() == sprite) {
            item->isTemporaryBusy = true;
            return item;
        }
    return nullptr;
}

// Drops every reservation at once, whoever made it.
void Bubble::RefreshTemporaryBusyItems() {
    for (auto& weak : BubbleItems)
        if (BubbleItem* item = weak.Get()) item->isTemporaryBusy = false;
}

void Bubble::ReplaceItemSprite(const engine::Sprite& sprite, int index) {
    // Only the first row is reached (indices 0 and 1).
    engine::RectTransform* items = itemsRT.Get();
    engine::GameObject* row = items ? items->gameObject()->Child(0) : nullptr;
    // A negative index is refused before the cast below, which would turn it into a huge unsigned
    // one.
    if (!row || index < 0) return;
    engine::GameObject* icon = row->Child(static_cast<size_t>(index));
    // Just the texture is swapped; the other settings of the icon's sprite stay.
    if (engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->sprite.texture = sprite.texture;
}

void Bubble::UpdateMoodValue() {
    BubbleSpeaker* speaker = speaker_.Get();
    IBubbleCustomer* customer = speaker ? speaker->Customer() : nullptr;
    // Without a speaker or customer the mood keeps its last value.
    if (!customer) return;
    // The simple service value applies to Fill bubbles of customers outside the story; the other
    // cases use the general satisfaction.
    const bool simpleService = _type == BubbleType::Fill && !customer->IsStoryCustomer();
    SetMood(simpleService ? customer->SimpleServiceSatisfaction() : customer->Satisfaction());
}

void Bubble::ActivateNextOrdersMarkers() {
    BubbleSpeaker* speaker = speaker_.Get();
    if (!speaker) return;
    IBubbleCustomer* customer = speaker->Customer();
    // A customer who occupies a place and waits for nothing but the key counts as one marker more.
    const int extra =
        customer && customer->BubbleAction() == IBubbleCustomer::Action::Occupy && customer->WaitsForKeyOnly() ? 1 : 0;
    // Hidden before the checks below, so that a customer who is gone or no longer ordering leaves
    // no old markers showing.
    DeactivateNextOrderMarkers();
    if (!customer) return;
    if (extra == 0 && customer->BubbleAction() != IBubbleCustomer::Action::Order) return;
    if (customer->NamedByServeObjective()) return;
    // The order in the bubble itself is not counted, hence the minus one; max keeps the count at 0
    // when no orders are left. With 4 orders left and a maximum of 2, d is 2.
    const int d = std::max(0, std::min(maxNextOrderMarkers, customer->OrdersLeft() - 1));
    // The opacity table bounds how many markers there can be: the key's extra marker on a
    // full row is left out rather than read past the table.
    const int shown = std::min(extra + d, static_cast<int>(nextOrdersMarkersAlphas.size()));
    for (int m = 1; m <= shown; ++m) {
        const size_t index = static_cast<size_t>(m - 1);
        // Markers are reused when their slot still holds a live one; an empty slot, or one whose
        // marker was destroyed, gets a new marker.
        if (index < _nextOrdersMarkers.size() && _nextOrdersMarkers[index])
            _nextOrdersMarkers[index]->gameObject()->SetActive(true);
        else
            CreateAdditionalNextOrderMarker(m);
    }
}

void Bubble::DeactivateNextOrderMarkers() {
    for (auto& marker : _nextOrdersMarkers)
        if (marker) marker->gameObject()->SetActive(false);
}

// Numbers start at 1, while the opacity table and the marker list start at 0. Nothing is created
// for a number outside the table or when the body has no parent to hold the marker.
void Bubble::CreateAdditionalNextOrderMarker(int number) {
    if (number < 1 || static_cast<size_t>(number) > nextOrdersMarkersAlphas.size()) return;
    engine::RectTransform* body = rectangularRT.Get();
    engine::GameObject* parent = body ? body->gameObject()->Parent() : nullptr;
    if (!parent) return;
    engine::World& world = GetWorld();
    engine::GameObject* marker = nullptr;
    if (!nextOrderMarkerTemplate.empty()) marker = engine::SceneLoader::InstantiateTemplate(world, nextOrderMarkerTemplate, parent);
    // Also reached when the template could not be instantiated, so a plain image takes its place.
    if (!marker) {
        marker = world.CreateObject("NextOrderMarker", parent, true);
        marker->AddComponent<engine::Image>()->color = {0.93f, 0.9f, 0.86f, 1};
    }
    engine::RectTransform* rt = marker->GetRectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    if (engine::Image* image = marker->GetComponent<engine::Image>()) {
        // Copies the body's present sprite so the marker has the same outline.
        image->sprite = rectangularI ? rectangularI->sprite : normalBackground;
        image->type = engine::Image::Type::Sliced;
        image->raycastTarget = false;
        image->color.a = nextOrdersMarkersAlphas[static_cast<size_t>(number - 1)];
    }
    marker->SetAsFirstSibling();  // drawn behind the body
    marker->SetActive(true);
    const float shift = 5.0f * static_cast<float>(number);
    // The anchors span the parent, and equal offsets on both corners move the marker without
    // resizing it: number 2 is shifted by 10 on each axis.
    rt->SetOffsetMin({shift, shift});
    rt->SetOffsetMax({shift, shift});
    const size_t index = static_cast<size_t>(number - 1);
    // Growing the list may leave empty slots before this one, which ActivateNextOrdersMarkers
    // tests for.
    if (_nextOrdersMarkers.size() <= index) _nextOrdersMarkers.resize(index + 1);
    _nextOrdersMarkers[index].Reset(rt);
}

// Counts the markers switched on, since hidden ones remain in the list for reuse.
int Bubble::ShownNextOrderMarkers() const {
    int n = 0;
    for (auto& marker : _nextOrdersMarkers)
        if (marker && marker->gameObject()->ActiveSelf()) ++n;
    return n;
}

}  // namespace Root
