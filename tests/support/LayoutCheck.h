#pragma once
// Walks the shown UI of a screen and reports what a player would see as broken: a text with
// no visible glyphs or an image that draws nothing (blank), an element outside the screen or
// outside a mask above it (clipped), and two siblings that are both drawn and both clickable
// and overlap (the player cannot tell which one a tap hits). Content inside a scroll view may
// leave its mask: scrolling brings it in.
//
// Named exceptions to "blank", each invisible on purpose:
// - a see-through face that takes taps for a control on it or its parent (a button's or
//   toggle's hit area, also while the control is switched off, a page view's drag face, a
//   full-screen click blocker);
// - a fade in motion: the state an animator above it is playing, within its clip, moves the
//   graphic's alpha or colour between different values (one held invisible is still blank:
//   such an object belongs switched off);
// - a popup's system message line, empty while there is nothing to report.
//
// Over a playing field the check also names what of the shown UI is drawn over a given
// screen rectangle (Covering): a HUD must leave the places the player taps free.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Popup.h"

namespace testsupport {

struct LayoutIssue {
    std::string kind;  // "blank", "clipped", "overlap", "covered"
    std::string path;
    std::string detail;
};

class LayoutCheck {
public:
    // The screen sizes every screen is checked at: 16:9 small and large, and a wide phone.
    static std::vector<engine::Vec2> Screens() { return {{1280, 720}, {1920, 1080}, {2400, 1080}}; }

    // Issues below root (itself included), which must lie under a root canvas.
    static std::vector<LayoutIssue> Check(const engine::GameObject& root) {
        std::vector<LayoutIssue> issues;
        const engine::Canvas* canvas = RootCanvasOf(root);
        const engine::RectTransform* screen = canvas ? canvas->Rect() : nullptr;
        if (!screen) {
            issues.push_back({"clipped", PathOf(root), "not under a root canvas"});
            return issues;
        }
        Walk(root, Box(*screen), {}, false, issues);
        return issues;
    }

    // The shown, drawn, visible graphics below root (itself included) whose rectangles overlap
    // the screen rectangle (pixels, origin bottom-left) by more than a pixel, as "covered"
    // entries naming them.
    static std::vector<LayoutIssue> Covering(const engine::GameObject& root, engine::Rect screenRect, const std::string& what) {
        std::vector<LayoutIssue> found;
        const Aabb target{screenRect.xMin(), screenRect.yMin(), screenRect.xMax(), screenRect.yMax()};
        WalkCovering(root, target, what, found);
        return found;
    }

    // The shown texts below root whose laid-out lines (at the size they are drawn at) are wider
    // or taller than their own rectangle, or whose rectangle leaves the picture it sits on (its
    // parent's drawn plate), by more than a canvas unit: "overflow" entries.
    static std::vector<LayoutIssue> Overflowing(const engine::GameObject& root) {
        std::vector<LayoutIssue> found;
        WalkTexts(root, found);
        return found;
    }

    // The shown buttons whose label (a text child across the button) is drawn smaller than
    // kFill of the button's height while its lines leave more than a sixth of the label's width
    // and height unused: a short word left small on a large button. "unfilled" entries.
    static constexpr float kFill = 0.45f;
    static std::vector<LayoutIssue> Unfilled(const engine::GameObject& root) {
        std::vector<LayoutIssue> found;
        WalkButtons(root, found);
        return found;
    }

    static std::string Describe(const std::vector<LayoutIssue>& issues) {
        std::ostringstream out;
        for (const LayoutIssue& i : issues) out << i.kind << " " << i.path << ": " << i.detail << "\n";
        return out.str();
    }

private:
    struct Aabb {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool Contains(const Aabb& o, float slack) const {
            return o.minX >= minX - slack && o.maxX <= maxX + slack && o.minY >= minY - slack && o.maxY <= maxY + slack;
        }
        bool Overlaps(const Aabb& o, float slack) const {
            return std::min(maxX, o.maxX) - std::max(minX, o.minX) > slack && std::min(maxY, o.maxY) - std::max(minY, o.minY) > slack;
        }
        bool Empty() const { return maxX - minX <= 0 || maxY - minY <= 0; }
    };

