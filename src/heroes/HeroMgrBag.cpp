// The hero manager's bag: its size, maximum and the price of a bought place, the bag-full check
// with its purchase, the bag lists in their two orders, the hero book and the world-map picks.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "app/ports/StoreMgrPort.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

constexpr int32_t kPlacePriceStep = 10;  // credits each bought place adds to the next one's price

int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Compare(int64_t x, int64_t y) { return x > y ? -1 : (x < y ? 1 : 0); }

/// The order shared by both bag orders after their leading keys: level, quality, id, larger first.
int32_t CompareTail(UIHeroBagItemData& x, UIHeroBagItemData& y) {
    if (const int32_t c = Compare(x.Level(), y.Level())) {
        return c;
    }
    if (const int32_t c = Compare(x.Quality(), y.Quality())) {
        return c;
    }
    return Compare(x.id, y.id);
}

/// Reads every sort value once, so the sort itself only reads the cached values.
void WarmSortValues(const HeroMgr::BagItems& list) {
    for (const auto& entry : list) {
        entry->ReadSortValues();
    }
}

/// Sets the entries of `list` from place `at` on to one per id, as `InsertShowList` appends
/// them: an entry no caller holds any more is reused, reset as a new one, and the others are
/// left to their holders. Returns the place after the last entry set.
size_t PutEntries(HeroMgr::BagItems& list, size_t at, const std::vector<int64_t>& ids, bool isHero) {
    list.reserve(at + ids.size());
    for (const int64_t id : ids) {
        if (at == list.size()) {
            list.push_back(std::make_shared<UIHeroBagItemData>(id, isHero));
        } else if (HeroMgr::BagItemPtr& entry = list[at]; entry && entry.use_count() == 1) {
            // Main thread only: nobody can take a hold of the entry between the count and here.
            *entry = UIHeroBagItemData(id, isHero);
        } else {
            entry = std::make_shared<UIHeroBagItemData>(id, isHero);
        }
        ++at;
    }
    return at;
}

/// Drops the entries of `list` from place `at` on.
void Truncate(HeroMgr::BagItems& list, size_t at) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at), list.end());
}

/// The order of `_SortHeroBagDataFight` over the entries of `list` from place `from` on, with
/// each cell's keys read once into a flat array that the sort then moves instead of asking the
/// cells on every comparison. `scratch` is the room the entries are reordered in.
void SortByFightKeys(HeroMgr::BagItems& list, size_t from, HeroMgr::BagItems& scratch) {
    struct Keys {
        int32_t hero, fight, level, quality;
        int64_t id;
        size_t at;
    };
    std::vector<Keys> keys;
    keys.reserve(list.size() - from);
    for (size_t i = from; i < list.size(); ++i) {
        UIHeroBagItemData& cell = *list[i];
        cell.ReadSortValues();
        keys.push_back({cell.HeroSortValue(), cell.FightSortValue(), cell.Level(), cell.Quality(), cell.id, i});
    }
    std::sort(keys.begin(), keys.end(), [](const Keys& x, const Keys& y) {
        if (x.hero != y.hero) {
            return x.hero > y.hero;
        }
        if (x.fight != y.fight) {
            return x.fight > y.fight;
        }
        if (x.level != y.level) {
            return x.level > y.level;
        }
        if (x.quality != y.quality) {
            return x.quality > y.quality;
        }
        return x.id > y.id;
    });
    scratch.clear();
    scratch.reserve(keys.size());
    for (const Keys& k : keys) {
        scratch.push_back(std::move(list[k.at]));
    }
    std::move(scratch.begin(), scratch.end(), list.begin() + static_cast<std::ptrdiff_t>(from));
    scratch.clear();
}

}  // namespace

// ---- size and price

namespace {

/// The places bought so far: the player variable named after the expansion's shop row.
int32_t BoughtPlaces(const JCShopData* expand) {
    if (!expand) {
        return 0;
    }
    const auto var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("spc_" + std::to_string(expand->id));
    return var ? var->value : 0;
}

}  // namespace

int32_t HeroMgr::GetHeroBagSize() const {
    const int64_t size =
        int64_t{DefaultBagCount} + VipMgr::Instance()->GetJXHeroSolts() + BoughtPlaces(expandData.get());
    return Saturate(size);
}

