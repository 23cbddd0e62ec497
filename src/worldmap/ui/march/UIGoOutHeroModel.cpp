// The hero picker's own selection.
#include "worldmap/ui/march/UIGoOutHeroModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

// Keeps the picker's hero choices by slot and works out which heroes the edited slot may take.
// EquipHero changes the slots, clears the same hero from the others and publishes the map.
// GetSelectHeroList feeds the player's heroes through ConvertSelectData, which filters them
// against the slots and the locked heroes and then sorts them. The result depends on the edited
// slot, so SetSelectEquipIndex has to come before asking for the list.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UIGoOutHeroModel>("UIGoOutHeroModel"); });
    return true;
}();

/// The hero of a slot entry, or null.
std::shared_ptr<HeroData> HeroOf(const std::shared_ptr<BagSelectHeroData>& entry) {
    return entry && entry->bagData ? entry->bagData->GetHeroData() : nullptr;
}

}  // namespace

// _equip exists from construction on, so the methods here dereference it unchecked.
UIGoOutHeroModel::UIGoOutHeroModel() : _equip(std::make_shared<EquipSlots>()) {}
UIGoOutHeroModel::~UIGoOutHeroModel() = default;

void UIGoOutHeroModel::EquipHero(int32_t position, const std::shared_ptr<BagSelectHeroData>& data) {
    if (!data) {
        return;  // nothing to put in
    }
    if (const auto* held = _equip->Find(position)) {
        // Compares the objects, not the hero ids: a new choice object for the same hero still
        // replaces the entry and publishes.
        if (*held == data) {
            return;
        }
    }
    _equip->InsertOrAssign(position, data);
    // Done before the event, so listeners do not see the hero twice. Putting the hero of slot 0
    // into slot 2 leaves slot 0 empty.
    RemoveDuplicates(position, data);
    CEventManager::FireEvent(EventSender(this), CEvent::SlgMarchHeroSelect(_equip));
}

void UIGoOutHeroModel::RemoveDuplicates(int32_t position, const std::shared_ptr<BagSelectHeroData>& data) {
    if (!data || !data->bagData) {
        return;
    }
    // Slots are collected first and removed afterwards, because removing entries inside the loop
    // would change the map being walked.
    std::vector<int32_t> twins;
    for (const auto& [slot, entry] : *_equip) {
        if (slot != position && entry && entry->bagData && entry->bagData->id == data->bagData->id) {
            twins.push_back(slot);
        }
    }
    for (const int32_t slot : twins) {
        _equip->Remove(slot);
    }
}

UIGoOutHeroModel::HeroChoices UIGoOutHeroModel::GetSelectHeroList() {
    return ConvertSelectData(HeroMgr::Instance()->GetBagHero());
}

UIGoOutHeroModel::HeroChoices UIGoOutHeroModel::ConvertSelectData(
    const std::vector<std::shared_ptr<UIHeroBagItemData>>& list) {
    HeroChoices out;
    if (list.empty()) {
        return out;
    }
    // Stays empty unless heroes are locked, and the id check below then drops nobody.
    std::vector<int64_t> locked;
    if (SlgMapTileMgr* tiles = SlgMapTileMgr::Instance(); tiles->MIsLockHero()) {
        const std::array<int64_t, 3>& ids = tiles->MBaseDefenseHeroIDList();
        locked.assign(ids.begin(), ids.end());
    }
    // A type used by another slot is closed. With types 1 and 2 slotted and the type 1 slot being
    // edited, taken ends as {2}; with an empty slot being edited it stays {1, 2}.
    std::vector<int32_t> taken = EquipHeroType();
    // The edited slot's own type stays open, so its hero can be swapped for another of that type.
    if (const auto own = std::find(taken.begin(), taken.end(), SelectHeroType()); own != taken.end()) {
        taken.erase(own);
    }
    for (const auto& entry : list) {
        const std::shared_ptr<HeroData> hero = entry ? entry->GetHeroData() : nullptr;
        // A hero without world-map data has no world-map type: it is never offered.
        if (!hero || !hero->GetHeroSlgData() || !hero->IsUnlockSlg() || hero->TeamId() != 0) {
            continue;
        }
        if (std::find(locked.begin(), locked.end(), entry->id) != locked.end() ||
            std::find(taken.begin(), taken.end(), hero->SlgHeroType()) != taken.end()) {
            continue;
        }
        auto choice = std::make_shared<BagSelectHeroData>();
        choice->bagData = entry;
        choice->select = false;
        // Marks a hero that already sits in a slot. Normally that is the edited slot's own hero,
        // since the types of the other slots were filtered out above.
        choice->dispatched = DispatchReady(entry->id);
        out.push_back(std::move(choice));
    }
    if (out.size() > 1) {
        // Stable, so heroes equal in type and quality keep the order of the input list. Type 2
        // quality 5, type 1 quality 3, type 1 quality 4 comes out as type 1 quality 4, type 1
        // quality 3, type 2 quality 5.
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& x, const auto& y) { return SortHeroQuality(x, y) < 0; });
    }
    return out;
}

std::vector<int32_t> UIGoOutHeroModel::EquipHeroType() const {
    std::vector<int32_t> types;
    for (const auto& [slot, entry] : *_equip) {
        if (const auto hero = HeroOf(entry); hero && hero->GetHeroSlgData()) {
            types.push_back(hero->SlgHeroType());
        }
    }
    return types;
}

int32_t UIGoOutHeroModel::SelectHeroType() const {
    const auto* entry = _equip->Find(_selectEquipIndex);
    const auto hero = entry ? HeroOf(*entry) : nullptr;
    if (!hero || !hero->GetHeroSlgData()) {
        // ConvertSelectData searches the taken types for this value; -1 is meant to match none, so
        // no type is reopened.
        return -1;
    }
    return hero->SlgHeroType();
}

bool UIGoOutHeroModel::DispatchReady(int64_t heroServerId) const {
    return std::any_of(_equip->begin(), _equip->end(), [heroServerId](const auto& slot) {
        return slot.second && slot.second->bagData && slot.second->bagData->id == heroServerId;
    });
}

int UIGoOutHeroModel::SortHeroQuality(const std::shared_ptr<BagSelectHeroData>& x,
                                      const std::shared_ptr<BagSelectHeroData>& y) {
    const auto hx = HeroOf(x);
    const auto hy = HeroOf(y);
    // Does not arise in ConvertSelectData's sort, which lists entries with a hero; a null that
    // tied with everything would leave the order inconsistent.
    if (!hx || !hy) {
        return 0;
    }
    const int32_t tx = hx->SlgHeroType();
    const int32_t ty = hy->SlgHeroType();
    if (tx != ty) {
        return tx < ty ? -1 : 1;
    }
    const int32_t qx = hx->Quality();
    const int32_t qy = hy->Quality();
    return qx == qy ? 0 : (qx > qy ? -1 : 1);
}

}  // namespace wendle
