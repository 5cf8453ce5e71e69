/*
 * Opens a zip archive as a content bundle, checks its manifest against the archive's directory,
 * and reads assets on demand. Open fills assets_ and two lookup maps, which hold positions in that
 * list; FindAsset resolves a name or path through them, and ReadBytes inflates the entry and
 * compares its hash. Templates and fonts go through ReadBytes and are then cached, while entries
 * that proved unreadable or wrong are remembered in refused_, so they are neither read nor logged
 * again. Unload closes the archive, after which only cached templates can still be served, and not
 * even those when loaded objects are dropped too.
 */
#include "engine/bundle/AssetBundle.h"

#include <zip.h>

#include <atomic>
#include <limits>
#include <set>

#include "engine/bundle/BundleLoadRequest.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/FileRequest.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Sha256.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kManifest = "manifest.json";
constexpr int kFormatVersion = 1;
// Nothing a casual game ships comes near these; a directory claiming more is refused before
// anything is allocated for it.
constexpr uint64_t kMaxManifestBytes = 16u << 20;
constexpr uint64_t kMaxAssetBytes = 256ull << 20;

// The atomic increment gives bundles different serials even when they are constructed on different
// threads.
std::atomic<uint64_t> g_nextSerial{1};

std::string ZipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    // The text belongs to the error object, so it is copied before zip_error_fini frees it.
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

std::string NameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "fonts/Title.bold.ttf" gives "Title.bold". A leading dot does
    // not count as an extension, so ".hidden" stays whole.
    const size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

// Asset paths stay inside the archive's own tree: no "..", no root, no drive, no backslash
// (a Windows separator that could hide a ".."), no empty or "." component.
std::string UnsafePathReason(std::string_view path) {
    // An empty result means the path is accepted; otherwise the text finishes a sentence that Open
    // begins with the asset's name.
    if (path.empty()) return "is empty";
    if (path.find('\0') != std::string_view::npos) return "holds a NUL";
    if (path.find('\\') != std::string_view::npos) return "holds a backslash";
    // The test looks at plain text, not at components, so a file name such as "a..b" is refused as
    // well.
    if (path.find("..") != std::string_view::npos) return "holds \"..\"";
    if (path.front() == '/') return "is absolute";
    if (path.size() >= 2 && path[1] == ':') return "is absolute (drive prefix)";
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "ui/" the second pass starts
    // at 3, the path's size, and finds an empty part. For "ui/a.png" the second part ends at 8,
    // start becomes 9 and the loop is over.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == ".") return "has an empty or \".\" component";
        start = end + 1;
    }
    return {};
}

// Empty means accepted, as with paths, but a bundle name is a single component, so a forward slash
// is refused here too.
std::string UnsafeNameReason(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.find_first_of("/\\") != std::string_view::npos) return "holds a path separator";
    if (name.find("..") != std::string_view::npos) return "holds \"..\"";
    if (name.find('\0') != std::string_view::npos) return "holds a NUL";
    return {};
}

// Reads exactly size bytes of one entry; false after filling error.
bool ReadEntry(zip_t* zip, int64_t index, uint64_t size, std::string& out, std::string& error) {
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        error = std::string("cannot be opened: ") + zip_strerror(zip);
        return false;
    }
    // Allocates the whole claimed size at once, so callers must compare it with a limit first, as
    // Open does for the manifest and for each asset.
    out.resize(size);
    uint64_t got = 0;
    // zip_fread may return fewer bytes than asked for, hence the loop; 0 means that the data ended
    // early.
    while (got < size) {
        const zip_int64_t n = zip_fread(file, out.data() + got, size - got);
        if (n < 0) {
            error = std::string("cannot be read: ") + zip_file_strerror(file);
            zip_fclose(file);
            return false;
        }
        if (n == 0) break;
        got += static_cast<uint64_t>(n);
    }
    // One more read reaches the end, where the archive's checksum is compared.
    char extra = 0;
    const zip_int64_t tail = got == size ? zip_fread(file, &extra, 1) : 0;
    if (tail < 0) {
        error = std::string("cannot be read: ") + zip_file_strerror(file);
        zip_fclose(file);
        return false;
    }
    zip_fclose(file);
    // With 10 bytes claimed, an entry of 8 leaves got at 8, and an entry of 12 fills the buffer
    // but makes the extra read return 1. Both are refused.
    if (got != size || tail != 0) {
        error = "is not as long as the archive's directory says";
        return false;
    }
    return true;
}

}  // namespace

struct AssetBundle::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);  // read-only: nothing to write back
    }
};

