// The code-patch loader: the signature check and the hand-over to the interpreter port.
#include "app/HotPatchManager.h"

#include <vector>

#include "app/ports/HotPatchPort.h"
#include "engine/app/Application.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Package.h"
#include "engine/codec/Digest.h"
#include "engine/codec/Signature.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "util/host/AppUtil.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// The trusted key's bytes; empty when none is set or it is not a 32-byte hexadecimal key.
std::vector<uint8_t> TrustedKey() {
    const std::string& hex = HotPatchSettings::Current().trustedPublicKey;
    if (hex.empty()) {
        return {};
    }
    eng::Result<eng::codec::Bytes> key = eng::codec::FromHex(hex);
    if (!key || key->size() != eng::codec::kEd25519PublicKeyBytes) {
        eng::Logger::Write(eng::LogType::Error, "code patch: the trusted public key is not 32 bytes of hexadecimal");
        return {};
    }
    return *key;
}

/// Why `bytes` fail the check; empty when they carry a valid signature under the trusted key.
std::string CheckSignature(std::span<const uint8_t> bytes) {
    const std::vector<uint8_t> key = TrustedKey();
    if (key.empty()) {
        return "no trusted key is set";
    }
    if (bytes.size() <= eng::codec::kEd25519SignatureBytes) {
        return "too short to carry a signature";
    }
    const size_t body = bytes.size() - eng::codec::kEd25519SignatureBytes;
    if (!eng::codec::VerifyEd25519(key, bytes.first(body), bytes.subspan(body))) {
        return "the signature does not match the trusted key";
    }
    return {};
}

}  // namespace

HotPatchSettings& HotPatchSettings::Current() { return eng::Global<HotPatchSettings>(); }

void HotPatchManager::ApplyPatch(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.empty()) {
        // The three diagnostic lines of a patch with nothing in it.
        eng::Logger::Write(eng::LogType::Warning, "code patch bytes: none");
        eng::Logger::Write(eng::LogType::Warning, "code patch bytes length: " + std::to_string(bytes.size()));
        eng::Logger::Write(eng::LogType::Warning, std::string(name) + " not Exists");
        return;
    }
    if (std::string why = CheckSignature(bytes); !why.empty()) {
        injectException_ = "code patch " + std::string(name) + " refused: " + why;
        DebugLogger::LogError(injectException_);
        eng::Logger::Write(eng::LogType::Error, injectException_);
        return;
    }
    // Signed by the trusted key: the patch goes to the interpreter whole, signature included.
    std::string error = HotPatchPort::Current()->Load(bytes, true);
    if (!error.empty()) {
        injectException_ = "code patch " + std::string(name) + ": " + error;
        DebugLogger::LogError(injectException_);
        eng::Logger::Write(eng::LogType::Error, injectException_);
        return;
    }
    DebugLogger::Log("code patch applied: ", name);
    patchInfo_ = AppUtil::GetAppVersion();
}

eng::Routine HotPatchManager::DoStartPatch() {
    DebugLogger::Log("code patch: start");
    if (!CheckPatchAvailable()) {
        co_return;
    }
    eng::Package* package = eng::AssetSystem::Get().DefaultPackage();
    if (!package) {
        co_return;
    }
    const std::string path =
        std::string(PatchAssetPrefix) + eng::Application::Get().version() + ".bytes";  // no debug override here
    if (!package->GetAssetInfo(path).error.empty()) {
        co_return;  // no patch for this version: the usual case, nothing to report
    }
    eng::AssetHandle load = package->LoadAllAssetsAsync(path);
    while (!load.IsDone()) {
        co_await eng::NextFrame{};
    }
    const std::vector<eng::AssetPtr> assets = load.AllAssetObjects();
    if (assets.empty()) {
        co_return;
    }
    for (const eng::AssetPtr& asset : assets) {
        if (!asset) {
            continue;
        }
        const std::string_view raw = asset->Bytes();
        ApplyPatch(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()), asset->Name());
    }
    co_await eng::NextFrame{};
}

void HotPatchManager::StartPatch() {
    DebugLogger::Log("code patch: start from the read-only files");
    if (!CheckPatchAvailable()) {
        return;
    }
    for (std::string_view name : {MainPatchName, PluginPatchName}) {
        DebugLogger::Log("code patch: no external patch loaded for ", name);
        const std::string file = std::string(name) + "_" + AppUtil::GetAppVersion() + ".bytes";
        // The version may come from a debug file: the path is joined so it cannot leave "IL".
        eng::Result<std::string> path = Utility::SafeJoin("IL", file);
        if (!path) {
            eng::Logger::Write(eng::LogType::Error, "code patch " + file + " is not read: " + path.error());
            continue;
        }
        const Utility::Bytes bytes = Utility::ReadStreamingAssetsBytes(*path);
        ApplyPatch(bytes, file);
    }
}

}  // namespace wendle
