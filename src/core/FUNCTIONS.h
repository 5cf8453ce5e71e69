#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"

namespace engine {
struct ComponentType;
}

namespace Root {

struct ROOT_OrientedPoint;
class ROOT_BezierPoint;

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
    // A script sheet that exists and holds at least one row.
    template <class ScriptSheet>
    static bool IsSheetValid(const ScriptSheet* ts) {
        return ts && !ts->data.empty();
    }

    // --- Types and instances, over the component registry (the types the game knows) ---
    using Type = const engine::ComponentType*;
    template <class T>
    static Type TypeOf() {
        return TypeOf(typeid(T));
    }
    static Type TypeOf(const std::type_info& type);
    // Every registered kind that can be made and derives from type, directly or not, by name.
    static std::vector<Type> GetSubclasses(Type type);
    // A new component of that kind on owner; none for a missing kind, a kind that cannot be
    // made, or no owner.
    static engine::Component* CreateInstance(Type type, engine::GameObject* owner);
    template <class T>
    static T* CreateInstance(Type type, engine::GameObject* owner) {
        engine::Component* made = type && owner && IsSubclassOrSame(type, TypeOf<T>()) ? CreateInstance(type, owner) : nullptr;
        return static_cast<T*>(made);
    }
    // The C++ name with its namespaces ("TimeManagement::TM_Customer").
    static std::string FullTypeName(std::type_index type);
    // The first segment of the kind's namespace ("TimeManagement"); "" without one.
    static std::string GetBaseNamespace(Type type);
    // The object's exact kind is type; a derived kind does not match.
    static bool IsType(const engine::Component* o, Type type);
    template <class T>
    static bool IsType(const engine::Component* o) {
        return o && typeid(*o) == typeid(T);
    }
    static bool IsSameType(Type type1, Type type2) { return type1 && type2 && type1 == type2; }
    template <class T1, class T2>
    static constexpr bool IsSameType() {
        return std::is_same_v<T1, T2>;
    }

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
    using JsonMap = std::map<std::string, nlohmann::json>;
    // The members of a JSON object text; none for any other text.
    static std::optional<JsonMap> DeserializeJson(const std::string& json);
    // The member converted: defaultValue when it is missing or of a kind T cannot take (the
    // reason is logged as an error), T's empty value for null. A text that should be a number
    // and is not throws std::invalid_argument to the caller.
    template <class T>
    static T GetValue(const JsonMap& json, const std::string& value, T defaultValue) {
        auto it = json.find(value);
        if (it == json.end()) return defaultValue;
        try {
            return Convert<T>(it->second);
        } catch (const nlohmann::json::type_error& e) {
            LogConversionError(e.what());
            return defaultValue;
        }
    }
    // Each element of the member list converted; empty when it is missing, no list, or holds an
    // element of a kind T cannot take (logged as an error).
    template <class T>
    static std::vector<T> GetListWithValuesOf(const JsonMap& json, const std::string& value) {
        auto it = json.find(value);
        if (it == json.end() || !it->second.is_array()) return {};
        std::vector<T> out;
        try {
            for (const nlohmann::json& element : it->second) out.push_back(Convert<T>(element));
        } catch (const nlohmann::json::type_error& e) {
            LogConversionError(e.what());
            return {};
        }
        return out;
    }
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
    template <class T>
    static engine::Routine CoAction(std::function<void(T)> action, T param) {
        if (action) action(std::move(param));
        co_await engine::NextFrame{};
    }
    template <class T1, class T2>
    static engine::Routine CoAction(std::function<void(T1, T2)> action, T1 param1, T2 param2) {
        if (action) action(std::move(param1), std::move(param2));
        co_await engine::NextFrame{};
    }
    static ROOT_OrientedPoint GetPointOnCurve(float time, engine::Vec3 first, engine::Vec3 second, engine::Vec3 third,
                                              engine::Vec3 fourth);
    // The point at time (clamped to 0..1) along a chain of curve points, each of its n-1
    // segments taking an equal share of the time (1 is the end of the last one); false, with
    // the origin and no rotation, for fewer than two points or a segment with a missing end.
    static bool TryGetPointOnCurves(float time, const std::vector<engine::Weak<ROOT_BezierPoint>>& points,
                                    ROOT_OrientedPoint& point);

private:
    static bool IsSubclassOrSame(Type type, Type base);
    static void LogConversionError(const std::string& message);
    // Numbers written as text are read as numbers; anything else nlohmann's way.
    template <class T>
    static T Convert(const nlohmann::json& j) {
        if (j.is_null()) return T{};
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (j.is_string()) {
                const std::string& text = j.get_ref<const std::string&>();
                size_t used = 0;
                const double number = std::stod(text, &used);
                if (used != text.size()) throw std::invalid_argument("not a number: " + text);
                return static_cast<T>(number);
            }
        }
        return j.get<T>();
    }
    static engine::GameObject* ObjectOf(engine::GameObject* go) { return go; }
    static engine::GameObject* ObjectOf(engine::Component* c) { return c->gameObject(); }
};

}  // namespace Root
