// The code-patch loader: finds the patches of the running version and checks each one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Who may sign a code patch. A patch is its bytes followed by a 64-byte Ed25519 signature of
/// them; only a signature under `trustedPublicKey` passes. The default key is empty, so every
/// patch is refused.
struct HotPatchSettings {
    std::string trustedPublicKey;  ///< the raw 32-byte public key as hexadecimal text; empty: none

    /// The settings in force (global state: a reset brings back the defaults).
    [[nodiscard]] static HotPatchSettings& Current();
};

/// Applies the code patches shipped with the asset packages. Downloaded code is never run: a
/// patch must carry a valid signature under the trusted key, and one that does is still only
/// handed to the interpreter port, whose one implementation declines it.
class HotPatchManager : public Singleton<HotPatchManager>, public AutoCreateSingletonAttribute {
public:
    static constexpr std::string_view MainPatchName = "Main_IL";      ///< the main patch of `StartPatch`
    static constexpr std::string_view PluginPatchName = "Plugin_IL";  ///< the plug-in patch of `StartPatch`
    static constexpr std::string_view CorePatchName = "Core";         ///< not read
    static constexpr std::string_view GamePatchName = "Game";         ///< not read
    /// The folder and prefix of a version's patch asset ("Game_" + version + ".bytes").
    static constexpr std::string_view PatchAssetPrefix = "Assets/ArtResources/IL/Game_";

    /// Loads every asset at the running version's patch path from the default package and
    /// applies each in order; a frame later it ends. No asset list: it ends at once.
    eng::Routine DoStartPatch();
    /// Applies "Main_IL" and "Plugin_IL" from the application's read-only files.
    void StartPatch();
    /// Whether patching may proceed at all: always true.
    [[nodiscard]] bool CheckPatchAvailable() const { return true; }
    /// Does nothing.
    void PatchAvailableTest() {}

    /// The application version recorded when a patch was applied; empty while none was.
    [[nodiscard]] const std::string& PatchInfo() const { return patchInfo_; }
    /// The text of the last error while applying a patch; empty while none was.
    [[nodiscard]] const std::string& InjectException() const { return injectException_; }

    /// Applies one patch given its bytes and its name for the log.
    void ApplyPatch(std::span<const uint8_t> bytes, std::string_view name);

private:
    std::string _patchStreamingPath;  ///< not read
    std::string patchInfo_;           ///< `PatchInfo`
    std::string injectException_;     ///< `InjectException`
};

}  // namespace wendle
