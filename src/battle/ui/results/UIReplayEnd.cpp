// The screen at the end of a battle replay.
#include "battle/ui/results/UIReplayEnd.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>
#include <utility>

#include "base/units/UnitMgr.h"
#include "battle/ui/results/ReplayUnitItem.h"
#include "battle/world/BattleWorld.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/GameObjectPool.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Lists both sides of a replayed battle with their losses and the honour each gained or lost.
// OnUIEnable fills the screen when the playback holds input and disposes it otherwise. Init builds
// one entry per config id, for the attacker from the playback input and for the defender from the
// player record, then counts the dead, sorts the entries and takes a pooled cell for each. The
// entries must exist before the dead are counted, because a loss is only added to an entry already
// present. The buttons do no work themselves but fire battle events.
[[maybe_unused]] const bool kRegistered = [] {
    UIReplayEnd::RegisterClass();
    return true;
}();

using PlaceType = UnitPlaceData::PlaceType;

// Gives every payload field a neutral value, so that commands differ in their type alone and no
// field is left unset.
CEvent::BattleEvt::CommonOperationEvent Command(CEvent::BattleEvt::CommonOperationEvent::eType type) {
    CEvent::BattleEvt::CommonOperationEvent e;
    e.type = type;
    e.vectorValue = eng::Vector2(0, 0);
    e.intValue = 0;
    e.boolValue = false;
    return e;
}

// The loser's honour. The server's 32-bit amount may be its lowest value, whose negation does not fit: it saturates
// at the highest instead of overflowing.
int32_t Negated(int32_t honor) {
    return honor == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -honor;
}

}  // namespace

UIReplayEnd::UIReplayEnd() = default;
UIReplayEnd::~UIReplayEnd() = default;

// The screen's widgets, each named once: the two sides' honour, their cells' parents, the idle cells' parent, the cell
// template and the two buttons.
const BindTable<UIReplayEnd>& UIReplayEnd::Bindings() {
    // Built on first use, which makes it available to the registration that runs during static
    // initialisation.
    static const BindTable<UIReplayEnd> table = [] {
        using U = UIReplayEnd;
        return BindTable<U>{
            Bind::Text("txtResHorDef", &U::_txtResHorDef),
            Bind::Text("txtResHorAtk", &U::_txtResHorAtk),
            Bind::Object("goContentAtk", &U::_goContentAtk),
            Bind::Object("goContentDef", &U::_goContentDef),
            Bind::Object("goUnActiveTrans", &U::_goUnActiveTrans),
            Bind::Part("goUnitItem", &U::_goUnitItem),
            Bind::OnClick("btnBack", &U::OnClickBack),
            Bind::OnClick("btnReplay", &U::OnClickReplay),
        };
    }();
    return table;
}

void UIReplayEnd::RegisterClass() { DialogRegistry::RegisterBound<UIReplayEnd, CGameUI>(kResKey, true, Bindings()); }

void UIReplayEnd::OnUIEnable() {
    const BattleWorld* world = BattleWorld::Instance();
    const PlaybackInput* input = world ? world->CreateInfo().playbackInput.get() : nullptr;
    // Either kind of input is enough: a replay with weapon inputs but no placed units still opens,
    // with an empty attacker list.
    if (input && (!input->placeUnitCounts.empty() || !input->placeWeaponInputs.empty())) {
        Init();
        return;
    }
    // With no recorded input there is nothing to list, so the screen disposes itself instead of
    // staying open empty.
    CGameUI::Dispose();
}

void UIReplayEnd::Dispose(bool disposing) {
    SingleInstanceUI::Dispose(disposing);
    // The pool is made by the first successful Init, so it is null if the screen was never filled.
    if (_pool) {
        _pool->DisposePool();
    }
}

// Resets the collected entries and the flag only; cells already on show and the pool are not
// touched.
void UIReplayEnd::Clear() {
    _attackUnitdic.clear();
    _defenceUnitDic.clear();
    isSetResult = false;
}

