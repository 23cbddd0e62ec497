// The customer-support service as the host bridge drives it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The outside customer-support service: initialise, its initialisation event, log in, user
/// information, log out and the support entrance. Until the start-up installs the service the
/// default does nothing and never reports its initialisation.
class SupportPort : public ServiceSlot<SupportPort> {
public:
    /// Receives the service's initialisation answer (a JSON text).
    using InitListener = std::function<void(const std::string& json)>;

    virtual ~SupportPort() = default;

    /// Registers the listener of the initialisation event (replaces the previous one).
    virtual void SetInitListener(InitListener listener) { (void)listener; }
    /// Initialises the service with its domain and application id.
    virtual void Init(const std::string& domain, const std::string& appId) {
        (void)domain;
        (void)appId;
    }
    virtual void Login(const std::string& userId) { (void)userId; }
    virtual void UpdateUserInfo(const std::string& userName, const std::string& serverId) {
        (void)userName;
        (void)serverId;
    }
    virtual void Logout() {}
    /// Opens the support entrance `entranceId`.
    virtual void Show(const std::string& entranceId) { (void)entranceId; }
};

}  // namespace wendle
