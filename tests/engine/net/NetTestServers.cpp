// The parts of the test servers that need no Asio: header look-up and waiting on their records.
#include "NetTestServers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/WaitUnlocked.h"

namespace eng::test {

std::string HttpSeen::Header(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    return {};
}

namespace detail {

bool WaitOnServer(std::condition_variable& cv, std::mutex& mutex, const std::function<bool()>& pred, double seconds) {
    return eng::WaitUnlocked(cv, mutex, pred, seconds);
}

}  // namespace detail
}  // namespace eng::test
