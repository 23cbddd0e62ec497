// Local data folders and their readers.
#include "ui/common/resources/ResUtility.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "ui/common/CommonSettings.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResourceManager.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

/// The packaged file's bytes through the streaming-assets reader, or nothing when missing.
std::optional<ResUtility::Bytes> ReadPackaged(std::string_view path) {
    // The error text alone marks a miss, so a packaged file of zero length comes back as an empty
    // vector, not as nothing.
    Utility::StreamingAssetsRequest req = Utility::ReadStreamingAssetsWww(path);
    if (!req.error.empty()) {
        return std::nullopt;
    }
    return std::move(req.bytes);
}

// An empty name when no Localization exists: LocalizedDataPath then ends in "/GameData//" and
// names no language folder.
std::string CurrentLanguageName() {
    Localization* loc = Localization::Instance();
    return loc ? loc->CurrentLanguage() : std::string();
}

bool IsFile(const std::string& path) {
    // With an error code the query doesn't throw; a path that can't be examined counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

using eng::codec::AsText;

/// `relative` joined under `root`, or nothing (logged) when it would leave the folder. The
/// joined path is the one that was checked, so callers open exactly that file.
std::optional<std::string> Under(const std::string& root, std::string_view relative) {
    auto joined = Utility::SafeJoin(root, relative);
    if (!joined) {
        DebugLogger::LogError("ResUtility refused a path outside its folder: " + std::string(relative));
        return std::nullopt;
    }
    return std::move(joined).value();
}

/// The unscrambled bytes of an existing override file, or nothing.
std::optional<ResUtility::Bytes> ReadOverride(const std::string& file) {
    auto bytes = Utility::SafeReadAllBytes(file);
    if (bytes) {
        ResUtility::XorEncode(*bytes);
    }
    return bytes;
}

}  // namespace

std::string ResUtility::DataPath() { return Utility::PersistentDataPath() + "/GameData/"; }

std::string ResUtility::LocalizedDataPath() {
    return Utility::PersistentDataPath() + "/GameData/" + CurrentLanguageName() + "/";
}

std::string ResUtility::AppContentPath() {
    // The application is asked only once an engine runs. Before that the root is empty, and
    // LocalizelAppContentPath shrinks to the language name and "/".
    if (!eng::Engine::Current()) {
        return std::string();
    }
    const eng::Application& app = eng::Application::Get();
    if (app.platform() == "Android") {
        // An address inside the application package, not a folder: no plain-file test finds it.
        return "jar:file://" + app.SandboxPath() + "!/assets/";
    }
    return app.StreamingAssetsPath() + "/";
}

std::string ResUtility::LocalizelAppContentPath() { return AppContentPath() + CurrentLanguageName() + "/"; }

// XOR is its own inverse, so the same call scrambles and unscrambles. With a 3-byte key, byte 4
// uses key[1]; 0x41 against a key byte 0x0F gives 0x4E, and a second pass gives 0x41 again. Data
// must start at offset 0 of the file, or the key bytes fall out of step.
void ResUtility::XorEncode(std::span<uint8_t> datas) {
    const std::vector<uint8_t>& key = GetCommonSettings().dataFileKey;
    // Without a key the data stays as it is; the return also keeps `i % key.size()` from dividing
    // by zero.
    if (key.empty()) {
        return;
    }
    for (size_t i = 0; i < datas.size(); ++i) {
        datas[i] ^= key[i % key.size()];
    }
}

std::string ResUtility::ReadText(std::string_view path, ResStorageType t) {
    switch (t) {
        case ResStorageType::StreamingAssets:
            return ReadAssetText(path);
        case ResStorageType::Resources:
            // A missing resource and an empty one both read as "" here; call ReadResourcesText to
            // tell them apart.
            return ReadResourcesText(path).value_or(std::string());
        default:
            return std::string();
    }
}

std::optional<std::string> ResUtility::ReadResourcesText(std::string_view path) {
    // The suffix is appended, not swapped: "ui/a" looks for "d2/ui/a.bin" under the language
    // folder.
    auto file = Under(LocalizedDataPath(), std::string(ResDir) + "/" + std::string(path) + std::string(DataSuffix));
    if (!file) {
        return std::nullopt;
    }
    eng::Logger::Write(eng::LogType::Log, "[ResUtility:ReadResourcesText] dtPath: " + *file);
    if (IsFile(*file)) {
        eng::Logger::Write(eng::LogType::Log, "[ResUtility:ReadResourcesText] Finded dtPath: " + *file);
        // An override that exists but can't be read falls through to the asset; an empty one still
        // wins and gives "".
        if (auto bytes = ReadOverride(*file)) {
            return AsText(*bytes);
        }
    }
    // This goes through the manager's cache under "Assets/AbRes/" + path (or "Assets/" + path for
    // keys starting with "AbRes/"), while the override above is read from disk at each call.
    auto asset = ResourceManager::Load<TextAsset>(path);
    if (!asset) {
        return std::nullopt;
    }
    return asset->text();
}