AssetBundle::AssetBundle() : serial_(g_nextSerial.fetch_add(1)) {}
// Defined here, where Archive is complete, because the unique_ptr member needs the full type to
// delete it.
AssetBundle::~AssetBundle() = default;

// The serial keeps two openings of the same file apart: asset "a.png" of bundle "ui" is
// "bundle:ui#3/a.png" in one and "bundle:ui#4/a.png" in the next.
std::string AssetBundle::AssetKey(std::string_view path) const {
    return "bundle:" + name_ + "#" + std::to_string(serial_) + "/" + std::string(path);
}

bool AssetBundle::Open(const std::filesystem::path& file, std::string& error) {
    file_ = file;
    // Returns false so that a check can end with "return fail(...)". Releasing the archive also
    // makes IsLoaded() false. The reason goes to the caller through error and is not logged here.
    auto fail = [&](const std::string& why) {
        error = "Bundle " + file.string() + ": " + why;
        archive_.reset();
        assets_.clear();
        return false;
    };
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        if (code == ZIP_ER_NOZIP) return fail("is not a zip archive");
        if (code == ZIP_ER_NOENT) return fail("not found");
        return fail("cannot be opened: " + ZipErrorText(code));
    }
    archive_ = std::make_unique<Archive>();
    // From here on archive_ owns the handle, so each later failure closes it through fail.
    archive_->zip = zip;

    const zip_int64_t manifestIndex = zip_name_locate(zip, kManifest, 0);
    if (manifestIndex < 0) return fail("holds no manifest.json");
    zip_stat_t st;
    // libzip fills only the fields flagged in valid, so the size may be used only when its flag is
    // set.
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(manifestIndex), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return fail("manifest.json cannot be read");
    if (st.size > kMaxManifestBytes) return fail("manifest.json is too large (" + std::to_string(st.size) + " bytes)");
    std::string text, why;
    if (!ReadEntry(zip, manifestIndex, st.size, text, why)) return fail("manifest.json " + why);

    JsonProblem problem;
    std::optional<json> manifest = JsonFile::Parse(text, "manifest.json", problem);
    if (!manifest) return fail(problem.Message());
    if (!manifest->is_object()) return fail("manifest.json is not an object: " + JsonFile::Preview(*manifest));
    auto name = manifest->find("name");
    if (name == manifest->end() || !name->is_string()) return fail("manifest.json has no \"name\" text");
    name_ = name->get<std::string>();
    if (auto bad = UnsafeNameReason(name_); !bad.empty()) return fail("bundle name \"" + name_ + "\" " + bad);
    auto version = manifest->find("formatVersion");
    // A version written as 1.0 is parsed as a floating-point number and refused here, before the
    // value is compared.
    if (version == manifest->end() || !version->is_number_integer())
        return fail("manifest.json has no integer \"formatVersion\"");
    if (version->get<long long>() != kFormatVersion)
        return fail("formatVersion " + version->dump() + " is not supported (it must be " + std::to_string(kFormatVersion) + ")");
    auto list = manifest->find("assets");
    if (list == manifest->end() || !list->is_array()) return fail("manifest.json has no \"assets\" list");

    assets_.reserve(list->size());
    entryIndex_.reserve(list->size());
    byPath_.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string at = "asset " + std::to_string(i);
        if (!e.is_object()) return fail(at + " is not an object");
        auto path = e.find("path"), kind = e.find("kind"), sha = e.find("sha256");
        if (path == e.end() || !path->is_string()) return fail(at + " has no \"path\" text");
        BundleAsset a;
        a.path = path->get<std::string>();
        const std::string quoted = "asset \"" + a.path + "\"";
        // Checked before the path is looked up in the archive or stored in a map.
        if (auto bad = UnsafePathReason(a.path); !bad.empty()) return fail(quoted + ": its path " + bad);
        if (kind == e.end() || !kind->is_string()) return fail(quoted + " has no \"kind\" text");
        auto k = AssetKindFromName(kind->get<std::string>());
        if (!k) return fail(quoted + " has an unknown kind \"" + kind->get<std::string>() + "\"");
        a.kind = *k;
        if (sha == e.end() || !sha->is_string() || !Sha256::IsHexDigest(sha->get<std::string>()))
            return fail(quoted + " has no \"sha256\" of 64 hex digits");
        a.sha256 = sha->get<std::string>();
        // ReadBytes compares this text with Sha256::Hex character by character, so a digest in
        // capitals is lowered once here: "AB12" becomes "ab12".
        for (char& c : a.sha256)
            if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        // byPath_ holds one position per path, so a second entry for the same path is an error.
        // Names may repeat, which is why byName_ is a multimap.
        if (byPath_.count(a.path)) return fail(quoted + " is listed twice");
        const zip_int64_t index = zip_name_locate(zip, a.path.c_str(), 0);
        if (index < 0) return fail(quoted + " is named in the manifest but missing from the archive");
        zip_stat_t as;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &as) != 0 || !(as.valid & ZIP_STAT_SIZE))
            return fail(quoted + " cannot be read");
        if (as.size > kMaxAssetBytes) return fail(quoted + " is too large (" + std::to_string(as.size) + " bytes)");
        a.size = as.size;
        // The "size" field is optional. The type test comes first, so a negative or fractional
        // value is refused without being converted.
        if (auto size = e.find("size"); size != e.end() && (!size->is_number_unsigned() || size->get<uint64_t>() != a.size))
            return fail(quoted + " has a \"size\" that differs from the archive's " + std::to_string(a.size));
        a.name = NameOf(a.path);
        // assets_.size() is the position this asset is about to take. Both maps and entryIndex_
        // rely on it, so they are filled before the push, which also moves the path and name out
        // of a.
        byPath_.emplace(a.path, assets_.size());
        byName_.emplace(a.name, assets_.size());
        entryIndex_.push_back(index);
        assets_.push_back(std::move(a));
    }
    return true;
}

