// The result screen of a finished battle.
#include "battle/ui/results/UIBattleEndResult.h"

#include <algorithm>
#include <any>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/ui/results/BattleGetResItem.h"
#include "battle/world/BattleWorld.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/TriggerPlotMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows the outcome of a battle from the CJsonBattleResult carried in the dialog's context.
// OnUIEnable takes the result, sets the mode-dependent widgets and hands over to InitView, which
// clears old cells, refills stars, rewards and losses, and then fires two events. Reward and loss
// cells are both cloned by NewCell and recorded in _resItems, the list ClearResItems destroys
// from, so clearing has to come before filling. Leaving goes through the cloud transition, whose
// callback exits the battle and disposes the dialog. This initializer registers the dialog class
// at program start-up.
[[maybe_unused]] const bool kRegistered = [] {
    UIBattleEndResult::RegisterClass();
    return true;
}();

using Mode = EBattleGroupType;
using widget_show::SetShown;

// Campaign rows above this id have no score line.
constexpr int64_t kLastScoredCampaignBattle = 999;

// Decides whether OnUIEnable looks up a campaign row for the score line; a mode added here also
// skips the share button branch.
bool IsCampaignMode(Mode mode) {
    return mode == Mode::CampaignPVE || mode == Mode::CampaignDefense || mode == Mode::CampaignDefenseMulti ||
           mode == Mode::CampaignBoss;
}

// A missing argument becomes an empty string, so a short args list leaves a blank in the score
// line instead of reading out of range.
std::string Arg(const std::vector<std::string>& args, size_t i) { return i < args.size() ? args[i] : std::string(); }

// The loser's honour. The server's 32-bit amount may be its lowest value, whose negation does not fit: it saturates
// at the highest instead of overflowing.
int32_t Negated(int32_t honor) {
    return honor == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -honor;
}

}  // namespace

// The screen's widgets, each named once: the share button, the two star backgrounds and the three stars (the first
// two stars' names cross), the destroyed share, the reward and loss cell templates, the campaign score,
// the rewards' parent, the two loss lists and the way home.
const BindTable<UIBattleEndResult>& UIBattleEndResult::Bindings() {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid.
    static const BindTable<UIBattleEndResult> table = [] {
        using K = eng::WidgetKind;
        using U = UIBattleEndResult;
        const auto cell = [](std::string name, BattleGetResItem* U::*member) {
            return Bind::Widget(eng::WidgetRow{std::move(name), K::Registered, "BattleGetResItem"}, member);
        };
        const auto list = [](std::string name, eng::SceneObject* U::*member) {
            return Bind::Widget(eng::WidgetRow{std::move(name), K::Svf, {}}, member);
        };
        return BindTable<U>{
            Bind::Button("btnShare", &U::_btnShare, &U::OnClickShare),
            Bind::Image("goStarsBg1", &U::_goStarsBg1),
            Bind::Image("goStarsBg2", &U::_goStarsBg2),
            Bind::Image("goStar2", &U::_star1),
            Bind::Image("goStar1", &U::_star2),
            Bind::Image("goStar3", &U::_star3),
            Bind::Text("textBattlePercent", &U::_textBattlePercent),
            cell("goResItem", &U::_goResItem),
            cell("goSoldierItem", &U::_goSoldierItem),
            Bind::Text("txtCampaignScoreDisplay", &U::_txtCampaignScoreDisplay),
            Bind::Object("goResGroup", &U::_goResGroup),
            list("goSelfCostSoldierScroll", &U::_goSelfCostSoldierScroll),
            list("goEnemyCostSoldierScroll", &U::_goEnemyCostSoldierScroll),
            Bind::OnClick("btnGoHome", &U::OnClickBackHome),
        };
    }();
    return table;
}

void UIBattleEndResult::RegisterClass() {
    DialogRegistry::RegisterBound<UIBattleEndResult, CGameUI>(kResKey, true, Bindings());
}

// Without a UILink component _goStars stays empty, and InitDestroyedInfo then has no stars to
// grey.
void UIBattleEndResult::Awake() {
    SingleInstanceUI::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // The order here is the lighting order, because InitDestroyedInfo goes by index: one star
    // lights _star1, which is bound to the widget named "goStar2".
    _goStars = {_star1, _star2, _star3};
}

