// The owner of event subscriptions: a process-unique identity that drops its subscriptions when it dies.
#pragma once

#include <cstdint>

namespace wendle {

/// Base (or member guard) of every object under which event subscriptions are filed. The bus
/// keys subscriptions by the owner's id, never by a hash, so two live owners never share an
/// entry. An owner that dies with subscriptions still filed has them removed; with the report
/// switch on (the default in debug builds) that is logged as a warning, since owners are meant
/// to unregister when they go inactive.
class CEventOwner {
public:
    CEventOwner() noexcept;
    /// A copy is a new owner: subscriptions belong to the object that made them.
    CEventOwner(const CEventOwner&) noexcept;
    /// Keeps this owner's own identity and subscriptions.
    CEventOwner& operator=(const CEventOwner&) noexcept { return *this; }
    ~CEventOwner();

    /// The owner key: unique among all owners ever made in this process.
    [[nodiscard]] uint64_t OwnerId() const noexcept { return id_; }

    /// Whether an owner that dies with subscriptions left logs them.
    static void SetReportLeftHandlers(bool on) noexcept;
    [[nodiscard]] static bool ReportLeftHandlers() noexcept;

private:
    uint64_t id_;  ///< owner key
};

}  // namespace wendle
