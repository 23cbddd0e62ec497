// The registry of the player's heroes, hero cards and training-slot records, and the holder of
// the hero config tables: login fill, look-ups, revive times, red dots, training slots and the
// card upgrade costs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CItemData;
class CSTcpMsg;
class HeroCardData;
class HeroData;
class LoginFanOut;
class TalentData;
class UIHeroBagItemData;
struct CardUpgradeData;
struct CJsonHero;
struct CJsonHeroesCard;
struct CJsonHeroesShareLevel;
struct CJsonVar;
struct JCHero;
struct JCHeroCard;
struct JCHeroCardData;
struct JCHeroData;
struct JCHeroLevelBreakData;
struct JCHeroTalent;
struct JCHeroTrainingSetData;
struct JCItemData;
struct JCShopData;
struct JCSkill;
struct JCSkillData;
struct MsgRspLogin;

/// Owned heroes by instance id, owned cards by card id and training-slot records by the key the
/// server sent them under, each in arrival order ("first" below means that order).
class HeroMgr : public Singleton<HeroMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using HeroPtr = std::shared_ptr<HeroData>;
    using CardPtr = std::shared_ptr<HeroCardData>;
    using ShareLevelPtr = std::shared_ptr<CJsonHeroesShareLevel>;
    using BreakRows = eng::OrderedMap<int32_t, eng::OrderedMap<int32_t, std::shared_ptr<const JCHeroLevelBreakData>>>;

    /// One card upgrade's cost by [quality - 1][level - 1]: resources 21, 22 and 25.
    static const std::array<std::array<std::array<int32_t, 3>, 9>, 4> HeroCardUpgradeCost;
    static constexpr int32_t DefaultBagCount = 20;
    static constexpr int32_t BagExpandID = 501;
    static constexpr int32_t MAX_LEVEL_D = 200;
    /// The talent level the hero book and the arena season show.
    static constexpr int32_t TalentMaxLv = 5;
    /// The player variable naming the five top heroes and holding the shared break level.
    static constexpr const char* kTopHeroesVar = "hero_level_top5_ids";

    HeroMgr();
    ~HeroMgr() override;

    /// Registers the logout handler and loads the config references.
    void Initialize() override;
    void Uninitialize() override;
    /// One red-dot record per owned hero under function 10051, a count of 0 included.
    void UpdateRedDot() override;

    // ---- life cycle
    void InitConfig();
    /// Fills the registry from the login reply, then the sibling managers, then the red dots.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    void InitHeroData(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>* heroes);
    void InitHeroWeaponData(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHeroesCard>>* cards);
    void InitHeroShareLevelData(const eng::OrderedMap<int64_t, ShareLevelPtr>* records);
    /// Empties the three registries; lists, caches, tables and the clicked ids stay.
    void Clear();

    // ---- configuration and costs
    [[nodiscard]] std::shared_ptr<JCHeroData> GetHeroConfig(int32_t typeId) const;
    [[nodiscard]] std::shared_ptr<const JCHeroCardData> GetHeroWeaponConfig(int64_t typeId) const;
    /// The first `talentcost` item of the constants table, kept after the first read; null when empty.
    [[nodiscard]] std::shared_ptr<const JCItemData> TalentRefreshCost();
    /// Reviving at once: 5 credits.
    [[nodiscard]] std::shared_ptr<CItemData> ReliveCost();
    /// Seconds a fallen hero of that type and level needs; the altar's buff shortens it.
    [[nodiscard]] int64_t GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel) const;
    [[nodiscard]] const JCSkillData* GetSkillData(int32_t id, int32_t level);
    [[nodiscard]] int32_t GetMaxSkillLevel(int32_t id);
    [[nodiscard]] std::shared_ptr<TalentData> GetTalentData(int32_t id, int32_t level);
    /// The talent-book list, built once, re-levelled to `lv` on each call; null until the talent
    /// table is there.
    [[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<TalentData>>> GetAllTalentDatas(int32_t lv);

    // ---- registry
    [[nodiscard]] const eng::OrderedMap<int64_t, HeroPtr>& OwnHeros() const { return _ownHeros; }
    [[nodiscard]] HeroPtr GetHeroData(int64_t id) const;
    [[nodiscard]] int32_t GetHeroCount() const { return static_cast<int32_t>(_ownHeros.size()); }
    [[nodiscard]] int32_t GetHeroCount(int32_t cfgID) const;
    [[nodiscard]] int64_t GetHeroMaxLvByTypeId(int32_t cfgId) const;
    /// The first owned hero of the type, else a new template (whose row may be null).
    [[nodiscard]] HeroPtr GetHeroDataWithCfgID(int32_t id) const;
    [[nodiscard]] HeroPtr GetOnceHeroData(int32_t id) const;
    [[nodiscard]] std::vector<int64_t> GetAllHeroIds() const;
    /// `GetAllHeroIds` into `ids` (emptied first), so a caller that asks often keeps one list.
    void GetAllHeroIds(std::vector<int64_t>& ids) const;
    /// Changes with every change of the owned heroes (a hero record taken, a hero added or
    /// removed, all emptied); cards and training slots do not count. No value is handed out
    /// twice, not even by a manager made anew, so an equal value means the same hero records.
    [[nodiscard]] uint64_t Revision() const { return _revision; }
    /// Every owned hero (sic).
    [[nodiscard]] std::vector<HeroPtr> GetAllHeros() const;
    /// None, not an empty list, when no hero of the type is owned.
    [[nodiscard]] std::optional<std::vector<HeroPtr>> GetHeroDatasByHeroId(int32_t heroId) const;
    [[nodiscard]] bool IsHaveHeroInBuilding(int64_t buildingID) const;
    [[nodiscard]] HeroPtr GetHeroInBuilding(int64_t buildingID) const;
    /// A hero type stands in one building at a time: false when another hero of the type does.
    [[nodiscard]] bool CheckHeroCanBattle(const HeroData& data) const;

    // ---- training slots and the shared break level
    [[nodiscard]] int64_t ClickingSlot() const { return _clickingSlot; }
    void SetClickingSlot(int64_t v) { _clickingSlot = v; }
    [[nodiscard]] int64_t ClickingReset() const { return _clickingReset; }
    void SetClickingReset(int64_t v) { _clickingReset = v; }
    [[nodiscard]] const eng::OrderedMap<int64_t, ShareLevelPtr>& GetDrillHero() const { return _ownHeroesShareLevel; }
    /// The record whose own `id` is `id`, whatever key it is stored under.
    [[nodiscard]] ShareLevelPtr GetDrillFromSlot(int64_t id) const;
    [[nodiscard]] std::shared_ptr<CJsonVar> GetHeroTop() const;
    [[nodiscard]] bool CheckHeroTop() const;
    [[nodiscard]] bool HeroDrilling(int64_t heroID) const;
    [[nodiscard]] std::vector<HeroPtr> GetHeroCanDrill() const;
    [[nodiscard]] std::vector<HeroPtr> GetHeroCanReset() const;
    [[nodiscard]] std::vector<std::shared_ptr<const JCHeroTrainingSetData>> GetTrainingSetData() const;
    [[nodiscard]] std::shared_ptr<const JCHeroTrainingSetData> GetTrainingSetData(int32_t id) const;
    [[nodiscard]] std::shared_ptr<const JCHeroLevelBreakData> GetBreakConfigFromLevel(int64_t level,
                                                                                      int32_t group) const;
    [[nodiscard]] std::shared_ptr<const JCHeroLevelBreakData> GetNextDrillBreakConfig() const;
    [[nodiscard]] int64_t GetDrillBreakLevel() const;
    [[nodiscard]] int32_t GetBreakCount(int32_t group) const;
    /// The heroes that may be consumed for hero `id` of type `type`.
    [[nodiscard]] std::vector<HeroPtr> GetHeroEatList(int32_t type, int64_t id) const;
    /// How many heroes `GetHeroEatList(type, id)` would list, counting no further than `atMost`:
    /// the break check only asks whether there are enough, so it neither copies the list nor
    /// walks the registry past the answer.
    [[nodiscard]] int64_t CountHeroEatList(int32_t type, int64_t id, int64_t atMost) const;

    // ---- the hero bag and the lists the hero dialogs show
    using BagItemPtr = std::shared_ptr<UIHeroBagItemData>;
    using BagItems = std::vector<BagItemPtr>;
    /// Default places, the military-rank privilege's places and the places bought so far.
    [[nodiscard]] int32_t GetHeroBagSize() const;
    /// Default places and the purchase limit of the expansion's shop row.
    [[nodiscard]] int32_t GetHeroBagMaxSize() const;
    [[nodiscard]] bool IsBagMax() const { return GetHeroBagSize() >= GetHeroBagMaxSize(); }
    /// The credits the next bought place costs.
    [[nodiscard]] int32_t ExtandCost() const;  ///< (sic)
    /// True when `needSize` places are free; otherwise opens the bag-full dialog (which may buy a
    /// place) and returns false.
    bool CheckBagSize(int32_t needSize);
    /// The owned heroes that are not material heroes, in bag order. The manager's own list,
    /// refilled with new entries when the heroes changed since the last call, else handed out
    /// as it is. Entries are read-only to callers: a kept list hands out the same entries again.
    const BagItems& GetBagHero();
    /// Every owned hero, with `isNeedMaterial` one entry per kind of hero fragment, without the
    /// heroes in a building or a world-map team when `isWithOutBattle`; in fight order. The
    /// manager's own list, refilled with new entries when the arguments, the heroes or (with
    /// fragments) the items changed since the last call, else handed out as it is; read-only
    /// entries as in `GetBagHero`.
    const BagItems& GetHeroAndMaterial(bool isNeedMaterial, bool isWithOutBattle);
    /// Appends one new entry per id, in the ids' order.
    static void InsertShowList(const std::vector<int64_t>& ids, BagItems& list, bool isHero);
    /// The hero book: one template per shown hero type, built once; owned types first, each
    /// group by descending type id.
    const std::vector<HeroPtr>& GetAllCanShowHeros();
    /// The bag's heroes the player may send out on the world map, in bag order.
    [[nodiscard]] BagItems GetSelectHeroList();
    /// The entries whose hero exists, has its world map unlocked and is in no world-map team;
    /// their world-map data is built on the way.
    [[nodiscard]] BagItems ConvertSelectData(const BagItems& list) const;
    /// The hero of that world-map type with the highest score among the selectable ones (the
    /// first of equal scores); 0 without one.
    [[nodiscard]] int64_t GetHeroIdsFightByType(int32_t type);
    /// The bag order: heroes first, then by level, quality and id, each larger first; negative
    /// when `x` goes first.
    static int32_t _SortHeroBagData(UIHeroBagItemData& x, UIHeroBagItemData& y);
    /// As the bag order, with the heroes standing in a building right after the hero/fragment split.
    static int32_t _SortHeroBagDataFight(UIHeroBagItemData& x, UIHeroBagItemData& y);

    // ---- hero cards
    [[nodiscard]] const eng::OrderedMap<int64_t, CardPtr>& OwnHeroCards() const { return _ownHeroCards; }
    [[nodiscard]] CardPtr GetHeroCardData(int64_t id) const;
    /// Smaller config id first.
    [[nodiscard]] int32_t SortHeroEquip(int64_t a, int64_t b) const;
    [[nodiscard]] std::vector<int64_t> GetAllHeroCardIDs() const;
    [[nodiscard]] std::vector<int64_t> GetHeroWearCard(int64_t heroID) const;
    [[nodiscard]] std::vector<CardPtr> GetAllHeroCardsNoHero() const;
    [[nodiscard]] std::vector<CardPtr> GetAllHeroCardsNoHeroBreak() const;
    [[nodiscard]] int64_t GetHeroCardCount(int32_t cfgID, int32_t quality) const;
    /// Copies of the card's kind at `level` that nobody or the card's own wearer wears.
    [[nodiscard]] int64_t GetCardCount(const HeroCardData& card, int32_t level) const;
    [[nodiscard]] bool CheckUpCount(const HeroCardData& card, int32_t needNum) const;
    [[nodiscard]] bool CheckCardUpgrade(int64_t cardID) const;
    /// Picks unworn copies at one level into `needCard`; the total count of the matching cards.
    int64_t GetCardCount(const HeroCardData& card, int32_t level, int64_t needNum,
                         std::vector<int64_t>& needCard) const;
    [[nodiscard]] std::shared_ptr<CardUpgradeData> CheckUpCost(const HeroCardData& card, int32_t needNum) const;
    /// The cost the upgrade dialog shows; null for an unowned card or one outside the cost table.
    [[nodiscard]] std::shared_ptr<CardUpgradeData> CardUpgradeCost(int64_t cardID) const;

    // ---- requests; their replies come back as events, the training ones to a callback
    using EatCards = eng::OrderedMap<int64_t, int32_t>;
    void ReqHeroSkillUp(int64_t heroID, const EatCards& eatCards, const std::vector<int64_t>& heros);
    void ReqHeroLevelUp(int64_t heroID, int64_t propID, int32_t num);
    void ReqHeroRefreshTalent(int64_t heroID, int64_t itemID);
    void ReqHeroConfirmTalent(bool isAgree, int32_t index, int64_t heroId);
    void ReqHeroRankUp(int64_t heroID, const std::vector<int64_t>& list);
    void ReqHeroGoBattle(int64_t buildingID, int64_t heroID);
    void ReqHeroWearEquip(int64_t heroID, int64_t cardID);
    void ReqHeroUnloadEquip(int64_t cardID);
    void ReqHeroCardUpgrade(int64_t cardID);
    void ReqReliveHero(int64_t heroID);
    void ReqUnlockSpareTalent(int64_t heroID);
    void ReqSwitchTalent(int64_t heroID, int32_t index);
    void ReqHeroSkillSlgUp(int32_t idx, int64_t heroID, const EatCards& eatCards, const std::vector<int64_t>& heros);
    /// Puts the hero into the slot `ClickingSlot`, or takes the slot's own hero out of it.
    void ReqHeroTraining(int64_t heroID);
    void ReqHeroExperienceReset(int64_t heroID);
    void ReqHeroBreak(int64_t heroID);
    void ReqUnlockTrainingSet(int64_t id);
    void ReqClearTrainCd(int64_t id);

    // ---- pushes
    using HeroRecords = eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>;
    using CardRecords = eng::OrderedMap<int64_t, std::shared_ptr<CJsonHeroesCard>>;
    using ShareLevelRecords = eng::OrderedMap<int64_t, ShareLevelPtr>;
    void _OnHeroDataChange(const std::shared_ptr<HeroRecords>& hero, const std::shared_ptr<std::vector<int64_t>>& del);
    void _OnHeroCardDataChange(const std::shared_ptr<CardRecords>& heroCard,
                               const std::shared_ptr<std::vector<int64_t>>& del);
    void _OnShareLevelDataChange(const std::shared_ptr<ShareLevelRecords>& heroesShareLevel,
                                 const std::shared_ptr<std::vector<int64_t>>& del);

private:
    void _RegisterReplies();
    void RspHeroSkillUp(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroLevelUp(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroRefreshTalent(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroConfirmTalent(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroRankUp(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroGoBattle(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroCardEquip(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroCardUnload(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroCardUpgrade(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroRelive(const std::shared_ptr<CSTcpMsg>& msg);
    void RspUnlockSpareTalent(const std::shared_ptr<CSTcpMsg>& msg);
    void RspSwitchTalent(const std::shared_ptr<CSTcpMsg>& msg);
    void RspHeroSkillSlgUp(const std::shared_ptr<CSTcpMsg>& msg);
    void OnHeroTrainingCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnHeroExperienceResetCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnHeroBreakCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnUnlockTrainingSetCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnClearTrainCdCallback(const std::shared_ptr<CSTcpMsg>& msg);

    /// The owned cards of one config id, quality and level.
    struct CardKey {
        int32_t cfg = 0;
        int32_t quality = 0;
        int32_t level = 0;
        bool operator<(const CardKey& o) const {
            return cfg != o.cfg ? cfg < o.cfg : quality != o.quality ? quality < o.quality : level < o.level;
        }
    };
    /// The cards of `card`'s kind at `level`, in registry order. The index is rebuilt after the
    /// registry took records (cards change only by taking a new record), so the upgrade checks do
    /// not walk every card for every level.
    [[nodiscard]] const std::vector<HeroCardData*>* CardsAt(const HeroCardData& card, int32_t level) const;
    [[nodiscard]] bool IsTopHero(const CJsonVar& top, int64_t heroId) const;
    /// Whether `hero` may be consumed for hero `id` of type `type`; `top` is the top-heroes
    /// variable when it has its list, else null.
    [[nodiscard]] bool IsEatable(const HeroData& hero, int32_t type, int64_t id, const CJsonVar* top) const;
    /// Marks a change of the owned heroes; called after each one, before anyone hears of it.
    void Touch();

    /// What a bag list was filled from: the revisions it read and the call's arguments.
    struct BagSource {
        uint64_t heroes = 0;
        uint64_t props = 0;
        bool material = false;
        bool withoutBattle = false;
        bool operator==(const BagSource&) const = default;
    };

    int32_t _upgradeNeedCardCount = 3;
    std::shared_ptr<const JCItemData> _talentRefreshCost;
    std::shared_ptr<CItemData> _reliveCost;
    std::shared_ptr<JCHero> _heroCfg;
    std::shared_ptr<JCHeroCard> _heroWeaponCfg;
    std::shared_ptr<JCShopData> expandData;
    eng::OrderedMap<int64_t, HeroPtr> _ownHeros;
    eng::OrderedMap<int64_t, CardPtr> _ownHeroCards;
    mutable std::map<CardKey, std::vector<HeroCardData*>> cardIndex_;
    mutable bool cardIndexValid_ = false;
    BreakRows _breakConfig;
    eng::OrderedMap<int32_t, std::shared_ptr<const JCHeroTrainingSetData>> _trainingConfig;
    eng::OrderedMap<int64_t, ShareLevelPtr> _ownHeroesShareLevel;
    std::vector<HeroPtr> _allHeroByBook;
    BagItems _bagHeros;
    BagItems _heroAndMaterial;
    std::optional<BagSource> _bagHerosSource;  // none until filled
    std::optional<BagSource> _heroAndMaterialSource;
    std::vector<int64_t> _bagIds;       // the ids a fill reads, kept for their room
    BagItems _bagSortRoom;              // the room the fight order is rebuilt in
    size_t _heroAndMaterialHeroes = 0;  // the hero cells leading `_heroAndMaterial`
    BagItems _bagItemsRoom;             // the item cells, kept aside while the heroes refill
    uint64_t _revision = 0;
    int64_t _clickingSlot = 0;
    int64_t _clickingReset = 0;
    std::shared_ptr<JCSkill> _skillConfig;
    std::shared_ptr<JCHeroTalent> _talentConfig;
    std::shared_ptr<std::vector<std::shared_ptr<TalentData>>> _allShowTalentDatas;
};

}  // namespace wendle