int32_t HeroMgr::GetHeroBagMaxSize() const {
    const int64_t limit = expandData ? expandData->QuotaNumber() : 0;
    return Saturate(int64_t{DefaultBagCount} + limit);
}

int32_t HeroMgr::ExtandCost() const {
    const int64_t base = expandData ? Saturate(expandData->cost.number) : 0;
    return Saturate(int64_t{kPlacePriceStep} * BoughtPlaces(expandData.get()) + base);
}

bool HeroMgr::CheckBagSize(int32_t needSize) {
    const auto used = static_cast<int64_t>(GetHeroAndMaterial(true, false).size());
    if (int64_t{GetHeroBagSize()} - used >= needSize) {
        return true;
    }
    const std::string content =
        IsBagMax() ? Localization::GetText("hero_num_limit") : Localization::GetText("hero_num_expand", ExtandCost());
    DialogsPort::Current()->Open2(
        Localization::GetText("tip"), content, Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
        [](int32_t button) {
            // The bag may have changed while the dialog was open: the limit is asked again.
            HeroMgr& heroes = *HeroMgr::Instance();
            if (button != DialogsPort::Button2 || heroes.IsBagMax()) {
                return;
            }
            const int32_t cost = heroes.ExtandCost();
            if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, cost, BagMgr::ShowPopAction{})) {
                StoreMgr::Instance()->ReqShopPurchase(BagExpandID, EStoreBuyType::Unknown, 1);
            }
        });
    return false;
}

// ---- the bag lists

int32_t HeroMgr::_SortHeroBagData(UIHeroBagItemData& x, UIHeroBagItemData& y) {
    if (const int32_t c = Compare(x.HeroSortValue(), y.HeroSortValue())) {
        return c;
    }
    return CompareTail(x, y);
}

int32_t HeroMgr::_SortHeroBagDataFight(UIHeroBagItemData& x, UIHeroBagItemData& y) {
    if (const int32_t c = Compare(x.HeroSortValue(), y.HeroSortValue())) {
        return c;
    }
    if (const int32_t c = Compare(x.FightSortValue(), y.FightSortValue())) {
        return c;
    }
    return CompareTail(x, y);
}

void HeroMgr::InsertShowList(const std::vector<int64_t>& ids, BagItems& list, bool isHero) {
    list.reserve(list.size() + ids.size());
    for (const int64_t id : ids) {
        list.push_back(std::make_shared<UIHeroBagItemData>(id, isHero));
    }
}

const HeroMgr::BagItems& HeroMgr::GetBagHero() {
    // The entries and their kept sort values read only the heroes: while those read the same,
    // so does a refill.
    const BagSource source{_revision, 0, false, false};
    if (_bagHerosSource == source) {
        return _bagHeros;
    }
    _bagIds.clear();
    for (const auto& [key, hero] : _ownHeros) {
        if (!hero->IsMaterial()) {
            _bagIds.push_back(hero->ID());
        }
    }
    Truncate(_bagHeros, PutEntries(_bagHeros, 0, _bagIds, true));
    WarmSortValues(_bagHeros);
    std::sort(_bagHeros.begin(), _bagHeros.end(),
              [](const BagItemPtr& x, const BagItemPtr& y) { return _SortHeroBagData(*x, *y) < 0; });
    _bagHerosSource = source;
    return _bagHeros;
}

