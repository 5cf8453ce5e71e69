/*
 * Registers the simple minigame kinds with the global component registry and supplies the JSON
 * codecs for three value types. RegisterSimpleMinigameComponents tests the registry once, then
 * hands it to three helpers that register the kinds with their bases and fields. The FieldCodec
 * specialisations stand ahead of the registration code because C++ wants an explicit
 * specialisation declared before the first use that would instantiate it. Within a codec, Read and
 * Write have to agree on keys and layout, since Read refuses what it does not know.
 */
#include "minigames/SimpleMinigameComponents.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameButtonSequence.h"
#include "minigames/MinigameClickButton.h"
#include "minigames/MinigameCorrectColorOrder.h"
#include "minigames/MinigamePUMP.h"
#include "minigames/MinigameQTE.h"
#include "minigames/MinigameSTRUGGLE.h"
#include "minigames/MinigameSlide.h"
#include "ui/SkinableButton.h"
#include "ui/SkinableSlider.h"

namespace engine {

// {"isActive": .., "colorType": "Red", "testColor": <colour>, "Tr": <transform>}
template <>
struct FieldCodec<Root::ElementColor> {
    // Reads the keys that are present and leaves the members of absent keys as they came in, so an
    // empty object succeeds and changes nothing. The first failure ends the read, and members read
    // before it keep their new values, so v counts only when the result is true.
    static bool Read(const nlohmann::json& j, Root::ElementColor& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a colour of the code is {\"isActive\": .., \"colorType\": .., \"testColor\": .., \"Tr\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Starting from false sends an unknown key to the same exit as a failed value.
            // nlohmann::json walks an object's keys in sorted order, so {"hue": 1, "isActive":
            // true} reports hue and returns before isActive is read.
            bool read = false;
            if (it.key() == "isActive") read = FieldCodec<bool>::Read(it.value(), v.isActive, ctx);
            else if (it.key() == "colorType") read = FieldCodec<std::string>::Read(it.value(), v.colorType, ctx);
            else if (it.key() == "testColor") read = FieldCodec<Color>::Read(it.value(), v.testColor, ctx);
            else if (it.key() == "Tr") read = FieldCodec<Weak<Transform>>::Read(it.value(), v.Tr, ctx);
            else ctx.Error("unknown colour field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    // Writes the same four keys that Read accepts, whatever their values; a key added here alone
    // would be refused as unknown on loading. The braces become a JSON object because each inner
    // pair starts with a string.
    static nlohmann::json Write(const Root::ElementColor& v, SaveContext& ctx) {
        return {{"isActive", v.isActive},
                {"colorType", v.colorType},
                {"testColor", FieldCodec<Color>::Write(v.testColor, ctx)},
                {"Tr", FieldCodec<Weak<Transform>>::Write(v.Tr, ctx)}};
    }
};

// {"buttonPrefab": "..", "correctClickIconSpawn": <transform>, "buttonAmount": n}
template <>
struct FieldCodec<Root::ObjectsData> {
    // Absent keys keep the values v came with, and the first failure ends the read. With
    // {"buttonAmount": 3, "count": 2} the amount is read first, then count is reported and the
    // result is false, so v can be left half filled.
    static bool Read(const nlohmann::json& j, Root::ObjectsData& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a button entry is {\"buttonPrefab\": .., \"correctClickIconSpawn\": .., \"buttonAmount\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool read = false;
            if (it.key() == "buttonPrefab") read = FieldCodec<std::string>::Read(it.value(), v.buttonPrefab, ctx);
            else if (it.key() == "correctClickIconSpawn")
                read = FieldCodec<Weak<Transform>>::Read(it.value(), v.correctClickIconSpawn, ctx);
            else if (it.key() == "buttonAmount") read = FieldCodec<int>::Read(it.value(), v.buttonAmount, ctx);
            else ctx.Error("unknown button entry field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    // Only the transform reference goes through a codec with the save context; the string and the
    // whole number convert to JSON directly.
    static nlohmann::json Write(const Root::ObjectsData& v, SaveContext& ctx) {
        return {{"buttonPrefab", v.buttonPrefab},
                {"correctClickIconSpawn", FieldCodec<Weak<Transform>>::Write(v.correctClickIconSpawn, ctx)},
                {"buttonAmount", v.buttonAmount}};
    }
};

// [key, value]
template <>
struct FieldCodec<Root::MyDictionary> {
    static bool Read(const nlohmann::json& j, Root::MyDictionary& v, LoadContext& ctx) {
        // The order of the tests matters: the size is known to be 2 before j[0] and j[1] are
        // touched, as indexing a const JSON array past its end is undefined. [4, 9] passes, while
        // [4], [4, 9, 1] and [4, 2.5] are refused.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) {
            ctx.Error("a pair is [key, value] of whole numbers");
            return false;
        }
        // The pair goes in by position, key first, in the order Write uses. Both numbers are set
        // together, so a refused pair leaves v as it was.
        v = {j[0].get<int>(), j[1].get<int>()};
        return true;
    }
    // The elements are plain numbers and not pairs led by a string, so these braces build the
    // array [key, value] and not an object.
    static nlohmann::json Write(const Root::MyDictionary& v, SaveContext&) { return {v.TKey, v.TValue}; }
};

}  // namespace engine

namespace Root {

namespace {

// Puts five kinds directly on ROOT_Minigame, without registering that base itself. Each name
// string is separate from the C++ member it points to: renaming a member leaves the registered
// name as it was until the string is changed too.
void RegisterSimpleActionKinds(engine::ComponentRegistry& r) {
    r.Register<MinigameClickButton>("MinigameClickButton").Base<ROOT_Minigame>();
    r.Register<MinigamePUMP>("MinigamePUMP")
        .Base<ROOT_Minigame>()
        .Field("fill", &MinigamePUMP::fill)
        .Field("fillPercentPerPush", &MinigamePUMP::fillPercentPerPush)
        .Field("instructions", &MinigamePUMP::instructions)
        .Field("dropPercentPerSecond", &MinigamePUMP::dropPercentPerSecond);
    r.Register<MinigameQTE>("MinigameQTE")
        .Base<ROOT_Minigame>()
        .Field("secondsToCompleteFall", &MinigameQTE::secondsToCompleteFall)
        .Field("minimalValue", &MinigameQTE::minimalValue)
        .Field("progressBar", &MinigameQTE::progressBar)
        .Field("buttons", &MinigameQTE::buttons)
        .Field("buttonHints", &MinigameQTE::buttonHints)
        .Field("rightButtonSkin", &MinigameQTE::rightButtonSkin)
        .Field("wrongButtonSkin", &MinigameQTE::wrongButtonSkin)
        .Field("sequences", &MinigameQTE::sequences)
        .Field("maximumAnimationSpeed", &MinigameQTE::maximumAnimationSpeed);
    r.Register<MinigameSTRUGGLE>("MinigameSTRUGGLE")
        .Base<ROOT_Minigame>()
        .Field("dropPerSecond", &MinigameSTRUGGLE::dropPerSecond)
        .Field("dropTimeInterval", &MinigameSTRUGGLE::dropTimeInterval)
        .Field("targetDistance", &MinigameSTRUGGLE::targetDistance)
        .Field("dragRange", &MinigameSTRUGGLE::dragRange);
    r.Register<MinigameSlide>("MinigameSlide")
        .Base<ROOT_Minigame>()
        .Field("requiredSlides", &MinigameSlide::requiredSlides)
        .Field("_counterDisplay", &MinigameSlide::_counterDisplay);
}

// The button and the minigame have different bases, so neither inherits the other's fields.
// Spellings such as ammountOfTries are part of the registered names and have to be matched letter
// for letter.
void RegisterColorOrderKind(engine::ComponentRegistry& r) {
    r.Register<ColorButton>("ColorButton").Base<MinigameElementButton>().Field("placeHolder", &ColorButton::placeHolder);
    r.Register<MinigameCorrectColorOrder>("MinigameCorrectColorOrder")
        .Base<ROOT_Minigame>()
        .Field("elementColors", &MinigameCorrectColorOrder::elementColors)
        .Field("correctColors", &MinigameCorrectColorOrder::correctColors)
        .Field("ammountOfCorrectColors", &MinigameCorrectColorOrder::ammountOfCorrectColors)
        .Field("ammountOfTries", &MinigameCorrectColorOrder::ammountOfTries)
        .Field("colorButtons", &MinigameCorrectColorOrder::colorButtons)
        .Field("colorButton", &MinigameCorrectColorOrder::colorButton)
        .Field("colorGrid", &MinigameCorrectColorOrder::colorGrid)
        .Field("row", &MinigameCorrectColorOrder::row)
        .Field("correctPointsRow", &MinigameCorrectColorOrder::correctPointsRow)
        .Field("maxRowCountPerColumn", &MinigameCorrectColorOrder::maxRowCountPerColumn)
        .Field("distanceToRightColumn", &MinigameCorrectColorOrder::distanceToRightColumn)
        .Field("distanceBetweenRows", &MinigameCorrectColorOrder::distanceBetweenRows)
        .Field("correctPointSprite", &MinigameCorrectColorOrder::correctPointSprite)
        .Field("questionPointSprite", &MinigameCorrectColorOrder::questionPointSprite)
        .Field("incorrectPointSprite", &MinigameCorrectColorOrder::incorrectPointSprite)
        .Field("timeToFade", &MinigameCorrectColorOrder::timeToFade)
        .Field("indexesUsedTest", &MinigameCorrectColorOrder::indexesUsedTest);
}

void RegisterButtonSequenceKind(engine::ComponentRegistry& r) {
    r.Register<MinigameButtonSequence>("MinigameButtonSequence")
        .Base<ROOT_Minigame>()
        .Field("buttonsToSpawn", &MinigameButtonSequence::buttonsToSpawn)
        .Field("minigameMode", &MinigameButtonSequence::minigameMode)
        .Field("minigameBackground", &MinigameButtonSequence::minigameBackground)
        .Field("minDistanceFromBorder", &MinigameButtonSequence::minDistanceFromBorder)
        .Field("checkMarkPrefab", &MinigameButtonSequence::checkMarkPrefab)
        .Field("failMarkPrefab", &MinigameButtonSequence::failMarkPrefab)
        .Field("validButtonToPressColor", &MinigameButtonSequence::validButtonToPressColor)
        .Field("nonValidButtonToPressColor", &MinigameButtonSequence::nonValidButtonToPressColor)
        .Field("missMarker", &MinigameButtonSequence::missMarker);
}

}  // namespace

void RegisterSimpleMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // MinigameClickButton is the first name the helpers register and stands for all of them: once
    // it is found, none of the three runs again.
    if (r.Find("MinigameClickButton")) return;
    RegisterSimpleActionKinds(r);
    RegisterColorOrderKind(r);
    RegisterButtonSequenceKind(r);
}

}  // namespace Root
