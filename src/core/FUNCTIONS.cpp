/*
 * Implements static helpers that the rest of the program calls for parsing timeline arguments,
 * opening scenes, naming objects, reading and writing files, looking up component kinds and
 * finding points on curves. Text parsing rests on SplitAny, which feeds the parameter table, the
 * path cutter and the line reader alike. The class holds no data of its own: helpers that need
 * settings, scenes or the record of failed writes first ask for the current world and fall back to
 * a plain result when there is none. Type queries go to the global component registry, and the
 * chained curve lookup hands one segment at a time to a curve object. Missing input mostly yields
 * an empty, false or null result, so callers check what comes back.
 */
#include "core/FUNCTIONS.h"

#include "core/IAppRoot.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SettingsStore.h"
#include "core/ROOT_BezierCurve.h"
#include "core/ROOT_BezierPoint.h"
#include "core/ROOT_OrientedPoint.h"
#include "core/LanguageConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "core/Services.h"

namespace Root {

namespace {

// The result has one part more than there are separators found, so it is never empty and callers
// may read element 0 unchecked. Empty parts are kept: "a,,b" split at "," gives "a", "" and "b",
// and an empty text gives one empty part.
std::vector<std::string> SplitAny(const std::string& text, std::string_view separators) {
    std::vector<std::string> parts;
    std::string current;
    for (char ch : text) {
        if (separators.find(ch) != std::string_view::npos) {
            parts.push_back(std::move(current));
            // A moved-from string holds an unspecified value, so it must be cleared before the
            // next part is gathered.
            current.clear();
        } else {
            current += ch;
        }
    }
    parts.push_back(std::move(current));
    return parts;
}

// Narrows a half-open range from both ends; a text of nothing but white space ends with b == e and
// gives "". The casts matter because isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Works byte by byte, so it cannot fold letters that take several bytes in UTF-8.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Keeps the first value of a name; a repeat is reported, not thrown, so one bad cell
// cannot stop a whole script from loading.
void AddParam(FUNCTIONS::ParamTable& table, const std::string& name, const std::string& value, const std::string& text) {
    if (!table.emplace(name, value).second)
        ROOT_DebugManager::LogTimelineWarning("Timeline parameter skipped, its name is repeated: ", name + " in " + text);
}

}  // namespace

// The main parameter is present in every result, with an empty value when argString is null. It is
// stored before the others, so an argument of the same name counts as a repeat.
FUNCTIONS::ParamTable FUNCTIONS::GetTimelineParams(const std::string* argString, const std::string& mainParamName) {
    ParamTable table;
    if (!argString) {
        table[mainParamName] = "";
        return table;
    }
    const std::string& text = *argString;
    // A bare name (as walkers give every frame) has nothing to split.
    if (text.find_first_of("@()") == std::string::npos) {
        table[mainParamName] = text;
        return table;
    }
    std::vector<std::string> atParts = SplitAny(text, "@");
    // Provisional for the bracket form: "Walk(speed=2)" has no "@", so the whole text lands here
    // and is replaced by "Walk" further down.
    table[mainParamName] = atParts[0];
    for (size_t i = 1; i < atParts.size(); ++i) {
        ROOT_DebugManager::LogTimelineWarning("You are using obsolete way of setting timeline params: ", "@" + atParts[i]);
        std::vector<std::string> nv = SplitAny(atParts[i], ":");
        AddParam(table, nv[0], nv.size() > 1 ? nv[1] : "", text);
    }
    std::vector<std::string> parenParts = SplitAny(text, "()");
    // One part means no brackets, so the "@" form is complete: "Walk@speed:2" returns here with
    // "Walk" as main value and speed = "2".
    if (parenParts.size() == 1) return table;
    table[mainParamName] = parenParts[0];
    // Only the text between the first two brackets is read. "Walk(speed=2, dir = left)" splits
    // into "Walk", "speed=2, dir = left" and "", and trimming turns the second item into dir =
    // "left". An item without "=" gets an empty value.
    for (const std::string& item : SplitAny(parenParts[1], ",")) {
        std::vector<std::string> nv = SplitAny(item, "=");
        AddParam(table, Trim(nv[0]), nv.size() > 1 ? Trim(nv[1]) : "", text);
    }
    return table;
}

void FUNCTIONS::OpenBaseScene() { OpenSceneInGame("base"); }

void FUNCTIONS::EscapeContent() {
    if (IAppRoot* root = Reach<IAppRoot>()) root->EscapeContent();
}

// True means that a matching scene exists, not that it is ready: loading is asynchronous and may
// still be running on return.
bool FUNCTIONS::OpenSceneInGame(const std::string& mainPartOfSceneName) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return false;
    std::error_code ec;
    std::vector<std::string> names;
    // With ec, a folder that cannot be opened gives an empty walk instead of an exception, and the
    // call ends in the "not found" report.
    for (auto& entry : std::filesystem::directory_iterator(engine::SceneFiles::Of(*world).SceneFolder(), ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the choice the same on every machine.
    std::sort(names.begin(), names.end());
    const std::string mainPart = Lower(mainPartOfSceneName);
    std::string winner;
    for (const std::string& name : names) {
        const std::string lower = Lower(name);
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (lower.rfind(mainPart, 0) != 0) continue;
        winner = name;
        if (lower.find("f2p", 1) != std::string::npos) break;
    }
    if (winner.empty()) {
        engine::Log::Error(mainPartOfSceneName + " scene not found.");
        return false;
    }
    if (!world->GetSceneByName(winner)) engine::SceneFiles::Of(*world).LoadSceneAsync(winner, engine::LoadSceneMode::Single);
    return true;
}

bool FUNCTIONS::GetBoolPlayerPref(const std::string& key) {
    engine::World* world = engine::World::CurrentOrNull();
    // Only a stored 1 counts as true; a missing key, another number or no world reads as false.
    return world && engine::SettingsStore::Of(*world).GetInt(key, 0) == 1;
}

void FUNCTIONS::SetBoolPlayerPref(const std::string& key, bool value) {
    if (engine::World* world = engine::World::CurrentOrNull()) engine::SettingsStore::Of(*world).SetInt(key, value ? 1 : 0);
}

std::string FUNCTIONS::GetLanguageName(CONSTANTS::SupportedLanguages language) {
    // The position in this table is the numeric value of the enum, so both must keep the same
    // order, and SupportedLanguagesCount must not exceed the number of names here.
    static const char* const names[] = {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru",
                                        "sv", "id", "ja", "ko", "th", "vi", "zh-Hant", "zh-Hans", "tr"};
    const int index = static_cast<int>(language);
    return index >= 0 && index < CONSTANTS::SupportedLanguagesCount ? names[index] : "";
}

CONSTANTS::SupportedLanguages FUNCTIONS::GetLanguageByName(const std::string& languageName) {
    // Searches through GetLanguageName so that one table serves both directions. The comparison is
    // case-sensitive: "EN" does not match "en".
    for (int i = 0; i < CONSTANTS::SupportedLanguagesCount; ++i) {
        auto language = static_cast<CONSTANTS::SupportedLanguages>(i);
        if (GetLanguageName(language) == languageName) return language;
    }
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    LanguageConfig* languageConfig = config ? config->languageConfig.Get() : nullptr;
    return languageConfig ? languageConfig->DefaultLanguage() : CONSTANTS::SupportedLanguages::en;
}

std::string FUNCTIONS::GetID(const engine::Object* obj) { return obj ? std::to_string(obj->InstanceId()) : ""; }

// The id is appended to whatever name the object has by then: "Chair" on an object with id 42
// becomes "Chair42". An empty name keeps the present one and still appends the id.
void FUNCTIONS::CustomizeName(engine::GameObject* go, const std::string& name) {
    if (!go) return;
    if (!name.empty()) go->SetName(name);
    go->SetName(go->Name() + GetID(go));
}

// Undoes CustomizeName by removing one trailing copy of this object's own id: "Chair42" with id 42
// gives "Chair". A name without that ending is returned whole.
std::string FUNCTIONS::GetDecustomisedName(const engine::GameObject* go) {
    if (!go) return "";
    const std::string id = GetID(go);
    const std::string& name = go->Name();
    if (name.size() >= id.size() && name.compare(name.size() - id.size(), id.size(), id) == 0)
        return name.substr(0, name.size() - id.size());
    return name;
}

// "Cook_01" gives "Cook"; without an underscore find returns npos and the whole name is kept.
std::string FUNCTIONS::GetActorPrefabName(const std::string& name) { return name.substr(0, name.find('_')); }

bool FUNCTIONS::IsImageFile(const std::string& fileName) {
    for (const std::string& ending : CONSTANTS::SplashScreenImageFormats)
        if (fileName.size() >= ending.size() && fileName.compare(fileName.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    return false;
}

// Keeps the path from its first "Assets" folder on and joins it with "/" whatever the separator
// was: "C:/Game/Assets/UI/a.png" gives "Assets/UI/a.png". Without such a folder all parts stay.
// The last part is not tested, since it is the file name.
std::string FUNCTIONS::CutFullPathToAssets(const std::string& fullPath, char separator) {
    std::vector<std::string> parts = SplitAny(fullPath, std::string_view(&separator, 1));
    size_t start = 0;
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "Assets") {
            start = i;
            break;
        }
    std::string out;
    for (size_t i = start; i < parts.size(); ++i) out += (i > start ? "/" : "") + parts[i];
    return out;
}

namespace {
// A type of its own, because Services finds its per-world objects by type.
struct UnwritableFiles {
    std::set<std::string> paths;
};
}  // namespace

bool FUNCTIONS::WriteToFile(const std::string& text, const std::string& directoryPath, const std::string& fileName, bool append) {
    std::error_code ec;
    // The error code is not examined here: if the folder could not be made, opening the file fails
    // and is reported below.
    std::filesystem::create_directories(directoryPath, ec);
    const std::string path = directoryPath + "/" + fileName;
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (out) out << text << '\n';
    // Closing flushes the buffer, so a write error such as a full disk may show only now; the
    // stream must be tested after this.
    out.close();
    if (!out) {
        // Once a world for each file; without a world, every time.
        engine::World* world = engine::World::CurrentOrNull();
        if (!world || Services::Of(*world).Get<UnwritableFiles>().paths.insert(path).second)
            engine::Log::Error("Could not write the file " + path);
        return false;
    }
    return true;
}

// A file that cannot be opened gives no lines, while an empty one gives a single empty line. A
// closing line end adds an empty last entry, and carriage returns stay in the text because the
// file is read as binary.
std::vector<std::string> FUNCTIONS::ReadLinesFromFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return {};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return SplitAny(buffer.str(), "\n");
}

// The value is inserted as it stands, so it must already be valid JSON; a text value needs its own
// quotes.
std::string FUNCTIONS::EncodeParam(const std::string& paramName, const std::string& paramValue) {
    return "\"" + paramName + "\": " + paramValue;
}

std::string FUNCTIONS::EncodeBuildConfig() {
    // Pairs are joined, not each closed with a comma, so the text stays valid JSON.
    return "{" + EncodeParam("online", Reach<Switches>().OnlineMode() ? "true" : "false") + "," +
           EncodeParam("debug", Reach<Switches>().DebugMode() ? "true" : "false") + "}";
}

void FUNCTIONS::DestroyChildrenInParent(engine::Transform* parentTransform) {
    if (!parentTransform) return;
    engine::GameObject* parent = parentTransform->gameObject();
    // Goes from the last child to the first, so a child that leaves the list during the loop does
    // not shift those still to be visited.
    for (size_t i = parent->ChildCount(); i-- > 0;)
        if (engine::GameObject* child = parent->Child(i); child && child->IsAlive()) parent->GetWorld().Destroy(child);
}

// --- Types and instances ---

FUNCTIONS::Type FUNCTIONS::TypeOf(const std::type_info& type) { return engine::ComponentRegistry::Global().Find(std::type_index(type)); }

// The typed CreateInstance relies on this test before its static_cast; a null on either side
// refuses the cast.
bool FUNCTIONS::IsSubclassOrSame(Type type, Type base) { return type && base && type->IsA(base); }

std::vector<FUNCTIONS::Type> FUNCTIONS::GetSubclasses(Type type) {
    std::vector<Type> found;
    if (!type) return found;
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    for (const std::string& name : registry.Names())
        if (Type candidate = registry.Find(name); candidate && candidate != type && candidate->create && candidate->IsA(type))
            found.push_back(candidate);
    return found;
}

engine::Component* FUNCTIONS::CreateInstance(Type type, engine::GameObject* owner) {
    if (!type || !type->create || !owner) return nullptr;
    return owner->Attach(type->create());
}

std::string FUNCTIONS::FullTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and then
    // released with free, which accepts null. On failure the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return full;
}

std::string FUNCTIONS::GetBaseNamespace(Type type) {
    if (!type) return "";
    const std::string full = FullTypeName(type->type);
    const size_t colons = full.find("::");
    // Only a namespace: a nested class's enclosing class is no namespace, but the game has none.
    return colons == std::string::npos ? "" : full.substr(0, colons);
}

bool FUNCTIONS::IsType(const engine::Component* o, Type type) {
    return o && type && engine::ComponentRegistry::Global().TypeOf(*o) == type;
}

// --- Files ---

std::optional<FUNCTIONS::JsonMap> FUNCTIONS::DeserializeJson(const std::string& json) {
    engine::JsonProblem problem;
    std::optional<nlohmann::json> parsed = engine::JsonFile::Parse(json, "JSON text", problem);
    // Valid JSON that is not an object, such as [1,2], is refused just like a text that does not
    // parse.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    JsonMap members;
    for (auto& [name, value] : parsed->items()) members.emplace(name, value);
    return members;
}

// Lets the header's conversion templates log without including the debug manager.
void FUNCTIONS::LogConversionError(const std::string& message) { ROOT_DebugManager::LogError(message); }

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle. An empty function is skipped, since calling it would throw.
engine::Routine FUNCTIONS::CoAction(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame{};
}

// Evaluates a cubic Bezier curve by repeated interpolation: four points give three, then two, then
// one. The last two, d and e, lie on the tangent, so their difference also gives the direction.
// For (0,0), (0,1), (1,1), (1,0) at 0.5, d is (0.25,0.75) and e is (0.75,0.75), so the point is
// (0.5,0.75) and the rotation -90 degrees. Only x and y affect the rotation.
ROOT_OrientedPoint FUNCTIONS::GetPointOnCurve(float time, engine::Vec3 first, engine::Vec3 second, engine::Vec3 third,
                                              engine::Vec3 fourth) {
    using engine::Vec3;
    const float t = std::clamp(time, 0.0f, 1.0f);
    const Vec3 a = Vec3::Lerp(first, second, t), b = Vec3::Lerp(second, third, t), c = Vec3::Lerp(third, fourth, t);
    const Vec3 d = Vec3::Lerp(a, b, t), e = Vec3::Lerp(b, c, t);
    const float dx = e.x - d.x, dy = e.y - d.y;
    // Rotation turning +y onto the direction of travel; none when the direction has no length.
    const float orientation = (dx == 0 && dy == 0) ? 0.0f : std::atan2(-dx, dy) * 180.0f / 3.14159265358979f;
    return ROOT_OrientedPoint(Vec3::Lerp(d, e, t), orientation);
}

bool FUNCTIONS::TryGetPointOnCurves(float time, const std::vector<engine::Weak<ROOT_BezierPoint>>& points,
                                    ROOT_OrientedPoint& point) {
    // Reset before any check, so a caller never sees an old value after an early false.
    point = ROOT_OrientedPoint();
    if (points.size() < 2) return false;
    const size_t segments = points.size() - 1;
    // The whole part selects the segment and the fraction is the time within it: four points make
    // three segments, and time 0.5 gives 1.5, the middle of segment 1.
    const float along = std::clamp(time, 0.0f, 1.0f) * static_cast<float>(segments);
    // At time 1 the whole part equals the number of segments, one past the last. The cap keeps the
    // last segment, and the time within it becomes exactly 1.
    const size_t segment = std::min(static_cast<size_t>(along), segments - 1);
    ROOT_BezierCurve curve;
    curve.SetPoints(points[segment].Get(), points[segment + 1].Get());
    return curve.TryGetPoint(along - static_cast<float>(segment), point);
}

}  // namespace Root
