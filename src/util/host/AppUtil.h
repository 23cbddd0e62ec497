// The client's only doorway to the host application's utility class: device facts with
// fixed fallbacks when the host cannot answer, and commands whose failures reach the caller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class HostBridge;
}

namespace wendle {

/// A host call that failed where the caller must know (no host, no such method, an error
/// inside the host).
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static bridge to "com.pellarin.hv.AppUtil". Answers that cannot change during a run are
/// cached for the process (global state: a reset forgets them).
class AppUtil {
public:
    static constexpr std::string_view AndroidClassName = "com.pellarin.hv.AppUtil";  ///< host utility class
    /// Pseudo-class under which the bridge reaches methods of the current host activity.
    static constexpr std::string_view ActivityClassName = "currentActivity";

    /// Permission kinds, indexing `AndroidPermissions`.
    enum class PermissionType : int32_t {
        RECORD_AUDIO = 0,               ///< microphone
        WRITE_EXTERNAL_STORAGE = 1,     ///< write shared storage
        READ_EXTERNAL_STORAGE = 2,      ///< read shared storage
        MOUNT_UNMOUNT_FILESYSTEMS = 3,  ///< mount file systems
        COUNT = 4,                      ///< number of kinds; not a valid argument
    };
    static constexpr std::array<std::string_view, 4> AndroidPermissions = {
        "android.permission.RECORD_AUDIO", "android.permission.WRITE_EXTERNAL_STORAGE",
        "android.permission.READ_EXTERNAL_STORAGE", "android.permission.MOUNT_UNMOUNT_FILESYSTEMS"};

    /// Key names of the host's base configuration.
    struct BaseConfigKeys {
        static constexpr std::string_view aiHelpAppKey = "aiHelpAppKey";
        static constexpr std::string_view aiHelpDomain = "aiHelpDomain";
        static constexpr std::string_view aiHelpAppId = "aiHelpAppId";
        static constexpr std::string_view aiHelpAccelerate = "aiHelpAccelerate";
        static constexpr std::string_view aiHelpNameKey = "aiHelpNameKey";
        static constexpr std::string_view accFileName = "accFileName";
        static constexpr std::string_view needRealName = "needRealName";
        static constexpr std::string_view Resolution = "resolution";
        static constexpr std::string_view IsEmu = "isEmulator";  ///< "1" for an emulator
        static constexpr std::string_view Model = "device_model";
        static constexpr std::string_view OS_Version = "os_version";
        static constexpr std::string_view OS = "os";
        static constexpr std::string_view Country = "c";
        static constexpr std::string_view Package_id = "bundle_id";
        static constexpr std::string_view Manufacturer = "manufacturer";
        static constexpr std::string_view Brand = "device_brand";
        static constexpr std::string_view Language = "language";
    };

    /// The host bridge, or null without a host.
    [[nodiscard]] static eng::HostBridge* JavaClass1();

    /// Sends an error report to the host. Throws HostCallError on failure.
    static void ReportError(std::string_view msg, std::string_view stackTrace);
    /// The version override of the debug configuration, else the application's version.
    [[nodiscard]] static std::string GetAppVersion();
    [[nodiscard]] static std::string GetAppVersionFull();
    /// The content server's folder of this platform, between slashes: "/Android/", "/IPhone/",
    /// "/WebGL/", else "/PC/".
    [[nodiscard]] static std::string CdnPlatformFolder();
    /// The notch height in screen pixels, asked once, only for screens wider than 2:1; 0 otherwise.
    [[nodiscard]] static float GetNotchHeight();
    /// The package's version code. Throws HostCallError on failure.
    [[nodiscard]] static int64_t GetVersionCode();
    /// Whether the application package holds `path`; false on failure or an empty path.
    [[nodiscard]] static bool CheckHasFileInApkFile(std::string_view path);
    /// Whether the permission is granted; false on failure. Throws std::invalid_argument for COUNT.
    [[nodiscard]] static bool CheckHasPermission(PermissionType t);
    /// Checks the permission, letting the host ask the user; false on failure.
    [[nodiscard]] static bool CheckPlatformPermission(PermissionType t);
    /// The build channel id; "kq" (kept) when the host cannot answer.
    [[nodiscard]] static const std::string& GetBuildChannelId();
    /// The content-server addresses (the host's text split at ';'); empty on failure.
    [[nodiscard]] static const std::vector<std::string>& GetCdnUrls();
    /// The regions file name. Throws HostCallError on failure.
    [[nodiscard]] static std::string GetRegionsFileName();
    /// The splash list text, not cached. Throws HostCallError on failure.
    [[nodiscard]] static std::string GetSplashList();
    /// Asks the host to install a package. Throws HostCallError on failure.
    static void InstallApk(std::string_view localPath);
    static void InstallApk2(std::string_view localPath);
    /// Opens customer support; `userid` is not passed on. Throws HostCallError on failure.
    static void ShowFeedBack(std::string_view text, std::string_view userid, std::string_view apiurl,
                             std::string_view imurl, std::string_view language);
    /// Asks the host to end the application. Throws HostCallError on failure.
    static void ForceExit();
    /// The host's base configuration JSON, not cached. Throws HostCallError on failure.
    [[nodiscard]] static std::string GetBaseConfig();
    /// Sets a cached base-configuration value (both texts non-empty).
    static void UpdateBaseConfig(std::string_view key, std::string_view value);
    /// A base-configuration value, loaded from the host while the cache is empty; `def` when absent.
    [[nodiscard]] static std::string GetBaseConfigValueByKey(std::string_view key, std::string_view def);
    /// Opens the address with the system's handler (nothing for an empty url).
    static void OpenUrl(std::string_view url, int type = 0);
    /// Opens the address, optionally with "openUrlTs=<local ticks>" appended.
    static void OpenUrlFromBrowser(std::string_view url, bool addTimeStamp);
    /// The address OpenUrlFromBrowser opens for the given local time in ticks.
    [[nodiscard]] static std::string TimeStampedUrl(std::string_view url, int64_t localTicks);
    /// The OS version code from the host, cached once non-zero; 0 on failure.
    [[nodiscard]] static int32_t GetAndroidOSSdkCode();
    [[nodiscard]] static bool CanUseWebView();
    /// Resident memory in bytes from "/proc/self/statm"; 0 on failure.
    [[nodiscard]] static int64_t GetUsedMemory();
    /// Resident bytes from a statm text: second number times 4096; 0 when malformed.
    [[nodiscard]] static int64_t ParseUsedMemory(std::string_view statm);
    /// The platform API level, cached. Throws HostCallError on failure.
    [[nodiscard]] static int32_t GetSystemApiLevel();
    /// Whether another package is installed. Throws HostCallError on failure.
    [[nodiscard]] static bool GetAndroidApkIsInstalled(std::string_view pkgName);
};

}  // namespace wendle
