// The hero manager's card look-ups and lists, copy counts, the upgrade check and the cards and
// resources an upgrade consumes.
#include <algorithm>
#include <limits>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle {

namespace {

// This order matches the three columns of HeroCardUpgradeCost. ZeroCost and the cost loops use one
// index for both, so a change to either order has to be made in both places.
constexpr EType kCostKinds[3] = {EType::TYPE_R1, EType::TYPE_R2, EType::TYPE_R5};
// A quarter of the maximum leaves room for the tripling in CheckUpCount: a need below this cap
// stays under three quarters of the int64_t range after the multiplication.
constexpr int64_t kCap = std::numeric_limits<int64_t>::max() / 4;

// Guards CostRow, whose indexes are only valid for qualities 1 to 4 and levels 1 to 9.
bool InCostTable(const HeroCardData& card) {
    return card.Quality() >= 1 && card.Quality() <= 4 && card.Level() >= 1 && card.Level() <= 9;
}

// Call only after InCostTable has accepted the pair: a quality or level of 0 would turn into a
// huge unsigned index. Quality 2 at level 4 reads [1][3], which is {0, 90000, 5000}.
const std::array<int32_t, 3>& CostRow(int32_t quality, int32_t level) {
    return HeroMgr::HeroCardUpgradeCost[static_cast<size_t>(quality - 1)][static_cast<size_t>(level - 1)];
}

std::vector<JCItemData> ZeroCost() {
    std::vector<JCItemData> res(3);
    for (size_t i = 0; i < 3; ++i) {
        res[i].type = static_cast<int32_t>(kCostKinds[i]);
    }
    return res;
}

}  // namespace

// R1 is 0 in every row; the other two by quality (rows) and level (columns).
const std::array<std::array<std::array<int32_t, 3>, 9>, 4> HeroMgr::HeroCardUpgradeCost = {{
    {{{0, 1000, 0},
      {0, 2000, 0},
      {0, 3000, 0},
      {0, 4000, 0},
      {0, 6000, 0},
      {0, 8000, 0},
      {0, 10000, 0},
      {0, 12000, 0},
      {0, 15000, 0}}},
    {{{0, 5000, 0},
      {0, 10000, 0},
      {0, 40000, 0},
      {0, 90000, 5000},
      {0, 180000, 10000},
      {0, 800000, 20000},
      {0, 1000000, 30000},
      {0, 2000000, 40000},
      {0, 3000000, 50000}}},
    {{{0, 30000, 0},
      {0, 80000, 5000},
      {0, 150000, 10000},
      {0, 250000, 20000},
      {0, 400000, 30000},
      {0, 2000000, 40000},
      {0, 4000000, 50000},
      {0, 6000000, 70000},
      {0, 8000000, 100000}}},
    {{{0, 80000, 10000},
      {0, 150000, 20000},
      {0, 300000, 30000},
      {0, 500000, 40000},
      {0, 1000000, 50000},
      {0, 3000000, 70000},
      {0, 5000000, 100000},
      {0, 7000000, 150000},
      {0, 10000000, 200000}}},
}};

// Builds the index on first use after it was dropped, then answers from it. The level is passed
// apart from the card so that callers can walk down through lower levels of the same CfgID and
// quality. The vector holds raw pointers into cards owned by _ownHeroCards, so neither it nor its
// address may be kept past a change of the registry.
const std::vector<HeroCardData*>* HeroMgr::CardsAt(const HeroCardData& card, int32_t level) const {
    if (!cardIndexValid_) {
        cardIndex_.clear();
        for (const auto& [id, owned] : _ownHeroCards) {
            cardIndex_[CardKey{owned->CfgID(), owned->Quality(), owned->Level()}].push_back(owned.get());
        }
        cardIndexValid_ = true;
    }
    // Uses find because operator[] would add an empty entry for each level asked about. Null
    // therefore means that no such card is owned.
    const auto it = cardIndex_.find(CardKey{card.CfgID(), card.Quality(), level});
    return it == cardIndex_.end() ? nullptr : &it->second;
}

