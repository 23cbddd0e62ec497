// The defence wheel's dialog.
#include "battle/campaign/ui/war/UIWarDefenseWheel.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// The fights of `mode` recorded today in `stage`; 0 when none is recorded.
int32_t FightsToday(const CJsonCampaignStageData* stage, int32_t mode) {
    // No stage is treated like a stage without records, so callers may pass the result of
    // `CurStageData` unchecked.
    if (!stage) {
        return 0;
    }
    const int32_t* used = stage->dailyBattleLimit.Find(mode);
    return used ? *used : 0;
}

}  // namespace

// The dialog's widgets, each named once: the title, tip, picture, level name and description, the two point texts,
// the fights left, the reward display, the stage banner, the fight button's part, and the close, fight and reward
// display buttons.
const BindTable<UIWarDefenseWheel>& UIWarDefenseWheel::Bindings() {
    // Built on the first call and shared by every later one. The strings are the layout's node
    // names, so renaming a node there means changing its entry here.
    static const BindTable<UIWarDefenseWheel> table = [] {
        using U = UIWarDefenseWheel;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtTip2", &U::_txtTip2),
            Bind::Image("imgPicture", &U::_imgPicture),
            Bind::Text("txtLevel2", &U::_txtLevel2),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Text("txtPoint1", &U::_txtPoint1),
            Bind::Text("txtPoint2", &U::_txtPoint2),
            Bind::Text("txtCount", &U::_txtCount),
            Bind::Part("goRewardDisplay", &U::_rewardDisplay),
            Bind::Part("UICampaignStageInfo", &U::_topBanner),
            Bind::Part("goBtnFightByEnergy", &U::_fightBtnItem),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnFight", &U::OnClickFight),
            Bind::OnClick("btnRewardDisplay", &U::OnRewardDisplayClick),
        };
    }();
    return table;
}

void UIWarDefenseWheel::RegisterClass() {
    DialogRegistry::RegisterBound<UIWarDefenseWheel, CGameUI>(kResKey, true, Bindings());
}

// Sets only what stays the same for the dialog's whole life; whatever depends on the campaign
// waits for `OnUIEnable`.
void UIWarDefenseWheel::Awake() {
    CGameUI::Awake();
    SetShown(_txtTitle.get(), true);
    SetText(_txtTitle.get(), Localization::GetText("campaign_text_98"));
}

// Runs on each showing. Dropping this object's handlers first keeps a repeated enable from
// registering them twice, which would run every refresh twice. `InitUI` follows only a successful
// `InitConfig`, because it dereferences `_config`.
void UIWarDefenseWheel::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdate>([this](const EventSender&, const CEvent::CampaignUpdate&) { UpdateUI(); });
    // A stage update closes the dialog instead of refreshing it, unlike the plain campaign update
    // above.
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { CloseAbsolute(); });
    if (InitConfig()) {
        InitUI();
    }
}

void UIWarDefenseWheel::OnUIDisable() { CEventManager::UnregEventHandler(this); }

bool UIWarDefenseWheel::InitConfig() {
    const auto* payload = Payload<CampaignUIData>();
    // The pointer form of `any_cast` gives null when the first argument is not an `int`, so a
    // missing payload, an empty list and a wrong type all end in the same close below.
    const int* id = payload && !payload->args.empty() ? std::any_cast<int>(&payload->args[0]) : nullptr;
    // Assigned on failure too, so the campaign of an earlier showing does not linger in the cached
    // dialog.
    _config = id ? CampaignMgr::Instance()->GetCampaignData(*id) : nullptr;
    if (!_config) {
        Close();
        return false;
    }
    return true;
}

// Looked up afresh by each caller instead of being stored, so the row follows the campaign's
// current group. A null campaign and an empty group both give null, which callers must check.
const JCCampaignBattleData* UIWarDefenseWheel::BattleRow(const CampaignData* campaign) {
    if (!campaign) {
        return nullptr;
    }
    const auto rows = CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(campaign->GetPlayGroup(kPlay));
    return rows.empty() ? nullptr : rows.front();
}

int32_t UIWarDefenseWheel::FightsLeft(const CampaignData& campaign, const JCCampaignBattleData& row) {
    const auto stage = campaign.CurStageData();
    // With `attack_count` 3 and 1 fight recorded this gives 2. With 5 recorded the difference is
    // -2 and the result 0, so the counter text never shows a negative number.
    return std::max(0, row.attack_count - FightsToday(stage.get(), kPlay));
}

