// The before-login data and gate servers, and the notices before login and in the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CJsonAnnounce;
struct CJsonBeforeLogin;
struct QTServerInfo;

/// Keeps what the before-login data brings (the whole reply, the gate servers and the chosen
/// one) and the notice lists with their seen state. Lives for the process (automatic creation).
class NoticeMgr : public Singleton<NoticeMgr>, public AutoCreateSingletonAttribute {
public:
    using Notices = std::vector<std::shared_ptr<CJsonAnnounce>>;
    using Servers = std::vector<std::shared_ptr<QTServerInfo>>;

    static constexpr const char* _noticeKey = "__notice_dis__";          ///< seen before-login notices
    static constexpr const char* _noticeKeyGame = "__notice_disgame__";  ///< seen in-game notices

    // ---- before-login data and gate servers ----
    /// Stores the last usable before-login reply.
    void SetBeforeLoginData(std::shared_ptr<CJsonBeforeLogin> reply) { _beforeLogin = std::move(reply); }
    /// The last usable before-login reply, or null.
    [[nodiscard]] const std::shared_ptr<CJsonBeforeLogin>& GetBeforeLoginData() const { return _beforeLogin; }
    /// Replaces the gate-server list by `list` (clears, then appends all).
    void SetGateServerInfo(const Servers& list);
    /// The gate-server list itself.
    [[nodiscard]] const Servers& GetGateServerInfos() const { return _gateServerInfo; }
    /// Chooses the gate server by address; an empty address is ignored.
    void SetGateServer(const std::string& url);
    /// The chosen address; the first listed server's when none was chosen yet; with none at
    /// all logs "-没有可用的Gate地址！-" and gives the empty text.
    [[nodiscard]] std::string GetGateServer();

    // ---- notices ----
    /// Replaces the before-login notices by `list` and marks the seen ones.
    void SetBeforeLoginNotice(const Notices& list);
    /// The before-login notices as stored.
    [[nodiscard]] const Notices& BeforeNotices() const { return _beforeNotices; }
    /// Marks the notices of `list` whose ids the seen state of its kind (`before`: the
    /// before-login one) holds; never clears a mark.
    static void UpdateNoticeState(const Notices& list, bool before);

private:
    std::shared_ptr<CJsonBeforeLogin> _beforeLogin;  ///< the last usable reply, or null
    Servers _gateServerInfo;                         ///< the gate servers of the last reply that listed any
    std::string _useGateSvr;                         ///< the chosen gate-server address
    Notices _beforeNotices;                          ///< the before-login notices
};

}  // namespace wendle
