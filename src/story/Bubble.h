#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/anim/TweenOptions.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "story/BubbleLayout.h"
#include "ui/InputView.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class BubbleComponent;
class BubbleItem;
class BubbleSpeaker;

// A list of icons a bubble shows. Callers share theirs with the bubble (a thought bubble keeps
// cycling through the caller's list as it changes), so the bubble holds it, never a copy.
using BubbleSprites = std::shared_ptr<std::vector<engine::Sprite>>;

// One speech, thought or order bubble on a bubble canvas, above its speaker. Its look is its
// kind (drawn by a kind component made the first time the kind is set), its tip kind and its
// tip place; its size follows its content. The canvas owns and pools it.
//
// The visual tree comes from the bubble template; whatever the template does not give is
// built the first time the bubble initialises (a rounded body, a tail and a text block), so
// a bare bubble object works.
class Bubble : public InputView {
public:
    enum class BubbleType {
        Simple = 0,
        Hearts = 1,
        Fill = 2,
        Thought = 3,
        Compound = 4,
        Mind = 5,
        SimpleNoTip = 6,
        TutorialQuestion = 7,
        TutorialQuestionNoTip = 8,
        None = 9,
    };
    enum class TipType { Simple = 0, SimpleLong = 1, SimpleCentered = 2, Mind = 3, Jagged = 4, Tilt = 5, None = 6 };
    enum class TipPlace { Down = 0, Left = 1, Right = 2 };

    // --- Templates (names of object templates; empty builds the part in code) ---
    std::string heartsComponentTemplate, fillComponentTemplate, thoughtComponentTemplate, compoundComponentTemplate,
        mindComponentTemplate, simpleNoTipComponentTemplate, tutorialQuestionComponentTemplate,
        tutorialQuestionNoTipComponentTemplate;
    std::string simpleLongTipTemplate, jaggedTipTemplate, longRightTipTemplate, mindTipTemplate;
    std::string nextOrderMarkerTemplate;

    // At least 2 for the opacities to fall from the first marker to the last.
    int maxNextOrderMarkers = 3;
    float alphaOfLastNextOrderMarker = 0.4f;
    std::vector<float> nextOrdersMarkersAlphas;

    // Kind components subscribe to these.
    engine::Event<float> onSetAlpha;
    engine::Event<const BubbleSprites&> onSetSprites;
    engine::Event<> onDeactivate;

    engine::Sprite normalBackground, normalBackgroundMask, mindTipSmall, mindTipBig, tutorialArrow;
    std::string font = "DejaVuSans";
    int fontSize = 25;
    // The ink of texts: a rich-text colour (#RRGGBB or a name).
    std::string textColor = "#2A2133";
    float iconsScale = 0.75f;
    float sideTipXAxisPosition = -3;
    int textRectWidth = 300;
    BubbleMargins margins;
    TipPlace tipPlace = TipPlace::Down;
    float mindTipMinMarginX = 20;
    float showTime = 0.35f;
    float alignTime = 1;
    std::string checkRawTexture;
    engine::Vec3 positionOffset{0, 0, 0};

    // --- Visual tree (set by the template, or built) ---
    engine::Weak<engine::RectTransform> bubbleRT, backgroundsRT, rectangularRT, rectangularMaskRT,
        rectangularMaskImageRT, tipSimpleRT, textRT, itemsRT, tutorialArrowRT;
    engine::Weak<engine::Image> rectangularI, rectangularMaskImageI, tutorialArrowI;
    engine::Weak<engine::Text> textT;
    engine::Weak<engine::GameObject> _bubbleMiddlePosition;
    engine::Weak<engine::Animator> animator;

    // --- Operations ---
    void InitBubble(bool isOnCheckout);
    BubbleType Type() const { return _type; }
    void SetType(BubbleType type);
    void SetTipType(TipType type);
    TipType GetTipType() const { return tipType_; }
    BubbleSpeaker* Speaker() const;
    void SetSpeaker(BubbleSpeaker* speaker);
    const BubbleSprites& Sprites() const { return _sprites; }
    void SetSprites(BubbleSprites sprites);
    void SetText(const std::string& text);
    // The text shown (with its tags), empty when the bubble shows icons.
    const std::string& ShownText() const { return text_; }
    void UpdateSize();
    void SetDefaultSize();
    void UpdateMasksSize();
    void UpdateTipPlace(TipPlace place);
    void UpdateTipPosition();
    void SetPositions(engine::Vec3 bubblePosition, engine::Vec3 anchorPosition);
    void Activate();
    void ShowBubble();
    void Hide();
    void Remove();
    void Deactivate();
    void Pause();
    void Resume();
    // Nothing: the model asks for it where the bubble needs no change.
    void HideBubble() {}
    void UpdateByType();
    float Mood() const { return mood_; }
    void SetMood(float mood);
    void AnimateLastHeart();
    void AnimateLastHeartOnService(float duration, engine::Vec3 punch);
    void PlayCheckoutAnimation();
    void HideBubbleForOtherSceneObject();
    float Alpha() const { return globalAlpha_; }
    void SetAlpha(float alpha);
    // Animation steps of the open and close animations.
    void SetWidth(float width);
    void SetHeight(float height);
    void FlipH();
    void FlipV();
    void RefreshTextContainer();
    void RefreshScaleMinMax();
    // The kind named by text (letter case matters; a number is the kind's value), else fallback.
    static BubbleType GetBubbleTypeFromString(std::string_view text, BubbleType fallback);
    static bool AlmostEqual(engine::Vec3 a, engine::Vec3 b, float precision);
    // Waits overTime seconds of real time (the game clock may stand still), then calls back.
    engine::Routine WaitForAnimationFinish(float overTime, std::function<void()> callback);

