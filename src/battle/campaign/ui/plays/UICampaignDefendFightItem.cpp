// One row of the defence fight.
#include "battle/campaign/ui/plays/UICampaignDefendFightItem.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UICampaignDefendFightItem;
using widget_show::SetShown;
using widget_show::SetText;

// Each entry ties a member to a layout field name and a component type name. Both names are plain
// strings, so the compiler does not notice when one no longer matches the layout.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignDefendFightItem",
                      {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgbgIcon>("_imgbgIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                       MemberComponentRef<UIAwardItem, &T::_giftAwdItem>("_giftAwdItem", "UIAwardItem"),
                       MemberComponentRef<UICampaignBtnFightByEnergy, &T::_fightBtnItem>(
                           "_fightBtnItem", "UICampaignBtnFightByEnergy")});
}

// The flag exists for its initialiser, which hands the registration function to the type table
// while the program's statics are set up; nothing reads its value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The battles of the current stage's defence group; none outside a campaign or without the play.
std::vector<const JCCampaignBattleData*> DefendBattles() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    // The empty list has meaning to both callers: RefreshContent answers it with an error message,
    // and IsEnergyEnough logs it and returns false.
    if (!campaign) {
        return {};
    }
    return CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(campaign->GetPlayGroup(T::kDefendPlay));
}

/// The first element as text; "0" for an empty list, which the table may leave.
std::string FirstOf(const std::vector<int32_t>& values) { return std::to_string(values.empty() ? 0 : values.front()); }

}  // namespace

// The fields are shipped when the program starts; calling this keeps the widget linked into the program.
void UICampaignDefendFightItem::RegisterClass() {}

// Dropping the old registration first keeps a repeated enable from leaving two handlers. An energy
// update changes the button's grey state and nothing else, because the cost comes from the battle
// table and not from the energy.
void UICampaignDefendFightItem::OnEnable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::CampaignUpdateEnergy>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) { RefreshGray(); });
}

// The handler holds a plain `this`, so it is removed as soon as the row is disabled.
void UICampaignDefendFightItem::OnDisable() { CEventManager::UnregEventHandler(this); }

// The list index plays no part: what a row shows depends on its battle alone.
void UICampaignDefendFightItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    auto row = param.Shared<JCCampaignBattleData>();
    // The comparison is by pointer, not by content, so refilling a row with the same record skips
    // the whole refresh, while another record with equal values is drawn again.
    if (!row || row == _listItemData) {
        return;
    }
    // The member must be set before the refresh, since RefreshContent and ShowRewards dereference
    // it without a test.
    _listItemData = std::move(row);
    RefreshContent();
}

void UICampaignDefendFightItem::RefreshContent() {
    const JCCampaignBattleData& row = *_listItemData;
    // The extra record is optional. Without it the icon, background and title calls are still
    // made, with empty strings.
    const JCCampaignBattleDataExtra* extra = row.extraData.get();
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), extra ? extra->icon : std::string(), kIconRoot, true);
    ImageRefHelperExt::SetSpriteDynamic(_imgbgIcon.get(), extra ? extra->bcakground : std::string(), kBgRoot);
    SetText(_txtTitle.get(), extra ? Localization::GetText(extra->name) : std::string());
    // Both point values are lists of which the first entry is shown: {30, 10} gives 30, and an
    // empty list gives 0.
    SetText(_txtLevel.get(), Localization::GetText("campaign_text_49", FirstOf(row.points)));
    SetText(_txtScore.get(), Localization::GetText("campaign_text_50", FirstOf(row.personal_points)));
    ShowRewards();

    // Everything above needs the row's own record alone, so it is filled in even when the group
    // turns out to be empty; the cost and the button depend on the group.
    const std::vector<const JCCampaignBattleData*> battles = DefendBattles();
    if (battles.empty()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("error_no_message"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    // Every row costs what the group's first battle costs: the defence is one fight, whichever row starts it.
    costEnergy = battles.front()->cost_strength;
    if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
        fight->SetInfo(
            costEnergy, [this] { OnFightClick(); }, Localization::GetText("campaign_text_51"));
    }
    // This comes after `costEnergy` is assigned, because the grey state is worked out from that
    // member.
    RefreshGray();
}

// Cells are matched to rewards by index and kept between battles. After a battle with three
// rewards, one with a single reward refills cell 0 and hides cells 1 and 2.
void UICampaignDefendFightItem::ShowRewards() {
    UIAwardItem* templ = _giftAwdItem.get();
    if (cells_.empty()) {
        SetShown(templ, false);
    }
    // Copies go beside the template, under its parent.
    eng::SceneObject* holder = templ ? templ->GameObject().parent() : nullptr;
    const std::vector<JCItemData>& rewards = _listItemData->rewards_win;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // A cell that was never made, or whose reference has become null, counts as missing and is
        // made from the template below.
        UIAwardItem* cell = i < cells_.size() && cells_[i] ? cells_[i].get() : nullptr;
        if (!cell && templ) {
            cell = widget_show::RowAt(cells_, i, *templ, holder ? &holder->transform() : nullptr);
        }
        if (!cell) {
            continue;
        }
        SetShown(cell, true);
        // The cell receives its own copy of the reward, so it does not depend on the lifetime of
        // the battle record.
        cell->SetData(std::make_shared<JCItemData>(rewards[i]));
    }
    // With at least as many rewards as cells the loop does not run.
    for (size_t i = rewards.size(); i < cells_.size(); ++i) {
        SetShown(cells_[i].get(), false);
    }
}

// The test is inclusive: with a cost of 20, an energy of 20 is enough and 19 is not. `costEnergy`
// is 0 until RefreshContent has read the group, so the result has meaning after a row is filled.
bool UICampaignDefendFightItem::IsEnergyEnough() const {
    if (DefendBattles().empty()) {
        DebugLogger::LogError("据点战防御战配置没配好");
        return false;
    }
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    return campaign && campaign->Energy() >= costEnergy;
}

// Runs at the end of a refresh and on energy updates, so the button follows both a new cost and a
// new energy value.
void UICampaignDefendFightItem::RefreshGray() {
    if (UICampaignBtnFightByEnergy* fight = _fightBtnItem.get()) {
        fight->SetGray(!IsEnergyEnough());
    }
}

void UICampaignDefendFightItem::OnFightClick() {
    if (!_listItemData) {
        return;
    }
    // The energy is tested again at the click instead of being read from the button's grey state.
    if (!IsEnergyEnough()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_183"),
                                            static_cast<int32_t>(EMessageTipsStyle::NORMAL));
        return;
    }
    // The defence mode whatever the row's own mode: these rows are only ever fought as the stage's defence.
    BattleMgr::Instance()->ReqEnterBattle(_listItemData->id, EBattleGroupType::CampaignDefense, false, std::string(), 0,
                                          0);
}

}  // namespace wendle
