// Debug configuration: the debug switch, version and server overrides and server/notice
// lists, read once from small files in the persistent data folder and two preference keys.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

namespace wendle {

/// How the debug files are treated. A release build ignores them unless code sets
/// `honourDebugFiles`; nothing read from outside can turn it on.
struct DebugConfigSettings {
    /// Whether the debug files and preference keys may steer the client (server, account,
    /// debug switch). Defaults from the build (on in debug builds, off in release builds).
    bool honourDebugFiles = kBuildDefault;
    /// Base address of the debug file host ("http://host/"), a deployment setting.
    std::string debugFileHost;
    /// HTTP GET used by the downloads: calls `done(ok, body, error)` once, maybe later.
    /// Filled in by a layer that has a transport; empty means downloads fail.
    std::function<void(const std::string& url, std::function<void(bool ok, std::string body, std::string error)> done)>
        httpGet;

    /// The process-wide settings (global state: a reset brings back the defaults).
    [[nodiscard]] static DebugConfigSettings& Current();

#ifdef WENDLE_DEBUG_FILES
    static constexpr bool kBuildDefault = WENDLE_DEBUG_FILES != 0;
#elif defined(NDEBUG)
    static constexpr bool kBuildDefault = false;
#else
    static constexpr bool kBuildDefault = true;
#endif
};

/// Static debug configuration, loaded by its first use; its state is global state, so after a
/// reset the next use loads it again. Only Reload and Apply set the engine log's level from the
/// debug switch: a program calls Reload once at start-up, before it sets a level of its own,
/// and no getter changes the level afterwards.
class DebugConfig {
public:
    static constexpr std::string_view ManualDeviceIdKey = "DEBUG_MANUAL_DEVICE_ID";    ///< preference key
    static constexpr std::string_view ManualNoticeEnvKey = "DEBUG_MANUAL_NOTICE_ENV";  ///< preference key
    static constexpr std::string_view ServerListFile = "wendle_serverlist.txt";        ///< server list
    static constexpr std::string_view NoticeListFile = "wendle_noticelist.txt";        ///< notice list
    static constexpr std::string_view ServerUrlFile = "wendle_svrurl.txt";             ///< server address
    static constexpr std::string_view DebugConfigFile = "wendle_debugconfig.txt";      ///< key-value settings

    [[nodiscard]] static const std::optional<std::string>& ServerUrl();   ///< server address override
    [[nodiscard]] static const std::optional<std::string>& AppVersion();  ///< application version override
    [[nodiscard]] static bool IsDebugMode();                              ///< the debug switch
    [[nodiscard]] static const std::vector<std::string>& ServerList();    ///< server list lines
    [[nodiscard]] static const std::vector<std::string>& NoticeList();    ///< notice list lines
    [[nodiscard]] static bool IsMSDKChannel();                            ///< channel flag
    static void SetIsMSDKChannel(bool value);
    [[nodiscard]] static bool IsSkipNewGuide();  ///< tutorial-skip flag
    static void SetIsSkipNewGuide(bool value);
    [[nodiscard]] static const std::optional<std::string>& DeviceId();   ///< hand-set device id
    [[nodiscard]] static const std::optional<std::string>& NoticeEnv();  ///< hand-set notice environment
    [[nodiscard]] static const std::optional<std::string>& DbgRegion();  ///< region override

    /// Reads every file and key again (a first use reads them by itself) and then Applies.
    static void Reload();
    /// Forgets the server and version overrides and turns the debug switch off.
    static void Reset();
    /// Sets the engine log level from the debug switch.
    static void Apply();
    /// Writes (or, for an empty url, deletes) the server address file and sets ServerUrl.
    static void SetServerUrl(std::string_view url);

    /// Fetches the server list from the debug file host into its file and ServerList.
    static eng::Routine DownloadServerList();
    /// Fetches the notice list the same way; a failure is ignored.
    static eng::Routine DownloadNoticeList();

    /// The key-value file's settings: "key = value" lines, "//" comments, "\n" escapes,
    /// the later of two equal keys winning. Pure, for any bytes.
    [[nodiscard]] static std::map<std::string, std::string> ParseKeyValues(std::string_view text);
};

}  // namespace wendle