HeroMgr::CardPtr HeroMgr::GetHeroCardData(int64_t id) const {
    const CardPtr* card = _ownHeroCards.Find(id);
    return card ? *card : nullptr;
}

// A negative, zero or positive result orders the two cards by CfgID. An ID that is not owned
// counts as CfgID 0 instead of failing.
int32_t HeroMgr::SortHeroEquip(int64_t a, int64_t b) const {
    const auto ca = GetHeroCardData(a);
    const auto cb = GetHeroCardData(b);
    return (ca ? ca->CfgID() : 0) - (cb ? cb->CfgID() : 0);
}

std::vector<int64_t> HeroMgr::GetAllHeroCardIDs() const {
    std::vector<std::pair<int32_t, int64_t>> cards;
    for (const auto& [id, card] : _ownHeroCards) {
        cards.emplace_back(card->CfgID(), id);
    }
    // The stable sort keeps cards of equal CfgID in the order in which the registry lists them.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> ids;
    ids.reserve(cards.size());
    for (const auto& [cfg, id] : cards) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<int64_t> HeroMgr::GetHeroWearCard(int64_t heroID) const {
    std::vector<std::pair<int32_t, int64_t>> cards;
    for (const auto& [id, card] : _ownHeroCards) {
        // The match is exact, so a heroID of 0 selects the cards whose WearHero is 0 rather than
        // returning an empty list.
        if (card->WearHero() == heroID) {
            cards.emplace_back(card->CfgID(), id);
        }
    }
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> ids;
    ids.reserve(cards.size());
    for (const auto& [cfg, id] : cards) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<HeroMgr::CardPtr> HeroMgr::GetAllHeroCardsNoHero() const {
    std::vector<CardPtr> cards;
    for (const auto& [id, card] : _ownHeroCards) {
        if (!card->IsWear() && card->IsCanExchange()) {
            cards.push_back(card);
        }
    }
    // Highest quality first; GetAllHeroCardsNoHeroBreak sorts the other way, lowest first.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a->Quality() > b->Quality(); });
    return cards;
}

std::vector<HeroMgr::CardPtr> HeroMgr::GetAllHeroCardsNoHeroBreak() const {
    std::vector<CardPtr> cards;
    for (const auto& [id, card] : _ownHeroCards) {
        if (!card->IsWear() && card->IsCanBreak()) {
            cards.push_back(card);
        }
    }
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a->Quality() < b->Quality(); });
    return cards;
}

// Adds up copies over all levels, since the level is not compared. One entry may stand for several
// copies, which is why Count is summed instead of counting entries.
int64_t HeroMgr::GetHeroCardCount(int32_t cfgID, int32_t quality) const {
    int64_t total = 0;
    for (const auto& [id, card] : _ownHeroCards) {
        if (card->CfgID() == cfgID && card->Quality() == quality && !card->IsWear()) {
            total += card->Count();
        }
    }
    return total;
}

// Counts free copies and those worn by the same hero as the given card; copies on other heroes are
// left out. The overload that collects IDs is stricter and skips every worn card.
int64_t HeroMgr::GetCardCount(const HeroCardData& card, int32_t level) const {
    int64_t total = 0;
    if (const auto* cards = CardsAt(card, level)) {
        // The card's wearer is asked once, and each copy's wearer and count read from its
        // record in place (what WearHero and Count give: 0 without a record): the upgrade check
        // of a whole backpack counts every card's levels.
        const int64_t wearer = card.WearHero();
        for (const HeroCardData* other : *cards) {
            const CJsonHeroesCard* record = other->SvrData().get();
            if (record && (record->hero_client_id <= 0 || record->hero_client_id == wearer)) {
                total += record->count;
            }
        }
    }
    return total;
}