    static Aabb Box(const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        Aabb box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (engine::Vec2 c : corners) {
            box.minX = std::min(box.minX, c.x);
            box.maxX = std::max(box.maxX, c.x);
            box.minY = std::min(box.minY, c.y);
            box.maxY = std::max(box.maxY, c.y);
        }
        return box;
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.Name();
        for (const engine::GameObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }

    static const engine::Canvas* RootCanvasOf(const engine::GameObject& object) {
        const engine::Canvas* found = nullptr;
        for (const engine::GameObject* o = &object; o; o = o->Parent())
            if (auto* canvas = o->GetComponent<engine::Canvas>(); canvas && canvas->IsRootCanvas()) found = canvas;
        return found;
    }

    static bool Drawn(const engine::GameObject& object) {
        for (const auto& component : object.Components())
            if (auto* graphic = dynamic_cast<const engine::Graphic*>(component.get()); graphic && graphic->Enabled()) return true;
        return false;
    }

    static bool Clickable(const engine::GameObject& object) {
        auto* selectable = object.GetComponent<engine::Selectable>();
        return selectable && selectable->Enabled() && selectable->IsInteractable();
    }

    static bool Blank(const engine::GameObject& object, const engine::Graphic& graphic, std::string& why) {
        if (graphic.color.a <= 0.01f) {
            why = "transparent";
            return !HitArea(object, graphic) && !FadeInMotion(object);
        }
        if (auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
            const bool glyphs = std::any_of(text->text.str().begin(), text->text.str().end(), [](char c) { return c != ' ' && c != '\n' && c != '\t' && c != '\r'; });
            if (!glyphs) why = "a text without visible glyphs";
            return !glyphs && !SystemMessageLine(object, *text) && !EmptyFieldWithPlaceholder(object, *text);
        }
        return false;
    }

    // Switched off or not, the control owns its face (a locked marker keeps its hit area).
    static bool TakesPointer(const engine::GameObject& object) {
        for (const auto& c : object.Components()) {
            const engine::Component* p = c.get();
            if (dynamic_cast<const engine::Selectable*>(p) || dynamic_cast<const engine::PointerClickHandler*>(p) ||
                dynamic_cast<const engine::PointerDownHandler*>(p) || dynamic_cast<const engine::DragHandler*>(p))
                return true;
        }
        return false;
    }
    static bool HitArea(const engine::GameObject& object, const engine::Graphic& graphic) {
        return graphic.raycastTarget && (TakesPointer(object) || (object.Parent() && TakesPointer(*object.Parent())));
    }

    static bool FadeInMotion(const engine::GameObject& object) {
        std::string relative;  // the object's path below the one looked at
        for (const engine::GameObject* o = &object; o; o = o->Parent()) {
            auto* animator = o->GetComponent<engine::Animator>();
            if (const engine::AnimatorController* controller = animator && animator->Enabled() ? animator->Controller() : nullptr)
                for (int layer = 0; layer < animator->LayerCount(); ++layer)
                    if (Fades(*controller, animator->GetCurrentStateInfo(layer), layer, relative)) return true;
            relative = o->Name() + (relative.empty() ? "" : "/" + relative);
        }
        return false;
    }
    static bool Fades(const engine::AnimatorController& controller, const engine::AnimatorStateInfo& info, int layer,
                      const std::string& path) {
        if (!info.loop && info.normalizedTime >= 1) return false;
        const engine::AnimLayer& states = controller.layers[static_cast<size_t>(layer)];
        const int state = states.FindState(info.name);
        const int clip = state >= 0 ? states.states[static_cast<size_t>(state)].clip : -1;
        if (clip < 0) return false;
        for (const engine::AnimCurve& curve : controller.clips[static_cast<size_t>(clip)].curves) {
            const engine::AnimBinding& binding = controller.bindings[static_cast<size_t>(curve.binding)];
            if (binding.path != path || curve.values.empty()) continue;
            const size_t alpha = binding.property == engine::AnimProperty::Color ? 3 : 0;
            if (binding.property != engine::AnimProperty::Alpha && binding.property != engine::AnimProperty::Color) continue;
            const float first = curve.values.front()[alpha];
            if (std::any_of(curve.values.begin(), curve.values.end(), [&](const engine::AnimValue& v) { return v[alpha] != first; }))
                return true;
        }
        return false;
    }

    // An input field's own text while it is empty: its shown placeholder stands in for it.
    static bool EmptyFieldWithPlaceholder(const engine::GameObject& object, const engine::Text& text) {
        for (const engine::GameObject* o = object.Parent(); o; o = o->Parent())
            if (auto* field = o->GetComponent<engine::InputField>(); field && field->textComponent.Get() == &text) {
                const engine::Graphic* placeholder = field->placeholder.Get();
                return placeholder && placeholder->IsActiveAndEnabled();
            }
        return false;
    }

    static bool SystemMessageLine(const engine::GameObject& object, const engine::Text& text) {
        for (const engine::GameObject* o = object.Parent(); o; o = o->Parent())
            for (const auto& c : o->Components())
                if (auto* popup = dynamic_cast<const Root::Popup*>(c.get()); popup && popup->systemMessageText.Get() == &text) return true;
        return false;
    }

    static void WalkCovering(const engine::GameObject& object, const Aabb& target, const std::string& what,
                             std::vector<LayoutIssue>& found) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* canvas = object.GetComponent<engine::Canvas>(); canvas && !canvas->Enabled()) return;
        if (const engine::RectTransform* rect = object.GetRectTransform())
            for (const auto& component : object.Components()) {
                auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
                if (graphic && graphic->Enabled() && graphic->color.a > 0.01f && Box(*rect).Overlaps(target, 1)) {
                    found.push_back({"covered", PathOf(object), "drawn over " + what});
                    break;
                }
            }
        for (const auto& child : object.Children()) WalkCovering(*child, target, what, found);
    }

