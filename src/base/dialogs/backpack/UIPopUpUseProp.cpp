// The item use pop-up: the stack's title, the number slider, Max and the use.
#include "base/dialogs/backpack/UIPopUpUseProp.h"

#include <algorithm>
#include <any>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopUpUseProp::RegisterClass();
    return true;
}();

}  // namespace

// The pop-up's widgets, each named once: the mask (first: it lies under every other widget), the stack's icon, name,
// description and count, the number slider, and the close, cancel, use and Max buttons.
const BindTable<UIPopUpUseProp>& UIPopUpUseProp::Bindings() {
    static const BindTable<UIPopUpUseProp> table = [] {
        using U = UIPopUpUseProp;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::Dispose),  Bind::Image("imgIcon", &U::imgIcon),
            Bind::Text("txtName", &U::txtName),     Bind::Text("txtDesc", &U::txtDesc),
            Bind::Text("txtNum", &U::txtNum),       Bind::Part("goCommonSlider", &U::goCommonSlider),
            Bind::OnClick("btnClose", &U::Dispose), Bind::OnClick("btnCancel", &U::Dispose),
            Bind::OnClick("btnOK", &U::OnClickUse), Bind::OnClick("btnMax", &U::OnClickMax),
        };
    }();
    return table;
}

void UIPopUpUseProp::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopUpUseProp, CGameUI>(kResKey, true, Bindings());
}

void UIPopUpUseProp::OnUIEnable() {
    if (uicontext) {
        if (const auto* p = std::any_cast<std::shared_ptr<PropData>>(&uicontext->customContex)) {
            _propData = *p;
        }
    }
    ShowContent();
}

void UIPopUpUseProp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIPopUpUseProp::ShowContent() {
    if (!_propData) {
        return;
    }
    InitTitle();
    if (goCommonSlider) {
        auto data = std::make_shared<UICommonSliderData>();
        data->deafultValue = 1;
        data->min = 1;
        data->max = _propData->Count();
        data->isCanInput = true;
        data->callback = [this](int64_t n) { OnValueChange(n); };
        goCommonSlider->Show(std::move(data));
    }
}

void UIPopUpUseProp::InitTitle() {
    const PropData& p = *_propData;
    widget_show::SetText(txtName, p.Name());
    if (txtName) {
        txtName->SetColor(Util::GetColorByQuality(p.Quality()));
    }
    widget_show::SetText(txtDesc, p.Des());
    widget_show::SetText(txtNum, Localization::GetText("store_text_10", text::Format("{0:N0}", p.Count())));
    ImageRefHelperExt::SetSpriteDynamic(imgIcon, p.Icon(), p.IconRoot(), false);
}

void UIPopUpUseProp::OnValueChange(int64_t n) { _useNum = n; }

void UIPopUpUseProp::SetShownNumber(int64_t n) {
    if (goCommonSlider) {
        goCommonSlider->SetSliderInfo(n);
        goCommonSlider->SetInputInfo(n);
    }
}

void UIPopUpUseProp::OnClickMax() {
    if (!_propData) {
        return;
    }
    _useNum = _propData->Count();
    SetShownNumber(_useNum);
}

void UIPopUpUseProp::OnClickUse() {
    // Disposing clears the context and destroys the dialog at the frame's end: what the
    // request needs is taken first.
    const std::shared_ptr<PropData> stack = _propData;
    const int32_t number = static_cast<int32_t>(
        std::clamp<int64_t>(_useNum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    Dispose();
    if (stack && PropMgr::Instance()) {
        PropMgr::Instance()->ReqUseProp(stack->PropID(), number, false, nullptr, nullptr);
    }
}

}  // namespace wendle
