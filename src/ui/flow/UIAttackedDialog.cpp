// The attacked dialog: the stored end time and callback, the 1 s refresh, the grey retry button, retry and close.
#include "ui/flow/UIAttackedDialog.h"

#include <climits>
#include <cstdint>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/design/Action.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// Shared by every instance: the callback outlives the dialog until the close button uses it.
struct AttackedGlobals {
    std::function<void()> _doLoginCallback;
    int64_t _endTime = 0;
};

AttackedGlobals& G() { return eng::Global<AttackedGlobals>(); }

}  // namespace

// The dialog's widgets, each named once: the time left, the retry button and the close button.
const BindTable<UIAttackedDialog>& UIAttackedDialog::Bindings() {
    static const BindTable<UIAttackedDialog> table = [] {
        using U = UIAttackedDialog;
        return BindTable<U>{
            Bind::Text("txtRemainTime", &U::_txtRemainTime),
            Bind::Button("btnRetry", &U::_btnRetry, &U::_OnClickRetry),
            Bind::Button("btnClose", &U::closeButton_, &U::_OnClickClose),
        };
    }();
    return table;
}

void UIAttackedDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIAttackedDialog, CGameUI>(kResKey, true, Bindings());
}

int64_t UIAttackedDialog::EndTime() { return G()._endTime; }

void UIAttackedDialog::ShowAttacked(int64_t endTime, std::function<void()> callback) {
    G()._endTime = endTime;
    G()._doLoginCallback = std::move(callback);
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return;
    }
    if (UIAttackedDialog* dlg = mgr->Get<UIAttackedDialog>(); dlg && dlg->IsShow()) {
        dlg->_RefreshContent();
        return;
    }
    mgr->OpenUI<UIAttackedDialog>(nullptr, false);
}

void UIAttackedDialog::CloseIfOpen() {
    if (CUIManager* mgr = CUIManager::Current()) {
        if (UIAttackedDialog* dlg = mgr->Get<UIAttackedDialog>()) {
            dlg->Close();
        }
    }
}

void UIAttackedDialog::Awake() {
    CGameUI::Awake();
    if (closeButton_ && closeButton_->ActiveSelf()) {
        closeButton_->SetActive(false);
    }
    SetGray(true);
}

void UIAttackedDialog::SetGray(bool grey) {
    _btnGray = grey;
    if (_btnRetry) {
        UIUtils::SetUIGray(_btnRetry, grey);
    }
}

void UIAttackedDialog::OnUIEnable() {
    _RefreshContent();
    Scheduler::Instance()->AddLoopTask(Action(this, &UIAttackedDialog::_RefreshContent), -1, 1, 1);
}

void UIAttackedDialog::OnUIDisable() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UIAttackedDialog::_RefreshContent));
    }
}

void UIAttackedDialog::_RefreshContent() {
    // The end time is the server's: a value so far out that the difference overflows counts as
    // the largest remaining time rather than wrapping.
    int64_t remaining = 0;
    if (__builtin_sub_overflow(G()._endTime, Utility::GetServerTime(), &remaining)) {
        remaining = G()._endTime > 0 ? INT64_MAX : -1;
    }
    if (remaining >= 0 && _txtRemainTime) {
        if (_strRT.empty()) {
            _strRT = LocalizationBridge::GetText("attacked_timeremain");
        }
        const int32_t seconds = remaining > INT32_MAX ? INT32_MAX : static_cast<int32_t>(remaining);
        _txtRemainTime->SetText(_strRT + " " + Utility::ToAllDayHourMin(seconds));
    }
    _grayTime += 1;
    SetGray(_grayTime < kGrayRefreshes);
}

void UIAttackedDialog::_OnClickRetry() {
    _grayTime = 0;
    SetGray(true);
    if (G()._doLoginCallback) {
        G()._doLoginCallback();  // it stays stored for the next retry or the close
    }
}

void UIAttackedDialog::_OnClickClose() {
    Close();
    std::function<void()> callback = std::move(G()._doLoginCallback);
    G()._doLoginCallback = nullptr;
    if (callback) {
        callback();
    }
}

}  // namespace wendle
