// The result screen of a base-defence battle.
#include "battle/ui/results/UIDefenseEnd.h"

#include <limits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/ui/results/BattleGetResItem.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/GameObjectPool.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows the outcome of a defence battle from the result in the dialog's context. Awake wraps the
// two cell templates in pools; OnUIEnable passes the result to InitWiew, which returns old cells
// to the pools and then fills the title, stars, rewards and the attackers' losses. Cells are taken
// through Cell, which gives null if its pool or parent is missing, so such cells are left out.
// Losses are gathered in tempDeadDict, a scratch map shared by the unit and hero passes. These
// names serve both the bindings and the layout hints, which must agree on them.
constexpr const char* kCells[] = {"goresItem", "goSoildertem"};  ///< the reward and soldier cell templates (sic)

[[maybe_unused]] const bool kRegistered = [] {
    UIDefenseEnd::RegisterClass();
    return true;
}();

using widget_show::SetShown;

// The loss's honour. The server's 32-bit amount may be its lowest value, whose negation does not fit: it saturates at
// the highest instead of overflowing.
int32_t Negated(int32_t honor) {
    return honor == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -honor;
}

// Takes a cell from the pool and places it under `parent`. The pool keeps track of it, so callers
// fill the cell but never destroy it; RCycleAll takes it back at the next InitWiew.
BattleGetResItem* Cell(GameObjectPool* pool, eng::SceneObject* parent) {
    if (!pool || !parent) {
        return nullptr;
    }
    eng::SceneObject* obj = pool->Peek(&parent->transform());
    return obj ? obj->GetComponent<BattleGetResItem>() : nullptr;
}

}  // namespace

// The scratch map lives from construction to OnDestroy and is reused between calls instead of
// being rebuilt.
UIDefenseEnd::UIDefenseEnd() : tempDeadDict(std::make_unique<eng::OrderedMap<int32_t, int32_t>>()) {}
UIDefenseEnd::~UIDefenseEnd() = default;

// The screen's widgets, each named once: the two ways home, the two star backgrounds and the three stars (the first
// two stars' names cross), the other side's losses, the rewards' parent, the title, the destroyed share, and the
// hidden reward and loss cell templates.
const BindTable<UIDefenseEnd>& UIDefenseEnd::Bindings() {
    static const BindTable<UIDefenseEnd> table = [] {
        using K = eng::WidgetKind;
        using U = UIDefenseEnd;
        const auto cell = [](const char* name, eng::Ref<eng::SceneObject> U::*member) {
            return Bind::Widget(eng::WidgetRow{name, K::Registered, "BattleGetResItem"}, member);
        };
        return BindTable<U>{
            Bind::Button("btnGoHomeDefault", &U::_btnGoHomeDefault, &U::OnClickBackHome),
            Bind::Image("goStarsBG1", &U::_goStarsBG1),
            Bind::Image("goStarsBG2", &U::_goStarsBG2),
            Bind::Image("goStar2", &U::_goStar1),
            Bind::Image("goStar1", &U::_goStar2),
            Bind::Image("goStar3", &U::_goStar3),
            Bind::Widget(eng::WidgetRow{"goEnemyCostSoilderScroll", K::Svf, {}}, &U::_goEnemyCostSoilderScroll),
            Bind::Object("goResGroup", &U::_goResGroup),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtBreakPer", &U::_txtBreakPer),
            Bind::Button("btnGoHome", &U::_btnGoHome, &U::OnClickBackHome),
            cell(kCells[0], &U::_goresItem),
            cell(kCells[1], &U::_goSoildertem),
        };
    }();
    return table;
}

