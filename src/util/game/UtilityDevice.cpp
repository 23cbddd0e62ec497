// Utility queries of the device and host calls.
#include "util/game/UtilityDevice.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "util/host/AppUtil.h"

namespace wendle::Utility {
namespace {

struct DeviceCache {
    std::optional<std::string> deviceId;  // read once from the platform
};

const std::string kNone;

}  // namespace

const std::string& DeviceUniqueId() {
    std::optional<std::string>& id = eng::Global<DeviceCache>().deviceId;
    if (!id) {
        if (!eng::Engine::Current()) {
            return kNone;
        }
        id = eng::SystemInfo::Get().DeviceUniqueIdentifier();
    }
    return *id;
}

void CopyStringToClipboard(std::string_view str) {
    if (str.empty()) {
        return;
    }
    eng::HostBridge* host = eng::Host::Current();
    eng::HostResult r = host ? host->CallStatic(AppUtil::AndroidClassName, "CopyTextToClipboard", {std::string(str)})
                             : eng::HostResult::Fail("no host application");
    if (!r.ok) {
        eng::Logger::Write(eng::LogType::Warning,
                           "Utility.CopyStringToClipboard: the host did not take the text (" + r.error + ")");
    }
}

int GetKeyboardHeight() {
    eng::HostBridge* host = eng::Host::Current();
    if (!host) {
        throw HostCallError("getWindowVisibleDisplayFrame: no host application");
    }
    eng::HostResult r = host->CallStatic(AppUtil::ActivityClassName, "getWindowVisibleDisplayFrame",
                                         {std::string("android.graphics.Rect")});
    if (!r.ok) {
        throw HostCallError("getWindowVisibleDisplayFrame: " + r.error);
    }
    const int64_t* visible = std::get_if<int64_t>(&r.value);
    if (!visible) {
        throw HostCallError("getWindowVisibleDisplayFrame: the host answered no frame height");
    }
    const int64_t height = eng::Screen::Get().height - *visible;
    return static_cast<int>(std::clamp<int64_t>(height, INT32_MIN, INT32_MAX));
}

}  // namespace wendle::Utility