void UIBattleEndResult::OnDestroy() {
    SingleInstanceUI::OnDestroy();
    ClearResItems();
}

void UIBattleEndResult::OnUIEnable() {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
    // opener must store exactly a shared_ptr<CJsonBattleResult>; a shared_ptr to const, for
    // instance, would count as no result.
    const auto* held =
        uicontext ? std::any_cast<std::shared_ptr<CJsonBattleResult>>(&uicontext->customContex) : nullptr;
    result = held ? *held : nullptr;
    if (result) {
        // Both mode-dependent widgets are hidden first, so that a screen enabled again for another
        // mode does not keep what the last one showed; the branches below only turn them on.
        SetShown(_btnShare, false);
        SetShown(_txtCampaignScoreDisplay, false);
        BattleMgr& battle = *BattleMgr::Instance();
        const Mode mode = battle.BattleMode();
        if (IsCampaignMode(mode)) {
            const JCCampaignBattleData* row = CampaignMgr::Instance()->GetCampaignBattleConfigById(battle.BattleId());
            // A row with id 999 still gets the score line, one with id 1000 does not, and neither
            // does a battle without a row.
            if (row && row->id <= kLastScoredCampaignBattle) {
                SetShown(_txtCampaignScoreDisplay, true);
                // Boss battles fill the two placeholders in reverse: args {"5", "9"} give {0} =
                // "9" and {1} = "5", while the other campaign modes give "5" and "9".
                const bool swapped = mode == Mode::CampaignBoss;
                if (_txtCampaignScoreDisplay) {
                    _txtCampaignScoreDisplay->SetText(text::Format(Localization::GetText("campaign_text_204"),
                                                                   Arg(result->args, swapped ? 1 : 0),
                                                                   Arg(result->args, swapped ? 0 : 1)));
                }
            }
        } else if (mode == Mode::AlliancePK) {
            SetShown(_btnShare, true);
        }
        InitView(*result);
    }
    if (GuideMgr::Instance()->IsGuideFight()) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt());
    }
}

// Can be called again with another result, since the old cells are destroyed before new ones are
// appended. The events go out last, when the widgets are already filled.
void UIBattleEndResult::InitView(const CJsonBattleResult& battleResult) {
    const bool isWinner = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(battleResult.winner);
    ClearResItems();
    RefreshPercentNum();
    InitDestroyedInfo(battleResult, isWinner);
    InitGetResInfo(battleResult, isWinner);

    BattleMgr& battle = *BattleMgr::Instance();
    // The attackers' losses go to `own` and the defenders' to `other`. Swapping the two pointers
    // is enough for a defending player: the attacker lists still resolve against the attacker's
    // record, and only the scroll they land in changes.
    eng::SceneObject* own = _goSelfCostSoldierScroll;
    eng::SceneObject* other = _goEnemyCostSoldierScroll;
    if (battle.IsDefenseMode()) {
        std::swap(own, other);  // the player defends
    }
    // Cells belong under the scroll's first child, not the scroll itself. A missing scroll gives
    // null, which NewCell turns into no cell.
    const auto content = [](eng::SceneObject* scroll) { return scroll ? scroll->GetChild(0) : nullptr; };
    // Units go before heroes because both share one parent, and cells are added in call order.
    InitCostSoldierView(battleResult.attackerDeadUnits, BattleMgr::ItemType::Army, true, content(own));
    InitCostSoldierView(battleResult.attackerDeadHeroes, BattleMgr::ItemType::Hero, true, content(own));
    InitCostSoldierView(battleResult.defenserDeadUnits, BattleMgr::ItemType::Army, false, content(other));
    InitCostSoldierView(battleResult.defenserDeadHeroes, BattleMgr::ItemType::Hero, false, content(other));

    const int32_t mode = static_cast<int32_t>(battle.BattleMode());
    // Stays 0 in the plot event when there is no battle world or no defender record.
    int32_t defenderId = 0;
    if (BattleWorld* world = BattleWorld::Instance()) {
        if (const auto& defender = world->CreateInfo().playerDefense.PlayerData) {
            defenderId = static_cast<int32_t>(defender->player_id);
        }
    }
    CEvent::TriggerPlotEvent plot;
    plot.plotType = ETriggerPlotType::Battle;
    // The bool converts to 1 or 0. Listeners read by position: the outcome is at index 3 in this
    // event but at index 1 in the battle end event below.
    plot.triggerValue = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{mode, defenderId, 2, isWinner});
    CEventManager::FireEvent(EventSender(this), plot);
    CEvent::BattleEndEvent end;
    end.triggerValue = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{mode, isWinner});
    CEventManager::FireEvent(EventSender(this), end);
}

