// A recording customer-support service that answers its initialisation with "true".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/SupportPort.h"

namespace wendle::test {

class FakeSupport final : public SupportPort {
public:
    void SetInitListener(InitListener l) override { listener = std::move(l); }
    void Init(const std::string& domain, const std::string& appId) override {
        inits.emplace_back(domain, appId);
        if (listener) {
            listener(initAnswer);
        }
    }
    void Login(const std::string& userId) override { logins.push_back(userId); }
    void UpdateUserInfo(const std::string& userName, const std::string& serverId) override {
        userInfos.emplace_back(userName, serverId);
    }
    void Logout() override { ++logouts; }
    void Show(const std::string& entranceId) override { shown.push_back(entranceId); }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeSupport> Install() {
        auto fake = std::make_shared<FakeSupport>();
        SupportPort::Install(fake);
        return fake;
    }

    std::string initAnswer = "true";  ///< what the initialisation event carries
    InitListener listener;
    std::vector<std::pair<std::string, std::string>> inits;      ///< (domain, application id)
    std::vector<std::string> logins;                             ///< user ids, oldest first
    std::vector<std::pair<std::string, std::string>> userInfos;  ///< (name, server id)
    int logouts = 0;
    std::vector<std::string> shown;  ///< entrances opened
};

}  // namespace wendle::test