std::string ResUtility::ReadAssetText(std::string_view path) {
    const std::string binForm = Utility::ReplaceSuffix(path, DataSuffix);
    auto file = Under(LocalizedDataPath(), std::string(StreamDir) + "/" + binForm);
    if (!file) {
        return std::string();
    }
    if (auto bytes = ReadOverride(*file)) {
        return AsText(*bytes);
    }
    // Packaged files are not scrambled, so these bytes skip XorEncode, unlike the override.
    auto packaged = ReadPackaged(CurrentLanguageName() + "/" + binForm);
    return packaged ? AsText(*packaged) : std::string();
}

std::optional<ResUtility::Bytes> ResUtility::ReadAssestBytes(std::string_view path, bool bRepSuf) {
    const std::string rel = bRepSuf ? Utility::ReplaceSuffix(path, DataSuffix) : std::string(path);
    // The joined path serves only as a test; the reader takes the relative one. No language is
    // added, so a localized file needs it in `path`.
    if (!Under(AppContentPath(), rel)) {
        return std::nullopt;
    }
    return ReadPackaged(rel);
}

std::optional<std::string> ResUtility::LocalizedFile(std::string_view path, bool bRepSuf) {
    const std::string root = LocalizedDataPath();
    // The test uses the current language's root. A full path built before a language switch no
    // longer matches and is handled as a relative one, which Under refuses because it is absolute.
    if (path.starts_with(root)) {
        // Already under the folder: never add it twice, but check what follows it.
        std::string full = bRepSuf ? Utility::ReplaceSuffix(path, DataSuffix) : std::string(path);
        // The root ends in "/", so the remainder has no leading slash and is checked as a relative
        // path.
        return Under(root, std::string_view(full).substr(root.size()));
    }
    return Under(root, bRepSuf ? Utility::ReplaceSuffix(path, DataSuffix) : std::string(path));
}

std::optional<ResUtility::Bytes> ResUtility::ReadAssestBytesExt(std::string_view path, bool bXor, bool bRepSuf) {
    auto full = LocalizedFile(path, bRepSuf);
    if (!full) {
        return std::nullopt;
    }
    auto bytes = Utility::SafeReadAllBytes(*full);
    if (bytes && bXor) {
        XorEncode(*bytes);
    }
    return bytes;
}

bool ResUtility::Exists(std::string_view path, bool bRepSuf) {
    auto full = LocalizedFile(path, bRepSuf);
    // Only a regular file in the localized folder counts: a directory gives false, and packaged
    // files are not consulted.
    return full && IsFile(*full);
}

std::optional<ResUtility::Bytes> ResUtility::ReadResourcesBytes(std::string_view path) {
    auto file = Under(LocalizedDataPath(), std::string(ResDir) + "/" + std::string(path) + std::string(DataSuffix));
    // A refused path only skips the override here; the built-in lookup below still runs, whereas
    // ReadResourcesText returns at once.
    if (file) {
        if (auto bytes = ReadOverride(*file)) {
            return bytes;
        }
    }
    auto asset = BuiltinResources::Load<TextAsset>(path);
    if (!asset) {
        return std::nullopt;
    }
    std::string_view b = asset->bytes();
    // The view points into the asset, so the bytes are copied out before the local handle goes.
    return Bytes(b.begin(), b.end());
}

// The language is not added, so `res` must carry it where needed. A refused path gives "", and the
// fallback path is returned without a check that it exists.
std::string ResUtility::PackGameDataPath(std::string_view res) {
    auto local = Under(DataPath(), res);
    if (!local) {
        return std::string();
    }
    if (IsFile(*local)) {
        return *local;
    }
    return AppContentPath() + std::string(res);
}

std::string ResUtility::md5file(const std::string& filepath) {
    std::error_code ec;
    // Anything but a regular file, a directory included, throws before hashing; the message
    // carries the system's reason when there is one.
    if (!std::filesystem::is_regular_file(filepath, ec)) {
        throw ResFileError("md5file() fail, error:" + (ec ? ec.message() : "no such file: " + filepath));
    }
    // Hashed block by block: an installer package of hundreds of megabytes is never held whole.
    auto digest = eng::codec::Md5OfFile(filepath);
    if (!digest) {
        throw ResFileError("md5file() fail, error:" + digest.error());
    }
    return eng::codec::ToHex(*digest, eng::codec::HexCase::Lower);
}

namespace {
struct ResUpdateNotice {
    CallbackList<> handlers;  // ResUpdateCallback
};
}  // namespace

// The list lives in global state that a reset drops, so fetch it anew rather than keep the
// reference.
CallbackList<>& ResUtility::ResUpdateCallback() { return eng::Global<ResUpdateNotice>().handlers; }

// None of the readers above calls this; code that replaces the files has to.
void ResUtility::NotifyResUpdate() { ResUpdateCallback().Invoke(); }

}  // namespace wendle
