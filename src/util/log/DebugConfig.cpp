// Debug configuration and the debug files.
#include "util/log/DebugConfig.h"

#include <memory>

#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "foundation/text/AsciiText.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"
#include "util/text/LineBreaks.h"

namespace wendle {
namespace {

struct ConfigState {
    bool loaded = false;  // set before the first Reload runs, so reads inside it see defaults
    std::optional<std::string> serverUrl;
    std::optional<std::string> appVersion;
    bool isDebugMode = false;
    std::vector<std::string> serverList;
    std::vector<std::string> noticeList;
    bool isMSDKChannel = false;
    bool isSkipNewGuide = false;
    std::optional<std::string> deviceId;
    std::optional<std::string> noticeEnv;
    std::optional<std::string> dbgRegion;
};

ConfigState& Raw() { return eng::Global<ConfigState>(); }

void Load();

// The settings, read on first use. Reading them never touches the engine log's filter: only
// Reload and Apply do, so a getter called late (the login reading the application version)
// cannot undo the filter a program has set.
ConfigState& Loaded() {
    ConfigState& s = Raw();
    if (!s.loaded) {
        Load();
    }
    return s;
}

std::string DebugUrl(std::string_view file) {
    std::string host = DebugConfigSettings::Current().debugFileHost;
    if (!host.empty() && host.back() != '/') {
        host += '/';
    }
    return host + "debug/" + std::string(file);
}

// The state of one download, shared by the request's callback and the waiting routine.
struct Fetch {
    bool done = false;
    bool ok = false;
    std::string body;
    std::string error;
};

std::shared_ptr<Fetch> StartFetch(std::string_view file) {
    auto fetch = std::make_shared<Fetch>();
    const DebugConfigSettings& settings = DebugConfigSettings::Current();
    if (!settings.honourDebugFiles) {
        *fetch = {true, false, {}, "debug files are disabled in this build"};
    } else if (!settings.httpGet || settings.debugFileHost.empty()) {
        *fetch = {true, false, {}, "no debug file host"};
    } else {
        settings.httpGet(DebugUrl(file), [fetch](bool ok, std::string body, std::string error) {
            fetch->done = true;
            fetch->ok = ok;
            fetch->body = std::move(body);
            fetch->error = std::move(error);
        });
    }
    return fetch;
}

// Downloads the debug list `remote`, stores it as the persistent file `file` and reloads
// `list` from it. A failure is logged as an error after `failurePrefix`, or ignored when that
// is null. The names are literals or constants: they outlive the routine.
eng::Routine DownloadList(std::string_view remote, std::string_view file, std::vector<std::string> ConfigState::*list,
                          const char* failurePrefix) {
    std::shared_ptr<Fetch> fetch = StartFetch(remote);
    // The condition holds a plain pointer (kept alive by `fetch` in this frame): GCC 12
    // mishandles awaited temporaries that own resources.
    Fetch* state = fetch.get();
    co_await eng::Until{[state] { return state->done; }};
    if (!fetch->ok) {
        if (failurePrefix) {
            // Written whatever the debug switch says: whoever started a download wants to know.
            eng::Logger::Write(eng::LogType::Error, failurePrefix + fetch->error);
        }
        co_return;
    }
    // The list is what was saved, split from memory rather than read back from the file.
    const Utility::Bytes bytes(fetch->body.begin(), fetch->body.end());
    Loaded().*list =
        Utility::SavePersistentBytes(file, bytes) ? Utility::SafeReadAllLines(bytes) : std::vector<std::string>();
}

}  // namespace

DebugConfigSettings& DebugConfigSettings::Current() { return eng::Global<DebugConfigSettings>(); }

const std::optional<std::string>& DebugConfig::ServerUrl() { return Loaded().serverUrl; }
const std::optional<std::string>& DebugConfig::AppVersion() { return Loaded().appVersion; }
bool DebugConfig::IsDebugMode() { return Loaded().isDebugMode; }
const std::vector<std::string>& DebugConfig::ServerList() { return Loaded().serverList; }
const std::vector<std::string>& DebugConfig::NoticeList() { return Loaded().noticeList; }
bool DebugConfig::IsMSDKChannel() { return Loaded().isMSDKChannel; }
void DebugConfig::SetIsMSDKChannel(bool value) { Loaded().isMSDKChannel = value; }
bool DebugConfig::IsSkipNewGuide() { return Loaded().isSkipNewGuide; }
void DebugConfig::SetIsSkipNewGuide(bool value) { Loaded().isSkipNewGuide = value; }
const std::optional<std::string>& DebugConfig::DeviceId() { return Loaded().deviceId; }
const std::optional<std::string>& DebugConfig::NoticeEnv() { return Loaded().noticeEnv; }
const std::optional<std::string>& DebugConfig::DbgRegion() { return Loaded().dbgRegion; }

void DebugConfig::Reset() {
    ConfigState& s = Raw();
    s.serverUrl.reset();
    s.appVersion.reset();
    s.isDebugMode = false;
}

void DebugConfig::Apply() { DebugLogger::SetEnableNormalLog(Raw().isDebugMode); }

void DebugConfig::Reload() {
    Load();
    Apply();
}

namespace {

void Load() {
    using Keys = DebugConfig;
    ConfigState& s = Raw();
    s.loaded = true;
    DebugConfig::Reset();
    if (!DebugConfigSettings::Current().honourDebugFiles) {
        // Nothing outside the build may pick the server, the account or the debug switch.
        s.deviceId.reset();
        s.noticeEnv = std::string();
        s.serverList.clear();
        s.noticeList.clear();
        return;
    }
    std::string deviceId;
    std::string noticeEnv;
    if (eng::Engine::Current()) {
        eng::LocalSettings& prefs = eng::LocalSettings::Get();
        deviceId = prefs.GetString(Keys::ManualDeviceIdKey);
        noticeEnv = prefs.GetString(Keys::ManualNoticeEnvKey);
    }
    s.deviceId = deviceId.empty() ? std::nullopt : std::optional<std::string>(deviceId);
    s.noticeEnv = noticeEnv;
    s.serverList = Utility::SearchPersistentLines(Keys::ServerListFile);
    s.noticeList = Utility::SearchPersistentLines(Keys::NoticeListFile);
    std::vector<std::string> url = Utility::SearchPersistentLines(Keys::ServerUrlFile);
    if (!url.empty()) {
        s.serverUrl = std::string(TrimAscii(url.front()));
    }
    std::string text = Utility::SearchPersistentText(Keys::DebugConfigFile);
    if (!text.empty()) {
        std::map<std::string, std::string> kv = Keys::ParseKeyValues(text);
        if (auto it = kv.find("server"); it != kv.end()) {
            s.serverUrl = it->second;
        }
        if (auto it = kv.find("version"); it != kv.end()) {
            s.appVersion = it->second;
        }
        if (auto it = kv.find("debug"); it != kv.end()) {
            s.isDebugMode = EqualsIgnoreAsciiCase(it->second, "true");
        }
        if (auto it = kv.find("region"); it != kv.end()) {
            s.dbgRegion = it->second;
        }
    }
}

}  // namespace

std::map<std::string, std::string> DebugConfig::ParseKeyValues(std::string_view text) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        // Line ends and other control characters before a line are skipped.
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 32) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        size_t lf = text.find('\n', i);
        std::string_view line = text.substr(i, lf == std::string_view::npos ? std::string_view::npos : lf - i);
        i = lf == std::string_view::npos ? text.size() : lf + 1;
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.substr(0, 2) == "//") {
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            continue;
        }
        std::string_view key = TrimAscii(line.substr(0, eq));
        std::string_view rawValue = TrimAscii(line.substr(eq + 1), " \t");  // blanks and tabs only
        if (key.empty() || rawValue.empty()) {
            continue;
        }
        out[std::string(key)] = text::UnescapeLineBreaks(rawValue);
    }
    return out;
}

void DebugConfig::SetServerUrl(std::string_view url) {
    if (url.empty()) {
        Utility::DeletePersistentFile(ServerUrlFile);
    } else {
        Utility::SavePersistentText(ServerUrlFile, url);
    }
    Loaded().serverUrl = std::string(url);
}

eng::Routine DebugConfig::DownloadServerList() {
    return DownloadList("wendle_serverlist.txt", ServerListFile, &ConfigState::serverList, "DownloadServerList: ");
}

eng::Routine DebugConfig::DownloadNoticeList() {
    return DownloadList("wendle_noticelist.txt", NoticeListFile, &ConfigState::noticeList, nullptr);
}

}  // namespace wendle
