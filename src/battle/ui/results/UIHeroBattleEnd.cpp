// The second end screen of the hero arena.
#include "battle/ui/results/UIHeroBattleEnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "battle/ui/results/HeroAwardItem.h"
#include "battle/world/BattleWorld.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/GameObjectPool.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// The own and the enemy's losses, the two watch marks and the two cell templates.
constexpr const char* kLosses[] = {"goSelfCostSoildersScroll", "goEnemyCostSoilderScroll"};
// Bindings and LayoutHints both read these names, so the spelling is part of the lookup and must
// match the layout's nodes.
constexpr const char* kWatches[] = {"imgWacthleft", "imgWatchright"};
// The order matters to Bindings: index 0 is bound as the award cell and index 1 as the hero cell.
constexpr const char* kCells[] = {"goResItem", "goUnitSetItem"};

// Registers the dialog during static initialisation; the value itself is not read.
[[maybe_unused]] const bool kRegistered = [] {
    UIHeroBattleEnd::RegisterClass();
    return true;
}();

// Works through the GrayGraphics component, which LayoutHints requests for the watch marks. An
// image without it keeps its colours.
void Grey(eng::Image* img, bool grey) {
    if (!img) {
        return;
    }
    auto* gray = img->GetComponent<GrayGraphics>();
    if (gray) {
        gray->SetGray(grey);
    }
}

// The cells of a loss list hang under the list's first child, not under the list object itself. A
// missing or childless list gives null, and the filling then skips that side.
eng::Transform* FirstChild(eng::SceneObject* o) {
    return o && o->ChildCount() > 0 ? &o->GetChild(0)->transform() : nullptr;
}

/// The records of `player`'s heroes whose instance ids are in `ids`, highest level first.
std::vector<std::shared_ptr<CJsonHero>> HeroesIn(const CJsonPlayer* player, const std::vector<int64_t>& ids) {
    std::vector<std::shared_ptr<CJsonHero>> out;
    if (!player || ids.empty()) {
        return out;
    }
    for (const auto& [id, record] : player->hero) {
        // Null records are dropped here, which lets the sort below and the cell filling use the
        // records without a check. The search is linear in the ids for each hero of the player.
        if (record && std::find(ids.begin(), ids.end(), id) != ids.end()) {
            out.push_back(record);
        }
    }
    // Stable, so heroes of equal level keep the order of the player's hero map: levels 3, 5, 5
    // become 5, 5, 3 with the two fives in their former order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->level > b->level; });
    return out;
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// GameObjectPool, and the unique_ptr members need the complete type to destroy it.
UIHeroBattleEnd::UIHeroBattleEnd() = default;
UIHeroBattleEnd::~UIHeroBattleEnd() = default;

// The screen's widgets, each named once: the title, the two loss lists with their content, the exit, the hidden
// cells' parent, the rewards' parent, the two watch marks, and the hidden reward and hero cell templates.
const BindTable<UIHeroBattleEnd>& UIHeroBattleEnd::Bindings() {
    // A local static, so the table is ready when the registration above asks for it during static
    // initialisation.
    static const BindTable<UIHeroBattleEnd> table = [] {
        using K = eng::WidgetKind;
        using U = UIHeroBattleEnd;
        return BindTable<U>{
            Bind::Image("imgTitle", &U::_imgTitle),
            Bind::Object(kLosses[0], &U::_goSelfCostSoildersScroll),
            Bind::Object(kLosses[1], &U::_goEnemyCostSoilderScroll),
            Bind::Button("btnExi", &U::_btnExi),
            Bind::Object("goUnactiveTrans", &U::_unActiveTrans),
            Bind::Object("goResRect", &U::_goResRect),
            Bind::Image(kWatches[0], &U::_imgWacthleft),
            Bind::Image(kWatches[1], &U::_imgWatchright),
            Bind::Widget(eng::WidgetRow{kCells[0], K::Registered, "HeroAwardItem"}, &U::_goResItem),
            Bind::Widget(eng::WidgetRow{kCells[1], K::Registered, "HeroUnitItem"}, &U::_goUnitSetItem),
        };
    }();
    return table;
}

// How the widgets are laid out: each side's losses in a list node of its own, the watch marks greyable, and the two
// cell templates saved hidden.
const LayoutHintTable& UIHeroBattleEnd::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor(kLosses[1])};
        // The loop gives each of the two lists a "goList" child, which serves as the first child
        // that FirstChild looks for.
        for (const char* losses : kLosses) {
            t.push_back(eng::WidgetRow{std::string(losses) + "/goList", eng::WidgetKind::Go, {}});
        }
        for (const char* watch : kWatches) {
            // Without this part Grey would find no component and the marks would look the same
            // after a win and a loss.
            eng::WidgetRow row = HintWithParts(watch, {"GrayGraphics"});
            t.push_back(std::move(row));
        }
        for (const char* cell : kCells) {
            eng::WidgetRow row = HiddenHint(cell);
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UIHeroBattleEnd::RegisterClass() {
    RegisterBoundWithHints<UIHeroBattleEnd, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroBattleEnd::Awake() {
    SingleInstanceUI<UIHeroBattleEnd>::Awake();
    // An object without UILink gets neither the exit listener nor the pools. Later code therefore
    // tests both pools for null before it uses them.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // The binding table only binds the button itself, so its click is connected here.
    if (_btnExi) {
        _btnExi->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroBattleEnd::OnClickExit));
    }
    // Each pair joins the address of a pool member with its template, so the loop can assign the
    // member through the pointer. A missing template leaves that pool null, and no cells of its
    // kind are shown.
    for (auto [pool, cell] : {std::pair{&_pool, _goUnitSetItem.get()}, std::pair{&_pool_award, _goResItem.get()}}) {
        if (!cell) {
            continue;
        }
        *pool = std::make_unique<GameObjectPool>(cell);
        if (_unActiveTrans) {
            (*pool)->UnActiveTransParent = &_unActiveTrans->transform();
        }
    }
}

