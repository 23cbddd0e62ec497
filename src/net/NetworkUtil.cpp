// Address helpers of the connection.
#include "net/NetworkUtil.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/net/HostNames.h"

namespace wendle {

bool NetworkUtil::IsIPAdress(std::string_view text) {
    // Static, so the pattern is compiled once, on the first call.
    static const std::regex kQuad(R"(\b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b)");
    return std::regex_search(text.begin(), text.end(), kQuad);
}

std::optional<std::string> NetworkUtil::GetIPV6Adress(std::string_view hostName) {
    if (!eng::OsSupportsIPv6() || hostName.empty()) {
        return std::nullopt;
    }
    std::string why;
    std::string result;
    if (auto addresses = eng::ResolveHostAddresses(hostName, &why)) {
        // Calling back() on an empty list would be undefined.
        if (!addresses->empty()) {
            result = addresses->back();
        }
    } else {
        eng::Logger::Write(eng::LogType::Error, "GetIPAddress error: " + why);
    }
    eng::Logger::Write(eng::LogType::Log, "---connectIP--- " + result);
    // A filled optional may still hold empty text, so callers must test both.
    return result;
}

}  // namespace wendle