void UIReplayEnd::Init() {
    // any_cast on a pointer gives null, not an exception, when the payload is of another type.
    // Init then returns before it changes anything.
    const auto* held =
        uicontext ? std::any_cast<std::shared_ptr<CJsonBattleResult>>(&uicontext->customContex) : nullptr;
    const CJsonBattleResult* result = held ? held->get() : nullptr;
    if (!result) {
        return;
    }
    // The first fill creates the pool; later fills return the cells of the last showing to it, so
    // they are reused and do not stay on show.
    if (!_pool) {
        _pool = std::make_unique<GameObjectPool>(_goUnitItem ? &_goUnitItem->GameObject() : nullptr);
        if (_goUnActiveTrans) {
            _pool->UnActiveTransParent = &_goUnActiveTrans->transform();
        }
    } else {
        _pool->RCycleAll();
    }
    // These references point at cells that have just gone back to the pool, so they are dropped
    // before new ones are collected.
    cells_.clear();
    BattleMgr& battle = *BattleMgr::Instance();
    GetAtkUnits();
    GetUnits(battle.PlayerDefender());
    CheckDeadAtk(*result);
    CheckDeadDef(*result);
    isSetResult = true;

    // A side without a parent object is skipped. Only cells that carry a ReplayUnitItem are
    // initialised and remembered for Cells().
    const auto fill = [&](const std::vector<UnitPlaceData>& entries, eng::SceneObject* parent,
                          const battle::PlayerInfo& side) {
        if (!parent) {
            return;
        }
        for (const UnitPlaceData& entry : entries) {
            eng::SceneObject* cell = _pool->Peek(&parent->transform());
            if (ReplayUnitItem* item = cell ? cell->GetComponent<ReplayUnitItem>() : nullptr) {
                item->Init(entry, side);
                cells_.emplace_back(item);
            }
        }
    };
    fill(Sorted(_attackUnitdic), _goContentAtk, battle.PlayerAttacker());
    fill(Sorted(_defenceUnitDic), _goContentDef, battle.PlayerDefender());

    const CJsonPlayer* attacker = battle.PlayerAttacker().PlayerData.get();
    // Without attacker data this is false, and the defender is then shown as the winner.
    const bool attackerWon = attacker && result->winner == attacker->player_id;
    // The result holds one amount for both sides. With an honour of 15 and a winning attacker, the
    // attacker's text is "15" and the defender's "-15".
    const std::string won = std::to_string(result->honor);
    const std::string lost = result->honor == 0 ? std::string("0") : std::to_string(Negated(result->honor));
    if (_txtResHorAtk) {
        _txtResHorAtk->SetText(attackerWon ? won : lost);
    }
    if (_txtResHorDef) {
        _txtResHorDef->SetText(attackerWon ? lost : won);
    }
}

void UIReplayEnd::GetAtkUnits() {
    _attackUnitdic.clear();
    const BattleWorld* world = BattleWorld::Instance();
    const PlaybackInput* input = world ? world->CreateInfo().playbackInput.get() : nullptr;
    if (!input) {
        return;
    }
    for (const auto& [cfgId, count] : input->placeUnitCounts) {
        UnitPlaceData entry;
        entry.cfgId = cfgId;
        // An id is tried as a unit first and as a hero second. One that neither table knows gets
        // no entry at all.
        if (const std::shared_ptr<JCUnitData> unit = UnitMgr::Instance()->GetUnitConfig(cfgId)) {
            const bool air = unit->air > 0;
            entry.count = count;
            // Air units carry no population here; land units take theirs from the storage value of
            // their config.
            entry.population = air ? 0 : unit->storage;
            entry.type = air ? PlaceType::UnitAir : PlaceType::UnitLand;
        } else if (HeroMgr::Instance()->GetHeroConfig(cfgId)) {
            // A hero counts once, whatever count the input gives for it.
            entry.count = 1;
            entry.population = 0;
            entry.type = PlaceType::Hero;
            // The input holds config ids and counts but no instance ids, so the hero gets the
            // fixed id 1 instead of one from the player record.
            entry.heroInstanceId = 1;
        } else {
            continue;
        }
        _attackUnitdic[cfgId] = entry;
    }
}

void UIReplayEnd::GetUnits(const battle::PlayerInfo& defender) {
    _defenceUnitDic.clear();
    const CJsonPlayer* player = defender.PlayerData.get();
    if (!player) {
        return;
    }
    for (const auto& [id, unit] : player->units) {
        // A null unit leads to a null row, so the one check below covers both a missing unit and a
        // missing config.
        const std::shared_ptr<JCUnitData> row = unit ? UnitMgr::Instance()->GetUnitConfig(unit->type) : nullptr;
        if (!row || row->air > 0) {
            continue;  // air units are never listed on the defender's side
        }
        // The first unit of a type creates the entry and sets its fixed fields; later ones only
        // raise the count. Three units of one type give one entry with three added to its count.
        auto [it, added] = _defenceUnitDic.try_emplace(unit->type);
        UnitPlaceData& entry = it->second;
        if (added) {
            entry.cfgId = unit->type;
            entry.population = row->storage;
            entry.type = PlaceType::UnitLand;
        }
        ++entry.count;
    }
    for (const auto& [id, hero] : player->hero) {
        if (!hero || hero->build_id < 1) {
            continue;  // only heroes stationed in a building defend
        }
        UnitPlaceData entry;
        entry.count = 1;
        entry.cfgId = hero->hero_type;
        entry.population = 0;
        entry.type = PlaceType::Hero;
        // Here the real instance id is at hand, unlike on the attacker's side, where GetAtkUnits
        // sets a fixed one.
        entry.heroInstanceId = hero->id;
        _defenceUnitDic[hero->hero_type] = entry;
    }
}

