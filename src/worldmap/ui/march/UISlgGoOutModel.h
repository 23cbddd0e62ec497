// The state behind the march set-up: the heroes of the three slots, the soldiers per kind within the march size
// limit, the automatic, even and ratio fills, the totals the dialog shows, and the march request it sends.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "foundation/design/CallbackList.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace wendle {

class HeroData;
class UIHeroBagItemData;
class UISlgGoOutPercentSettingData;
struct BagSelectHeroData;
struct SlgReqMarchData;
struct Soldier;
enum class ESlgUnitType : int32_t;

/// The keys of the march bonus breakdown, in the order it lists them.
enum class GoOutAttributeType : int32_t {
    GoOutSoldierCnt = 0,       ///< soldiers chosen
    GoOutSoldierCntLimit = 1,  ///< the march size limit
    FightNumber = 2,           ///< the power of the choice
    MassLimit = 3,             ///< the rally size
    SampleYou = 4,             ///< gathering speed of the first resource
    SampleLi = 5,              ///< gathering speed of the second resource
    SoldierAttack = 6,         ///< infantry bonuses
    SoldierDefend = 7,
    SoldierPen = 8,
    SoldierHp = 9,
    TankAttack = 10,  ///< tank bonuses
    TankDefend = 11,
    TankPen = 12,
    TankHp = 13,
    AirAttack = 14,  ///< aircraft bonuses
    AirDefend = 15,
    AirPen = 16,
    AirHp = 17,
};

/// The power hint and march confirmation bounds, as fractions of the target's recommended power.
struct UISlgGoOutConst {
    static constexpr float SLG_GO_OUT_FIGHTING_TIP_LOWER = 0.8F;  ///< below it the power is short
    static constexpr float SLG_GO_OUT_FIGHTING_TIP_UPPER = 1.0F;  ///< from it the power suffices
};

/// A component on the march set-up dialog's object, living and dying with it; it never talks to the server. While
/// enabled it takes the hero picker's, the soldier list's and the ratio panel's events; when disabled it drops them and
/// every `dataChanged` subscriber.
class UISlgGoOutModel : public eng::Component, public CEventOwner {
public:
    /// How the march was last filled.
    enum class SlgGoOutFormationType : int32_t {
        Auto = 0,     ///< strongest kinds first (by load for gathering)
        Average = 1,  ///< spread over the free march queues
        Percent = 2,  ///< by the troop ratio
    };

    /// One owned soldier kind as one selection pass sees it; the pass takes soldiers from its `Number`.
    class SlgGoOutUnit {
    public:
        SlgGoOutUnit(int32_t type, int32_t level, ESlgUnitType unitType, int32_t number)
            : Type(type), Level(level), UnitType(unitType), Number(number) {}

        int32_t Type;           ///< soldier type id
        int32_t Level;          ///< the kind's level, never below 0
        ESlgUnitType UnitType;  ///< tank, infantry or aircraft
        int32_t Number;         ///< owned soldiers left to this pass
    };

    using SoldierList = std::vector<std::shared_ptr<Soldier>>;
    using UnitList = std::vector<SlgGoOutUnit>;
    using HeroSlots = eng::OrderedMap<int32_t, std::shared_ptr<UIHeroBagItemData>>;
    using EquipSlots = eng::OrderedMap<int32_t, std::shared_ptr<BagSelectHeroData>>;
    using HeroChoices = std::vector<std::shared_ptr<BagSelectHeroData>>;
    using Attributes = std::map<GoOutAttributeType, std::string>;
    /// Attack, defence, penetration and hit points of one class.
    using ClassBonus = std::array<int32_t, 4>;

    UISlgGoOutModel();
    ~UISlgGoOutModel() override;

    // ---- queries ----
    [[nodiscard]] int32_t GoOutNumberLimit() const { return _goOutNumberLimit; }
    [[nodiscard]] const SoldierList& SelectSoldier() const { return _selectSoldiers; }
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& OriginalMarchData() const { return _original; }
    [[nodiscard]] SlgGoOutFormationType CurrentFormationType() const { return _currentFormationType; }
    /// The hero ids by slot, in the order the slots were entered.
    [[nodiscard]] const eng::OrderedMap<int32_t, int64_t>& SelectHeroIds() const { return _selectHeroIds; }
    /// Soldiers chosen.
    [[nodiscard]] int32_t GoOutSoldierCnt() const;
    /// Soldiers chosen of type id `t`; 0 when none.
    [[nodiscard]] int32_t GetSoldierCntByType(int32_t t) const;
    /// The load of the choice, with the load bonus (sic).
    [[nodiscard]] int32_t GoOutSolderWeight() const;
    /// The power of the choice (sic).
    [[nodiscard]] int32_t GoOutSolderFighting() const;
    /// The bonus breakdown, all eighteen entries.
    [[nodiscard]] Attributes GetGoOutAttribute() const;
    /// New handles of the slotted heroes by slot.
    [[nodiscard]] HeroSlots GetSelectHeroData() const;
    /// New choices of the slotted heroes by slot, neither selected nor dispatched.
    [[nodiscard]] EquipSlots GetEquipHero() const;
    /// The heroes that may go into slot `selectIndex`.
    [[nodiscard]] HeroChoices GetUseHeroList(int32_t selectIndex) const;
    /// Whether the remembered ratio can be met; chooses the heroes first unless the request locks them.
    [[nodiscard]] bool CheckCanUsePercent();