void UIHeroBattleEnd::Dispose(bool disposing) {
    (void)disposing;
    // A pool may be null here when Awake did not create it.
    for (GameObjectPool* pool : {_pool.get(), _pool_award.get()}) {
        if (pool) {
            pool->DisposePool();
        }
    }
}

void UIHeroBattleEnd::OnUIEnable() {
    // any_cast on a pointer returns null for an empty payload or one of another type, which the
    // check below treats as having no result.
    const auto* held =
        uicontext ? std::any_cast<std::shared_ptr<CJsonBattleResult>>(&uicontext->customContex) : nullptr;
    result = held ? *held : nullptr;
    // Without a result there is nothing to show: the screen fills nothing.
    if (!result) {
        return;
    }
    const bool won = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(result->winner);
    // Both marks follow the same outcome: coloured after a win, grey after a loss.
    Grey(_imgWacthleft.get(), !won);
    Grey(_imgWatchright.get(), !won);
    ImageRefHelperExt::SetSpriteDynamic(_imgTitle.get(), won ? "ccbpng_jingjichang_sheng" : "ccbpng_jingjichang_f",
                                        kTitleFolder);
    CreateHeroItem(won);
}

void UIHeroBattleEnd::CreateHeroItem(bool isWin) {
    // All cells go back before new ones are taken, otherwise those of the last showing would
    // remain beside the new ones.
    for (GameObjectPool* pool : {_pool.get(), _pool_award.get()}) {
        if (pool) {
            pool->RCycleAll();
        }
    }
    std::vector<int64_t> attackerIds;
    std::vector<int64_t> defenderIds;
    // The flag selects the side: true collects the attacker's instance ids, false the defender's.
    // Without a world both lists stay empty and no hero cells are made.
    if (const BattleWorld* world = BattleWorld::Instance()) {
        world->GetAllInstanceIds(true, attackerIds);
        world->GetAllInstanceIds(false, defenderIds);
    }
    // Takes one pooled cell for each record and gives it a fresh HeroData. The order of the
    // records, highest level first, is the order in which the cells are taken.
    const auto fill = [this](const std::vector<std::shared_ptr<CJsonHero>>& heroes, eng::SceneObject* column) {
        eng::Transform* parent = FirstChild(column);
        if (!_pool || !parent) {
            return;
        }
        for (const auto& record : heroes) {
            eng::SceneObject* obj = _pool->Peek(parent);
            auto* cell = obj ? obj->GetComponent<HeroUnitItem>() : nullptr;
            if (cell) {
                cell->Init(std::make_shared<HeroData>(record->id, HeroMgr::Instance()->GetHeroConfig(record->hero_type),
                                                      record));
            }
        }
    };
    fill(HeroesIn(BattleMgr::Instance()->PlayerAttacker().PlayerData.get(), attackerIds),
         _goSelfCostSoildersScroll.get());
    fill(HeroesIn(BattleMgr::Instance()->PlayerDefender().PlayerData.get(), defenderIds),
         _goEnemyCostSoilderScroll.get());

    eng::Transform* awards = _goResRect ? &_goResRect->transform() : nullptr;
    // Each call takes another cell from the award pool, so it must be called once per award to
    // show. It gives null when the pool, the parent or the component is missing.
    const auto award = [this, awards]() -> HeroAwardItem* {
        eng::SceneObject* obj = _pool_award && awards ? _pool_award->Peek(awards) : nullptr;
        return obj ? obj->GetComponent<HeroAwardItem>() : nullptr;
    };
    const auto* ranks = dynamic_cast<const RankMgr*>(Global::rank_mgr().get());
    // Without a rank manager of this type the rank is -1, which the plain rank cell below shows as
    // 0 after its added one.
    const int32_t ownRank = ranks ? ranks->GetOwnRank(ERankType::RANK_TYPE_BATTLE_ARENA_HERO) : -1;
    const int32_t enemyRank = UIHeroBattleGround::enemyRank();
    if (isWin && enemyRank < ownRank + 1) {
        if (HeroAwardItem* cell = award()) {
            cell->Init(kRankIcon, enemyRank + 1);
        }
        if (HeroAwardItem* cell = award()) {
            cell->Init(kArrowIcon, ownRank + 1 - enemyRank);
        }
    } else if (HeroAwardItem* cell = award()) {
        // The rank is held counting from 0 and shown counting from 1: a held rank of 9 appears as
        // 10.
        cell->Init(kRankIcon, ownRank + 1);
    }
    // Unlike the rank cells above, these depend on neither outcome nor rank: each reward of the
    // result gets its own cell.
    for (const JCItemData& reward : result->rewards) {
        if (HeroAwardItem* cell = award()) {
            cell->Init(reward);
        }
    }
}

void UIHeroBattleEnd::OnClickExit() {
    // The exit from the battle is handed over as a callback. It captures nothing of this screen,
    // so it can run after the screen is gone.
    DialogsPort::Current()->CloudsCLose([] { BattleMgr::Instance()->ExitBattle(); });
}

}  // namespace wendle