// How the widgets are laid out: the reward and soldier cell templates saved hidden.
const LayoutHintTable& UIDefenseEnd::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Each template gets a hidden hint, because it exists only to be copied by its pool and is
        // not a cell to be seen itself.
        for (const char* name : kCells) {
            eng::WidgetRow row = HiddenHint(name);
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UIDefenseEnd::RegisterClass() {
    RegisterBoundWithHints<UIDefenseEnd, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Without a UILink component neither the star list nor the pools are set up; the screen then still
// shows its texts but no cells.
void UIDefenseEnd::Awake() {
    SingleInstanceUI<UIDefenseEnd>::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // Here the order does not matter for the result, since InitWiew greys the stars all together.
    _goStars = {_goStar1, _goStar2, _goStar3};
    if (_goSoildertem) {
        pool_unitCost = std::make_unique<GameObjectPool>(_goSoildertem.get());
    }
    if (_goresItem) {
        pool_Res = std::make_unique<GameObjectPool>(_goresItem.get());
    }
}

// Once the map is released, InitCostSoilderView returns at its null test, so a late call does
// nothing.
void UIDefenseEnd::OnDestroy() {
    SingleInstanceUI<UIDefenseEnd>::OnDestroy();
    if (tempDeadDict) {
        tempDeadDict->clear();
        tempDeadDict.reset();
    }
}

void UIDefenseEnd::Dispose(bool disposing) {
    (void)disposing;
    // A pool is null when its template was not bound or Awake stopped early, hence the test.
    for (GameObjectPool* pool : {pool_Res.get(), pool_unitCost.get()}) {
        if (pool) {
            pool->DisposePool();
        }
    }
}

void UIDefenseEnd::OnUIEnable() {
    const auto* held =
        uicontext ? std::any_cast<std::shared_ptr<CJsonBattleResult>>(&uicontext->customContex) : nullptr;
    // Two things can be missing: the context may hold another type, which makes `held` null, or
    // hold a null pointer. In both cases the screen keeps its earlier content.
    if (held && *held) {
        InitWiew(**held);
    }
}

void UIDefenseEnd::InitWiew(const CJsonBattleResult& result) {
    const bool won = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(result.winner);
    // Both pools are emptied before anything is filled; otherwise a second result would add its
    // cells to those of the first.
    for (GameObjectPool* pool : {pool_Res.get(), pool_unitCost.get()}) {
        if (pool) {
            pool->RCycleAll();
        }
    }
    UIUtils::SetUIGray(_goStarsBG1.get(), !won);
    UIUtils::SetUIGray(_goStarsBG2.get(), !won);
    // One of the two home buttons shows at a time, depending on the outcome; both lead to
    // OnClickBackHome.
    SetShown(_btnGoHome.get(), won);
    SetShown(_btnGoHomeDefault.get(), !won);
    if (_txtTitle) {
        _txtTitle->SetText(Localization::GetText(won ? "battle_won_title" : "battle_lost_title"));
    }
    // All or none: the defence screen does not read `star`.
    for (const auto& star : _goStars) {
        UIUtils::SetUIGray(star.get(), !won);
    }
    if (_txtBreakPer) {
        _txtBreakPer->SetText(std::to_string(result.destoryPercentage) + "%");
    }
    InitRewards(result, won);
    // Only the attackers' losses are listed, so the defender's dead units and heroes in the result
    // are not read here.
    eng::SceneObject* losses = _goEnemyCostSoilderScroll ? _goEnemyCostSoilderScroll->GetChild(0) : nullptr;
    InitCostSoilderView(result.attackerDeadUnits, BattleMgr::ItemType::Army, true, losses);
    InitCostSoilderView(result.attackerDeadHeroes, BattleMgr::ItemType::Hero, true, losses);
}

// Rewards come out in call order under one parent: resources, rewards, honour, experience, score.
// An amount of exactly zero gets no cell.
void UIDefenseEnd::InitRewards(const CJsonBattleResult& result, bool won) {
    GameObjectPool* pool = pool_Res.get();
    eng::SceneObject* parent = _goResGroup.get();
    for (const JCItemData& element : result.resource) {
        if (element.number != 0) {
            if (BattleGetResItem* cell = Cell(pool, parent)) {
                cell->InitView(element, result.resourceEx);
            }
        }
    }
    for (const JCItemData& element : result.rewards) {
        if (element.number != 0) {
            if (BattleGetResItem* cell = Cell(pool, parent)) {
                cell->InitView(element);
            }
        }
    }
    if (result.honor != 0) {
        if (BattleGetResItem* cell = Cell(pool, parent)) {
            // A loss shows the amount with its sign turned, so 30 reads -30.
            cell->InitView("junqing", kCommonAtlas, won ? result.honor : Negated(result.honor));
        }
    }
    if (result.heroExp != 0) {
        if (BattleGetResItem* cell = Cell(pool, parent)) {
            const std::string text = result.heroAddExp < 1 ? std::to_string(result.heroExp)
                                                           : text::Format("{0}<color=#00FF66>+{1}</color>",
                                                                          result.heroExp, result.heroAddExp);
            cell->InitView("ccbpng_hero_exp", kCommonIcons, text);
        }
    }
    if (result.couponScore != 0) {
        if (BattleGetResItem* cell = Cell(pool, parent)) {
            cell->InitView("weapon_score", kCommonAtlas, result.couponScore);
        }
    }
}

// The map's value depends on the pass: a count per unit type, or a level per hero type. Other item
// types leave it empty and make no cells.
void UIDefenseEnd::InitCostSoilderView(const std::vector<int64_t>& instanceIds, BattleMgr::ItemType type,
                                       bool isAttacker, eng::SceneObject* patentTrans) {
    if (instanceIds.empty() || !tempDeadDict) {
        return;
    }
    // InitWiew calls this for units and then for heroes; without the clear, the unit types of the
    // first call would show up again as heroes.
    tempDeadDict->clear();
    BattleMgr& battle = *BattleMgr::Instance();
    const CJsonPlayer* side = (isAttacker ? battle.PlayerAttacker() : battle.PlayerDefender()).PlayerData.get();
    if (!side) {
        return;
    }
    for (const int64_t id : instanceIds) {
        if (type == BattleMgr::ItemType::Army) {
            const auto* unit = side->units.Find(id);
            if (unit && *unit) {
                // A new key starts at 0, so units of types 7, 3, 7 end as 7 with 2 and 3 with 1.
                ++(*tempDeadDict)[(*unit)->type];
            }
        } else if (type == BattleMgr::ItemType::Hero) {
            const auto* hero = side->hero.Find(id);
            // The first record of a hero type sets the level shown, and later ones of that type
            // are ignored, even when they are different heroes.
            if (hero && *hero && !tempDeadDict->Find((*hero)->hero_type)) {
                tempDeadDict->InsertOrAssign((*hero)->hero_type, (*hero)->level);
            }
        }
    }
    for (const auto& [key, value] : *tempDeadDict) {
        if (BattleGetResItem* cell = Cell(pool_unitCost.get(), patentTrans)) {
            cell->InitView(key, value, type == BattleMgr::ItemType::Army);
        }
    }
}

void UIDefenseEnd::OnClickBackHome() {
    // The callback captures nothing, so it does not depend on this screen still existing when the
    // clouds have closed.
    DialogsPort::Current()->CloudsCLose([] { BattleMgr::Instance()->ExitBattle(); });
}

}  // namespace wendle
