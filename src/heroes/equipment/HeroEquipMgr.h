// The hero equipment manager: the player's normal and exclusive pieces, the equipment pushes, the
// red dots, one-tap wearing, preview pieces, and the equipment requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
class HeroEquipData;
class HeroSpecialEquipData;
struct CJsonHeroEquip;
struct CJsonHeroEquipAttr;
struct JCHeroEquipBase;
struct JCHeroEquipBaseData;
struct JCHeroEquipSpecial;
struct JCHeroEquipSpecialData;
struct JCHeroEquipSpecialLv;
struct JCHeroEquipSpecialLvData;
struct MsgRspLogin;

/// Normal pieces by instance id and exclusive pieces by hero type id, each in arrival order. The
/// config tables and the preview pieces live for the run; the owned pieces from the login to
/// the logout, changing only through pushes.
class HeroEquipMgr : public Singleton<HeroEquipMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using EquipPtr = std::shared_ptr<HeroEquipData>;
    using SpecialPtr = std::shared_ptr<HeroSpecialEquipData>;
    using EquipRecords = eng::OrderedMap<int64_t, std::shared_ptr<CJsonHeroEquip>>;
    using AttrMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonHeroEquipAttr>>;
    /// The mixed preview set of `GetFakeData`: part k of the k-th suit.
    static constexpr int32_t kMixedSuit = 999;

    JCItemData NormalPropID;   ///< the normal forge's ticket
    JCItemData BestPropID;     ///< the suit forge's ticket
    JCItemData ResolvePropID;  ///< the item the dismantle panel shows

    HeroEquipMgr();
    ~HeroEquipMgr() override;

    /// Loads the configs with the preview pieces and registers the handlers.
    void Initialize() override;
    void Uninitialize() override;
    /// The per-hero counts under 10049 and the forge and resolve counts under 10050.
    void UpdateRedDot() override;

    // ---- life cycle
    void InitCfg();
    /// Its step of the hero manager's login fill, after the forge manager's.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Empties the owned pieces; configs and previews stay.
    void OnLogoutEvent();
    /// The equipment push: deletions, then updates, then the red dots, then `HeroEquipChange`.
    void OnHeroEquipUpdate(const std::shared_ptr<EquipRecords>& equips,
                           const std::shared_ptr<std::vector<int64_t>>& del);
    void OnPropChange() { UpdateRedDot(); }
    void OnUIPassJump(int32_t jumpIndex) { _indexForge = jumpIndex; }
    [[nodiscard]] int32_t indexForge() const { return _indexForge; }
    void SetIndexForge(int32_t v) { _indexForge = v; }

    // ---- building pieces
    void UpdateHeroEquip(const EquipRecords& equips);
    /// Null without a record or without a row for its `type`; other players' pieces come from
    /// here too, and are not stored.
    [[nodiscard]] EquipPtr CreateNormalEquipData(int64_t id, std::shared_ptr<CJsonHeroEquip> svrData) const;
    /// A preview piece of a config row.
    [[nodiscard]] EquipPtr InitEquipData(std::shared_ptr<const JCHeroEquipBaseData> cfg) const;
    /// A new preview piece of a config id; null without its row.
    [[nodiscard]] EquipPtr GetOnceHeroEquipData(int32_t equipCfgId);
    /// The attributes of a preview piece: each ability row's range scaled by `per`.
    [[nodiscard]] std::shared_ptr<AttrMap> InitEquipAttr(const std::vector<int64_t>& attrIDs, float per) const;
    /// The first preview piece of the suit and quality in that part; null when none.
    [[nodiscard]] EquipPtr GetFakeEquipData(int32_t suitID, int32_t part, int32_t quality) const;
    /// The preview pieces of parts 1 to 4 of a suit at a quality; for suit 999, part k of the
    /// k-th suit. `part` is not used.
    [[nodiscard]] std::vector<EquipPtr> GetFakeData(int32_t suitID, int32_t part, int32_t quality) const;

    // ---- queries
    [[nodiscard]] EquipPtr GetHeroEquipData(int64_t equipID) const;
    /// Every piece for a part of 0 or below; else that part's, worn ones only when `isNeedWear`.
    [[nodiscard]] std::vector<EquipPtr> GetHeroEquipData(int32_t part, bool isNeedWear) const;
    [[nodiscard]] std::vector<EquipPtr> GetHeroWearEquip(int64_t heroID) const;
    /// Worn pieces of the hero that count towards that suit.
    [[nodiscard]] int32_t GetHeroWearCount(int64_t heroID, int32_t suitID) const;
    [[nodiscard]] std::shared_ptr<const JCHeroEquipBaseData> GetHeroEquipCfg(int32_t cfgId) const;
    [[nodiscard]] int32_t EquipCount() const { return static_cast<int32_t>(_normalEquip.size()); }
    [[nodiscard]] const eng::OrderedMap<int64_t, EquipPtr>& NormalEquip() const { return _normalEquip; }
    [[nodiscard]] const eng::OrderedMap<int64_t, SpecialPtr>& SpecialEquip() const { return _specialEquip; }
    /// Wears, per part, the best free piece unless the hero's own piece there ranks first; true
    /// when a request was sent.
    bool FastWear(int64_t heroID);
    void UpdateForgeRedDot();
    /// Ten normal-forge draws are affordable and left.
    [[nodiscard]] bool IsHaveNormalForge() const;
    /// Ten draws of a suit forge are affordable and left.
    [[nodiscard]] bool IsHaveBestForge() const;

    // ---- requests: the pieces change only through the push that follows
    void ReqWearEquip(int64_t heroID, int64_t equipID);
    void ReqTakeOffEquip(int64_t heroID, int64_t equipID);
    void ReqLevelUpEquip(int64_t equipID);
    void ReqStarUpEquip(int64_t equipID);
    void MsgEventHeroEquipWear(const std::shared_ptr<CSTcpMsg>& msg);
    void MsgEventHeroEquipTakeOff(const std::shared_ptr<CSTcpMsg>& msg);
    void MsgEventHeroEquipLevelUp(const std::shared_ptr<CSTcpMsg>& msg);
    void MsgEventHeroEquipStarUp(const std::shared_ptr<CSTcpMsg>& msg);

    // ---- exclusive equipment
    /// Empties `lvCfg` and fills it with the hero type's level rows by level; the rows live with
    /// the table `SpecialEquipLvTable` gives, loaded on first use.
    void GetSpecialEquipLvData(int32_t heroId, std::vector<const JCHeroEquipSpecialLvData*>& lvCfg);
    [[nodiscard]] std::shared_ptr<const JCHeroEquipSpecialLv> SpecialEquipLvTable();
    /// The best owned hero of the type has the level exclusive equipment needs.
    [[nodiscard]] bool CheckHeroSpActive(int32_t heroId) const;
    [[nodiscard]] int32_t GetSpWeekTotalTimes() const;
    /// Upgrades left this week, never below 0.
    [[nodiscard]] int32_t GetSpWeekRemainTimes() const;
    [[nodiscard]] std::shared_ptr<JCHeroEquipSpecialData> GetHeroSpecialCfg(int32_t cfgId) const;
    /// Null when the hero type has no row or no exclusive row; dialogs use it for other players.
    [[nodiscard]] SpecialPtr CreateSpecialEquipData(int64_t id, std::shared_ptr<CJsonHeroEquip> svrData);
    /// The owned piece of the hero type (the last one when several match), else a new
    /// placeholder on every call, not stored.
    [[nodiscard]] SpecialPtr GetHeroSpecialEquip(int32_t heroID);
    void ReqActiveSpecialEquip(int32_t heroId);
    /// `bUp`: the step is a star step, which the success tip tells.
    void ReqEquipSpUpgradeStar(int32_t heroId, bool bUp);
    void ReqEquipSpSwitchSkill(int32_t heroId, int32_t idx);

private:
    void InitPreviewEquipData();
    void _InitSpecialEquipLvConfig();
    void _OnRspActiveSpecialEquip(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspEquipSpUpgradeStar(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnRspEquipSpSwitchSkill(const std::shared_ptr<CSTcpMsg>& msg);
    [[nodiscard]] int64_t DrawsLeft(int32_t group, int32_t quota) const;

    std::shared_ptr<JCHeroEquipBase> _equipsBaseCfg;        // its map `equip_base` holds the rows
    std::shared_ptr<JCHeroEquipSpecial> _equipsSpecialCfg;  // its map `equip_special` holds the rows
    eng::OrderedMap<int64_t, EquipPtr> _normalEquip;
    eng::OrderedMap<int64_t, SpecialPtr> _specialEquip;
    int32_t _indexForge = 0;
    bool _bLastSPUp = false;
    std::map<int32_t, std::map<int32_t, std::vector<EquipPtr>>> _fakeEquipDatas;  // suit -> quality -> pieces
    std::shared_ptr<JCHeroEquipSpecialLv> _specialEquipLvCfg;
};

}  // namespace wendle
