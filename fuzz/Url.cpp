// Fuzz target: addresses. An address that parses is written again from its parts (scheme, the
// Host header's form of host and port, the target); that text parses to the same parts. A replay
// address the replay rule takes is https (http only when cleartext is allowed) and parses.
#include "engine/net/Url.h"

#include <cstdint>
#include <string>

#include "battle/session/PlaybackEntry.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

void CheckReplayUrl(std::string_view text) {
    for (bool allowHttp : {false, true}) {
        auto replay = ReplayUrl(text, allowHttp);
        if (!replay) {
            continue;
        }
        auto parsed = eng::ParseUrl(*replay);
        fuzz::Check(parsed.ok(), "a replay address taken parses");
        fuzz::Check(parsed.ok() && (parsed->scheme == "https" || (allowHttp && parsed->scheme == "http")),
                    "a replay address taken is https, or http when allowed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckReplayUrl(fuzz::AsText(data, size));
    auto url = eng::ParseUrl(fuzz::AsText(data, size));
    if (!url) {
        fuzz::Check(!url.error().empty(), "a refused address gives a reason");
        return 0;
    }
    fuzz::Check(url->port != 0 && !url->host.empty() && !url->target.empty() && url->target.front() == '/',
                "a parsed address has a host, a port and a target from the root");
    fuzz::Check(url->secure == (url->scheme == "wss" || url->scheme == "https"), "only the TLS schemes are secure");
    const std::string text = url->scheme + "://" + url->HostHeader() + url->target;
    auto again = eng::ParseUrl(text);
    fuzz::Check(again.ok(), "an address written from its parts parses");
    fuzz::Check(again->scheme == url->scheme && again->host == url->host && again->port == url->port &&
                    again->target == url->target && again->secure == url->secure,
                "an address written from its parts parses to the same parts");
    return 0;
}
