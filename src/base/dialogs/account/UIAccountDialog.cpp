// The account dialog: its refresh, the name input's rules, the rename, the guest bind and the account switch.
#include "base/dialogs/account/UIAccountDialog.h"

#include <algorithm>
#include <vector>

#include "app/Global.h"
#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/Utf8.h"
#include "util/text/UtilityText.h"

namespace wendle {
namespace {

// Runs the account dialog, whose two longer flows each send a request under a screen lock. For a
// rename, the input is cleaned on every change, OnClickMoney checks it and sends it, and
// OnRenameReply stores the accepted name and renews the fee. For a guest bind, the host's login
// answers with an event carrying a ticket, and BindAttempt, BindAfter and OnBindReply then form a
// loop that ends with an answer or when the attempts run out. A non-empty ticket marks a running
// bind, and StopBind is the one place that clears it.
[[maybe_unused]] const bool kRegistered = [] {
    UIAccountDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Null until the player's data is there, so each caller checks the result before reading a name or
// id.
PlayerInfo* Player() {
    PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return p.PlayerData ? &p : nullptr;
}

/// The text without its white space (as the pattern "\s" matches it).
std::string WithoutWhiteSpace(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // The start is kept because decoding moves i past the whole character. A three-byte
        // character at 0 moves i to 3, and bytes 0 to 2 are copied together, so no character is
        // split.
        const size_t start = i;
        const char32_t c = text::NextCodePoint(s, i);
        if (!text::IsWhiteSpace(c)) {
            out.append(s.substr(start, i - start));
        }
    }
    return out;
}

// Only the ASCII digits count, and an empty text is not a number: "123" gives true, "12a" and ""
// give false.
bool DigitsOnly(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The dialog's widgets, each named once: the id, user id, name, server and fee texts, the rename editor with its
// field, and the rename, bind, account switch, server change, deletion, clear, random name, send and close buttons.
const BindTable<UIAccountDialog>& UIAccountDialog::Bindings() {
    // Built on the first call and kept for the life of the program, so later calls return the same
    // table.
    static const BindTable<UIAccountDialog> table = [] {
        using U = UIAccountDialog;
        return BindTable<U>{
            Bind::Text("txtIDText", &U::txtIDText_),
            Bind::Text("txtUUIDText", &U::txtUUIDText_),
            Bind::Text("txtPlayer", &U::txtPlayer_),
            Bind::Text("txtServerText", &U::txtServerText_),
            Bind::Text("txtMoneyText", &U::txtMoneyText_),
            Bind::Object("goInput", &U::goInput_),
            Bind::Object("inputField", &U::inputField_),
            Bind::Object("btnChangeName", &U::btnChangeName_, &U::OnClickChangeName),
            Bind::Object("btnBindAccount", &U::btnBindAccount_, &U::OnClickBindAccount),
            Bind::OnClick("btnChangeAccount", &U::OnClickChangeAccount),
            Bind::OnClick("btnChangeServer", &U::OnClickChangeServer),
            Bind::OnClick("btnLogouteAccount", &U::OnClickLogout),
            Bind::OnClick("btnCancel", &U::OnClickClearName),
            Bind::OnClick("btnRandom", &U::OnClickRandomName),
            Bind::OnClick("btnMoney", &U::OnClickMoney),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

void UIAccountDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIAccountDialog, CGameUI>(kResKey, true, Bindings());
}

void UIAccountDialog::Awake() {
    CGameUI::Awake();
    if (eng::InputField* input = inputField_.get()) {
        // Typing, the clear button and the random name all change the field's text, so this one
        // listener applies the name rules to each.
        input->onValueChanged.AddListener(
            eng::Delegate<void(const std::string&)>(this, &UIAccountDialog::OnInputChange));
    }
    JCManager::Instance()->LoadNameCfg();
}

void UIAccountDialog::OnClickChangeServer() { DialogsPort::Current()->OpenUI("UIChangeServer", nullptr, true); }

void UIAccountDialog::OnClickLogout() { DialogsPort::Current()->OpenUI("UIPopupLogout", nullptr, true); }

void UIAccountDialog::OnClickClearName() {
    if (inputField_) {
        inputField_->SetText("");
    }
}

void UIAccountDialog::OnClickRandomName() {
    if (inputField_) {
        inputField_->SetText(JCManager::Instance()->GetRandomName());
    }
}

void UIAccountDialog::OnClickClose() {
    bShowModify = false;
    Dispose();
}

void UIAccountDialog::OnUIEnable() {
    // Registered on each showing and removed in OnUIDisable. The answer to OnClickBindAccount
    // arrives through this event.
    RegEventHandler<CEvent::SDKLogin>(
        [this](const EventSender&, const CEvent::SDKLogin& e) { OnSdkLogin(static_cast<int32_t>(e.result), e.parm); });
    Refresh();
}

void UIAccountDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopBind();
}

// The width cut comes last, so characters that are dropped anyway do not use up the limit: "A b"
// is measured as "Ab".
std::string UIAccountDialog::CleanInput(std::string_view text) {
    // The engine's input field has no per-character check, so an emoji typed is refused here: every one goes.
    const std::string noEmoji = Utility::ReplaceEmoji(text, "");
    return Utility::PreprocessNickname(WithoutWhiteSpace(noEmoji), kNameWidth);
}

void UIAccountDialog::OnInputChange(const std::string& text) {
    std::string cleaned = CleanInput(text);
    if (cleaned != text && inputField_) {
        inputField_->SetText(std::move(cleaned));  // notifies again with the clean text, which stays
    }
}

// Redraws everything from the player's data and bShowModify. The name with its rename button and
// the editor exclude each other, so one flag drives all three widgets.
void UIAccountDialog::Refresh() {
    PlayerInfo* p = Player();
    if (!p) {
        return;
    }
    SetText(txtIDText_.get(), std::to_string(p->UserId()));
    SetText(txtUUIDText_.get(), "UUID:" + p->Puid());
    SetText(txtPlayer_.get(), p->UserName());
    const std::shared_ptr<CJsonServer> server = p->ServerInfo();
    SetText(txtServerText_.get(), server ? server->ServerCodeName() : std::string());
    SetShown(txtPlayer_.get(), !bShowModify);
    SetShown(btnChangeName_.get(), !bShowModify);
    SetShown(goInput_.get(), bShowModify);
    if (bShowModify) {
        RefreshFee();
    }
    PlatformBridge* bridge = PlatformBridge::Instance();
    // The button's visibility also serves as state: OnClickChangeAccount reads it to tell a guest
    // from a bound account.
    SetShown(btnBindAccount_.get(), bridge && bridge->CurUseGuest());
}

// Sets both the fee text and _feeCnt, which OnClickMoney checks before sending. It must run again
// whenever the name changes, since the fee depends on it.
void UIAccountDialog::RefreshFee() {
    if (!costRead_) {
        // Marked as read before the lookup, so a missing or empty cost entry is not looked up
        // again by this dialog.
        costRead_ = true;
        const std::shared_ptr<JCNormal> normal = JCManager::Instance()->GetConfig<JCNormal>();
        if (normal && !normal->normal.changenamecost.empty()) {
            _modifyCost = normal->normal.changenamecost.front();
        }
    }
    PlayerInfo* p = Player();
    if (!_modifyCost || !p) {
        return;  // the fee text keeps its layout value
    }
    // A name equal to the user id is free to change: user 1001 still named "1001" pays 0, and once
    // named "Bob" pays the configured cost unless the rank grants free renames.
    if (p->UserName() == std::to_string(p->UserId()) || VipMgr::Instance()->CanFreeModifyName()) {
        SetText(txtMoneyText_.get(), "0");
        _feeCnt = 0;
        return;
    }
    // The count is held within 32 bits, so -5 becomes 0 and 3000000000 becomes 2147483647. The
    // text below shows the configured number itself.
    _feeCnt = static_cast<int32_t>(std::clamp<int64_t>(_modifyCost->number, 0, INT32_MAX));
    Global::SetTextContent(txtMoneyText_.get(), _modifyCost->BigType(), _modifyCost->number, true, "N0");
}

void UIAccountDialog::OnClickChangeName() {
    bShowModify = true;
    Refresh();
}

// The checks run from cheap to costly and stop at the first that fails, so nothing is locked or
// sent for a refused name.
void UIAccountDialog::OnClickMoney() {
    PlayerInfo* p = Player();
    if (!p || !inputField_) {
        return;
    }
    const std::string name(text::TrimWhiteSpace(inputField_->text()));
    if (name.empty()) {
        UIPopupTips::ShowLocalized("tip2");
        return;
    }
    // A name of digits alone could equal the user id, which RefreshFee takes as the sign of a free
    // rename.
    if (DigitsOnly(name)) {
        UIPopupTips::ShowLocalized("system_tips_30");
        return;
    }
    // An unchanged name ends here without a tip, a request or a cost.
    if (name == p->UserName()) {
        return;
    }
    // With a fee of 0 the player's stock is not looked at.
    if (_feeCnt > 0 && _modifyCost && !BagMgrPort::Current()->CheckResEnough(&*_modifyCost)) {
        UIPopupTips::ShowLocalized("error_tips_1004");
        return;
    }
    // Locked before sending, so a second tap cannot send the rename twice while the first is
    // waiting.
    UIScreenLock::Add(kRenameLock, kRenameLockSeconds);
    auto req = CSTcpMsgReq::Create<MsgReqChangeName>();
    req->nickName = name;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The reply may come after the dialog is gone, so the callback holds a reference it can test
    // instead of the bare pointer. The name is captured by value for the same wait.
    eng::Ref<UIAccountDialog> self(this);
    GameConnector::SendMsg(
        std::move(msg),
        [self, name](const std::shared_ptr<CSTcpMsg>& reply) {
            if (UIAccountDialog* dlg = self.get()) {
                dlg->OnRenameReply(reply, name);
            } else {
                // The lock belongs to the screen and not to the dialog, so it is lifted here too.
                UIScreenLock::Remove(kRenameLock);
            }
        },
        false, true, false);
}

// The lock goes first, so every early return below leaves the screen usable. The name changes only
// after a reply with code 0.
void UIAccountDialog::OnRenameReply(const std::shared_ptr<CSTcpMsg>& msg, const std::string& sent) {
    UIScreenLock::Remove(kRenameLock);
    if (!msg) {
        UIPopupTips::ShowLocalized("system_tips_29");  // timed out
        return;
    }
    if (!msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return;
    }
    PlayerInfo* p = Player();
    if (!p) {
        return;
    }
    // The name sent is stored, not what the input reads by now: the player may have typed on while waiting.
    p->SetUserName(sent);
    SelfPlayerInfo::Instance()->NotifySelfChange();
    SetText(txtPlayer_.get(), sent);
    // Runs after the new name is stored, because the fee is worked out from the stored name.
    RefreshFee();
    UIPopupMessage::Show(Localization::GetText("system_tips_28"), EMessageTipsStyle::AWARD);
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        bridge->SetEvent("changeName", std::vector<std::string>{});
    }
}

void UIAccountDialog::OnClickBindAccount() {
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        bridge->Login(true);
    }
}

void UIAccountDialog::OnSdkLogin(int32_t result, const std::string& parm) {
    // A failed login or a hidden dialog starts no bind.
    if (result != static_cast<int32_t>(eSDKLoginResult::Success) || !IsShow()) {
        return;
    }
    // The ticket and the full count must be set before BindAttempt, which spends one attempt at
    // once and whose routine reads the ticket.
    _guestTicket = parm;
    _retryCnt = kBindAttempts;
    UIScreenLock::Add(kBindLock, kBindLockSeconds);
    BindAttempt();
}

// Spends one attempt and starts it. From 5 the count goes to 4, and that try starts at once; 3, 2,
// 1 and 0 each wait half a second first. The next call reaches -1, which lifts the lock and ends
// the bind after five tries.
void UIAccountDialog::BindAttempt() {
    --_retryCnt;
    if (_retryCnt < 0) {
        UIScreenLock::Remove(kBindLock);
        StopBind();
        return;
    }
    if (_bindCor) {
        StopRoutine(_bindCor);
    }
    _bindCor = StartRoutine(BindAfter(_retryCnt <= 3));
}

// One attempt: an optional wait, then the request. The ticket is read after the wait, and StopBind
// stops this routine, so a bind ended during the wait sends nothing more.
eng::Routine UIAccountDialog::BindAfter(bool wait) {
    if (wait) {
        co_await eng::WaitSeconds{kBindRetrySeconds};
    }
    eng::Ref<UIAccountDialog> self(this);
    SelfPlayerInfo::Instance()->ReqGuestBindAccount(_guestTicket, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIAccountDialog* dlg = self.get()) {
            dlg->OnBindReply(msg);
        } else {
            UIScreenLock::Remove(kBindLock);
        }
    });
}

