#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

namespace Root {

struct ROOT_OrientedPoint;

// Shared stateless helpers.
class FUNCTIONS {
public:
    using ParamTable = std::map<std::string, std::string>;

    // "Walk(speed=2, dir = left)" or the obsolete "Walk@speed:2"; the main value goes under
    // mainParamName. A repeated name (also the main name, or a second empty item) is reported
    // and skipped: the first value stays.
    static ParamTable GetTimelineParams(const std::string* argString, const std::string& mainParamName);
    static ParamTable GetTimelineParams(const std::string& argString, const std::string& mainParamName) {
        return GetTimelineParams(&argString, mainParamName);
    }

    // Opens the app root scene alone unless it is already loaded.
    static void OpenBaseScene();
    // The first scene of the scene folder (sorted by name) whose name begins with mainPart,
    // without regard to case, preferring one with "f2p" after its first character.
    static bool OpenSceneInGame(const std::string& mainPartOfSceneName);
    // The back key, while the game runs: the app root's EscapeContent.
    static void EscapeContent();

    // --- Settings store, languages, names ---
    static bool GetBoolPlayerPref(const std::string& key);
    static void SetBoolPlayerPref(const std::string& key, bool value);
    static std::string GetLanguageName(CONSTANTS::SupportedLanguages language);
    // Unknown names give the language configuration's default (en without one).
    static CONSTANTS::SupportedLanguages GetLanguageByName(const std::string& languageName);
    static std::string GetID(const engine::Object* obj);
    static void CustomizeName(engine::GameObject* go, const std::string& name);
    static std::string GetDecustomisedName(const engine::GameObject* go);
    static std::string GetActorPrefabName(const std::string& name);
    template <class... S>
    static std::string ConcatStrings(const S&... strings) {
        std::string out;
        ((out += std::string_view(strings)), ...);
        return out;
    }
    static bool IsImageFile(const std::string& fileName);
    static std::string CutFullPathToAssets(const std::string& fullPath, char separator = '/');

    // --- Files ---
    // Creates the folder and the file when missing, then writes text and a line end.
    // False, after one console report per path, when the file cannot be written.
    static bool WriteToFile(const std::string& text, const std::string& directoryPath, const std::string& fileName, bool append);
    static std::vector<std::string> ReadLinesFromFile(const std::string& filePath);
    // {"online": false,"debug": true}
    static std::string EncodeBuildConfig();
    static std::string EncodeParam(const std::string& paramName, const std::string& paramValue);

    // --- Lists, objects, components ---
    // Searched back to front; with clearNulls, destroyed entries leave the caller's list.
    template <class T>
    static T* FindActiveListElement(std::vector<engine::Weak<T>>* list, bool clearNulls) {
        if (!list) return nullptr;
        T* found = nullptr;
        for (size_t i = list->size(); i-- > 0;) {
            T* t = (*list)[i].Get();
            if (!t) {
                if (clearNulls) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (ObjectOf(t)->ActiveInHierarchy()) found = t;
        }
        return found;
    }
    template <class T>
    static T* FindActiveListElementByName(const std::vector<engine::Weak<T>>* list, const std::string& name) {
        if (!list) return nullptr;
        for (auto& w : *list)
            if (T* t = w.Get(); t && ObjectOf(t)->Name() == name && ObjectOf(t)->ActiveInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    static T* FindListElementByName(const std::vector<engine::Weak<T>>* list, const std::string& name) {
        if (!list) return nullptr;
        for (auto& w : *list)
            if (T* t = w.Get(); t && ObjectOf(t)->Name() == name) return t;
        return nullptr;
    }
    template <class T>
    static T* FindOfName(const std::string& goName) {
        engine::World* world = engine::World::CurrentOrNull();
        if (goName.empty() || !world) return nullptr;
        engine::GameObject* go = world->FindByName(goName);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetEnabledComponent(const engine::GameObject* go) {
        if (!go) return nullptr;
        for (T* t : go->GetComponents<T>())
            if (t->Enabled()) return t;
        return nullptr;
    }
    // wrongElements: every element of secondList missing from firstList, repeats included.
    template <class T>
    static bool ValidateOneListAgainstAnother(const std::vector<T>& firstList, const std::vector<T>& secondList,
                                              std::vector<T>& wrongElements) {
        wrongElements.clear();
        // Hashed: the level lists checked at start-up can be long.
        const std::unordered_set<T> first(firstList.begin(), firstList.end());
        for (const T& e : secondList)
            if (!first.contains(e)) wrongElements.push_back(e);
        return wrongElements.empty();
    }
    static void DestroyChildrenInParent(engine::Transform* parentTransform);

    // --- Routines and curves ---
    // Runs the action at once, then waits one frame.
    static engine::Routine CoAction(std::function<void()> action);
    static ROOT_OrientedPoint GetPointOnCurve(float time, engine::Vec3 first, engine::Vec3 second, engine::Vec3 third,
                                              engine::Vec3 fourth);

private:
    static engine::GameObject* ObjectOf(engine::GameObject* go) { return go; }
    static engine::GameObject* ObjectOf(engine::Component* c) { return c->gameObject(); }
};

}  // namespace Root