    static void WalkTexts(const engine::GameObject& object, std::vector<LayoutIssue>& found) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* canvas = object.GetComponent<engine::Canvas>(); canvas && !canvas->Enabled()) return;
        auto* text = object.GetComponent<engine::Text>();
        const engine::RectTransform* rect = object.GetRectTransform();
        if (text && text->Enabled() && rect && text->color.a > 0.01f && !text->text.str().empty()) {
            const engine::Rect own = rect->GetRect();
            const engine::Vec2 laid = const_cast<engine::Text*>(text)->CurrentLayout().size;
            std::ostringstream what;
            what << "\"" << text->text.str() << "\" at " << const_cast<engine::Text*>(text)->DrawnFontSize() << ": ";
            if (laid.x > own.width + 1 || laid.y > own.height + 1) {
                what << laid.x << "x" << laid.y << " in " << own.width << "x" << own.height;
                found.push_back({"overflow", PathOf(object), what.str()});
            } else if (const engine::GameObject* plate = object.Parent(); plate && plate->GetRectTransform() && Drawn(*plate)) {
                // The lines as drawn, not the whole rectangle: a label's spare room may reach
                // past its plate's rim.
                const Aabb box = Box(*rect), under = Box(*plate->GetRectTransform());
                const float w = laid.x * (own.width > 0 ? (box.maxX - box.minX) / own.width : 1);
                const float h = laid.y * (own.height > 0 ? (box.maxY - box.minY) / own.height : 1);
                const int anchor = static_cast<int>(text->alignment);
                const float column = static_cast<float>(anchor % 3) / 2, row = static_cast<float>(anchor / 3) / 2;
                const float left = box.minX + (box.maxX - box.minX - w) * column;
                const float top = box.maxY - (box.maxY - box.minY - h) * row;
                const Aabb lines{left, top - h, left + w, top};
                if (!under.Contains(lines, 1)) {
                    what << "its lines leave the plate " << plate->Name();
                    found.push_back({"overflow", PathOf(object), what.str()});
                }
            }
        }
        for (const auto& child : object.Children()) WalkTexts(*child, found);
    }

    static void WalkButtons(const engine::GameObject& object, std::vector<LayoutIssue>& found) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* canvas = object.GetComponent<engine::Canvas>(); canvas && !canvas->Enabled()) return;
        const engine::RectTransform* plate = object.GetRectTransform();
        if (plate && object.GetComponent<engine::Button>())
            for (const auto& child : object.Children()) {
                auto* text = const_cast<engine::Text*>(child->GetComponent<engine::Text>());
                const engine::RectTransform* rect = child->GetRectTransform();
                if (!child->ActiveInHierarchy() || !text || !text->Enabled() || !rect || text->text.str().empty()) continue;
                const engine::Rect own = rect->GetRect();
                const float height = plate->GetRect().height;
                // A caption beside an icon is no label across its button.
                if (own.height < height / 2) continue;
                const engine::Vec2 laid = text->CurrentLayout().size;
                const int size = text->DrawnFontSize();
                if (size >= kFill * height || laid.x >= own.width * 5 / 6 || laid.y >= own.height * 5 / 6) continue;
                std::ostringstream what;
                what << "\"" << text->text.str() << "\" at " << size << " on a button " << height << " high (lines " << laid.x << "x"
                     << laid.y << " in " << own.width << "x" << own.height << ")";
                found.push_back({"unfilled", PathOf(*child), what.str()});
            }
        for (const auto& child : object.Children()) WalkButtons(*child, found);
    }

    static void Walk(const engine::GameObject& object, const Aabb& screen, std::vector<Aabb> masks, bool scrolled,
                     std::vector<LayoutIssue>& issues) {
        if (!object.ActiveInHierarchy()) return;
        // A closed popup's canvas is switched off: nothing below it is shown.
        if (auto* canvas = object.GetComponent<engine::Canvas>(); canvas && !canvas->Enabled()) return;
        const engine::RectTransform* rect = object.GetRectTransform();
        if (rect) {
            const Aabb box = Box(*rect);
            for (const auto& component : object.Components()) {
                auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
                std::string why;
                if (graphic && graphic->Enabled() && Blank(object, *graphic, why)) issues.push_back({"blank", PathOf(object), why});
            }
            if (Drawn(object) && !box.Empty()) {
                // Scrolled content (a pager's other pages) lies beyond the screen until scrolled to.
                if (!scrolled && !screen.Contains(box, 1)) issues.push_back({"clipped", PathOf(object), "outside the screen"});
                else if (!scrolled)
                    for (const Aabb& mask : masks)
                        if (!mask.Contains(box, 1)) {
                            issues.push_back({"clipped", PathOf(object), "outside its mask"});
                            break;
                        }
            }
            if (object.GetComponent<engine::RectMask>()) masks.push_back(box);
        }
        std::vector<const engine::GameObject*> pressable;
        for (const auto& child : object.Children())
            if (child->ActiveInHierarchy() && child->GetRectTransform() && Drawn(*child) && Clickable(*child)) pressable.push_back(child.get());
        for (size_t i = 0; i < pressable.size(); ++i)
            for (size_t j = i + 1; j < pressable.size(); ++j)
                if (Box(*pressable[i]->GetRectTransform()).Overlaps(Box(*pressable[j]->GetRectTransform()), 1))
                    issues.push_back({"overlap", PathOf(*pressable[i]), "overlaps " + pressable[j]->Name()});
        auto* scroll = object.GetComponent<engine::ScrollRect>();
        const engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        // A pager's pages are its content (its first child when none is named).
        if (auto* pager = object.GetComponent<engine::HorizontalScrollSnap>(); pager && !content)
            content = pager->content.Get() ? pager->content.Get() : (object.Child(0) ? object.Child(0)->GetRectTransform() : nullptr);
        for (const auto& child : object.Children())
            Walk(*child, screen, masks, scrolled || (content && child->GetRectTransform() == content), issues);
    }
};

}  // namespace testsupport
