#include "engine/anim/SkeletonData.h"

#include <unordered_map>

#include "engine/anim/AnimDataFile.h"
#include "engine/io/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::shared_ptr<const SkeletonData> Build(const nlohmann::json& doc, JsonReader& file) {
    auto s = std::make_shared<SkeletonData>();
    if (!doc.is_object()) {
        file.Error("", "a skeleton is an object");
        return nullptr;
    }
    // Names to places while reading, so large skeletons read in linear time. The first of a
    // repeated name is the one found, as with FindSlot.
    std::unordered_map<std::string, int> boneIndex, slotIndex;
    auto find = [](const std::unordered_map<std::string, int>& index, const std::string& name) {
        auto it = index.find(name);
        return it == index.end() ? -1 : it->second;
    };
    auto findBone = [&](const std::string& name) { return find(boneIndex, name); };
    const auto& bones = file.List(doc, "bones", "");
    boneIndex.reserve(bones.size());
    if (bones.empty()) file.Error("/bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::string at = "/bones/" + std::to_string(i);
        const auto& b = bones[i];
        if (!b.is_object()) {
            file.Error(at, "a bone is an object");
            continue;
        }
        SkeletonData::Bone bone;
        bone.name = file.String(b, "name", at, true);
        const std::string parent = file.String(b, "parent", at);
        if (!parent.empty()) {
            bone.parent = findBone(parent);
            if (bone.parent < 0) file.Error(at + "/parent", "unknown bone '" + parent + "' (parents come first)");
        }
        bone.x = file.Number(b, "x", 0, at);
        bone.y = file.Number(b, "y", 0, at);
        bone.rotation = file.Number(b, "rotation", 0, at);
        bone.length = file.Number(b, "length", bone.length, at);
        bone.width = file.Number(b, "width", bone.width, at);
        if (auto c = b.find("color"); c != b.end()) {
            float rgba[4] = {0, 0, 0, 1};
            bool ok = c->is_array() && (c->size() == 3 || c->size() == 4);
            for (size_t k = 0; ok && k < c->size(); ++k) ok = JsonReader::ToFloat((*c)[k], rgba[k]);
            if (ok) bone.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
            else file.Error(at + "/color", "a colour is [r, g, b] or [r, g, b, a]");
        }
        if (!boneIndex.try_emplace(bone.name, static_cast<int>(s->bones.size())).second)
            file.Error(at + "/name", "bone '" + bone.name + "' is declared twice");
        s->bones.push_back(std::move(bone));
    }
    const auto& slots = file.List(doc, "slots", "");
    slotIndex.reserve(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string at = "/slots/" + std::to_string(i);
        if (!slots[i].is_object()) {
            file.Error(at, "a slot is an object");
            continue;
        }
        SkeletonData::Slot slot;
        slot.name = file.String(slots[i], "name", at, true);
        const std::string bone = file.String(slots[i], "bone", at, true);
        slot.bone = findBone(bone);
        if (slot.bone < 0 && !bone.empty()) file.Error(at + "/bone", "unknown bone '" + bone + "'");
        slot.attachment = file.String(slots[i], "attachment", at);
        slotIndex.try_emplace(slot.name, static_cast<int>(s->slots.size()));
        s->slots.push_back(std::move(slot));
    }
    if (auto skins = doc.find("skins"); skins != doc.end()) {
        if (!skins->is_object()) file.Error("/skins", "skins are an object of named skins");
        else
            for (auto& [skinName, skin] : skins->items()) {
                const std::string at = "/skins/" + skinName;
                if (!skin.is_object()) {
                    file.Error(at, "a skin maps slots to attachment names");
                    continue;
                }
                auto& out = s->skins[skinName];
                for (auto& [slotName, list] : skin.items()) {
                    if (find(slotIndex, slotName) < 0) file.Error(at + "/" + slotName, "unknown slot '" + slotName + "'");
                    if (!list.is_array()) {
                        file.Error(at + "/" + slotName, "expects a list of attachment names");
                        continue;
                    }
                    for (auto& a : list)
                        if (a.is_string()) out[slotName].push_back(a.get<std::string>());
                        else file.Error(at + "/" + slotName, "attachment names are strings");
                }
            }
    }
    if (auto anims = doc.find("animations"); anims != doc.end()) {
        if (!anims->is_object()) file.Error("/animations", "animations are an object of named animations");
        else
            for (auto& [animName, a] : anims->items()) {
                const std::string at = "/animations/" + animName;
                if (!a.is_object()) {
                    file.Error(at, "an animation is an object");
                    continue;
                }
                SkeletonData::Animation anim;
                anim.name = animName;
                anim.duration = file.Number(a, "duration", 0, at);
                if (anim.duration < 0) file.Error(at + "/duration", "must not be negative");
                const auto& events = file.List(a, "events", at);
                for (size_t i = 0; i < events.size(); ++i) {
                    const std::string eat = at + "/events/" + std::to_string(i);
                    if (!events[i].is_object()) {
                        file.Error(eat, "an event is an object");
                        continue;
                    }
                    SkeletonData::Event e;
                    e.time = file.Number(events[i], "time", 0, eat);
                    e.name = file.String(events[i], "name", eat, true);
                    e.stringValue = file.String(events[i], "string", eat);
                    e.floatValue = file.Number(events[i], "float", 0, eat);
                    e.intValue = file.Int(events[i], "int", 0, eat);
                    if (e.time < 0 || e.time > anim.duration) file.Error(eat + "/time", "lies outside the animation");
                    anim.events.push_back(std::move(e));
                }
                std::stable_sort(anim.events.begin(), anim.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
                if (auto tl = a.find("bones"); tl != a.end() && tl->is_object()) {
                    for (const auto& item : tl->items()) {
                        // Named, not bound: clang 14 cannot capture a structured binding in the lambda below.
                        const std::string& boneName = item.key();
                        const nlohmann::json& t = item.value();
                        const std::string bat = at + "/bones/" + boneName;
                        SkeletonData::BoneTimeline line;
                        line.bone = findBone(boneName);
                        if (line.bone < 0) {
                            file.Error(bat, "unknown bone '" + boneName + "'");
                            continue;
                        }
                        if (!t.is_object()) {
                            file.Error(bat, "a bone timeline is an object of \"rotate\" and \"translate\" keys");
                            continue;
                        }
                        auto keys = [&](const char* key, auto&& add) {
                            const auto& list = file.List(t, key, bat);
                            float last = -1;
                            for (size_t k = 0; k < list.size(); ++k) {
                                const auto& kv = list[k];
                                float time = 0;
                                if (!kv.is_array() || kv.size() != 2 || !JsonReader::ToFloat(kv[0], time) || time < last ||
                                    !add(time, kv[1]))
                                    file.Error(bat + "/" + key + "/" + std::to_string(k), "a key is [time, value] in time order");
                                else last = time;
                            }
                        };
                        keys("rotate", [&](float time, const nlohmann::json& v) {
                            float degrees = 0;
                            if (!JsonReader::ToFloat(v, degrees)) return false;
                            line.rotateTimes.push_back(time);
                            line.rotateValues.push_back(degrees);
                            return true;
                        });
                        keys("translate", [&](float time, const nlohmann::json& v) {
                            Vec2 by;
                            if (!v.is_array() || v.size() != 2 || !JsonReader::ToFloat(v[0], by.x) || !JsonReader::ToFloat(v[1], by.y))
                                return false;
                            line.translateTimes.push_back(time);
                            line.translateValues.push_back(by);
                            return true;
                        });
                        anim.bones.push_back(std::move(line));
                    }
                } else if (tl != a.end()) {
                    file.Error(at + "/bones", "bone timelines are an object by bone name");
                }
                s->animations.push_back(std::move(anim));
            }
    }
    if (file.Errors() > 0) return nullptr;
    return s;
}

AnimDataCache<SkeletonData>& Cache() {
    static AnimDataCache<SkeletonData> cache("skeletons", ".skeleton.json", "Skeleton", &SkeletonData::Load);
    return cache;
}

}  // namespace

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

int SkeletonData::FindSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& path) {
    return ReadAnimData<SkeletonData>(path, &Build);
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& label) {
    return ParseAnimData<SkeletonData>(text, label, &Build);
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view n) { return Cache().Find(n); }

void SkeletonData::ClearCache() { Cache().Clear(); }

}  // namespace engine