std::shared_ptr<BundleLoadRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
    std::shared_ptr<BundleLoadRequest> request(new BundleLoadRequest(std::move(file)));
    // Headless runs read files inline so that frames do not depend on thread timing; bundles
    // follow the same switch. The request still finishes at its first poll.
    if (FileRequest::Synchronous()) BundleLoadRequest::Run(*request->job_, false);
    else BundleLoadRequest::Post(request->job_);
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::string* error) {
    // Uses new because the constructor is private, out of reach of make_shared.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    std::string why;
    // The bundle is offered to the current world's registry only after Open succeeded; whichever
    // step fails has filled why.
    if (!bundle->Open(file, why) || !OpenBundles::Of(World::Current()).Add(bundle, why)) {
        Log::Error(why);
        if (error) *error = why;
        return nullptr;
    }
    return bundle;
}

void AssetBundle::UnloadUnusedAssets() { OpenBundles::Of(World::Current()).Sweep(); }

const BundleAsset* AssetBundle::FindAsset(std::string_view nameOrPath, AssetKind kind) const {
    const std::string key(nameOrPath);
    // An exact path wins only when its kind fits too; otherwise the same text is tried as a name.
    // The pointer returned leads into assets_, so it must not outlive the bundle.
    if (auto it = byPath_.find(key); it != byPath_.end() && assets_[it->second].kind == kind) return &assets_[it->second];
    // The first of that name in manifest order: equal_range does not promise an order.
    const BundleAsset* first = nullptr;
    auto [from, to] = byName_.equal_range(key);
    // Keeps the lowest position, which first - assets_.data() recovers from the pointer: for
    // matches at 4, 2 and 7 the result is asset 2.
    for (auto it = from; it != to; ++it)
        if (assets_[it->second].kind == kind && (!first || it->second < static_cast<size_t>(first - assets_.data())))
            first = &assets_[it->second];
    return first;
}

const BundleAsset* AssetBundle::FindAsset(std::string_view nameOrPath) const {
    const std::string key(nameOrPath);
    if (auto it = byPath_.find(key); it != byPath_.end()) return &assets_[it->second];
    // The largest size_t stands for no match; it fails the test against assets_.size() below, so
    // null is returned.
    size_t best = std::numeric_limits<size_t>::max();
    auto [from, to] = byName_.equal_range(key);
    for (auto it = from; it != to; ++it) best = std::min(best, it->second);
    return best < assets_.size() ? &assets_[best] : nullptr;
}

bool AssetBundle::Contains(std::string_view nameOrPath) const { return FindAsset(nameOrPath) != nullptr; }

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    for (auto& a : assets_)
        if (a.kind == AssetKind::Scene) paths.push_back(a.path);
    return paths;
}

