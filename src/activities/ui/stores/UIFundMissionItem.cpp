// One quest row of the fund: title, progress, payout, and its get button or marker.
#include "activities/ui/stores/UIFundMissionItem.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityFundMgr.h"
#include "activities/ui/stores/FundCore.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIFundMissionItem;

// Shows one fund quest and turns its button into a claim or a purchase. Show stores the quest and
// the fund type, looks up the quest's config, fills the row and ends with SetState; UpdateState
// repeats only that last step. A click enters OnClickGet, which claims if the fund is bought and
// otherwise passes to OnClickBuy, whose last step is FundCore's confirmation. Both click handlers
// work on what Show stored last.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIFundMissionItem", {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtProcess>("_txtProcess", "Text"),
                                            MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                            MemberComponentRef<UIPropItem, &T::_comReward>("_comReward", "UIPropItem"),
                                            MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button"),
                                            MemberObjectRef<&T::_goGotTip>("_goGotTip"),
                                            MemberObjectRef<&T::_goUnCompleteTip>("_goUnCompleteTip")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void ShowObj(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) {
        obj->SetActive(on);
    }
}

}  // namespace

bool UIFundMissionItem::Shipped() { return kShipped; }

std::pair<int32_t, int32_t> UIFundMissionItem::Stage(int32_t target) { return TaskItemData::Stage(target); }

void UIFundMissionItem::Awake() {
    if (eng::Button* b = _btnGet.get()) {
        // Listeners already on the button are dropped first, so one click runs OnClickGet once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIFundMissionItem::OnClickGet));
    }
}

void UIFundMissionItem::Show(std::shared_ptr<TaskItemData> mission, int32_t type) {
    _curMissionData = std::move(mission);
    _curFundType = type;
    // Becomes null for a null quest as well as for an id without config. The early return then
    // keeps the old texts, and UpdateState does nothing until a later Show finds a config. The
    // quest and fund type are already replaced by then, so the click handlers use the new ones.
    _missionCfg = _curMissionData ? TaskMgr::Instance()->GetTaskConfigData(_curMissionData->id) : nullptr;
    if (!_missionCfg) {
        return;
    }
    const JCQuestData& cfg = *_missionCfg;
    const std::string titleKey = cfg.extraData ? cfg.extraData->titleKey : std::string();
    // This title takes two numbers, the stage and the rest, where the others take the plain
    // target, so it is filled separately.
    if (titleKey == "achievement_desc9") {
        TitleCheckout();
    } else if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText(titleKey, cfg.progress));
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), cfg.extraData ? cfg.extraData->iconName : std::string(), {},
                                        false, 1);
    if (UIPropItem* reward = _comReward.get(); reward && !cfg.awards.empty()) {
        // The row has a single reward cell, which gets the last award. The test for an empty list
        // above is needed because back() on an empty vector is undefined.
        JCItemData last = cfg.awards.back();
        reward->Show(last);
        reward->SetDescEnable(true);
    }
    if (eng::Text* process = _txtProcess.get()) {
        // Only the progress number stands inside the colour tag: for 3 of 10 the 3 is tinted, with
        // ff6a29 while the quest runs and 63f6ff in any other state, and the /10 keeps the text's
        // own colour.
        const bool running = _curMissionData->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
        process->SetText(text::Format("<color=#{0}>{1}</color>/{2}", running ? "ff6a29" : "63f6ff",
                                      _curMissionData->progress, cfg.progress));
    }
    SetState();
}

void UIFundMissionItem::TitleCheckout() {
    // Show calls this without testing the title reference, so an empty one is caught here.
    if (!_missionCfg || !_txtTitle) {
        return;
    }
    const auto [stage, rest] = Stage(_missionCfg->progress);
    _txtTitle->SetText(
        Localization::GetText(_missionCfg->extraData ? _missionCfg->extraData->titleKey : std::string(), stage, rest));
}

void UIFundMissionItem::SetState() {
    const int32_t state = _curMissionData ? _curMissionData->CurState() : -1;
    // All three widgets are set from one reading of the state, so a row that is reused does not
    // keep the marker of its former quest. A state other than these three hides them all.
    ShowObj(_goUnCompleteTip, state == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING));
    if (eng::Button* b = _btnGet.get()) {
        b->GameObject().SetActive(state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    }
    ShowObj(_goGotTip, state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
}

void UIFundMissionItem::UpdateState() {
    if (_missionCfg) {
        SetState();
    }
}

void UIFundMissionItem::OnClickGet() {
    if (!_curMissionData) {
        return;
    }
    // Tested before the quest's state, so a completed quest cannot be claimed from here until the
    // fund is bought; the click starts the purchase instead.
    if (!ActivityFundMgr::Instance()->IsBought(_curFundType)) {
        OnClickBuy();
        return;
    }
    const int32_t state = _curMissionData->CurState();
    if (state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        TaskMgr::Instance()->ReqReceiveQuestReward(_curMissionData->id, nullptr, false);
    } else if (state != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD)) {
        // Reached by a quest that is neither claimable nor already rewarded. A rewarded one is
        // passed over without a message.
        DialogsPort::Current()->ShowMessage(Localization::GetText("activity_20009_13"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
    }
}

void UIFundMissionItem::OnClickBuy() {
    ActivityFundMgr* fund = ActivityFundMgr::Instance();
    // Repeats the test of OnClickGet because this method is public and can be called directly.
    if (fund->IsBought(_curFundType)) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("nationalday_act_text_45"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    const std::shared_ptr<JCShopData> shop = fund->ShopInfo(_curFundType);
    if (!shop) {
        return;
    }
    // Missing shop data and a cost the bag turns down both end the purchase here, before the
    // confirmation is opened.
    if (!BagMgrPort::Current()->CheckResEnough(&shop->cost)) {
        return;
    }
    FundCore::ConfirmBuy(*shop, _curFundType);
}

}  // namespace wendle