void UIAccountDialog::OnBindReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (_guestTicket.empty()) {
        return;  // the bind has ended
    }
    // Only a lost reply is tried again. A reply with an error code is a final answer and is
    // handled below.
    if (!msg || !msg->Rsp) {
        BindAttempt();
        return;
    }
    UIScreenLock::Remove(kBindLock);
    const int32_t code = msg->Rsp->code;
    // Clearing the ticket here makes a late reply to an earlier attempt stop at the first check,
    // so success and rewards are shown once.
    StopBind();
    if (code != 0) {
        UIPopupTips::ShowLocalized("Bind_account_06");
        return;
    }
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        bridge->BindScccess();
    }
    UIPopupMessage::Show(Localization::GetText("bind_account_success"), EMessageTipsStyle::AWARD);
    // From here on the account switch treats the player as no longer a guest.
    SetShown(btnBindAccount_.get(), false);
    // The rewards are optional: a reply of another type, or one without data or rewards, still
    // counts as a successful bind.
    auto rsp = std::dynamic_pointer_cast<MsgRspGuestBindAccount>(msg->Rsp);
    if (rsp && rsp->data && !rsp->data->rewards.empty()) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards);
    }
}

// May be called when no bind runs: the clear then changes nothing and the empty handle is skipped.
void UIAccountDialog::StopBind() {
    // The ticket is needed for the bind only: it goes as soon as the bind ends.
    _guestTicket.clear();
    if (_bindCor) {
        StopRoutine(_bindCor);
        _bindCor = {};
    }
}

