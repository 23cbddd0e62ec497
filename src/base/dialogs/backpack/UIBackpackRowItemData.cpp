// The backpack entry's identity and count, and the card and equipment orders.
#include "base/dialogs/backpack/UIBackpackRowItemData.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "config/tables/JCHeroEquipBase.gen.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroCardData.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"

namespace wendle {
namespace {

std::shared_ptr<PropData> Stack(int64_t propID) {
    PropMgr* mgr = PropMgr::Instance();
    return mgr ? mgr->GetPropData(propID) : nullptr;
}

}  // namespace

bool UIBackpackRowItemData::IsEmpty() const { return propID <= 0 && !cardData && !equipData; }

int64_t UIBackpackRowItemData::ID() const {
    if (cardData) {
        return cardData->ID();
    }
    if (equipData) {
        return equipData->ID;
    }
    return propID >= 1 ? propID : 0;
}

bool UIBackpackRowItemData::IsSelf(int64_t id) const { return !IsEmpty() && ID() == id; }

int64_t UIBackpackRowItemData::Number() const {
    if (cardData) {
        return cardData->Count();
    }
    if (propID >= 1) {
        const std::shared_ptr<PropData> stack = Stack(propID);
        return stack ? stack->Count() : 0;
    }
    return 0;
}

bool UIBackpackRowItemData::PropIsActive() const { return propID < 1 || Stack(propID) != nullptr; }

bool PackBackpackRows(const BackpackEntries& entries, int64_t id, std::vector<UIBackpackRowData>& rows) {
    // The rows of the last packing are filled again where they stand, so a tab switch reuses
    // their room instead of freeing every row and allocating it anew; those left over go.
    size_t used = 0;
    bool found = false;
    for (const std::shared_ptr<UIBackpackRowItemData>& e : entries) {
        if (!e) {
            continue;
        }
        if (used == 0 || rows[used - 1].showData.size() >= UIBackpackRowData::kBoxes) {
            if (used == rows.size()) {
                rows.emplace_back();
            }
            BackpackEntries& row = rows[used++].showData;
            row.clear();
            row.reserve(UIBackpackRowData::kBoxes);
        }
        rows[used - 1].showData.push_back(e);
        found = found || e->ID() == id;
    }
    rows.resize(used);
    return found;
}

namespace {

/// Sorts `entries` stably by `key` (greater first); entries without what the key reads go last,
/// in order. Each key is read once, not in every comparison.
template <class Has, class Key>
void SortByKey(BackpackEntries& entries, Has has, Key key) {
    using K = decltype(key(*entries.front()));
    std::vector<std::pair<K, size_t>> keyed;
    keyed.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] && has(*entries[i])) {
            keyed.emplace_back(key(*entries[i]), i);
        }
    }
    // The position breaks ties, so a plain sort keeps equal keys in their order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    BackpackEntries sorted;
    sorted.reserve(entries.size());
    for (const auto& [k, i] : keyed) {
        sorted.push_back(std::move(entries[i]));
    }
    for (std::shared_ptr<UIBackpackRowItemData>& e : entries) {
        if (e) {
            sorted.push_back(std::move(e));  // those the key does not read, in order
        }
    }
    entries = std::move(sorted);
}

}  // namespace

void SortBackpackCards(BackpackEntries& entries) {
    if (entries.empty()) {
        return;
    }
    SortByKey(
        entries, [](const UIBackpackRowItemData& e) { return e.cardData != nullptr; },
        [](const UIBackpackRowItemData& e) {
            const HeroCardData& c = *e.cardData;
            return std::make_tuple(c.IsWear(), c.Quality(), c.Level(), c.Ability());
        });
}

void SortBackpackEquips(BackpackEntries& entries) {
    if (entries.empty()) {
        return;
    }
    // The seven fields packed into two words compared in one go (each held to 0..65535, the
    // score to 0..2^31-1: config values and scores lie well inside), then the id, negated so the
    // one descending order puts smaller ids first (the one id whose negation overflows takes the
    // greatest key).
    SortByKey(
        entries, [](const UIBackpackRowItemData& e) { return e.equipData != nullptr; },
        [](const UIBackpackRowItemData& e) {
            const HeroEquipData& q = *e.equipData;
            const auto field = [](int64_t v, int64_t max) {
                return static_cast<uint64_t>(std::clamp<int64_t>(v, 0, max));
            };
            // The fields read from the row and the record in place, as Quality, Part, Suit,
            // IsWear, Star and Level give them (0, not worn, star and level 1 without either):
            // a tab switch keys every piece.
            const JCHeroEquipBaseData* row = q.LocalCfg().get();
            const CJsonHeroEquip* record = q.SvrData().get();
            const bool worn = record && record->building_id > 0;
            const int64_t star = record ? record->star : 1;
            const int64_t level = record ? record->level : 1;
            const uint64_t hi = (worn ? 1ull << 63 : 0) | field(row ? row->color : 0, 0xFFFF) << 47 |
                                field(row ? row->part : 0, 0xFFFF) << 31 | field(q.EquipScore, 0x7FFFFFFF);
            const uint64_t lo =
                field(row ? row->suit : 0, 0xFFFF) << 32 | field(star, 0xFFFF) << 16 | field(level, 0xFFFF);
            const int64_t id = q.ID > std::numeric_limits<int64_t>::min() ? -q.ID : std::numeric_limits<int64_t>::max();
            return std::make_tuple(hi, lo, id);
        });
}

}  // namespace wendle
