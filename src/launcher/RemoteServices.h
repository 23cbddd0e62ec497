// The remote service of a package: the main and fallback addresses of its files.
#pragma once

#include <string>

#include "engine/assets/HostPackage.h"

namespace wendle {

/// A file's address on the CDN: the root and the file name.
class RemoteServices final : public eng::IRemoteServices {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : _defaultHostServer(std::move(defaultHostServer)), _fallbackHostServer(std::move(fallbackHostServer)) {}

    /// `_defaultHostServer` + "/" + `fileName`.
    [[nodiscard]] std::string GetRemoteMainURL(const std::string& fileName) override {
        return _defaultHostServer + "/" + fileName;
    }
    /// `_fallbackHostServer` + "/" + `fileName`.
    [[nodiscard]] std::string GetRemoteFallbackURL(const std::string& fileName) override {
        return _fallbackHostServer + "/" + fileName;
    }

private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

}  // namespace wendle