void UIAccountDialog::OnClickChangeAccount() {
    // Read once and captured by value, so the answer acts on the text the player was shown, and
    // the callback needs nothing from the dialog.
    const bool guest = btnBindAccount_ && btnBindAccount_->ActiveSelf();
    const std::string text = Localization::GetText(guest ? "Bind_account_02" : "account_change_account_desc");
    DialogsPort::Current()->Open2(Localization::GetText("account_change_account"), text,
                                  Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                                  [guest](int32_t button) {
                                      if (button != 2) {  // `EButtonType.Button2`
                                          return;
                                      }
                                      PlatformBridge* bridge = PlatformBridge::Instance();
                                      // A guest is logged out after the host is told to force an
                                      // account login. Others get the host's user centre if it has
                                      // one and needs no logout first; in the remaining cases, a
                                      // missing bridge included, they are logged out.
                                      if (guest) {
                                          if (bridge) {
                                              bridge->SetGuestForceAccountLogin();
                                          }
                                          OnlineState::ProcessLogout(true, true, false, false);
                                      } else if (bridge && bridge->HasUserCenter() && !bridge->TagNeedLogout()) {
                                          bridge->ShowUserCenter();
                                      } else {
                                          OnlineState::ProcessLogout(true, false, false, false);
                                      }
                                  });
}

}  // namespace wendle
