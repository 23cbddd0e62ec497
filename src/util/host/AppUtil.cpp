// The host utility bridge.
#include "util/host/AppUtil.h"

#include <charconv>
#include <map>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/host/HostBridge.h"
#include "engine/json/FlatObject.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"
#include "util/time/DateTime.h"

namespace wendle {
namespace {

struct HostCache {
    std::optional<float> notchHeight;
    std::string buildChannelId;
    std::optional<std::vector<std::string>> cdnUrls;
    std::string regionsFileName;
    bool regionsAnswered = false;  // the host answered something other than a text
    std::map<std::string, std::string, std::less<>> baseCfg;
    int32_t androidSdkCode = 0;
    std::optional<int32_t> systemApiLevel;
};

HostCache& Cache() { return eng::Global<HostCache>(); }

eng::HostResult Call(std::string_view className, std::string_view method,
                     const std::vector<eng::HostValue>& args = {}) {
    eng::HostBridge* host = eng::Host::Current();
    if (!host) {
        return eng::HostResult::Fail("no host application");
    }
    return host->CallStatic(className, method, args);
}

eng::HostResult CallApp(std::string_view method, const std::vector<eng::HostValue>& args = {}) {
    return Call(AppUtil::AndroidClassName, method, args);
}

// A command or query whose failure reaches the caller.
eng::HostResult CallOrThrow(std::string_view className, std::string_view method,
                            const std::vector<eng::HostValue>& args = {}) {
    eng::HostResult r = Call(className, method, args);
    if (!r.ok) {
        throw HostCallError(std::string(method) + ": " + r.error);
    }
    return r;
}

eng::HostValue Text(std::string_view s) { return std::string(s); }

size_t PermissionIndex(AppUtil::PermissionType t) {
    auto i = static_cast<int32_t>(t);
    if (i < 0 || i >= static_cast<int32_t>(AppUtil::PermissionType::COUNT)) {
        throw std::invalid_argument("permission type out of range: " + std::to_string(i));
    }
    return static_cast<size_t>(i);
}

// Asks the host, through `method`, about the Android permission of kind `t`; a kind with no
// permission name needs none and is granted.
bool AskPermission(std::string_view method, AppUtil::PermissionType t) {
    std::string_view name = AppUtil::AndroidPermissions[PermissionIndex(t)];
    if (name.empty()) {
        return true;
    }
    eng::HostResult r = CallApp(method, {Text(name)});
    return r.ok && r.Bool();
}

}  // namespace

eng::HostBridge* AppUtil::JavaClass1() { return eng::Host::Current(); }

void AppUtil::ReportError(std::string_view msg, std::string_view stackTrace) {
    (void)CallOrThrow(AndroidClassName, "reportError", {Text(msg), Text(stackTrace)});
}

std::string AppUtil::GetAppVersion() {
    const std::optional<std::string>& overrideVersion = DebugConfig::AppVersion();
    if (overrideVersion) {
        return *overrideVersion;
    }
    return eng::Engine::Current() ? eng::Application::Get().version() : std::string();
}

std::string AppUtil::CdnPlatformFolder() {
    const std::string& platform = eng::Application::Get().platform();
    if (platform == "Android") {
        return "/Android/";
    }
    if (platform == "IPhonePlayer" || platform == "IPhone" || platform == "iOS") {
        return "/IPhone/";
    }
    if (platform == "WebGL") {
        return "/WebGL/";
    }
    return "/PC/";
}

std::string AppUtil::GetAppVersionFull() { return GetAppVersion(); }

float AppUtil::GetNotchHeight() {
    HostCache& c = Cache();
    if (c.notchHeight) {
        return *c.notchHeight;
    }
    float value = 0;
    if (eng::Engine::Current()) {
        const eng::Screen& screen = eng::Screen::Get();
        if (static_cast<float>(screen.width) > 2.0f * static_cast<float>(screen.height)) {
            eng::HostResult r = CallApp("getNotchHeight");
            double h = 0;
            if (r.ok) {
                if (auto* d = std::get_if<double>(&r.value)) {
                    h = *d;
                } else if (auto* i = std::get_if<int64_t>(&r.value)) {
                    h = static_cast<double>(*i);
                }
            }
            value = r.ok && screen.resolutionWidth > 0 ? static_cast<float>(h) * static_cast<float>(screen.width) /
                                                             static_cast<float>(screen.resolutionWidth)
                                                       : 0.0f;
        }
    }
    c.notchHeight = value;
    return value;
}

int64_t AppUtil::GetVersionCode() {
    std::string pkg = eng::Engine::Current() ? eng::Application::Get().ProductName() : std::string();
    return CallOrThrow(ActivityClassName, "getPackageInfo", {Text(pkg), int64_t{0}}).Int();
}

bool AppUtil::CheckHasFileInApkFile(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    eng::HostResult r = CallApp("checkHasFileInApkFile", {Text(path)});
    return r.ok && r.Bool();
}

bool AppUtil::CheckHasPermission(PermissionType t) { return AskPermission("checkHasPermission", t); }

bool AppUtil::CheckPlatformPermission(PermissionType t) { return AskPermission("checkAndRequestPermission", t); }

const std::string& AppUtil::GetBuildChannelId() {
    HostCache& c = Cache();
    if (c.buildChannelId.empty()) {
        eng::HostResult r = CallApp("GetBuildChannelId");
        c.buildChannelId = r.ok ? r.Text() : std::string("kq");
    }
    return c.buildChannelId;
}

const std::vector<std::string>& AppUtil::GetCdnUrls() {
    HostCache& c = Cache();
    if (!c.cdnUrls) {
        c.cdnUrls.emplace();
        eng::HostResult r = CallApp("GetCdnUrls");
        if (r.ok) {
            std::string text = r.Text();
            size_t start = 0;
            for (;;) {
                size_t semi = text.find(';', start);
                c.cdnUrls->push_back(text.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
                if (semi == std::string::npos) {
                    break;
                }
                start = semi + 1;
            }
        }
    }
    return *c.cdnUrls;
}

std::string AppUtil::GetRegionsFileName() {
    HostCache& c = Cache();
    if (c.regionsFileName.empty() && !c.regionsAnswered) {
        eng::HostResult r = CallOrThrow(AndroidClassName, "getRegionsFileName");
        if (std::holds_alternative<std::string>(r.value)) {
            c.regionsFileName = r.Text();
        } else {
            c.regionsAnswered = true;  // a missing answer also ends the asking
        }
    }
    return c.regionsFileName;
}

std::string AppUtil::GetSplashList() { return CallOrThrow(AndroidClassName, "getSplashList").Text(); }

void AppUtil::InstallApk(std::string_view localPath) {
    (void)CallOrThrow(AndroidClassName, "InstallAPK", {Text(localPath)});
}

void AppUtil::InstallApk2(std::string_view localPath) {
    (void)CallOrThrow(AndroidClassName, "InstallAPK2", {Text(localPath)});
}

void AppUtil::ShowFeedBack(std::string_view text, std::string_view, std::string_view apiurl, std::string_view imurl,
                           std::string_view language) {
    (void)CallOrThrow(AndroidClassName, "ShowFeedBack", {Text(text), Text(language), Text(apiurl), Text(imurl)});
}

void AppUtil::ForceExit() { (void)CallOrThrow(AndroidClassName, "forceExit"); }

std::string AppUtil::GetBaseConfig() { return CallOrThrow(AndroidClassName, "getBaseConfig").Text(); }

void AppUtil::UpdateBaseConfig(std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) {
        return;
    }
    Cache().baseCfg[std::string(key)] = std::string(value);
}

std::string AppUtil::GetBaseConfigValueByKey(std::string_view key, std::string_view def) {
    HostCache& c = Cache();
    if (c.baseCfg.empty()) {
        std::string json = GetBaseConfig();
        if (!json.empty()) {
            if (auto obj = eng::json::FlatObject::Parse(json)) {
                for (const eng::json::FlatValue& field : obj->Members()) {
                    // Texts as they are; any other value as its JSON text.
                    c.baseCfg[field.name] = field.type == eng::json::ValueType::Text ? field.text : field.raw;
                }
            }
        }
    }
    auto it = c.baseCfg.find(key);
    return it != c.baseCfg.end() ? it->second : std::string(def);
}

void AppUtil::OpenUrl(std::string_view url, int) {
    if (url.empty() || !eng::Engine::Current()) {
        return;
    }
    eng::Application::Get().OpenURL(std::string(url));
}

std::string AppUtil::TimeStampedUrl(std::string_view url, int64_t localTicks) {
    std::string name = url.find('?') != std::string_view::npos ? "&openUrlTs" : "?openUrlTs";
    return std::string(url) + name + "=" + std::to_string(localTicks);
}

void AppUtil::OpenUrlFromBrowser(std::string_view url, bool addTimeStamp) {
    if (!eng::Engine::Current()) {
        return;
    }
    std::string target = addTimeStamp ? TimeStampedUrl(url, DateTime::Now().Ticks()) : std::string(url);
    eng::Application::Get().OpenURL(target);
}

int32_t AppUtil::GetAndroidOSSdkCode() {
    HostCache& c = Cache();
    if (c.androidSdkCode == 0) {
        eng::HostResult r = CallApp("getOSSdkCode");
        c.androidSdkCode = r.ok ? static_cast<int32_t>(r.Int()) : 0;
    }
    return c.androidSdkCode;
}

bool AppUtil::CanUseWebView() { return GetAndroidOSSdkCode() > 20; }

int64_t AppUtil::ParseUsedMemory(std::string_view statm) {
    std::vector<std::string_view> pieces;
    size_t i = 0;
    auto sep = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; };
    // The first two fields: total size and resident size, in pages.
    while (i < statm.size() && pieces.size() < 2) {
        while (i < statm.size() && sep(statm[i])) {
            ++i;
        }
        if (i >= statm.size()) {
            break;
        }
        size_t start = i;
        while (i < statm.size() && !sep(statm[i])) {
            ++i;
        }
        pieces.push_back(statm.substr(start, i - start));
    }
    if (pieces.size() < 2) {
        return 0;
    }
    int64_t pages = 0;
    auto [ptr, ec] = std::from_chars(pieces[1].data(), pieces[1].data() + pieces[1].size(), pages);
    if (ec != std::errc() || ptr != pieces[1].data() + pieces[1].size() || pages < 0 ||
        pages > std::numeric_limits<int64_t>::max() / 4096) {
        return 0;
    }
    return pages * 4096;
}

int64_t AppUtil::GetUsedMemory() {
    std::optional<std::string> text = Utility::SafeReadAllText("/proc/self/statm");
    return text ? ParseUsedMemory(*text) : 0;
}

int32_t AppUtil::GetSystemApiLevel() {
    HostCache& c = Cache();
    if (!c.systemApiLevel) {
        c.systemApiLevel = static_cast<int32_t>(CallOrThrow("android.os.Build$VERSION", "SDK_INT").Int());
    }
    return *c.systemApiLevel;
}

bool AppUtil::GetAndroidApkIsInstalled(std::string_view pkgName) {
    return CallOrThrow(ActivityClassName, "checkAppInstalled", {Text(pkgName)}).Bool();
}

}  // namespace wendle
