/*
 * Teaches the engine's component registry how to load and save the audio and theme components. The
 * FieldCodec specializations convert clips, marker and clip pairs, and theme items to and from
 * JSON, and RegisterAudioComponents ties JSON field names to the members of each component. The
 * specializations stand before the registration because C++ requires them to be declared ahead of
 * any use that would instantiate them. Readers report failure by returning false, and the object
 * they were filling may then be partly changed.
 */
#include "content/AudioComponents.h"

#include <optional>

#include "content/AudioData.h"
#include "core/OptionalListCodec.h"
#include "content/LocationMusicConfig.h"
#include "content/LocationSoundConfig.h"
#include "content/MusicConfig.h"
#include "content/ObjectSoundConfig.h"
#include "content/ROOT_AudioManager.h"
#include "content/ROOT_ThemeManager.h"
#include "content/SoundConfig.h"
#include "core/ClipSet.h"
#include "core/Theme.h"
#include "core/ThemeConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// A clip is its path under the data folder; null or "" is no clip.
template <>
struct FieldCodec<AudioClipPtr> {
    static bool Read(const nlohmann::json& j, AudioClipPtr& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        std::string path;
        // A value that does not read as a string leaves `v` as it was.
        if (!FieldCodec<std::string>::Read(j, path, ctx)) return false;
        v = AudioClip::Load(path);
        return true;
    }
    // A missing clip is written as null, which Read turns back into a null pointer.
    static nlohmann::json Write(const AudioClipPtr& v, SaveContext&) { return v ? nlohmann::json(v->Path()) : nlohmann::json(); }
};

// {"marker": <marker value>, "clip": [paths]}
template <class T>
struct FieldCodec<Root::AudioData<T>> {
    static bool Read(const nlohmann::json& j, Root::AudioData<T>& v, LoadContext& ctx) {
        // The marker is required, while an absent "clip" leaves the list as it was.
        if (!j.is_object() || !j.contains("marker")) {
            ctx.Error("expects {\"marker\": .., \"clip\": [..]}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = FieldCodec<T>::Read(j["marker"], v.marker, ctx);
        // The codec call stands left of `&& ok` so that the clips are read even after the marker
        // has failed; the reverse order would skip them. The result stays false if either part
        // failed.
        if (j.contains("clip")) ok = FieldCodec<std::vector<AudioClipPtr>>::Read(j["clip"], v.clip, ctx) && ok;
        return ok;
    }
    static nlohmann::json Write(const Root::AudioData<T>& v, SaveContext& ctx) {
        return {{"marker", FieldCodec<T>::Write(v.marker, ctx)}, {"clip", FieldCodec<std::vector<AudioClipPtr>>::Write(v.clip, ctx)}};
    }
};

// {"levelOrLocationID": "2_5", "theme": {"ref": "Themes/cafe_morning"}}
template <>
struct FieldCodec<Root::ThemeConfig::ThemeConfigItem> {
    static bool Read(const nlohmann::json& j, Root::ThemeConfig::ThemeConfigItem& v, LoadContext& ctx) {
        // The id is required, but an item without "theme" is accepted and keeps the theme it
        // already holds.
        if (!j.is_object() || !j.contains("levelOrLocationID")) {
            ctx.Error("expects {\"levelOrLocationID\": .., \"theme\": {\"ref\": ..}}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = FieldCodec<std::string>::Read(j["levelOrLocationID"], v.levelOrLocationID, ctx);
        // As with the clips above, the theme is read even when the id failed, and one failure is
        // enough to make the result false.
        if (j.contains("theme")) ok = FieldCodec<Weak<Root::Theme>>::Read(j["theme"], v.theme, ctx) && ok;
        return ok;
    }
    static nlohmann::json Write(const Root::ThemeConfig::ThemeConfigItem& v, SaveContext& ctx) {
        return {{"levelOrLocationID", v.levelOrLocationID}, {"theme", FieldCodec<Weak<Root::Theme>>::Write(v.theme, ctx)}};
    }
};

}  // namespace engine

namespace Root {

// The strings are the names used in saved data, so renaming one breaks files that still use the
// old name, whereas a C++ member can be renamed freely along with its pointer here.
void RegisterAudioComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_AudioManager>("ROOT_AudioManager")
        .Field("crossFadeMusicDuration", &ROOT_AudioManager::crossFadeMusicDuration)
        .Field("fadeInMusicDuration", &ROOT_AudioManager::fadeInMusicDuration)
        .Field("music1", &ROOT_AudioManager::music1)
        .Field("music2", &ROOT_AudioManager::music2)
        .Field("ambient", &ROOT_AudioManager::ambient)
        .Field("sound", &ROOT_AudioManager::sound);
    r.Register<SoundConfig>("SoundConfig")
        .Field("uiConfig", &SoundConfig::uiConfig)
        .Field("gameConfig", &SoundConfig::gameConfig)
        .Field("minigameConfig", &SoundConfig::minigameConfig);
    // The two derived configurations add no fields of their own and take those of SoundConfig
    // through Base.
    r.Register<LocationSoundConfig>("LocationSoundConfig").Base<SoundConfig>();
    r.Register<ObjectSoundConfig>("ObjectSoundConfig").Base<SoundConfig>();
    r.Register<ClipSet>("ClipSet").Field("clips", &ClipSet::clips);
    r.Register<MusicConfig>("MusicConfig").Field("musicList", &MusicConfig::musicList);
    r.Register<LocationMusicConfig>("LocationMusicConfig").Base<MusicConfig>();
    // The list sits behind a pointer, so it is exposed as a property working on plain vectors. A
    // null list reads as an empty one. The setter installs a newly allocated list instead of
    // editing the old one, so other holders of the old list don't see the change.
    r.Register<Theme>("Theme").Property<std::vector<engine::AudioClipPtr>>(
        "musicList", [](const Theme& t) { return t.musicList ? *t.musicList : std::vector<engine::AudioClipPtr>{}; },
        [](Theme& t, std::vector<engine::AudioClipPtr> list) { t.musicList = std::make_shared<std::vector<engine::AudioClipPtr>>(std::move(list)); });
    r.Register<ThemeConfig>("ThemeConfig")
        .Field("defaultTheme", &ThemeConfig::defaultTheme)
        .Field("mainMenuTheme", &ThemeConfig::mainMenuTheme)
        .Field("mapMenuTheme", &ThemeConfig::mapMenuTheme)
        .Field("splashScreenTheme", &ThemeConfig::splashScreenTheme)
        .Field("collectibleTheme", &ThemeConfig::collectibleTheme)
        .Field("gameplayThemes", &ThemeConfig::gameplayThemes);
    r.Register<ROOT_ThemeManager>("ROOT_ThemeManager");
}

}  // namespace Root
