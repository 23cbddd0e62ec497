// The account deletion pop-up: its two modes, the countdowns, the deletion request and the cancellation.
#include "base/dialogs/account/UIPopupLogout.h"

#include <cmath>

#include "app/OnlineState.h"
#include "app/states/LoginState.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/Utf8.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Awake reads once whether the account is waiting for deletion and sets up one of two flows, each
// driven by a repeating refresh. In the request flow the notice leads through OnClickOK to the
// typed phrase, and OnClickConfirm then sends the request under a screen lock. In the cooling flow
// RefreshCooling counts down to a logout unless OnCancelReply ends it first. An accepted request,
// the end of the countdown and closing while deletion is pending all meet in Logout.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupLogout::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

/// The text of `key` with its "#v1#" placeholder made the format's first argument.
std::string FormatOf(const char* key) {
    std::string s = Localization::GetText(key);
    // The search goes on 3 characters after each hit, the length of the "{0}" just written. "Wait
    // #v1# s" becomes "Wait {0} s", which is the form Fill expects.
    for (size_t at = s.find("#v1#"); at != std::string::npos; at = s.find("#v1#", at + 3)) {
        s.replace(at, 4, "{0}");
    }
    return s;
}

/// `format` with its "{0}" replaced by `value`.
std::string Fill(const std::string& format, const std::string& value) {
    std::string s = format;
    // Going on behind the inserted value keeps a value that itself holds "{0}" from being replaced
    // again without end.
    for (size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + value.size())) {
        s.replace(at, 3, value);
    }
    return s;
}

/// Seconds taken up to the next whole second.
int64_t Ceil(double seconds) { return static_cast<int64_t>(std::ceil(seconds)); }

}  // namespace

// The pop-up's widgets, each named once: the notice, confirmation and cooling groups, the notice text, the two
// countdown tips, the phrase field, and the OK, confirm, close and cancel buttons.
const BindTable<UIPopupLogout>& UIPopupLogout::Bindings() {
    // A function-local static is built on the first call, so the table is ready even though
    // kRegistered asks for it while the program's globals are still being set up.
    static const BindTable<UIPopupLogout> table = [] {
        using U = UIPopupLogout;
        return BindTable<U>{
            Bind::Object("goContainer", &U::_goContainer),     Bind::Object("goConfirm", &U::_goConfirm),
            Bind::Object("goCancel", &U::_goCancel),           Bind::Text("txtDesc", &U::_txtContent),
            Bind::Text("txtConfirmTips", &U::_txtConfirmTips), Bind::Text("txtCancelTips", &U::_txtCancelTips),
            Bind::Object("inputField", &U::_inputConfirm),     Bind::Object("btnOK", &U::_btnOK, &U::OnClickOK),
            Bind::OnClick("btnConfirm", &U::OnClickConfirm),   Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnCancel", &U::OnClickCancel),
        };
    }();
    return table;
}

void UIPopupLogout::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupLogout, CGameUI>(kResKey, true, Bindings());
}

void UIPopupLogout::Awake() {
    CGameUI::Awake();
    // The mode is fixed here. A later change of the account's state does not switch the groups of
    // an open pop-up.
    cooling_ = SelfPlayerInfo::Instance()->GetPlayerInfo().IsUnregister();
    if (cooling_) {
        SetupCooling();
    } else {
        SetupRequest();
    }
    // The confirmation group starts hidden in both modes; OnClickOK is what brings it up.
    SetShown(_goConfirm.get(), false);
}

void UIPopupLogout::SetupRequest() {
    SetShown(_goContainer.get(), true);
    SetShown(_goCancel.get(), false);
    _privacyContent2.clear();
    // Notice keys are numbered from 1 without gaps: the first missing or empty text ends the
    // notice. With texts for 1, 2 and 4, only 1 and 2 are shown.
    for (int32_t i = 1; i <= kMaxNoticeKeys; ++i) {
        std::string line;
        if (!Localization::GetTextSimple("gameplay_notice_" + std::to_string(i), line) || line.empty()) {
            break;
        }
        _privacyContent2 += line + "\n";
    }
    SetText(_txtContent.get(), _privacyContent2);
    // The start time has to be set before RefreshRequest runs, which measures the wait from it.
    _showStartTime = eng::Time::RealtimeSinceStartup();
    SetShown(_btnOK.get(), false);
    SetShown(_txtConfirmTips.get(), true);
    // The direct call fills the countdown text at once; the first repeat comes only after kRefresh
    // seconds.
    RefreshRequest();
    InvokeRepeating(&UIPopupLogout::RefreshRequest, kRefresh, kRefresh);
}

void UIPopupLogout::RefreshRequest() {
    // The format is looked up once and kept, since this method runs several times a second.
    if (_strTips.empty()) {
        _strTips = FormatOf("account_delete_read");
    }
    const int64_t left = maxWaitTime_ - Ceil(eng::Time::RealtimeSinceStartup() - _showStartTime);
    if (left < 1) {
        SetShown(_txtConfirmTips.get(), false);
        SetShown(_btnOK.get(), true);
        return;
    }
    SetText(_txtConfirmTips.get(), Fill(_strTips, std::to_string(left)));
}