    // ---- commands ----
    /// Empties the choice and the slots, then recomputes the limit.
    void Initialize();
    void SetMarchData(std::shared_ptr<SlgReqMarchData> marchData);
    void SetResourceInfo(const ResourceInfo& resourceInfo);
    void SetPercentSettingData(UISlgGoOutPercentSettingData* percentSettingData);
    /// Recomputes and returns the march size limit.
    int64_t CalculateGoOutCntLimit();
    /// A manual count of one soldier kind.
    void SyncGoOutSoldierCnt(int32_t type, int32_t number);
    /// Writes the choice into the stored request and returns it; null without one.
    std::shared_ptr<SlgReqMarchData> GetMarchData();
    /// Fills the three slots in turn with the first hero each may take.
    void AutoSelectHero();
    /// Spreads the soldiers over the free march queues.
    void AverageSelectSoldier();
    /// Fills by the troop ratio: infantry, then tanks, then aircraft.
    void PercentSelectSoldier();
    /// Fills one unit type's share of the limit, strongest kinds first.
    void AutoPercentSelectSoldierByType(ESlgUnitType unitType);

    /// The bonus of a value in hundredths of a percent as text: "12.34%" (ties to even, shortest form).
    [[nodiscard]] static std::string ToPercent(int32_t value);
    /// Hero types ascending, equal types by quality descending.
    [[nodiscard]] static bool SortHeroQuality(const std::shared_ptr<BagSelectHeroData>& x,
                                              const std::shared_ptr<BagSelectHeroData>& y);
    /// Levels descending, equal levels by type id ascending.
    [[nodiscard]] static bool SortSoldierList(const SlgGoOutUnit& x, const SlgGoOutUnit& y);
    /// The class bonuses with the heroes' effects `heroBuff` (by effect id).
    [[nodiscard]] static ClassBonus GetInfaInfo(const eng::OrderedMap<int32_t, int32_t>& heroBuff);
    [[nodiscard]] static ClassBonus GetTankInfo(const eng::OrderedMap<int32_t, int32_t>& heroBuff);
    [[nodiscard]] static ClassBonus GetAirInfo(const eng::OrderedMap<int32_t, int32_t>& heroBuff);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- the event handlers ----
    void OnSlgMarchHeroSelect(const EquipSlots* data);
    void OnSlgMarchHeroDelete(int32_t index);
    void OnClickAutoSelect();
    void OnClickAverageSelect();
    void OnClickPercentSelect();
    /// A formation change: the formation, the heroes (unless locked), then `Refill`.
    void Reform(SlgGoOutFormationType formation);
    /// The fill by the formation, the callback and the two events.
    void Refill();

    // ---- the fills ----
    void SelectSoliderByType_();                                        ///< `_SelectSoliderByType` (sic)
    void AutoSelectSoliderByCapLimit_();                                ///< `_AutoSelectSoliderByCapLimit` (sic)
    void AutoSelectSolderByNumberLimit_();                              ///< `_AutoSelectSolderByNumberLimit` (sic)
    void AddSoliderToSelectList_(int32_t type, int32_t number);         ///< `_AddSoliderToSelectList` (sic)
    [[nodiscard]] UnitList GetUnitData_() const;                        ///< `_GetUnitData`
    [[nodiscard]] UnitList GetUnitDataByLevel_(int32_t level) const;    ///< `_GetUnitDataByLevel`
    [[nodiscard]] UnitList GetUnitDataByType_(int32_t unitType) const;  ///< `_GetUnitDataByType`

    // ---- the hero rules ----
    [[nodiscard]] HeroChoices ConvertSelectData(const std::vector<std::shared_ptr<UIHeroBagItemData>>& list,
                                                int32_t selectIndex) const;
    /// The world-map hero types of the slotted heroes that have world-map data.
    [[nodiscard]] std::vector<int32_t> EquipHeroType() const;
    /// The world-map hero type of the hero in the slot; -1 for an empty slot.
    [[nodiscard]] int32_t SelectHeroType(int32_t selectEquipIndex) const;
    /// Whether the hero sits in one of the slots.
    [[nodiscard]] bool DispatchReady(int64_t heroServerId) const;
    /// The slotted heroes, in the order the slots were entered.
    [[nodiscard]] std::vector<std::shared_ptr<HeroData>> SelectedHeroes() const;

    SoldierList _selectSoldiers;                       ///< `_selectSoldiers`
    eng::OrderedMap<int32_t, int64_t> _selectHeroIds;  ///< `_selectHeroIds`: slot -> hero server id

public:
    /// Called at the end of each handled event and of each manual count.
    CallbackList<> dataChanged;

private:
    std::shared_ptr<SlgReqMarchData> _original;  ///< `_original`
    ResourceInfo _resourceInfo;                  ///< `_resourceInfo`: all zero off a resource tile
    int32_t _goOutNumberLimit = 0;               ///< `_goOutNumberLimit`
    SlgGoOutFormationType _currentFormationType = SlgGoOutFormationType::Auto;  ///< `_currentFormationType`
    eng::Ref<UISlgGoOutPercentSettingData> _percentSettingData;                 ///< `_percentSettingData`
};

}  // namespace wendle