// Copes with a null `_config`, logging group -1, since `UpdateUI` can get here from an event
// without a campaign.
void UIWarDefenseWheel::CloseWithoutBattle() {
    // A stage whose wheel group has no battle row has nothing to fight: the dialog goes rather than read a missing
    // row.
    eng::Logger::Write(eng::LogType::Error, "defence wheel: the current stage has no battle row for play " +
                                                std::to_string(kPlay) + " in group " +
                                                std::to_string(_config ? _config->GetPlayGroup(kPlay) : -1));
    Close();
}

// Needs a non-null `_config`. Fills the parts that hold for the whole showing, then leaves the
// changing ones to `UpdateUI`.
void UIWarDefenseWheel::InitUI() {
    if (UICampaignStageInfo* banner = _topBanner.get()) {
        banner->Show(_config->ID);
    }
    const JCCampaignBattleData* c = BattleRow(_config.get());
    if (!c) {
        CloseWithoutBattle();
        // Returning here also skips `UpdateUI`, which would find the same missing row and log and
        // close a second time.
        return;
    }
    SetText(_txtTip2.get(), Localization::GetText("campaign_text_99"));
    // An empty point list shows as 0 instead of reading past its end.
    SetText(_txtPoint1.get(), Localization::GetText("campaign_text_102", c->points.empty() ? 0 : c->points[0]));
    SetText(_txtPoint2.get(),
            Localization::GetText("campaign_text_103", c->personal_points.empty() ? 0 : c->personal_points[0]));
    if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
        // The callback leads to the same `OnClickFight` as `btnFight`, so both ways in pass the
        // same checks. It captures `this` and must not outlive the dialog.
        fight->SetInfo(
            c->cost_strength, [this] { OnClickFight(); }, Localization::GetText("campaign_text_53"));
    }
    UpdateUI();
}

// Runs at the end of `InitUI` and again on every `CampaignUpdate`, so the row is checked anew: the
// group may have lost its battle since the dialog opened.
void UIWarDefenseWheel::UpdateUI() {
    const JCCampaignBattleData* c = BattleRow(_config.get());
    if (!c) {
        CloseWithoutBattle();
        return;
    }
    const auto stage = _config->CurStageData();
    if (UIRewardDisplay* display = _rewardDisplay.get()) {
        // Without a current stage the personal score counts as 0.
        display->UpdateUI(c->reward_id, stage ? stage->gatheringPersonalScore : 0,
                          Localization::GetText("campaign_text_250"), Localization::GetText("campaign_text_251"),
                          Localization::GetText("campaign_text_252"));
    }
    const int32_t left = FightsLeft(*_config, *c);
    // `extraData` is optional; without it both keys are empty strings.
    const std::string uiname = c->extraData ? c->extraData->uiname : std::string();
    const std::string uidesc = c->extraData ? c->extraData->uidesc : std::string();
    SetText(_txtLevel2.get(), Localization::GetText(uiname));
    SetText(_txtDesc.get(), Localization::GetText(uidesc));
    // Remaining fights over the daily limit: a limit of 3 with 1 fight used reads "2/3".
    SetText(_txtCount.get(),
            Localization::GetText("campaign_text_293", std::to_string(left) + "/" + std::to_string(c->attack_count)));
}

// Sends the battle request only after the row, the fights left and the energy have passed, in that
// order. A player short of both fights and energy therefore sees only the message about fights.
void UIWarDefenseWheel::OnClickFight() {
    const auto cur = CampaignMgr::Instance()->GetCurCampaignData();
    const JCCampaignBattleData* c = BattleRow(_config.get());
    if (!c || !cur) {
        return;
    }
    const auto stage = cur->CurStageData();
    // Not clamped like `FightsLeft`, but `<= 0` covers overshoot as well: 3 - 3 = 0 and 3 - 5 = -2
    // both stop here.
    if (c->attack_count - FightsToday(stage.get(), kPlay) <= 0) {
        UIPopupTips::ShowLocalized("campaign_text_294");
        return;
    }
    // Energy equal to the cost is enough: 10 against a cost of 10 goes on to the request.
    if (cur->Energy() < c->cost_strength) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_183"),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
        return;
    }
    BattleMgr::Instance()->ReqEnterBattle(c->id, EBattleGroupType::CampaignDefenseMulti, false, "", 0, 0);
}

void UIWarDefenseWheel::OnRewardDisplayClick() { SetShown(_rewardDisplay.get(), true); }

void UIWarDefenseWheel::OnClickClose() { Close(); }

}  // namespace wendle
