/*
 * Enters the bubble, its canvas, speaker, items and kind components into the global component
 * registry, tying a text name to each listed member. One function does all the work, behind a
 * check that makes repeated calls harmless. Plain members go in as fields; the bubble's margins
 * sit in a nested struct and go through a small helper as properties. The names are string
 * literals, so renaming a C++ member does not change the name it is registered under.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleComponent.h"
#include "story/BubbleComponentCompound.h"
#include "story/BubbleComponentHearts.h"
#include "story/BubbleComponentMind.h"
#include "story/BubbleComponentSimpleNoTip.h"
#include "story/BubbleComponentThought.h"
#include "story/BubbleComponentTutorialQuestion.h"
#include "story/BubbleComponentTutorialQuestionNoTip.h"
#include "story/BubbleHeartContainer.h"
#include "story/BubbleItem.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_BubbleComponentFill.h"
#include "story/StoryComponents.h"
#include "ui/Button.h"

namespace Root {

namespace {

// A margin field of the bubble, by its own name.
template <class V>
void Margin(engine::ComponentRegistry::Builder<Bubble>& b, const char* name, V BubbleMargins::*member) {
    // A pointer to member of Bubble cannot reach into the nested margins struct, so a getter and a
    // setter stand in for a field. Both lambdas copy the member pointer, which keeps them valid
    // after this function returns. V follows from that pointer: float for globalWidthOffset, Vec2
    // for globalMargin.
    b.Property<V>(name, [member](const Bubble& bubble) { return bubble.margins.*member; },
                  [member](Bubble& bubble, V v) { bubble.margins.*member = v; });
}

}  // namespace

void RegisterBubbleComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // Bubble stands for the whole list: once it is found, none of the registrations below run
    // again. A new type therefore belongs below this line, and Bubble has to stay part of the
    // list.
    if (r.Find("Bubble")) return;
    // The builder is kept in a variable because Margin takes it by non-const reference, and the
    // margin calls further down still add to it.
    auto bubble = r.Register<Bubble>("Bubble");
    // Settings and scene references are listed here. Working state such as BubbleItems and
    // _nextOrdersMarkers is not, as the bubble fills those lists itself while it runs.
    bubble.Base<InputView>()
        .Field("heartsComponentTemplate", &Bubble::heartsComponentTemplate)
        .Field("fillComponentTemplate", &Bubble::fillComponentTemplate)
        .Field("thoughtComponentTemplate", &Bubble::thoughtComponentTemplate)
        .Field("compoundComponentTemplate", &Bubble::compoundComponentTemplate)
        .Field("mindComponentTemplate", &Bubble::mindComponentTemplate)
        .Field("simpleNoTipComponentTemplate", &Bubble::simpleNoTipComponentTemplate)
        .Field("tutorialQuestionComponentTemplate", &Bubble::tutorialQuestionComponentTemplate)
        .Field("tutorialQuestionNoTipComponentTemplate", &Bubble::tutorialQuestionNoTipComponentTemplate)
        .Field("simpleLongTipTemplate", &Bubble::simpleLongTipTemplate)
        .Field("jaggedTipTemplate", &Bubble::jaggedTipTemplate)
        .Field("longRightTipTemplate", &Bubble::longRightTipTemplate)
        .Field("mindTipTemplate", &Bubble::mindTipTemplate)
        .Field("nextOrderMarkerTemplate", &Bubble::nextOrderMarkerTemplate)
        .Field("maxNextOrderMarkers", &Bubble::maxNextOrderMarkers)
        .Field("alphaOfLastNextOrderMarker", &Bubble::alphaOfLastNextOrderMarker)
        .Field("normalBackground", &Bubble::normalBackground)
        .Field("normalBackgroundMask", &Bubble::normalBackgroundMask)
        .Field("mindTipSmall", &Bubble::mindTipSmall)
        .Field("mindTipBig", &Bubble::mindTipBig)
        .Field("tutorialArrow", &Bubble::tutorialArrow)
        .Field("font", &Bubble::font)
        .Field("fontSize", &Bubble::fontSize)
        .Field("textColor", &Bubble::textColor)
        .Field("iconsScale", &Bubble::iconsScale)
        .Field("sideTipXAxisPosition", &Bubble::sideTipXAxisPosition)
        .Field("textRectWidth", &Bubble::textRectWidth)
        .Field("tipPlace", &Bubble::tipPlace)
        .Field("mindTipMinMarginX", &Bubble::mindTipMinMarginX)
        .Field("showTime", &Bubble::showTime)
        .Field("alignTime", &Bubble::alignTime)
        .Field("checkRawTexture", &Bubble::checkRawTexture)
        .Field("positionOffset", &Bubble::positionOffset)
        .Field("bubbleRT", &Bubble::bubbleRT)
        .Field("backgroundsRT", &Bubble::backgroundsRT)
        .Field("rectangularRT", &Bubble::rectangularRT)
        .Field("rectangularI", &Bubble::rectangularI)
        .Field("rectangularMaskRT", &Bubble::rectangularMaskRT)
        .Field("rectangularMaskImageRT", &Bubble::rectangularMaskImageRT)
        .Field("rectangularMaskImageI", &Bubble::rectangularMaskImageI)
        .Field("tipSimpleRT", &Bubble::tipSimpleRT)
        .Field("textRT", &Bubble::textRT)
        .Field("textT", &Bubble::textT)
        .Field("itemsRT", &Bubble::itemsRT)
        .Field("_bubbleMiddlePosition", &Bubble::_bubbleMiddlePosition)
        .Field("tutorialArrowRT", &Bubble::tutorialArrowRT)
        .Field("tutorialArrowI", &Bubble::tutorialArrowI)
        .Field("animator", &Bubble::animator);
    // These appear as members of Bubble under their bare names, with no "margins" prefix, so a
    // margin must not share a name with one of the fields above. A margin added to BubbleMargins
    // needs its own line here to be reachable by name.
    Margin(bubble, "globalWidthOffset", &BubbleMargins::globalWidthOffset);
    Margin(bubble, "globalMargin", &BubbleMargins::globalMargin);
    Margin(bubble, "textMargin", &BubbleMargins::textMargin);
    Margin(bubble, "mindMargin", &BubbleMargins::mindMargin);
    Margin(bubble, "tipMarginY", &BubbleMargins::tipMarginY);
    Margin(bubble, "mindTipMarginY", &BubbleMargins::mindTipMarginY);
    Margin(bubble, "heartsOverlapping", &BubbleMargins::heartsOverlapping);

    // The canvas is registered without a base, with the bubble template and the main canvas flag
    // as its two fields.
    r.Register<BubbleCanvas>("BubbleCanvas")
        .Field("bubbleTemplate", &BubbleCanvas::bubbleTemplate)
        .Field("isMainCanvas", &BubbleCanvas::isMainCanvas);
    // This tipPlace belongs to the speaker and is separate from the field of the same name on
    // Bubble.
    r.Register<BubbleSpeaker>("BubbleSpeaker")
        .Field("tipPlace", &BubbleSpeaker::tipPlace)
        .Field("_bubblePointName", &BubbleSpeaker::_bubblePointName);
    // No fields: the sprite, rectangle, images and animator reach an item through
    // BubbleItem::Init, and the isTemporaryBusy mark is run-time state.
    r.Register<BubbleItem>("BubbleItem");
    // Registered ahead of the kinds below that name it as their base.
    r.Register<BubbleComponent>("BubbleComponent");
    r.Register<ROOT_BubbleComponentFill>("ROOT_BubbleComponentFill")
        .Base<BubbleComponent>()
        .Field("fillColor", &ROOT_BubbleComponentFill::fillColor);
    // A plain component and not a bubble kind, hence no BubbleComponent base. Its rectangles and
    // images are left out because Init derives them from the three transforms listed here. The
    // "Animator" name is that of the member, which is spelled like its engine type.
    r.Register<BubbleHeartContainer>("BubbleHeartContainer")
        .Field("backgroundTransform", &BubbleHeartContainer::backgroundTransform)
        .Field("maskTransform", &BubbleHeartContainer::maskTransform)
        .Field("heartTransform", &BubbleHeartContainer::heartTransform)
        .Field("Animator", &BubbleHeartContainer::Animator);
    r.Register<BubbleComponentHearts>("BubbleComponentHearts")
        .Base<BubbleComponent>()
        .Field("heartShakeDistance", &BubbleComponentHearts::heartShakeDistance)
        .Field("heartShakeFrequency", &BubbleComponentHearts::heartShakeFrequency)
        .Field("heartFilled", &BubbleComponentHearts::heartFilled)
        .Field("heartFillingBg", &BubbleComponentHearts::heartFillingBg)
        .Field("heartFilling", &BubbleComponentHearts::heartFilling)
        .Field("heartsLayoutRT", &BubbleComponentHearts::heartsLayoutRT)
        .Field("heartContainers", &BubbleComponentHearts::heartContainers);
    // The sprite list, the index and the countdown are private and not registered; the list
    // arrives through OnSetSprites.
    r.Register<BubbleComponentThought>("BubbleComponentThought")
        .Base<BubbleComponent>()
        .Field("roundedRI", &BubbleComponentThought::roundedRI)
        .Field("iconRI", &BubbleComponentThought::iconRI)
        .Field("thoughtDelayBetweenSprites", &BubbleComponentThought::thoughtDelayBetweenSprites)
        .Field("thoughtBackground", &BubbleComponentThought::thoughtBackground);
    r.Register<BubbleComponentCompound>("BubbleComponentCompound")
        .Base<BubbleComponent>()
        .Field("compoundItemsRT", &BubbleComponentCompound::compoundItemsRT)
        .Field("rightItemRT", &BubbleComponentCompound::rightItemRT)
        .Field("leftItemRT", &BubbleComponentCompound::leftItemRT)
        .Field("signRT", &BubbleComponentCompound::signRT)
        .Field("rightItemRI", &BubbleComponentCompound::rightItemRI)
        .Field("leftItemRI", &BubbleComponentCompound::leftItemRI)
        .Field("signT", &BubbleComponentCompound::signT);
    r.Register<BubbleComponentMind>("BubbleComponentMind")
        .Base<BubbleComponent>()
        .Field("mindBackground", &BubbleComponentMind::mindBackground);
    // Adds no fields of its own; the entry makes the type known by name and ties it to its base.
    r.Register<BubbleComponentSimpleNoTip>("BubbleComponentSimpleNoTip").Base<BubbleComponent>();
    // References set through these fields are respected by BuildButtons, which creates a container
    // or button just where one is empty. The wired_ flag stays out, since it describes handlers
    // added at run time.
    r.Register<BubbleComponentTutorialQuestion>("BubbleComponentTutorialQuestion")
        .Base<BubbleComponent>()
        .Field("tutorialButtonsContainerRT", &BubbleComponentTutorialQuestion::tutorialButtonsContainerRT)
        .Field("tutorialButtonYes", &BubbleComponentTutorialQuestion::tutorialButtonYes)
        .Field("tutorialButtonNo", &BubbleComponentTutorialQuestion::tutorialButtonNo);
    // Names the question as its base, matching the C++ class, and not BubbleComponent directly;
    // the container and button fields are listed on that base alone.
    r.Register<BubbleComponentTutorialQuestionNoTip>("BubbleComponentTutorialQuestionNoTip")
        .Base<BubbleComponentTutorialQuestion>();
}

}  // namespace Root