void UIPopupLogout::SetupCooling() {
    SetShown(_goContainer.get(), false);
    SetShown(_goCancel.get(), true);
    _cancelSvrEndTime = SelfPlayerInfo::Instance()->GetPlayerInfo().UnregisterEndTime();
    _cancelSvrStartTime = Utility::GetServerTime();
    _cancelStartTime = eng::Time::RealtimeSinceStartup();
    // The server clock is read only here; from now on the countdown runs on real time since
    // creation. With an end at 1000600 and a server time of 1000000, 600 s remain, and a later
    // change of the server time does not move them.
    _cancelRemainTime = _cancelSvrEndTime - _cancelSvrStartTime;
    RefreshCooling();
    // A period that is already over logs out inside the direct call above, before any repeat
    // exists to be cancelled. Starting the repeat regardless would ask for the logout a second
    // time.
    if (!loggedOut_) {
        InvokeRepeating(&UIPopupLogout::RefreshCooling, kRefresh, kRefresh);
    }
}

void UIPopupLogout::RefreshCooling() {
    if (_strCancel.empty()) {
        _strCancel = FormatOf("account_delete_cooldown");
    }
    const double passed = eng::Time::RealtimeSinceStartup() - _cancelStartTime;
    // Rounding up keeps the last part of a second on the display: 0.2 s left still counts as 1,
    // and the logout comes only when nothing is left.
    const int64_t left = Ceil(static_cast<double>(_cancelRemainTime) - passed);
    if (left < 1) {
        // One logout: the countdown stops here rather than asking again at every refresh until the pop-up goes.
        loggedOut_ = true;
        CancelInvoke(&UIPopupLogout::RefreshCooling);
        // The login this logout leads to would find the same period over and log out again, so the player starts it.
        if (LoginState* login = LoginState::Instance()) {
            login->HoldNextAutoStart();
        }
        Logout();
        return;
    }
    // The 64-bit count is capped before it is narrowed, so a remainder of 3000000000 s becomes
    // 2147483647 instead of wrapping to a negative number.
    const auto shown = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
    SetText(_txtCancelTips.get(), Fill(_strCancel, Utility::ToAllDayHourMin(shown)));
}

void UIPopupLogout::OnClickOK() {
    SetShown(_goContainer.get(), false);
    SetShown(_goConfirm.get(), true);
}

void UIPopupLogout::OnClickConfirm() {
    // Blanks around the phrase are forgiven, but the rest must equal the localized text exactly. A
    // missing input field counts as an empty phrase.
    const std::string typed = _inputConfirm ? std::string(text::TrimWhiteSpace(_inputConfirm->text())) : std::string();
    if (typed != Localization::GetText("system_notice_22")) {
        UIPopupTips::ShowLocalized("account_delete_invalid_code");
        return;
    }
    // The lock is taken before the request goes out, so a reply finds it in place however soon it
    // comes.
    UIScreenLock::Add(kLockKey, 0);
    eng::Ref<UIPopupLogout> self(this);
    SelfPlayerInfo::Instance()->ReqUnregister([self](const std::shared_ptr<CSTcpMsg>& msg) {
        // The pop-up may be gone when the reply arrives. The other branch then frees the lock and
        // logs out by itself, which works because the lock key and Logout are both static.
        if (UIPopupLogout* dlg = self.get()) {
            dlg->OnUnregisterReply(msg);
        } else {
            UIScreenLock::Remove(kLockKey);
            if (msg && msg->Rsp && msg->Rsp->code == 0) {
                Logout();
            }
        }
    });
}

void UIPopupLogout::OnUnregisterReply(const std::shared_ptr<CSTcpMsg>& msg) {
    // A lost or refused reply frees the lock and leaves the confirmation open, so the player may try again.
    UIScreenLock::Remove(kLockKey);
    // Success needs a message, a response in it and code 0; a null message counts as a failure.
    if (msg && msg->Rsp && msg->Rsp->code == 0) {
        Logout();
    }
}

void UIPopupLogout::OnClickCancel() {
    eng::Ref<UIPopupLogout> self(this);
    SelfPlayerInfo::Instance()->ReqCancelUnregister([self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIPopupLogout* dlg = self.get()) {
            dlg->OnCancelReply(msg);
        }
    });
}

void UIPopupLogout::OnCancelReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (msg && msg->Rsp && msg->Rsp->code == 0) {
        // The flag is set and the countdown stopped before the pop-up goes, so neither can log out
        // an account whose deletion was just cancelled. After a failed reply nothing changes and
        // the countdown runs on.
        cancelled_ = true;
        CancelInvoke(&UIPopupLogout::RefreshCooling);
        Dispose();
    }
}

void UIPopupLogout::OnClickClose() {
    Dispose();
    // The player's current state is asked rather than cooling_, so a deletion that became pending
    // after the pop-up opened also logs out. In plain request mode closing only closes.
    if (!cancelled_ && SelfPlayerInfo::Instance()->GetPlayerInfo().IsUnregister()) {
        Logout();
    }
}

void UIPopupLogout::Logout() { OnlineState::ProcessLogout(false, true, false, false); }

}  // namespace wendle
