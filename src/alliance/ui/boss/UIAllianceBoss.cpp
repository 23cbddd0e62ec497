// The boss tab of the alliance dialog: its layout, the unlock check, the card's fill, the ranking and the pushes.
#include "alliance/ui/boss/UIAllianceBoss.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/boss/UIAllianceBossInfo.h"
#include "alliance/ui/boss/UIAllianceBossRankList.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIAllianceBoss;
using Attribute = UIAllianceBossAttributeList::BossAttributeInfo;

// Drives the boss tab: showing it checks the alliance level, then fills the boss card and requests
// the ranking. The ranking arrives later through an event, and pushed boss states replace the
// stored one and refill the card. A scheduler task watches for the end of the activity window.
// These paths share the open parameter kept by the last showing and the flag that says whether the
// window was open at the last refresh.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIAllianceBoss",
        {MemberComponentRef<eng::Text, &T::_tip>("_tip", "Text"),
         MemberComponentRef<UIAllianceBossRankList, &T::_bossRankList>("_bossRankList", "UIAllianceBossRankList"),
         MemberComponentRef<UIAllianceBossInfo, &T::_bossInfo>("_bossInfo", "UIAllianceBossInfo")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void Warn(const std::string& text) { eng::Logger::Write(eng::LogType::Warning, "alliance boss: " + text); }

/// The entries of a comma list, empty ones kept; none when the map has no such key.
std::vector<std::string> Entries(const JCUnionBossData& row, const char* key) {
    std::vector<std::string> out;
    const std::string* text = row.extraData.Find(key);
    if (!text) {
        return out;
    }
    // Splits at every comma: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". An empty
    // text still gives one empty entry.
    size_t start = 0;
    while (true) {
        const size_t comma = text->find(',', start);
        out.push_back(text->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return out;
        }
        start = comma + 1;
    }
}

/// One trait per icon entry, its description and name by position; missing ones read empty (logged once).
std::vector<Attribute> Attributes(const JCUnionBossData& row) {
    const std::vector<std::string> icons = Entries(row, "icon");
    const std::vector<std::string> descs = Entries(row, "desc");
    const std::vector<std::string> names = Entries(row, "name");
    // The three lists are matched by position, which is why empty entries must be kept. With two
    // icons and one description, the second trait gets an empty description; texts beyond the last
    // icon are ignored.
    if (descs.size() < icons.size() || names.size() < icons.size()) {
        Warn("boss " + std::to_string(row.bossId) + " lists fewer trait texts than icons");
    }
    std::vector<Attribute> out;
    for (size_t i = 0; i < icons.size(); ++i) {
        out.push_back(
            {icons[i], i < descs.size() ? descs[i] : std::string(), i < names.size() ? names[i] : std::string()});
    }
    return out;
}

}  // namespace

std::vector<eng::WidgetRow> UIAllianceBoss::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const std::string boss = path + "/goBoss";
    const std::string rank = path + "/goRank";
    const std::string traits = boss + "/goTraits";
    const std::string awards = boss + "/goAwards";

    eng::WidgetRow panel{path, K::Registered, "UIAllianceBoss"};
    // The keys are the field names registered for the component, and the values are widget paths
    // below `path`; a renamed field has to change in both places.
    panel.values = {
        {"_tip", V::String(path + "/txtTip")}, {"_bossRankList", V::String(rank)}, {"_bossInfo", V::String(boss)}};
    eng::WidgetRow card{boss, K::Registered, "UIAllianceBossInfo"};
    // The icon and its grey effect point at the same object, so that object's row below also lists
    // "GrayGraphics".
    card.values = {{"_imgBossIcon", V::String(boss + "/imgBossIcon")},
                   {"_bossIconGray", V::String(boss + "/imgBossIcon")},
                   {"_goHpBar", V::String(boss + "/goHpBar")},
                   {"_imgHpBar", V::String(boss + "/goHpBar/imgHpBar")},
                   {"_txtHpValue", V::String(boss + "/goHpBar/txtHpValue")},
                   {"_btnChallenge", V::String(boss + "/btnChallenge")},
                   {"_btnChallengeOver", V::String(boss + "/btnChallengeOver")},
                   {"_btnDetail", V::String(boss + "/btnDetail")},
                   {"_btnCheckAward", V::String(boss + "/btnCheckAward")},
                   {"_txtBossName", V::String(boss + "/txtBossName")},
                   {"_txtTip", V::String(boss + "/txtTip")},
                   {"_attributeList", V::String(traits)},
                   {"_victoryAwardList", V::String(awards)}};
    eng::WidgetRow traitList{traits, K::Registered, "UIAllianceBossAttributeList"};
    traitList.values = {{"_itemPrefab", V::String(traits + "/goContent/goItem")},
                        {"_content", V::String(traits + "/goContent")}};
    eng::WidgetRow trait{traits + "/goContent/goItem", K::Registered, "UIAllianceBossAttributeItem"};
    // The trait row is a template to be copied, so it starts inactive; the reward cell and ranking
    // row below follow the same rule.
    trait.inactive = true;
    eng::WidgetRow awardList{awards, K::Registered, "UIAllianceVictoryAwardList"};
    awardList.values = {{"_awardItem", V::String(awards + "/goContent/goCell")},
                        {"_awardContent", V::String(awards + "/goContent")}};
    eng::WidgetRow award{awards + "/goContent/goCell", K::Registered, "UIBPAwardItem"};
    award.inactive = true;
    eng::WidgetRow rankList{rank, K::Registered, "UIAllianceBossRankList"};
    rankList.values = {{"_goRankItemPrefab", V::String(rank + "/goContent/goItem")},
                       {"_goRankListContent", V::String(rank + "/goContent")}};
    eng::WidgetRow rankRow{rank + "/goContent/goItem", K::Registered, "UIAllianceBossRankListItem"};
    rankRow.inactive = true;
    // Parents stand before their children in this list, and the paths must match those given in
    // the value tables above.
    return {panel,
            {path + "/txtTip", K::Txt, {}},
            card,
            {boss + "/imgBossIcon", K::Img, {}, {"GrayGraphics"}},
            {boss + "/goHpBar", K::Go, {}},
            {boss + "/goHpBar/imgHpBar", K::Img, {}},
            {boss + "/goHpBar/txtHpValue", K::Txt, {}},
            {boss + "/btnChallenge", K::Btn, {}},
            {boss + "/btnChallengeOver", K::Btn, {}},
            {boss + "/btnDetail", K::Btn, {}},
            {boss + "/btnCheckAward", K::Btn, {}},
            {boss + "/txtBossName", K::Txt, {}},
            {boss + "/txtTip", K::Txt, {}},
            traitList,
            {traits + "/goContent", K::Go, {}},
            trait,
            awardList,
            {awards + "/goContent", K::Go, {}},
            award,
            rankList,
            {rank + "/goContent", K::Go, {}},
            rankRow};
}

