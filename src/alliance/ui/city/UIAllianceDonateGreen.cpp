// The credit donation panel: its fields, the form or the notice below the minimum, the preview and the confirmation.
#include "alliance/ui/city/UIAllianceDonateGreen.h"

#include <any>
#include <cmath>
#include <memory>
#include <string>

#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIBuySomething.h"
#include "ui/shared/UICommonSlider.h"

namespace wendle {
namespace {

using T = UIAllianceDonateGreen;

// Lets the player give credits to the alliance. Show chooses between the form and the notice and
// sets up the chooser, whose callback GreenChange stores the amount and previews the points.
// OnClick turns the stored amount into a confirmation dialog, and only its callback sends the
// request.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIAllianceDonateGreen",
        {MemberComponentRef<eng::Text, &T::_txtPreviewDonate>("_txtPreviewDonate", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
         MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"), MemberObjectRef<&T::_panel1>("_panel1"),
         MemberObjectRef<&T::_panel2>("_panel2"), MemberComponentRef<eng::Text, &T::_txtGreen>("_txtGreen", "Text"),
         MemberComponentRef<eng::Text, &T::_txtGiveGreen>("_txtGiveGreen", "Text"),
         MemberComponentRef<eng::Slider, &T::_sliderGreen>("_sliderGreen", "Slider"),
         MemberComponentRef<UICommonSlider, &T::_commonSliderGreen>("_commonSliderGreen", "UICommonSlider")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr int32_t kCreditType = 2;

}  // namespace

// Exactly one of the two panels is active: 299 credits show _panel2, 300 show the form.
void UIAllianceDonateGreen::Show(bool) {
    const int64_t credits = SelfPlayerInfo::Instance()->GetPlayerInfo().TotalCredits();
    if (_panel1) {
        _panel1->SetActive(credits >= MinGreen);
    }
    if (_panel2) {
        _panel2->SetActive(credits < MinGreen);
    }
    // Past this point the credits are at least MinGreen, so the chooser's upper bound cannot fall
    // below its lower one.
    if (credits < MinGreen) {
        return;
    }
    if (_txtGreen) {
        _txtGreen->SetText(std::to_string(credits));
    }
    UICommonSlider::InitSliderCom(
        _commonSliderGreen.get(), MinGreen, credits, [this](int64_t v) { GreenChange(v); }, MinGreen);
}

// OnClick reads _choiceNum, so the choice has to be stored here; _getContribute serves the preview
// and is not sent. A choice of 300 previews 3000 points.
void UIAllianceDonateGreen::GreenChange(int64_t value) {
    _choiceNum = value;
    if (_txtGiveGreen) {
        _txtGiveGreen->SetText(std::to_string(value));
    }
    // Ten points a credit, computed in single precision as the design does.
    _getContribute = static_cast<int32_t>(std::ceil(static_cast<float>(value) / ExChangeData));
    if (_txtPreviewDonate) {
        _txtPreviewDonate->SetText(std::to_string(_getContribute));
    }
}

void UIAllianceDonateGreen::OnClick() {
    // The choice is 0 until the chooser has reported one, and then the button does nothing.
    if (_choiceNum < 1) {
        return;
    }
    // The callback captures this copy and not the panel, so the amount sent is the one named in
    // the dialog even if the slider moves afterwards.
    const int64_t credits = _choiceNum;
    auto data = std::make_shared<BuySomethingData>(
        Localization::GetText("union_contribute_title"), Localization::GetText("union_contribute_dialog", credits),
        credits,
        [credits](const std::any&) {
            AllianceMgr::Instance()->ReqContribution(kCreditType, 0, 0, 0, static_cast<int32_t>(credits));
        },
        0);
    // The button text must be set before the data is moved into the context, which leaves this
    // pointer empty.
    data->btn = Localization::GetText("union_contribute");
    DialogContext context;
    context.customContex = std::move(data);
    DialogsPort::Current()->OpenUI("UIBuySomething", &context, false);
}

}  // namespace wendle