// Tests whether the copies at the card's level, topped up by merging lower ones, reach needNum.
// With needNum 3, a level 3 card, one copy at level 3, two at level 2 and twelve at level 1, the
// need goes 3 - 1 = 2, then 2 * 3 - 2 = 4, then 4 * 3 - 12 = 0, so the answer is true.
bool HeroMgr::CheckUpCount(const HeroCardData& card, int32_t needNum) const {
    int64_t level = card.Level();
    int64_t need = static_cast<int64_t>(needNum) - GetCardCount(card, static_cast<int32_t>(level));
    level -= 1;
    while (need > 0) {
        // A need this large is never covered; stopping here also ends the walk down from a
        // level far past any table in a few dozen steps.
        if (level < 1 || need >= kCap) {
            return false;
        }
        need *= 3;  // three copies make one of the next level
        need -= GetCardCount(card, static_cast<int32_t>(level));
        level -= 1;
    }
    return true;
}

bool HeroMgr::CheckCardUpgrade(int64_t cardID) const {
    const CardPtr* card = _ownHeroCards.Find(cardID);  // no copy of the pointer: nothing is kept
    return card && *card && CheckUpCount(**card, _upgradeNeedCardCount);
}

// Appends one ID per copy taken, so a stack's ID can repeat. A need of 3 against stacks of 2 and 5
// appends the first ID twice and the second once.
int64_t HeroMgr::GetCardCount(const HeroCardData& card, int32_t level, int64_t needNum,
                              std::vector<int64_t>& needCard) const {
    int64_t total = 0;
    const auto* cards = CardsAt(card, level);
    if (!cards) {
        return 0;
    }
    for (const HeroCardData* other : *cards) {
        if (other->WearHero() > 0) {
            continue;
        }
        if (needNum > 0) {
            needCard.insert(needCard.end(), static_cast<size_t>(std::min(needNum, other->Count())), other->ID());
        }
        needNum -= other->Count();
        // The total goes on past the need, here 7 for those two stacks, so the caller can tell
        // when this level covers everything.
        total += other->Count();
    }
    return total;
}

// Walks down the levels as CheckUpCount does, but gathers card IDs and resources. It sets isEnough
// without testing it, so the caller must have checked first.
std::shared_ptr<CardUpgradeData> HeroMgr::CheckUpCost(const HeroCardData& card, int32_t needNum) const {
    auto result = std::make_shared<CardUpgradeData>();
    result->isEnough = true;
    result->needRes = ZeroCost();
    if (!InCostTable(card)) {
        return result;  // no row to charge from
    }
    int32_t level = card.Level();
    int64_t need = needNum;
    while (true) {
        std::vector<int64_t> picked;
        const int64_t c = GetCardCount(card, level, need, picked);
        if (c > 0 && !picked.empty()) {
            result->needCard.push_back(std::move(picked));
        }
        // The card's own level is charged for one upgrade. Below it, need is three times the
        // shortfall above, so this gives one merge per missing copy. For a quality 1, level 2 card
        // with needNum 2 and no free copy at level 2, the cost is 2000 for the upgrade, then need
        // 6 makes 2 merges at 1000, 4000 in total.
        const int64_t merges = level == card.Level() ? 1 : (need + 2) / 3;
        if (merges > 0) {
            const auto& row = CostRow(card.Quality(), level);
            for (size_t i = 0; i < 3; ++i) {
                result->needRes[i].number += merges * row[i];
            }
        }
        if (need - c < 1) {
            return result;
        }
        level -= 1;
        if (level < 1) {
            return result;
        }
        need = (need - c) * 3;
    }
}

// Returns null for an unknown card or one outside the cost table. Otherwise isEnough tells the two
// results apart: the full merge cost, or only the price of the card's own level.
std::shared_ptr<CardUpgradeData> HeroMgr::CardUpgradeCost(int64_t cardID) const {
    const auto card = GetHeroCardData(cardID);
    if (!card || !InCostTable(*card)) {
        return nullptr;
    }
    if (CheckCardUpgrade(cardID)) {
        return CheckUpCost(*card, _upgradeNeedCardCount - 1);
    }
    auto result = std::make_shared<CardUpgradeData>();
    result->isEnough = false;
    result->needRes = ZeroCost();
    const auto& row = CostRow(card->Quality(), card->Level());
    for (size_t i = 0; i < 3; ++i) {
        result->needRes[i].number = row[i];
    }
    // A fixed pair of the card's own ID, not a list of copies that are held.
    result->needCard.push_back({card->ID(), card->ID()});
    return result;
}

}  // namespace wendle
