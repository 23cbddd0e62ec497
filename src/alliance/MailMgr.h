// The player's mailbox: the mails the server sends in display order, a look-up by id, the badge count, the
// claiming of a mail's reward and the whole fetch every 120 s.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonMail;

/// The process-wide mail manager; created on first use.
class MailMgr : public Singleton<MailMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using MailList = std::vector<std::shared_ptr<CJsonMail>>;

    static constexpr const char* kAwardLock = "mail.ReceiveMail";  ///< the claim's input lock
    static constexpr float kLockSeconds = 5;                       ///< the lock's and the replies' time-out

    /// The build's settings of the mailbox.
    struct Settings {
        /// The most mails the mailbox keeps (at least 1): past it the oldest claimed mails go first, then the
        /// oldest unclaimed. The client's own bound, so a server that pushes without end costs memory and time once.
        size_t maxMails = 2000;
    };

    void Initialize() override;
    void Uninitialize() override;

    /// Puts the manager behind the mail port.
    static void InstallPort();

    void ReqGetMail();
    void ReqGetMailAward(int64_t mailId);
    /// Each hall entry: unless a list came since the last clear, the mailbox is fetched anew and its re-fetch
    /// scheduled.
    void UpdateMail();
    /// The periodic re-fetch; in fight mode it moves on by the re-fetch time and keeps the mailbox.
    void ReGetMail();
    /// Replaces the known mails in place (an id met earlier in `mails` too) and puts the new ones at their place in
    /// the display order, as appending and a stable sort would; then keeps at most `Settings::maxMails`.
    void UpdateMailList(const MailList& mails);
    /// Unclaimed first, newest first, ties kept; the id look-up rebuilt.
    void SortMail();
    void Clear();

    [[nodiscard]] const MailList& GetMailList() const { return _mailList; }
    [[nodiscard]] std::shared_ptr<CJsonMail> GetMail(int64_t mailId) const;
    /// Unclaimed mails that end after the current server time.
    [[nodiscard]] int32_t GetMailRedCnt() const;
    [[nodiscard]] bool GetMailSuccess() const { return _getMailSuccess; }
    [[nodiscard]] float MailReGetTime() const { return _mailReGetTime; }
    [[nodiscard]] Settings& settings() { return settings_; }

    void OnMsgGetMail(const std::shared_ptr<CSTcpMsg>& msg);       ///< `_OnMsgGetMail`
    void OnMsgGetMailAward(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnMsgGetMailAward`
    void OnMsgNtfMail(const std::shared_ptr<CSTcpMsg>& msg);       ///< `_OnMsgNtfMail`

private:
    void LogMailbox() const;
    /// Puts the mails at the sorted `positions` (new or with other sort keys) where a stable sort would; the id
    /// look-up is left for the caller to rebuild.
    void PlaceMails(const std::vector<size_t>& positions);
    /// Drops the mails past the bound from the end of the display order, logging the first drop since the last
    /// clear; whether it dropped any (the id look-up is then left for the caller to rebuild).
    bool DropOverBound();
    /// `_mailIDMap` anew from `_mailList`.
    void RebuildIdMap();

    MailList _mailList;                            ///< the mailbox in display order
    eng::OrderedMap<int64_t, int32_t> _mailIDMap;  ///< mail id -> index into `_mailList`
    bool _getMailSuccess = false;                  ///< a list reply came since the last clear
    float _mailReGetTime = 120;                    ///< seconds to the next whole fetch
    Settings settings_;                            ///< the build's settings
    MailList placed_;                              ///< the merge's reused buffer
    bool dropLogged_ = false;                      ///< a drop was logged since the last clear
};

}  // namespace wendle
