/*
 * Turns a bubble into a yes/no question. SetBubble creates whichever buttons are missing, connects
 * them once, and sizes the bubble around its text and the Yes label. ComponentSpecificUpdate then
 * sets the tips and makes the bubble the current input view. A click looks up the asking canvas at
 * that moment and passes the answer to it, so this component stores no answer.
 */
#include "story/BubbleComponentTutorialQuestion.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/BubbleCanvas.h"
#include "ui/Button.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

// Builds a 96 by 40 button with a centred label. The two callers pass x = -54 and x = 54, so with
// centred pivots the buttons end at -6 and start at 6, a gap of 12 units.
Button* MakeButton(engine::World& world, engine::GameObject* parent, const char* name, const std::string& label, float x) {
    engine::GameObject* object = world.CreateObject(name, parent, true);
    engine::RectTransform* rt = object->GetRectTransform();
    rt->SetSizeDelta({96, 40});
    rt->SetAnchoredPosition({x, 0});
    auto* image = object->AddComponent<engine::Image>();
    image->sprite.texture = "art/ui/button.png";
    image->color = {0.36f, 0.62f, 0.44f, 1};
    auto* button = object->AddComponent<Button>();
    engine::GameObject* textObject = world.CreateObject("Text", object, true);
    textObject->GetRectTransform()->SetSizeDelta({96, 40});
    auto* text = textObject->AddComponent<engine::Text>();
    text->text = label;
    text->fontSize = 22;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // The label takes no pointer hits, which leaves them to the button's image behind it.
    text->raycastTarget = false;
    object->AddComponent<SelectableObject>();
    return button;
}

}  // namespace

// Fills in just the references that are still empty, so a container or button that was assigned
// beforehand is kept, and a repeated call creates no duplicates.
void BubbleComponentTutorialQuestion::BuildButtons() {
    engine::World& world = GetWorld();
    if (!tutorialButtonsContainerRT) tutorialButtonsContainerRT.Reset(world.CreateObject("Buttons", gameObject(), true)->GetRectTransform());
    engine::GameObject* container = tutorialButtonsContainerRT->gameObject();
    if (!tutorialButtonYes) tutorialButtonYes.Reset(MakeButton(world, container, "Yes", ROOT_LangManager::Translate("ui_yes"), -54));
    if (!tutorialButtonNo) tutorialButtonNo.Reset(MakeButton(world, container, "No", ROOT_LangManager::Translate("ui_no"), 54));
}

void BubbleComponentTutorialQuestion::SetBubble(Bubble* owner) {
    BubbleComponent::SetBubble(owner);
    if (!owner) return;
    BuildButtons();
    // SetBubble may run more than once on the same component; without this flag each run would add
    // the click handlers again.
    if (!wired_) {
        wired_ = true;
        tutorialButtonYes->onClick.Add(this, [] {
            // The question may have been asked on either canvas: the one that asked holds the answer.
            if (BubbleCanvas* asking = BubbleCanvas::Asking()) asking->TutorialYes();
            if (InputManager* input = Reach<InputManager>()) input->ReturnToPreviousView();
        });
        // The focus returns when the bubble is removed.
        tutorialButtonNo->onClick.Add(this, [] {
            if (BubbleCanvas* asking = BubbleCanvas::Asking()) asking->TutorialNo();
        });
    }
    if (engine::RectTransform* text = owner->TextRT()) text->gameObject()->SetActive(true);
    if (engine::RectTransform* items = owner->ItemsRT()) items->gameObject()->SetActive(false);
    tutorialButtonsContainerRT->gameObject()->SetActive(true);
    // The label height stays 0 when the Yes button has no "Text" child, and the bubble then gets
    // no extra height for it.
    float label = 0;
    if (engine::GameObject* yesText = tutorialButtonYes->gameObject()->Find("Text"))
        if (auto* t = yesText->GetComponent<engine::Text>()) label = engine::FitRichText(t->text, t->Settings(), 0).size.y;
    const engine::Vec2 text = owner->TextRT() ? owner->TextRT()->SizeDelta() : engine::Vec2{};
    const BubbleSizes sizes = BubbleLayout::ForQuestion(text, label, owner->margins);
    owner->SetSize(sizes.bubble);
    if (engine::RectTransform* rect = owner->BubbleRT()) rect->SetSizeDelta(sizes.bubble);
    if (engine::RectTransform* group = owner->BackgroundsRT()) group->SetSizeDelta(sizes.backgrounds);
    // The text moves up by half the label height, since the body grew by the whole of it.
    if (engine::RectTransform* t = owner->TextRT()) t->SetAnchoredPosition({t->AnchoredPosition().x, label / 2});
    // The buttons sit under the text, inside the body.
    tutorialButtonsContainerRT->SetAnchoredPosition({0, label / 2 - text.y / 2 - 24});
    if (engine::Image* body = owner->RectangularI()) body->sprite = owner->normalBackground;
}

void BubbleComponentTutorialQuestion::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    ManageTips();
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(true);
    owner->SetMasksEnabled(false);
    owner->Init();
    // Yes is named as the start slot before SetView hands the input to the bubble, so that the
    // view opens with it selected.
    if (auto* yes = tutorialButtonYes ? tutorialButtonYes->GetComponent<SelectableObject>() : nullptr) owner->OverrideStartSlot(yes);
    if (InputManager* input = Reach<InputManager>()) input->SetView(owner);
}

// Called through the virtual table from ComponentSpecificUpdate, so a subclass can change the tips
// and leave the rest of the question alone.
void BubbleComponentTutorialQuestion::ManageTips() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(false);
    if (engine::RectTransform* simple = owner->TipSimpleRT()) simple->gameObject()->SetActive(true);
}

}  // namespace Root