void UIBattleEndResult::ClearResItems() {
    for (auto it = _resItems.rbegin(); it != _resItems.rend(); ++it) {
        // An entry whose cell no longer exists yields null and is skipped.
        if (BattleGetResItem* cell = it->get()) {
            eng::DestroyImmediate(&cell->GameObject());
        }
    }
    _resItems.clear();
}

void UIBattleEndResult::RefreshPercentNum() { SetShown(_textBattlePercent, !BattleMgr::Instance()->IsDefenseMode()); }

void UIBattleEndResult::InitDestroyedInfo(const CJsonBattleResult& battleResult, bool isWinner) {
    UIUtils::SetUIGray(_goStarsBg1, !isWinner);
    UIUtils::SetUIGray(_goStarsBg2, !isWinner);
    // The server's star count is a byte: one beyond 3 lights the three stars there are and no more.
    const size_t stars = std::min<size_t>(battleResult.star, 3);
    for (size_t i = 0; i < _goStars.size(); ++i) {
        // With 2 stars, indices 0 and 1 stay coloured and index 2 is greyed; with 0, all are
        // greyed.
        UIUtils::SetUIGray(_goStars[i], i >= stars);
    }
    if (_textBattlePercent) {
        _textBattlePercent->SetText(std::to_string(battleResult.destoryPercentage) + "%");
    }
}

// Appends cells under _goResGroup in a fixed order: resources, rewards, honour, experience, score.
// Zero amounts get no cell, but negative ones do, as the tests are for inequality with zero.
void UIBattleEndResult::InitGetResInfo(const CJsonBattleResult& battleResult, bool isWinner) {
    for (const JCItemData& element : battleResult.resource) {
        // Only the resource list passes resourceEx along; the rewards further down are shown
        // without it.
        if (element.number != 0) {
            if (BattleGetResItem* cell = NewCell(_goResItem, _goResGroup)) {
                cell->InitView(element, battleResult.resourceEx);
            }
        }
    }
    for (const JCItemData& element : battleResult.rewards) {
        if (element.number != 0) {
            if (BattleGetResItem* cell = NewCell(_goResItem, _goResGroup)) {
                cell->InitView(element);
            }
        }
    }
    if (battleResult.honor != 0) {
        if (BattleGetResItem* cell = NewCell(_goResItem, _goResGroup)) {
            // The sign flips only on a loss: honour 30 shows as 30 for the winner and as -30 for
            // the loser.
            cell->InitView("junqing", kCommonAtlas, isWinner ? battleResult.honor : Negated(battleResult.honor));
        }
    }
    if (battleResult.heroExp != 0) {
        if (BattleGetResItem* cell = NewCell(_goResItem, _goResGroup)) {
            // heroExp 100 with heroAddExp 20 becomes "100" followed by a green "+20"; with
            // heroAddExp 0 it is plain "100". The bonus has no cell of its own, so it does not
            // appear when heroExp is 0.
            const std::string text =
                battleResult.heroAddExp < 1
                    ? std::to_string(battleResult.heroExp)
                    : text::Format("{0}<color=#00FF66>+{1}</color>", battleResult.heroExp, battleResult.heroAddExp);
            cell->InitView("ccbpng_hero_exp", kCommonIcons, text);
        }
    }
    if (battleResult.couponScore != 0) {
        if (BattleGetResItem* cell = NewCell(_goResItem, _goResGroup)) {
            cell->InitView("weapon_score", kCommonAtlas, battleResult.couponScore);
        }
    }
}

