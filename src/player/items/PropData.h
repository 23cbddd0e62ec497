// One item as the client shows it: its config row joined with the server record of an owned stack.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/items/ItemLookups.h"

namespace wendle {

struct CJsonProps;
struct JCPropData;
struct JCItemData;
class CItemData;

/// An item ("prop"): the config row of its type and, for an owned stack, the server record.
/// A config-only item has no record and counts 0. Getters never fail: without a row the
/// row-derived answers are 0, false, empty or null, without a record the count and the
/// daily-gift fields are 0.
struct PropData : public ItemModel, public std::enable_shared_from_this<PropData> {
    /// The atlas of the quality frames.
    std::string QualityRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    /// The quality-frame sprite prefix.
    std::string QualityPrefix = "pz_icon_0";

    PropData(int64_t id, std::shared_ptr<const JCPropData> locCfg, std::shared_ptr<CJsonProps> svrData);

    /// The record's id, else the id given at construction.
    [[nodiscard]] int64_t ID() const;
    [[nodiscard]] const std::shared_ptr<const JCPropData>& LocCfg() const { return _locCfg; }
    /// The server record; null for a config-only item.
    [[nodiscard]] const std::shared_ptr<CJsonProps>& SvrData() const { return _svrData; }
    [[nodiscard]] int32_t PropType() const;
    /// Kinds 88 and 89 are used from the backpack.
    [[nodiscard]] bool IsCanUse() const;
    [[nodiscard]] bool IsCanBatchUse() const;
    [[nodiscard]] int32_t PropID() const { return propId_; }
    [[nodiscard]] int32_t HeroID() const;
    /// Hero experience that feeding this item gives (the hero pack table's answer for the row).
    [[nodiscard]] int64_t EatExp() const;
    /// Pieces that compose the item's hero: the store's composition cost of `HeroID`, 1 without
    /// one; read once and kept.
    [[nodiscard]] int32_t SyntheticNum();
    /// The row's `syntheticNum` for a hero item (kind 1), else 0.
    [[nodiscard]] int32_t HeroSyntheticNum() const;
    [[nodiscard]] int32_t Count() const;
    [[nodiscard]] int32_t Quality() const;
    /// The backpack tab; 0 without a row or for a text that is not a number.
    [[nodiscard]] int32_t Bagtab() const { return bagtab_; }
    /// The bag show type; 0 without a row or for a text that is not a number.
    [[nodiscard]] int32_t BagType() const { return bagType_; }
    [[nodiscard]] std::string Icon() const override;
    /// `QualityPrefix` and the quality, 0 for a quality below 1.
    [[nodiscard]] std::string QualityIcon() const;
    [[nodiscard]] std::string IconRoot() const override;
    /// The text of "props{id}_name", read anew in the current language.
    [[nodiscard]] std::string Name() const override;
    /// The text of "props{id}_des", formatted with `ExpAdd` when that is 1 or more.
    [[nodiscard]] std::string Des() const override;
    /// The text of the row's short description key.
    [[nodiscard]] std::string LongDes() const;
    /// The first value of the row's `exp`; 0 when there is none.
    [[nodiscard]] int64_t ExpAdd() const;
    [[nodiscard]] int32_t RemainingTime() const { return -1; }
    [[nodiscard]] int32_t ReceiveTimes() const;
    [[nodiscard]] int64_t LastReceiveTime() const;
    [[nodiscard]] int64_t CreatedAtTime() const;
    [[nodiscard]] int32_t ReceiveState() const;
    [[nodiscard]] int32_t PropGroup() const;
    [[nodiscard]] int32_t PropGroupValue() const { return PropGroup(); }

    /// Takes a pushed record of the stack (a null one is ignored) and fires
    /// `CEvent.PropDataChange` with this item.
    void SetServerData(const std::shared_ptr<CJsonProps>& prop);
    /// "{Name}X{Count}".
    [[nodiscard]] std::string GiftTip() const;
    /// The first non-combat buff of the row; 0 without one.
    [[nodiscard]] int64_t GetBuffId() const;
    /// The display item of this stack, made once and given the current count on every call.
    [[nodiscard]] std::shared_ptr<CItemData> GetItemData();
    /// The row's `args[argsIndex]`; 0 outside the list.
    [[nodiscard]] int32_t GetPropArgs(int32_t argsIndex) const;
    /// The row's source functions; null without a row.
    [[nodiscard]] const std::vector<int32_t>* GetSources() const;
    /// The row's reward lists; null without a row.
    [[nodiscard]] const std::vector<std::vector<JCItemData>>* Rewards() const;
    /// The key of the first world-map city buff of the row; 0 without one.
    [[nodiscard]] int32_t GetSlgCityBuffId() const;
    [[nodiscard]] int32_t GetShopId() const;

    /// `StoreMgr.GetHeroComposedCost(heroId).number`; none when the store has no such cost.
    using ComposedCostFn = std::function<std::optional<int64_t>(int32_t heroId)>;
    /// Installs (an empty function removes) the store's answer `SyntheticNum` reads. Global
    /// state: a reset removes it.
    static void InstallHeroComposedCost(ComposedCostFn fn);

private:
    int64_t _id = 0;
    std::shared_ptr<const JCPropData> _locCfg;
    std::shared_ptr<CJsonProps> _svrData;
    int32_t _syntheticNum = -1;
    mutable std::string _iconName;
    mutable std::string _iconRoot;
    mutable std::string _name;
    mutable std::string _des;
    std::string _longDes;
    std::shared_ptr<CItemData> _itemData;
    int32_t propId_ = 0;   ///< the row's id, 0 without a row
    int32_t bagtab_ = 0;   ///< the row's tab, parsed once: the row is fixed at construction
    int32_t bagType_ = 0;  ///< the row's bag show type, likewise

    /// The kind the icon is named by: items used from the backpack show as plain items.
    [[nodiscard]] int32_t IconKind() const;
};

}  // namespace wendle
