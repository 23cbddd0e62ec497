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
class CSTcpMsg;

/// Keeps what the before-login data brings (the whole reply, the gate servers and the chosen
/// one) and the notice lists with their seen state. Lives for the process (automatic creation).
class NoticeMgr : public Singleton<NoticeMgr>, public AutoCreateSingletonAttribute {
public:
    using Notices = std::vector<std::shared_ptr<CJsonAnnounce>>;
    using Servers = std::vector<std::shared_ptr<QTServerInfo>>;

    static constexpr const char* _noticeKey = "__notice_dis__";          ///< seen before-login notices
    static constexpr const char* _noticeKeyGame = "__notice_disgame__";  ///< seen in-game notices
    static constexpr float _NoticeUpdateInterval = 300;                  ///< seconds between in-game requests
    static constexpr const char* kNoticeDialog = "UIPopupNotice2";       ///< the notice dialog's class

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
    /// The in-game notices of the last successful reply, sorted.
    [[nodiscard]] const Notices& GameNotices() const { return _gameNotices; }
    /// Marks the notices of `list` whose ids the seen state of its kind (`before`: the
    /// before-login one) holds; never clears a mark.
    static void UpdateNoticeState(const Notices& list, bool before);
    /// Writes the seen ids of each non-empty list under its key, then saves the settings.
    void SaveNoticeState();
    /// Whether `a` comes before `b`: the higher `OrderValue`, then the higher id.
    [[nodiscard]] static bool SortAnnounces(CJsonAnnounce& a, CJsonAnnounce& b);
    /// `nt` 1: the before-login notices valid now, sorted; 2: the in-game ones (and asks for
    /// the list again when it is due); null when there are none or for another `nt`.
    [[nodiscard]] std::shared_ptr<Notices> GetNotices(int32_t nt);
    /// Asks the server for the in-game notices ("game.getAnnounce").
    void ReqGetGameNotice();
    /// Opens the notice dialog with the in-game notices while the hall's main state is active.
    void ShowGameNotice();
    /// The notice shown now, or null.
    [[nodiscard]] const std::shared_ptr<CJsonAnnounce>& LastShowNotice() const { return _lastShowNotice; }
    /// Makes `notice` the shown one: marks it seen (and the in-game notice of its id), stores
    /// the seen state and fires `CEvent.NoticeClickOnce`; the same value again does nothing.
    void SetLastShowNotice(std::shared_ptr<CJsonAnnounce> notice);
    /// Marks the first in-game notice with that id seen.
    void _SetNoticeDisplayed(int64_t noticeId);
    /// The reply of "game.getAnnounce".
    void _OnGetGameNotice(const std::shared_ptr<CSTcpMsg>& msg);

private:
    std::shared_ptr<CJsonBeforeLogin> _beforeLogin;  ///< the last usable reply, or null
    Servers _gateServerInfo;                         ///< the gate servers of the last reply that listed any
    std::string _useGateSvr;                         ///< the chosen gate-server address
    Notices _beforeNotices;                          ///< the before-login notices
    Notices _gameNotices;                            ///< the in-game notices, sorted
    double _gameReqPreTime = 0;                      ///< real seconds when the in-game list was stored; 0: never
    std::shared_ptr<CJsonAnnounce> _lastShowNotice;  ///< the notice shown now
};

}  // namespace wendle