// Both handlers are registered under this object as owner, which lets `Dispose` drop them with one
// call. They are live before the first `Show`, so they must cope with a missing open parameter.
void UIAllianceBoss::Awake() {
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    CEventManager::RegEventHandler<CEvent::UpdateBossState>(
        this, [this](const EventSender&, const CEvent::UpdateBossState& e) { OnUpdateBossState(e.data); });
}

void UIAllianceBoss::OnDestroy() { Dispose(); }

// Also runs from `OnDestroy`, so it may come a second time after an explicit call. The task is
// bound to this object and has to be removed before the object goes away.
void UIAllianceBoss::Dispose() {
    CEventManager::UnregEventHandler(this);
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UIAllianceBoss::TimeEndCheck));
    }
}

// Hiding just deactivates the object: the event handlers and the scheduler task stay until
// `Dispose`.
void UIAllianceBoss::Hide() { GameObject().SetActive(false); }

// The tip and the boss content exclude each other, so the three widgets are switched together.
void UIAllianceBoss::ShowLocked(bool locked) {
    widget_show::SetShown(_tip.get(), locked);
    widget_show::SetShown(_bossInfo.get(), !locked);
    widget_show::SetShown(_bossRankList.get(), !locked);
}

int32_t UIAllianceBoss::NeededLevel(const CJsonAllianceBossState& state) {
    if (state.un_lock_args.size() < 2) {
        Warn("the boss state's unlock arguments hold no alliance level");
        // A needed level of 0 lets an alliance of level 0 or above through, so a short argument
        // list does not lock the tab.
        return 0;
    }
    return state.un_lock_args[1];
}

int32_t UIAllianceBoss::AllianceLevel() const {
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const auto& record = _param ? _param->baseData : nullptr;
    return record && record->clan ? record->clan->level : 0;
}

void UIAllianceBoss::Show(const std::shared_ptr<UIAllianceOpenParam>& param) {
    // The red dot is clicked before the checks, so this happens even when the tab turns out to be
    // locked.
    RedDotMgr::Instance()->ClickRedDot(kRedDot);
    GameObject().SetActive(true);
    // Kept because pushes and the end check read the alliance record through it later.
    _param = param;
    const auto& record = _param ? _param->baseData : nullptr;
    const std::shared_ptr<CJsonAllianceBossState> state = record ? record->boss_state : nullptr;
    if (!state || state->un_lock_args.empty()) {
        ShowLocked(true);
        UIPopupMessage::Show(Localization::GetText("union_boss_tips11"), EMessageTipsStyle::ERROR);
        return;
    }
    // Remembered for `OnUpdateBossState`, which compares against it. With a needed level of 5,
    // level 4 is locked and told the number 5, while level 5 passes.
    _allianceLimitLevel = NeededLevel(*state);
    if (AllianceLevel() < _allianceLimitLevel) {
        ShowLocked(true);
        UIPopupMessage::Show(Localization::GetText("union_boss_tips12", _allianceLimitLevel), EMessageTipsStyle::ERROR);
        return;
    }
    ShowLocked(false);
    UpdateUI(state);
    Scheduler* scheduler = Scheduler::Instance();
    // Showing the tab again would otherwise add a second end check beside the running one.
    scheduler->RemoveTask(Action(this, &UIAllianceBoss::TimeEndCheck));
    scheduler->AddLoopTask(Action(this, &UIAllianceBoss::TimeEndCheck), -1, 1, 0);
}

