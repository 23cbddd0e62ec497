// The purchase confirmation dialog.
#include "ui/shared/UIBuySomething.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Result.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBuySomething::RegisterClass();
    return true;
}();

using widget_show::SetText;

/// `timer − now` as a 32-bit value (held to its range).
int32_t Remaining(int64_t timer) {
    const int64_t now = Utility::GetServerTime();
    const int64_t left = timer > 0 && now < 0 && timer > std::numeric_limits<int64_t>::max() + now
                             ? std::numeric_limits<int64_t>::max()
                             : timer - now;
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The dialog's widgets, each named once: the title, the description, the cost, the buy button's label, the close
// and the buy buttons.
const BindTable<UIBuySomething>& UIBuySomething::Bindings() {
    static const BindTable<UIBuySomething> table = [] {
        using U = UIBuySomething;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle), Bind::Text("txtDesc", &U::txtDesc),
            Bind::Text("txtCost", &U::txtCost),   Bind::Text("txtButton", &U::txtButton),
            Bind::OnClick("btnClose", &U::Close), Bind::OnClick("btnBuy", &U::OnClickBuy),
        };
    }();
    return table;
}

void UIBuySomething::RegisterClass() {
    DialogRegistry::RegisterBound<UIBuySomething, CGameUI>(kResKey, true, Bindings());
}

void UIBuySomething::OnUIEnable() {
    _showParam = nullptr;
    if (uicontext) {
        if (const auto* p = std::any_cast<std::shared_ptr<BuySomethingData>>(&uicontext->customContex)) {
            _showParam = *p;
        }
    }
    if (!_showParam) {
        DebugLogger::LogError("UIBuySomething 传参为空 请修改");
        Close();
        return;
    }
    const BuySomethingData& d = *_showParam;
    SetText(txtTitle, d.title);
    SetText(txtDesc, d.desc);
    SetText(txtCost, std::to_string(d.cost));
    SetText(txtButton, !d.btn.empty() ? d.btn : Localization::GetText("continue_purchase_buy"));
    if (d.timer >= 1) {
        ShowDesc();
        StopAllRoutines();
        StartRoutine(CountDown());
    }
}

void UIBuySomething::OnUIDisable() { StopAllRoutines(); }

void UIBuySomething::ShowDesc() {
    const BuySomethingData& d = *_showParam;
    std::string out;
    const std::string left = Utility::ToDHM(Remaining(d.timer));  // held: an argument only views its text
    if (!text::TryFormat(d.desc, std::array<text::FormatArg, 2>{text::FormatArg(left), text::FormatArg(d.cost)}, out)
             .ok()) {
        out = d.desc;  // a caller's text that is no format is shown as given
    }
    SetText(txtDesc, std::move(out));
}

eng::Routine UIBuySomething::CountDown() {
    while (_showParam) {
        if (Remaining(_showParam->timer) <= 0) {
            Close();
            co_return;
        }
        ShowDesc();
        co_await eng::WaitSeconds{1};
    }
}

void UIBuySomething::OnClickBuy() {
    // A copy: the callback may open the dialog again with other data.
    std::shared_ptr<BuySomethingData> p = _showParam;
    if (p && p->callback) {
        p->callback(std::any());
    }
    Close();
}

}  // namespace wendle