    // --- Order content ---
    // Ticks the first icon showing the sprite (an item's inventory sprite) and drops it from
    // BubbleItems; nothing when no icon shows it.
    void CheckItem(const engine::Sprite& itemSprite);
    BubbleItem* GetBubbleItemBySprite(const engine::Sprite& sprite);
    void RefreshTemporaryBusyItems();
    void ReplaceItemSprite(const engine::Sprite& sprite, int index);
    void UpdateMoodValue();
    void ActivateNextOrdersMarkers();
    void DeactivateNextOrderMarkers();
    void CreateAdditionalNextOrderMarker(int number);
    // Next-order markers shown now.
    int ShownNextOrderMarkers() const;
    const std::vector<engine::Weak<engine::RectTransform>>& NextOrderMarkers() const { return _nextOrdersMarkers; }

    // --- Plain state ---
    // The kind component now in use.
    BubbleComponent* KindComponent() const;
    bool BlockMaskUpdate = false;
    bool IsOnCheckout = false;
    bool IsHiding = false;
    bool MoveWithBubbleSpeaker = true;
    bool IsActive = false;
    bool MasksEnabled() const { return masksEnabled_; }
    void SetMasksEnabled(bool enabled);
    bool Initialized() const { return initialized_; }
    engine::Vec2 Size() const { return bubbleSize_; }
    void SetSize(engine::Vec2 size) { bubbleSize_ = size; }
    engine::Vec3 TargetLocalPosition() const { return targetLocalPosition_; }
    engine::Vec3 CharacterLocalPosition() const { return characterLocalPosition_; }
    std::function<void()> OpenAnimationFinishCallback;
    engine::Weak<engine::RectTransform> TipRT;
    std::vector<engine::Weak<BubbleItem>> BubbleItems;
    engine::RectTransform* BubbleRT() const;
    engine::RectTransform* TextRT() const;
    engine::Text* TextT() const;
    engine::RectTransform* BackgroundsRT() const;
    engine::RectTransform* RectangularRT() const;
    engine::Image* RectangularI() const;
    engine::Image* RectangularMaskImageI() const;
    engine::RectTransform* TipSimpleRT() const;
    engine::Image* TipMaskImageRI() const;
    engine::RectTransform* ItemsRT() const;
    engine::GameObject* BubbleMiddlePosition() const;
    // The open and close animations' ranges.
    float ScaleXMin() const { return _scaleXMin; }
    float ScaleXMax() const { return _scaleXMax; }
    float ScaleYMin() const { return _scaleYMin; }
    float ScaleYMax() const { return _scaleYMax; }

    // Follows its target each frame while shown.
    void Update() override;

private:
    void BuildMissingParts();
    engine::GameObject* MakeFromTemplate(const std::string& name, engine::GameObject* parent, const char* fallbackName);
    void RereadTipParts();
    void RefreshTipMargin();
    void FitText();
    void ApplyTextStyle();

    BubbleSprites _sprites;
    float mood_ = 0;
    bool initialized_ = false;
    float globalAlpha_ = 1;
    TipType tipType_ = TipType::Simple;
    BubbleType _type = BubbleType::Simple;
    bool hasComponent_ = false;
    engine::Vec2 bubbleSize_{104, 96};
    bool masksEnabled_ = false;
    engine::Weak<BubbleSpeaker> speaker_;
    engine::Weak<BubbleComponent> component_;
    std::vector<engine::Weak<engine::RectTransform>> _nextOrdersMarkers;
    engine::Vec3 targetLocalPosition_{}, characterLocalPosition_{};
    engine::Weak<engine::BoxCollider2D> _boxCollider;
    engine::Weak<engine::Image> tipImage_, tipMaskImage_, mindSmallImage_, mindBigImage_;
    engine::Weak<engine::RectTransform> tipMaskRT_, tipMaskImageRT_, tipPartsOf_;
    float _scaleXMin = 0, _scaleXMax = 1, _scaleYMin = 0, _scaleYMax = 1;
    std::string _handledFont;
    int _handledFontSize = 0;
    uint64_t _handledFontGeneration = 0;
    std::string text_;
    // Made tip instances by kind, so a kind set again reuses its tip.
    std::vector<std::pair<TipType, engine::Weak<engine::RectTransform>>> madeTips_;
    std::vector<std::pair<BubbleType, engine::Weak<BubbleComponent>>> madeComponents_;
    engine::TweenOptions moveUpdateOptions_;
};

}  // namespace Root