namespace {

// Counts each dead id of `units` and `heroes` as a loss of its type's entry in `entries`; types without an entry
// and ids the player data does not hold are dropped.
void CountDead(const CJsonPlayer* player, const std::vector<int64_t>& units, const std::vector<int64_t>& heroes,
               std::map<int32_t, UnitPlaceData>& entries) {
    if (!player) {
        return;
    }
    // The field placed serves as the loss counter on this screen: an entry with a count of 20 and
    // three dead ends with placed raised by 3 and its count still 20. The search uses find,
    // because operator[] would add an entry for a type that is not listed.
    const auto lose = [&](int32_t cfgId) {
        if (auto it = entries.find(cfgId); it != entries.end()) {
            ++it->second.placed;
        }
    };
    for (int64_t id : units) {
        // Find can fail, and a found record can itself be null, so both are tested before the type
        // is read.
        if (const auto* unit = player->units.Find(id); unit && *unit) {
            lose((*unit)->type);
        }
    }
    for (int64_t id : heroes) {
        if (const auto* hero = player->hero.Find(id); hero && *hero) {
            lose((*hero)->hero_type);
        }
    }
}

}  // namespace

// The result names the dead by instance id while the entries are keyed by config id; the player's
// own records give the link between them.
void UIReplayEnd::CheckDeadAtk(const CJsonBattleResult& result) {
    CountDead(BattleMgr::Instance()->PlayerAttacker().PlayerData.get(), result.attackerDeadUnits,
              result.attackerDeadHeroes, _attackUnitdic);
}

// Dead air units of the defender are not counted, because GetUnits makes no entry for them.
void UIReplayEnd::CheckDeadDef(const CJsonBattleResult& result) {
    CountDead(BattleMgr::Instance()->PlayerDefender().PlayerData.get(), result.defenserDeadUnits,
              result.defenserDeadHeroes, _defenceUnitDic);
}

std::vector<UnitPlaceData> UIReplayEnd::Sorted(const std::map<int32_t, UnitPlaceData>& entries) {
    std::vector<UnitPlaceData> out;
    out.reserve(entries.size());
    for (const auto& [cfgId, entry] : entries) {
        out.push_back(entry);
    }
    // Types come in descending enum order. Within a type, air units run up by config id and the
    // others run down: ids 3 and 5 give 3, 5 for air but 5, 3 for land units and heroes. The types
    // are equal at the last line, so testing a alone decides for both.
    std::stable_sort(out.begin(), out.end(), [](const UnitPlaceData& a, const UnitPlaceData& b) {
        if (a.type != b.type) {
            return a.type > b.type;
        }
        return a.type == PlaceType::UnitAir ? a.cfgId < b.cfgId : a.cfgId > b.cfgId;
    });
    return out;
}

// Sorts a copy on each call, so the result does not follow later changes to the entries.
std::vector<UnitPlaceData> UIReplayEnd::AttackEntries() const { return Sorted(_attackUnitdic); }

std::vector<UnitPlaceData> UIReplayEnd::DefenceEntries() const { return Sorted(_defenceUnitDic); }

// References that yield null are left out, so the list can be shorter than the number of cells
// filled. The pointers do not own the cells.
std::vector<ReplayUnitItem*> UIReplayEnd::Cells() const {
    std::vector<ReplayUnitItem*> out;
    for (const eng::Ref<ReplayUnitItem>& cell : cells_) {
        if (ReplayUnitItem* item = cell.get()) {
            out.push_back(item);
        }
    }
    return out;
}

// Fires two events in this order: first the command to go to the city, then the notice that the
// player left the battle.
void UIReplayEnd::OnClickBack() {
    CEventManager::FireEvent(EventSender(this), Command(CEvent::BattleEvt::CommonOperationEvent::eType::ExitToCity));
    CEventManager::FireEvent(EventSender(this), CEvent::ExitBattleFromSelf());
}

// Only sends the command; this handler neither clears the entries nor closes the screen.
void UIReplayEnd::OnClickReplay() {
    CEventManager::FireEvent(EventSender(this), Command(CEvent::BattleEvt::CommonOperationEvent::eType::Replayback));
}

}  // namespace wendle