const HeroMgr::BagItems& HeroMgr::GetHeroAndMaterial(bool isNeedMaterial, bool isWithOutBattle) {
    // The entries and their kept sort values read only the heroes and, with fragments, the
    // items: while those and the arguments read the same, so does a refill.
    PropMgr* props = isNeedMaterial ? PropMgr::Instance() : nullptr;
    const BagSource source{_revision, props ? props->Revision() : 0, isNeedMaterial, isWithOutBattle};
    const std::optional<BagSource> last = _heroAndMaterialSource;
    if (last == source) {
        return _heroAndMaterial;
    }
    // Every hero sorts before every item, and a hero cell reads only the heroes while an item
    // cell reads only the items: the list is a sorted run of heroes, then a sorted run of items,
    // and a change of one registry refills only its own run.
    const bool sameAsk = last && last->material == isNeedMaterial && last->withoutBattle == isWithOutBattle;
    const bool heroesSame = sameAsk && last->heroes == source.heroes;
    const bool itemsSame = sameAsk && last->props == source.props;
    _heroAndMaterialSource.reset();  // until the list is whole again
    if (!heroesSame) {
        if (itemsSame) {
            _bagItemsRoom.assign(
                std::make_move_iterator(_heroAndMaterial.begin() + static_cast<std::ptrdiff_t>(_heroAndMaterialHeroes)),
                std::make_move_iterator(_heroAndMaterial.end()));
            Truncate(_heroAndMaterial, _heroAndMaterialHeroes);
        }
        GetAllHeroIds(_bagIds);
        if (isWithOutBattle) {
            std::erase_if(_bagIds, [this](int64_t id) {
                const HeroPtr hero = GetHeroData(id);
                return hero && (hero->BuildingID() > 0 || hero->TeamId() > 0);
            });
        }
        _heroAndMaterialHeroes = PutEntries(_heroAndMaterial, 0, _bagIds, true);
        if (itemsSame) {
            Truncate(_heroAndMaterial, _heroAndMaterialHeroes);
            SortByFightKeys(_heroAndMaterial, 0, _bagSortRoom);
            std::move(_bagItemsRoom.begin(), _bagItemsRoom.end(), std::back_inserter(_heroAndMaterial));
            _bagItemsRoom.clear();
        }
    }
    if (!itemsSame) {
        size_t filled = _heroAndMaterialHeroes;
        if (props) {
            props->GetHeroBagProp(_bagIds);
            filled = PutEntries(_heroAndMaterial, filled, _bagIds, false);
        }
        Truncate(_heroAndMaterial, filled);
        // After a change of both, one sort over the whole list.
        SortByFightKeys(_heroAndMaterial, heroesSame ? _heroAndMaterialHeroes : 0, _bagSortRoom);
    }
    _heroAndMaterialSource = source;
    return _heroAndMaterial;
}

// ---- the hero book

const std::vector<HeroMgr::HeroPtr>& HeroMgr::GetAllCanShowHeros() {
    if (_allHeroByBook.empty() && _heroCfg) {
        for (const auto& [id, row] : _heroCfg->hero) {
            if (row && row->TagShow()) {
                _allHeroByBook.push_back(std::make_shared<HeroData>(0, row, nullptr));
            }
        }
    }
    std::map<int32_t, int32_t> owned;  // heroes per type, counted once instead of once per entry
    for (const auto& [key, hero] : _ownHeros) {
        ++owned[hero->HeroID()];
    }
    for (const HeroPtr& entry : _allHeroByBook) {
        const auto it = owned.find(entry->HeroID());
        entry->SetIsOwn(it != owned.end() && it->second > 0 ? 1 : 0);
    }
    std::sort(_allHeroByBook.begin(), _allHeroByBook.end(), [](const HeroPtr& x, const HeroPtr& y) {
        if (x->IsOwn() != y->IsOwn()) {
            return x->IsOwn() > y->IsOwn();
        }
        return x->HeroID() > y->HeroID();
    });
    return _allHeroByBook;
}

// ---- world-map picks

HeroMgr::BagItems HeroMgr::GetSelectHeroList() {
    const BagItems& bag = GetBagHero();
    if (bag.empty()) {
        return {};
    }
    return ConvertSelectData(bag);
}

HeroMgr::BagItems HeroMgr::ConvertSelectData(const BagItems& list) const {
    BagItems kept;
    for (const BagItemPtr& entry : list) {
        if (!entry) {
            continue;
        }
        const HeroPtr hero = entry->GetHeroData();
        if (!hero || !hero->IsUnlockSlg() || hero->TeamId() != 0) {
            continue;
        }
        (void)hero->GetHeroSlgData();
        kept.push_back(entry);
    }
    return kept;
}

int64_t HeroMgr::GetHeroIdsFightByType(int32_t type) {
    int64_t best = 0;
    int64_t bestScore = 0;
    bool found = false;
    for (const BagItemPtr& entry : GetSelectHeroList()) {
        const HeroPtr hero = entry->GetHeroData();
        if (!hero || hero->SlgHeroType() != type) {
            continue;
        }
        const int64_t score = hero->Score();  // read once per candidate
        if (!found || score > bestScore) {
            found = true;
            best = entry->id;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace wendle
