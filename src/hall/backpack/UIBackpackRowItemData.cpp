// The backpack entry's identity and count, and the card and equipment orders.
#include "hall/backpack/UIBackpackRowItemData.h"

#include <algorithm>
#include <tuple>

#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroCardData.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"

namespace wendle {
namespace {

// Tells what a backpack entry stands for and how many it holds, and orders lists of card or
// equipment entries. An entry is read through its card first, then its equipment, then its item
// id. Counts of plain items are looked up in PropMgr at every call, so they follow the player's
// stack and read 0 when the manager or the stack is missing.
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
    // Ids below 1 mean that no item is set, so a negative id comes out as 0 too.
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

// Entries without an item id count as active; one with an id is active while its stack can be
// found.
bool UIBackpackRowItemData::PropIsActive() const { return propID < 1 || Stack(propID) != nullptr; }

void SortBackpackCards(BackpackEntries& entries) {
    auto key = [](const UIBackpackRowItemData& e) {
        const HeroCardData& c = *e.cardData;
        return std::make_tuple(c.IsWear(), c.Quality(), c.Level(), c.Ability());
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        if (!a->cardData || !b->cardData) {
            // This test also keeps key() from dereferencing a null card.
            return a->cardData && !b->cardData;  // entries without a card go last, in order
        }
        return key(*a) > key(*b);
    });
}

void SortBackpackEquips(BackpackEntries& entries) {
    auto key = [](const UIBackpackRowItemData& e) {
        const HeroEquipData& q = *e.equipData;
        return std::make_tuple(q.IsWear(), q.Quality(), q.Part(), q.EquipScore, q.Suit(), q.Star(), q.Level());
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        if (!a->equipData || !b->equipData) {
            return a->equipData && !b->equipData;
        }
        const auto ka = key(*a);
        const auto kb = key(*b);
        // The smaller id breaks ties, so equal pieces keep one order whatever the input order was.
        return ka != kb ? ka > kb : a->equipData->ID < b->equipData->ID;
    });
}

}  // namespace wendle
