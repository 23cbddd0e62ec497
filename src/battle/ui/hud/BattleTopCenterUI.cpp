// The battle top-centre panel: its look per mode, the destruction display and the two countdowns.
#include "battle/ui/hud/BattleTopCenterUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/session/BattleMgr.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Drives the panel from two battle events and two coroutines. InitView resets the texts and stars
// for a mode and starts the observation countdown; the change to the Fighting phase stops it,
// brings up the destruction display and starts the fight countdown. Both loops ask the battle
// world for the remaining time once a second, and StopTimer keeps them from overlapping through
// the shared handle and `counting_`. The destruction figures are read afresh from BattleMgr on
// every update, so the panel keeps no copy of them.
void RegisterTypes(eng::UiTypeTable& table) {
    using T = BattleTopCenterUI;
    table.Register<T>(
        "BattleTopCenterUI",
        {eng::fields::MemberComponentRef<eng::Text, &T::timeDelay>("timeDelay", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::timeDelay_reconnaissance>("timeDelay_reconnaissance", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::desc>("desc", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::breakPer>("breakPer", "Text"),
         eng::fields::MemberComponentRef<eng::Text, &T::txtTitle2>("txtTitle2", "Text"),
         eng::fields::MemberObjectRef<&T::starinfo>("starinfo"), eng::fields::MemberObjectRef<&T::infos>("infos"),
         eng::fields::MemberObjectRef<&T::reconnaissance>("reconnaissance")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// Tests a range of enum values, so it relies on the campaign modes being numbered together: a mode
// added between CampaignPVE and CampaignBoss counts as a campaign too.
bool IsCampaign(EBattleGroupType mode) {
    const auto m = static_cast<int32_t>(mode);
    return m >= static_cast<int32_t>(EBattleGroupType::CampaignPVE) &&
           m <= static_cast<int32_t>(EBattleGroupType::CampaignBoss);
}

// Null while there is no battle world. The countdowns call it again on each tick rather than hold
// the pointer across a wait.
const BattleLogicHandler* LogicHandler() {
    const BattleWorld* world = BattleWorld::Instance();
    return world ? world->LogicHandler() : nullptr;
}

/// `seconds` truncated to whole seconds, as the countdown labels show it.
std::string Countdown(float seconds) { return Utility::ToDHM(static_cast<int32_t>(std::clamp(seconds, 0.0f, 2.0e9f))); }

}  // namespace

std::vector<eng::WidgetRow> BattleTopCenterUI::WidgetRows(const std::string& at) {
    eng::WidgetRow panel{at, eng::WidgetKind::Registered, "BattleTopCenterUI"};
    panel.values.emplace_back("starinfo", eng::LayoutValue::String(at + "/starinfo"));
    std::vector<eng::WidgetRow> rows = {panel, {at + "/starinfo", eng::WidgetKind::Go, ""}};
    for (size_t i = 0; i < kStarChildren; ++i) {
        rows.push_back({at + "/starinfo/star" + std::to_string(i), eng::WidgetKind::Img, ""});
    }
    return rows;
}

void BattleTopCenterUI::OnEnable() {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnBuildingDestroyEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnBuildingDestroyEvent&) { UpdateDestruction(); });
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) { OnPhaseChange(e.phase); });
    // Buildings destroyed while the panel was disabled raised no call here, so the figures are
    // brought up to date at once.
    UpdateDestruction();
}

void BattleTopCenterUI::OnDisable() {
    CEventManager::UnregEventHandler(this);
    StopTimer();
}

void BattleTopCenterUI::OnDestroy() { CEventManager::UnregEventHandler(this); }

void BattleTopCenterUI::InitView(EBattleGroupType mode) {
    _battleMode = mode;
    const bool defence = mode == EBattleGroupType::CampaignDefense || mode == EBattleGroupType::CampaignDefenseMulti;
    SetText(txtTitle2.get(), Localization::GetText(defence ? "campaign_text_229" : "view_cd"));
    StopTimer();
    const bool dungeon =
        mode == EBattleGroupType::BattleGroupDungeons_0 || mode == EBattleGroupType::BattleGroupDungeons_1;
    SetShown(reconnaissance.get(), !dungeon);
    SetText(breakPer.get(), "0%");
    SetText(desc.get(), Localization::GetText("base_damage_label"));
    if (eng::SceneObject* stars = starinfo.get()) {
        for (size_t i = kFirstLitStar; i < kStarChildren && i < stars->ChildCount(); ++i) {
            stars->GetChild(i)->SetActive(false);
        }
    }
    SetShown(infos.get(), false);
    // This mode has no observation countdown. The Fighting phase still starts the fight countdown,
    // which shows `timeDelay` again.
    if (mode == EBattleGroupType::BattleGroupDungeons_0) {
        SetShown(timeDelay.get(), false);
        return;
    }
    // An inactive panel gets no countdown here and OnEnable starts none, so activate the panel
    // before calling InitView.
    if (GameObject().ActiveInHierarchy()) {
        // Set before the start, so that a countdown ending in its first step leaves the flag
        // false.
        counting_ = true;
        _curTimer = StartRoutine(ObserveCountdown());
    }
}

void BattleTopCenterUI::UpdateDestruction() {
    const InjureProgress progress = BattleMgr::Instance()->BuildInJureProgress();
    // The stars are held to the three a battle can earn, so no progress lights more children than there are.
    const int32_t stars = std::clamp(progress.Star(), 0, kMaxStars);
    if (eng::SceneObject* group = starinfo.get()) {
        // Two children per star: 2 stars give 6 + 2 * 2 = 10, lighting children 6 to 9. Stars are
        // only switched on here; InitView switches them off.
        const size_t end = kFirstLitStar + 2 * static_cast<size_t>(stars);
        for (size_t i = kFirstLitStar; i < end && i < group->ChildCount(); ++i) {
            group->GetChild(i)->SetActive(true);
        }
    }
    SetText(breakPer.get(), std::to_string(std::min(progress.BreakPercent(), 100)) + "%");
}

void BattleTopCenterUI::OnPhaseChange(BattlePhase phase) {
    if (phase != BattlePhase::Fighting) {
        return;
    }
    UpdateDestruction();
    SetShown(reconnaissance.get(), false);
    // Skipped when the star group is already visible. Campaign modes get the `infos` group without
    // caption, stars or percentage.
    if (!starinfo || !starinfo->ActiveInHierarchy()) {
        SetShown(infos.get(), true);
        const bool shown = !IsCampaign(_battleMode);
        SetShown(desc.get(), shown);
        SetShown(starinfo.get(), shown);
        SetShown(breakPer.get(), shown);
    }
    // The observation loop may still be in its one-second wait; left alone, it would later clear
    // `counting_` under the fight countdown.
    StopTimer();
    if (GameObject().ActiveInHierarchy()) {
        counting_ = true;
        _curTimer = StartRoutine(FightCountdown());
    }
}

void BattleTopCenterUI::StopTimer() {
    if (_curTimer) {
        StopRoutine(_curTimer);
        _curTimer = {};
    }
    // A stopped coroutine never reaches its own last line, so the flag is cleared here as well.
    counting_ = false;
}

eng::Routine BattleTopCenterUI::ObserveCountdown() {
    SetShown(timeDelay_reconnaissance.get(), true);
    // The phase ends this loop, not the time: the label can stand at zero until the phase changes.
    while (BattleMgr::Instance()->CurrentPhase() == BattlePhase::Observe) {
        const BattleLogicHandler* logic = LogicHandler();
        SetText(timeDelay_reconnaissance.get(), Countdown(logic ? logic->ObserveCD() : 0));
        co_await eng::WaitSeconds{1};
    }
    counting_ = false;
}

eng::Routine BattleTopCenterUI::FightCountdown() {
    SetShown(timeDelay.get(), true);
    for (;;) {
        const BattleLogicHandler* logic = LogicHandler();
        const float left = logic ? logic->FightCD() : 0;
        // Tested before the label is written, so the last text stays when time runs out. Without a
        // world the time counts as 0 and the loop ends at once.
        if (left <= 0) {
            break;
        }
        const std::string text = Countdown(left);
        // The colour goes by the exact time and the text by whole seconds: 60.5 left is shown as
        // 60 but not yet in red.
        SetText(timeDelay.get(), left <= kRedSeconds ? "<color=#FF0000>" + text + "</color>" : text);
        co_await eng::WaitSeconds{1};
    }
    counting_ = false;
}

}  // namespace wendle