std::shared_ptr<const std::string> AssetBundle::ReadBytes(std::string_view path, std::string* error) {
    const std::string key(path);
    // With remember set, the reason is stored and logged only when it is new. Without it nothing
    // is stored, so each such call logs again and a later call goes through the checks anew.
    auto refuse = [&](std::string why, bool remember) -> std::shared_ptr<const std::string> {
        why = "Bundle '" + name_ + "': asset \"" + key + "\" " + why;
        if (!remember || refused_.emplace(key, why).second) Log::Error(why);
        if (error) *error = why;
        return nullptr;
    };
    // An asset refused before gets the stored reason back without another read or log line.
    if (auto r = refused_.find(key); r != refused_.end()) {
        if (error) *error = r->second;
        return nullptr;
    }
    auto it = byPath_.find(key);
    if (it == byPath_.end()) return refuse("is not in the bundle", false);
    if (!archive_) return refuse("cannot be read: the bundle is unloaded", false);
    // Bytes kept by CheckFonts are handed out once. Moving them leaves a null pointer under the
    // key, so a later read of the same font goes to the archive and is hashed again.
    if (auto checked = checkedFonts_.find(key); checked != checkedFonts_.end() && checked->second)
        return std::move(checked->second);  // the key stays: checked once is checked
    const BundleAsset& a = assets_[it->second];
    auto bytes = std::make_shared<std::string>();
    std::string why;
    if (!ReadEntry(archive_->zip, entryIndex_[it->second], a.size, *bytes, why)) return refuse(why, true);
    // The hash is taken over the inflated bytes, and nothing is returned to the caller until it
    // matches.
    if (Sha256::Hex(*bytes) != a.sha256) return refuse("differs from its manifest hash and was refused", true);
    return bytes;
}

std::shared_ptr<const nlohmann::json> AssetBundle::FindTemplateNode(std::string_view nameOrPath) {
    const BundleAsset* a = FindAsset(nameOrPath, AssetKind::Template);
    if (!a || dropped_) return nullptr;
    // Looked up before anything needs the archive, so a template parsed earlier is still found
    // after Unload(false). The key is the asset's path, so asking by name or by path gives the
    // same node.
    if (auto it = templates_.find(a->path); it != templates_.end()) return it->second;
    // Covers a template that failed to parse as well as one that could not be read, and returns
    // without a second report.
    if (refused_.count(a->path)) return nullptr;
    auto bytes = ReadBytes(a->path);
    if (!bytes) return nullptr;
    JsonProblem problem;
    auto doc = JsonFile::Parse(*bytes, AssetKey(a->path), problem);
    if (!doc || !doc->is_object()) {
        std::string why = doc ? "is not one object: " + JsonFile::Preview(*doc) : problem.what;
        why = "Bundle '" + name_ + "': template \"" + a->path + "\" " + why;
        refused_.emplace(a->path, why);
        Log::Error(why);
        return nullptr;
    }
    // Holders share this one parsed tree, which is const so that none of them can change it for
    // the others.
    auto node = std::make_shared<const json>(std::move(*doc));
    templates_.emplace(a->path, node);
    return node;
}

std::shared_ptr<const nlohmann::json> AssetBundle::TemplateNode(std::string_view nameOrPath) {
    return FindTemplateNode(nameOrPath);
}

ObjectTemplate AssetBundle::LoadTemplate(std::string_view nameOrPath) {
    const BundleAsset* a = FindAsset(nameOrPath, AssetKind::Template);
    // The asset is looked up here as well because its name goes into the template; a missing or
    // refused one gives an empty ObjectTemplate.
    auto node = FindTemplateNode(nameOrPath);
    if (!a || !node) return {};
    return ObjectTemplate(a->name, std::move(node), shared_from_this());
}

void AssetBundle::CheckFonts() {
    for (auto& a : assets_)
        if (a.kind == AssetKind::Font && !checkedFonts_.count(a.path))
            if (auto bytes = ReadBytes(a.path)) checkedFonts_[a.path] = std::move(bytes);
}

std::vector<std::string> AssetBundle::LoadAllFonts() {
    CheckFonts();
    std::vector<std::string> families;
    for (auto& a : assets_)
        if (a.kind == AssetKind::Font && checkedFonts_.count(a.path)) families.push_back(a.name);
    return families;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // A closed bundle returns here, so a second call changes nothing, whatever its argument.
    if (!archive_) return;
    // The registry may hold the last reference; it lets go inside Remove.
    auto self = shared_from_this();
    archive_.reset();
    // Frees font bytes that nobody took; a reader that took its bytes holds its own shared pointer
    // and keeps them.
    checkedFonts_.clear();
    if (unloadAllLoadedObjects) {
        // Makes FindTemplateNode return null from now on, while the asset list itself stays
        // readable.
        dropped_ = true;
        templates_.clear();
    }
    // Runs last, so the archive is already closed when the registry is told. The pointer is null
    // for a bundle that is in no registry.
    if (openIn_) openIn_->Remove(*this, unloadAllLoadedObjects);
}

}  // namespace engine
