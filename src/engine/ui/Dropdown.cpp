/*
 * Opens a choice list by cloning a template under the root canvas, with one clone of its "Item"
 * object per option, and tears it down again in Hide. Clicks and submits lead to Show; choosing an
 * item runs SetValue, which updates the caption and raises onValueChanged, and then Hide. The weak
 * list_ handle is the open state, so a list destroyed elsewhere counts as closed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace engine {

void Dropdown::Start() {
    if (RectTransform* t = templateRect.Get()) t->GetGameObject().SetActive(false);
    RefreshShownValue();
}

// The list and its blocker hang under the root canvas, not under this object, so they would stay
// on screen if Hide were left out.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    // A value that was past the end may now name an option: value 2 shows an empty caption with
    // two options and the third one's text once it is added.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Assigned directly, so clearing the options raises no onValueChanged.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.Get())
        t->text = value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)] : std::string();
}

void Dropdown::Set(int v, bool notify) {
    // With three options 7 becomes 2 and -1 becomes 0. An empty list is handled apart because
    // clamp needs an upper bound not below the lower one.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != value;
    value = v;
    RefreshShownValue();
    // Raised last, so handlers find the new value and caption in place.
    if (changed && notify) onValueChanged.Raise(value);
}

std::vector<GameObject*> Dropdown::Items() const {
    std::vector<GameObject*> out;
    for (auto& w : items_)
        if (GameObject* o = w.Get()) out.push_back(o);
    return out;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    if (IsInteractable() && !IsExpanded()) Show();
}

namespace {
// Depth first, the root included; the first match wins.
GameObject* FindNamed(GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (GameObject* found = FindNamed(*root.Child(i), name)) return found;
    return nullptr;
}
}  // namespace

void Dropdown::Show() {
    RectTransform* tmpl = templateRect.Get();
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>(true);
    if (IsExpanded() || !tmpl || !canvas || !IsInteractable()) return;
    World& world = GetWorld();
    GameObject& root = canvas->RootCanvas()->GetGameObject();

    // A full-canvas catcher below the list closes it on any click outside.
    GameObject* blocker = world.CreateObject("Blocker", &root, true);
    RectTransform* brt = blocker->GetRectTransform();
    brt->SetAnchorMin({0, 0});
    brt->SetAnchorMax({1, 1});
    brt->SetSizeDelta({0, 0});
    auto* catcher = blocker->AddComponent<Image>();
    catcher->color = Color::Clear();
    auto* close = blocker->AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    close->onClick.Add(this, [this] { Hide(); });
    blocker_ = blocker;

    const Vec2 size = tmpl->Size();
    const Vec3 at = tmpl->Position();
    GameObject* list = SceneLoader::Clone(world, tmpl->GetGameObject(), &root);
    // Renamed before the search below, which tests the list object itself first.
    list->SetName("Dropdown List");
    RectTransform* lrt = list->GetRectTransform();
    // With both anchors on one point the size delta is the whole size; stretched anchors taken
    // over from the template would add the root's extent to it.
    lrt->SetAnchorMin({0.5f, 0.5f});
    lrt->SetAnchorMax({0.5f, 0.5f});
    lrt->SetSizeDelta(size);
    lrt->SetPosition(at);
    list_ = list;

    items_.clear();
    GameObject* itemTemplate = FindNamed(*list, "Item");
    if (itemTemplate && itemTemplate->Parent()) {
        GameObject* holder = itemTemplate->Parent();
        for (size_t i = 0; i < options.size(); ++i) {
            GameObject* item = SceneLoader::Clone(world, *itemTemplate, holder);
            item->SetName("Item " + std::to_string(i) + ": " + options[i]);
            if (GameObject* label = FindNamed(*item, "Item Label"))
                if (Text* t = label->GetComponent<Text>()) t->text = options[i];
            const int index = static_cast<int>(i);
            if (auto* toggle = item->GetComponent<Toggle>()) {
                toggle->SetIsOnWithoutNotify(index == value);
                // The toggle's new state is ignored: clicking the item already on switches it off,
                // yet still closes the list, and SetValue then raises nothing.
                toggle->onValueChanged.Add(this, [this, index](bool) {
                    SetValue(index);
                    Hide();
                });
            } else if (auto* button = item->GetComponent<Button>()) {
                button->onClick.Add(this, [this, index] {
                    SetValue(index);
                    Hide();
                });
            }
            items_.emplace_back(item);
        }
        itemTemplate->SetActive(false);
    }
    // Start made the template inactive, so the copy is switched on here, once its items are filled
    // in.
    list->SetActive(true);
}

// Does nothing when closed. It also runs from the click handlers of the items and the blocker it
// destroys.
void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) GetWorld().Destroy(l);
    if (GameObject* b = blocker_.Get()) GetWorld().Destroy(b);
    list_.Reset();
    blocker_.Reset();
    items_.clear();
}

}  // namespace engine