// Turns instance ids into cells by looking them up in the record of the side that lost them.
// isAttacker picks that record and patentTrans the place, independently of each other, which is
// what lets InitView swap the scrolls.
void UIBattleEndResult::InitCostSoldierView(const std::vector<int64_t>& instanceIds, BattleMgr::ItemType type,
                                            bool isAttacker, eng::SceneObject* patentTrans) {
    if (instanceIds.empty()) {
        return;
    }
    BattleMgr& battle = *BattleMgr::Instance();
    const CJsonPlayer* side = (isAttacker ? battle.PlayerAttacker() : battle.PlayerDefender()).PlayerData.get();
    if (!side) {
        return;
    }
    if (type == BattleMgr::ItemType::Army) {
        // Config id -> count, in first-seen order; the index keeps a long list of losses one pass.
        std::vector<std::pair<int32_t, int32_t>> counts;
        std::unordered_map<int32_t, size_t> at;
        for (int64_t id : instanceIds) {
            const auto* unit = side->units.Find(id);
            // Find gives a pointer to the stored entry, and that entry may itself be null, so both
            // are tested; an id that fails either test is not counted.
            if (!unit || !*unit) {
                continue;
            }
            const int32_t cfgId = (*unit)->type;
            // counts.size() is the position the new pair is about to take, so `at` maps each
            // config id to its index in `counts`. Units of types 7, 3, 7 give the pairs (7, 2) and
            // (3, 1). The emplace_back must directly follow a successful insertion, or the indices
            // go out of step.
            const auto [it, added] = at.try_emplace(cfgId, counts.size());
            if (added) {
                counts.emplace_back(cfgId, 1);
            } else {
                ++counts[it->second].second;
            }
        }
        for (const auto& [cfgId, count] : unitKinds_.First(counts)) {
            if (BattleGetResItem* cell = NewCell(_goSoldierItem, patentTrans)) {
                cell->InitView(cfgId, count, true);
            }
        }
        return;
    }
    if (type != BattleMgr::ItemType::Hero) {
        return;
    }
    std::vector<const CJsonHero*> heroes;  // each once, in first-seen order
    std::unordered_set<const CJsonHero*> seen;
    for (int64_t id : instanceIds) {
        const auto* hero = side->hero.Find(id);
        // Duplicates are told by record, not by hero type: a repeated id adds nothing, while two
        // different records of the same type both get a cell.
        if (hero && *hero && seen.insert(hero->get()).second) {
            heroes.push_back(hero->get());
        }
    }
    for (const CJsonHero* hero : heroes_.First(heroes)) {
        if (BattleGetResItem* cell = NewCell(_goSoldierItem, patentTrans)) {
            // The second argument is a level here and a count in the unit branch above; the flag
            // tells the cell which one it gets.
            cell->InitView(hero->hero_type, hero->level, false);
        }
    }
}

// Callers must cope with null, and do so by skipping the cell. A returned cell remains owned by
// this screen through _resItems and goes at the next ClearResItems, so it should not be kept
// across a refill.
BattleGetResItem* UIBattleEndResult::NewCell(const BattleGetResItem* cellTemplate, eng::SceneObject* parent) {
    if (!cellTemplate || !parent) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(cellTemplate->GameObject(), &parent->transform());
    BattleGetResItem* cell = copy ? copy->GetComponent<BattleGetResItem>() : nullptr;
    if (cell) {
        _resItems.emplace_back(cell);
    }
    return cell;
}

void UIBattleEndResult::OnClickBackHome() {
    // The callback runs later, when the screen may be gone, so it holds a reference it can test
    // instead of a bare `this`.
    eng::Ref<UIBattleEndResult> self(this);
    const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine();
    if (!routines) {
        return;
    }
    routines->Execute(UILoading::CloudsCLose([self] {
        // The battle is left even if the screen has already gone. The test on `self` comes after
        // this call because leaving may itself dispose the dialog, which must not be disposed
        // twice.
        BattleMgr::Instance()->ExitBattle();
        if (self && !self->disposed()) {
            self->Dispose();
        }
    }));
}

}  // namespace wendle