void UIAllianceBoss::UpdateUI(const std::shared_ptr<CJsonAllianceBossState>& bossState) {
    // The ranking is requested before the state is checked, so a null state still refreshes it.
    // The answer is handled in `OnRankSuccess`.
    if (RankMgr* ranks = Ranks()) {
        ranks->ReqUnionRankData(ERankType::RANK_TYPE_UNION_BOSS, nullptr);
    }
    if (!bossState) {
        return;
    }
    const int64_t now = Utility::GetServerTime();
    // Both ends of the window count as open. The flag is set before the config lookup, so a
    // missing boss row cannot leave it on after the window has closed and make the end check
    // refresh again on every run.
    _isActivityOpen = bossState->start_time <= now && now <= bossState->end_time;
    const int32_t group = bossState->group;
    // The boss level is stored per group; a group without an entry is looked up as level 0.
    const int32_t* levelOf = bossState->lev.Find(group);
    const int32_t level = levelOf ? *levelOf : 0;
    const auto config = JCManager::Instance()->GetConfig<JCUnionBoss>();
    const auto* levels = config ? config->union_boss.Find(group) : nullptr;
    const JCUnionBossData* row = levels ? levels->Find(level) : nullptr;
    // Without a config row the card keeps what it showed before.
    if (!row) {
        Warn("no boss row for group " + std::to_string(group) + " and level " + std::to_string(level));
        return;
    }
    UIAllianceBossInfo::BossInfo info;
    // For boss 12 at level 3 this gives "Lv 3 " followed by the text of "unit12_name", and the
    // icon "hero12".
    info.bossName =
        "Lv " + std::to_string(level) + " " + Localization::GetText("unit" + std::to_string(row->bossId) + "_name");
    info.bossIcon = "hero" + std::to_string(row->bossId);
    // The loss is subtracted from the total: 10000 with 2500 lost leaves 7500.
    info.curHp = row->total_hp - bossState->loss_hp;
    info.maxHp = row->total_hp;
    info.activityOpen = _isActivityOpen;
    info.group = group;
    info.attributeInfo = Attributes(*row);
    info.rewards = row->rewards;
    // This is the plain end of the window; the damage reward dialog adds its collection time
    // itself.
    info.endTime = bossState->end_time;
    if (row->conditionArgs.size() < 2) {
        Warn("boss " + std::to_string(row->bossId) + " names no player level");
    }
    info.playerLevelLimit = row->conditionArgs.size() >= 2 ? row->conditionArgs[1] : 0;
    // `hp` is a separate value from the `total_hp` behind the bar; the damage reward dialog limits
    // its tiers by this same config field.
    info.battleHp = row->hp;
    if (_bossInfo) {
        _bossInfo->RefreshInfo(info);
    }
}

void UIAllianceBoss::OnRankSuccess(int32_t rankType) {
    // The event also carries other ranking types, which must not refill this list.
    if (rankType != static_cast<int32_t>(ERankType::RANK_TYPE_UNION_BOSS) || !_bossRankList) {
        return;
    }
    RankMgr* ranks = Ranks();
    const RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(ERankType::RANK_TYPE_UNION_BOSS) : nullptr;
    // Without ranking data an empty list is passed on, so the update still takes place.
    _bossRankList->UpdateList(list ? *list : RankMgr::PlayerList{});
}

void UIAllianceBoss::OnUpdateBossState(const std::shared_ptr<CJsonAllianceBossState>& state) {
    // The level comes from the alliance manager here, not from the stored record that `Show` uses.
    const auto base = AllianceMgr::Instance()->GetAllianceBaseInfo();
    if (!base || base->level < _allianceLimitLevel || !_param || !_param->baseData) {
        return;
    }
    // Stored before the refresh so that the end check works with the new state. A null state is
    // stored too; `UpdateUI` then stops after the ranking request, and the end check returns
    // early.
    _param->baseData->boss_state = state;
    UpdateUI(state);
}

void UIAllianceBoss::TimeEndCheck() {
    const auto& record = _param ? _param->baseData : nullptr;
    const std::shared_ptr<CJsonAllianceBossState> state = record ? record->boss_state : nullptr;
    // Read quietly: the showing logged a state without a level already.
    const int32_t needed = state && state->un_lock_args.size() >= 2 ? state->un_lock_args[1] : 0;
    if (!state || state->un_lock_args.empty() || AllianceLevel() < needed) {
        return;
    }
    const int64_t now = Utility::GetServerTime();
    const bool open = state->start_time <= now && now <= state->end_time;
    // Reacts to the change from open to closed: with an end time of 1000, a check at 1000 does
    // nothing and one at 1001 refreshes. The refresh clears the flag, so later checks stay idle
    // until a refresh finds the window open again.
    if (_isActivityOpen && !open) {
        UpdateUI(state);
    }
}

}  // namespace wendle
