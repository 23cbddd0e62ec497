// The campaign screen's button for one campaign function.
#include "battle/campaign/ui/map/UICampaignMainBtn.h"

#include <string>

#include "battle/campaign/CampaignFuncData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/map/UICampaignFuncJump.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignMainBtn;

// `_jumpCom` is not declared here because `Awake` finds it on the button's own element.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignMainBtn",
        {MemberComponentRef<RedDotCom, &T::_comRed>("_comRed", "RedDotCom"),
         MemberComponentRef<eng::Image, &T::_imgActivity>("_imgActivity", "Image"),
         MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
         MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"), MemberObjectRef<&T::_goLock>("_goLock"),
         MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Nothing to do at run time; the call only ties this object file, and so its registration, into
// the program.
void UICampaignMainBtn::RegisterClass() {}

// The jump component is looked up once here. `Show` passes the IDs on through it, so a `Show`
// before this would leave the jump with its old IDs.
void UICampaignMainBtn::Awake() {
    widget_show::SetText(_txtTimer.get(), {});
    _jumpCom = GameObject().GetComponent<UICampaignFuncJump>();
}

CampaignFuncData* UICampaignMainBtn::FunctionData() const {
    return CampaignFuncMgr::Instance()->GetFunctionData(_funcID);
}

void UICampaignMainBtn::SetActive(bool active) { widget_show::SetShown(&GameObject(), active); }

void UICampaignMainBtn::Show(int32_t funcID, int32_t campaignID) {
    // Must come first: `FunctionData` and `SetState` both look the function up by this member.
    _funcID = funcID;
    const CampaignFuncData* data = FunctionData();
    GameObject().SetName(std::to_string(funcID));
    // Without data the icon and name stay as they were, while the element name, jump and red dot
    // still take the new ID.
    if (data) {
        ImageRefHelperExt::SetSpriteDynamic(_imgActivity.get(), data->imgIcon(), kIconRoot, true);
        widget_show::SetText(_txtName.get(), data->name());  // already localized
    }
    if (UICampaignFuncJump* jump = _jumpCom.get()) {
        jump->SetInfo(funcID, campaignID);
    }
    SetState();
    if (RedDotCom* red = _comRed.get()) {
        // The red dot is addressed by the current campaign's function ID as parent and this
        // function's ID as text, for example "12" for 12.
        red->SetInfo(CampaignMgr::Instance()->GetCurCampaignFuncID(), std::to_string(funcID));
    }
    // A function whose dialog is missing shows its lock: a press would open nothing.
    widget_show::SetShown(_goLock.get(), data && data->DialogMissing());
}

// Can be called alone to refresh the grey state, since it looks the data up afresh. A function
// without data is drawn in normal colours, and one whose dialog is missing is grey whatever
// `IsGray` says.
void UICampaignMainBtn::SetState() {
    if (GrayGraphics* gray = _grayGraphics.get()) {
        CampaignFuncData* data = FunctionData();
        gray->SetGray(data && (data->IsGray() || data->DialogMissing()));
    }
}

}  // namespace wendle
