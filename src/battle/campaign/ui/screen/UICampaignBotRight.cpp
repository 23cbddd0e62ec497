// The campaign screen's bottom-right panel.
#include "battle/campaign/ui/screen/UICampaignBotRight.h"

#include <string>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/map/UICampaignMainBtn.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UICampaignBotRight;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignBotRight",
                      {MemberObjectRef<&T::_funcContent>("_funcContent"), MemberObjectRef<&T::_funcTemp>("_funcTemp"),
                       MemberComponentRef<UILink, &T::_uiLink>("_uiLink", "UILink"),
                       MemberObjectRef<&T::_btnReceive>("_btnReceive")});
}

// Runs before `main` uses the table; the returned value only gives the initialiser something to
// store.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignBotRight::RegisterClass() {}

// Constructor and destructor are defined here because the header only forward-declares
// `CampaignTaskRewardData`, and a vector of it needs the full type to be destroyed.
UICampaignBotRight::UICampaignBotRight() = default;
UICampaignBotRight::~UICampaignBotRight() = default;

// Built on the first call and then shared by all instances. The key "btnRecive" is spelled
// differently from the field `_btnReceive`; it has to match the widget's name in the link, so the
// two can't be aligned on this side alone.
const BindTable<UICampaignBotRight>& UICampaignBotRight::Bindings() {
    static const BindTable<UICampaignBotRight> table{
        Bind::Button("btnRecive", &T::_btnReceive, &T::OnClickReceive),
    };
    return table;
}

void UICampaignBotRight::Awake() {
    if (UILink* link = _uiLink.get()) {
        BindWidgets(Bindings(), *this, *link);
    }
}

// The function list is read here, once per showing, and `InitFuncView` works from that copy; a
// `ShowContent` that ran earlier would find it empty. Unregistering first keeps a second enable
// without a disable from doubling the handlers.
void UICampaignBotRight::OnUIEnable() {
    _showFunc = CampaignFuncMgr::Instance()->GetMainUIFuncInfo();
    CEventManager::UnregEventHandler(this);
    // Both events refresh only the claim-all button; the function buttons wait for the next
    // `ShowContent`.
    CEventManager::RegEventHandler<CEvent::CampaignStageReward>(
        this, [this](const EventSender&, const CEvent::CampaignStageReward&) { SetUnCompleteTask(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignUpdate&) { SetUnCompleteTask(); });
}

// The handlers capture `this`, so they must not outlast the showing.
void UICampaignBotRight::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignBotRight::ShowContent() {
    InitFuncView();
    SetUnCompleteTask();
}

// Null has two meanings: the index is past the end, or the slot's component no longer gives a
// button. `InitFuncView` compares the index with the list size to tell them apart.
ICampaignMainBtn* UICampaignBotRight::Button(size_t index) const {
    return index < _listItem.size() ? dynamic_cast<ICampaignMainBtn*>(_listItem[index].get()) : nullptr;
}

void UICampaignBotRight::InitFuncView() {
    // Hides every button first, so a shorter list leaves no stale ones: going from five functions
    // to three, indexes 3 and 4 stay hidden.
    for (size_t i = 0; i < _listItem.size(); ++i) {
        if (ICampaignMainBtn* button = Button(i)) {
            button->SetActive(false);
        }
    }
    const int32_t campaignID = _campaignData ? _campaignData->ID : 0;
    for (size_t i = 0; i < _showFunc.size(); ++i) {
        const int32_t funcID = _showFunc[i];
        ICampaignMainBtn* button = Button(i);
        // Makes a button only past the end of the list. With two buttons and four functions,
        // indexes 0 and 1 are reused while 2 and 3 are made and appended.
        if (!button && i >= _listItem.size()) {
            // Function 7, for example, looks for the node "goTemp7" before falling back to
            // `_funcTemp`.
            eng::SceneObject* templ = _uiLink ? _uiLink->Get(text::Format("goTemp{0}", funcID)) : nullptr;
            if (!templ) {
                templ = _funcTemp.get();
            }
            eng::SceneObject* made =
                templ && _funcContent ? eng::Instantiate(*templ, &_funcContent->transform()) : nullptr;
            button = made ? made->GetComponent<ICampaignMainBtn>() : nullptr;
            if (!button) {
                eng::Logger::Write(eng::LogType::Error,
                                   "campaign screen: no play button made for function " + std::to_string(funcID));
                // Stops instead of skipping: a button's slot must equal its function's index, and
                // with slot 2 left out the button for index 3 would be appended at 2.
                return;
            }
            _listItem.emplace_back(dynamic_cast<eng::Component*>(button));
        }
        // The slot exists but its button is gone; the slot stays empty so that later indexes don't
        // shift.
        if (!button) {
            continue;
        }
        button->SetActive(true);
        button->Show(funcID, campaignID);
    }
}

// Replaces the cached list as a whole. Without a campaign the list is empty, which hides the
// button.
void UICampaignBotRight::SetUnCompleteTask() {
    _unCompleteTask = _campaignData ? _campaignData->GetUnCompleteTask() : std::vector<CampaignTaskRewardData>{};
    widget_show::SetShown(_btnReceive.get(), !_unCompleteTask.empty());
}

// Tests the list cached by the last `SetUnCompleteTask`. Nothing changes locally on a click: the
// button hides once a campaign event refreshes that list and finds it empty.
void UICampaignBotRight::OnClickReceive() {
    if (!_unCompleteTask.empty()) {
        CampaignMgr::Instance()->ReqCampaignAllStageReward();
    }
}

}  // namespace wendle
