// The player's items: owned stacks by stack id with the item table, their look-ups, the item
// push and the four item requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct CJsonProps;
struct JCProp;
struct JCPropData;
struct MsgRspLogin;
struct PropData;
class LoginFanOut;

/// The store of the player's items. Every owned stack is a `PropData` keyed by the server's
/// stack id; a stack is kept only when its item type has a row in the item table, and several
/// stacks may share a type (every count sums them).
class PropMgr : public Singleton<PropMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    PropMgr();
    ~PropMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    // ---- config look-ups
    /// The row of an item type; null without the table or the row.
    [[nodiscard]] std::shared_ptr<const JCPropData> GetPropConfig(int32_t typeId);
    /// A new config-only item of the type (id 0, count 0); null without a row.
    [[nodiscard]] std::shared_ptr<PropData> GetOncePropData(int32_t typeId);
    /// The type of every row of that bag show type, in table order; for bag type 10 once per
    /// owned stack of the type.
    [[nodiscard]] std::vector<int32_t> GetShowPropConfig(int32_t bagType);
    /// A config-only item of the first hero item (kind 1) of the hero; null when none.
    [[nodiscard]] std::shared_ptr<PropData> GetHeroPieceByHeroId(int32_t heroId);
    [[nodiscard]] std::vector<int64_t> GetPropsWithGroup(int32_t group);
    [[nodiscard]] std::vector<std::shared_ptr<PropData>> GetPropDatasByGroup(int32_t group);
    /// GetPropDatasByGroup built once per group and kept (the same list every time).
    [[nodiscard]] const std::vector<std::shared_ptr<PropData>>& GetPropDatasByGroupFromCache(int32_t group);
    /// The backpack tabs, ascending.
    [[nodiscard]] const std::vector<int32_t>& GetTabTypeList() const { return _allTabType; }

    // ---- owned look-ups
    [[nodiscard]] std::shared_ptr<PropData> GetPropData(int64_t stackId) const;
    [[nodiscard]] std::vector<int64_t> GetAllPropIds() const;
    [[nodiscard]] std::vector<int64_t> GetPropsDataById(int32_t typeId) const;
    /// The sum of the counts of every owned stack of the type.
    [[nodiscard]] int32_t GetPropsCountById(int32_t typeId) const;
    /// The first owned stack of the type, else a config-only item (null without a row).
    [[nodiscard]] std::shared_ptr<PropData> GetPropDataWithDefault(int32_t typeId);
    [[nodiscard]] std::vector<int64_t> GetPropWithType(int32_t type);
    [[nodiscard]] std::vector<int64_t> GetHeroBagProp();
    /// `GetHeroBagProp` into `ids` (emptied first), so a caller that asks often keeps one list.
    void GetHeroBagProp(std::vector<int64_t>& ids);
    /// Changes with every change of the owned stacks (a stack stored or removed, all forgotten).
    /// No value is handed out twice, not even by a store made anew, so an equal value means the
    /// same stacks with the same records.
    [[nodiscard]] uint64_t Revision() const { return _revision; }
    void GetOwnProps(int32_t group, std::vector<std::shared_ptr<PropData>>* props) const;
    [[nodiscard]] std::vector<std::shared_ptr<PropData>> GetOwnPropsByGroup(int32_t group) const;
    /// Stack ids of owned stacks (count 1 or more) on the tab: quality down, type up, stack id up.
    [[nodiscard]] std::vector<int64_t> GetPropsWithTabType(int32_t tabType) const;

    // ---- requests
    /// "game.useProp"; `callback` (also an empty one) replaces the kept one and receives the reply
    /// first, failed ones too.
    void ReqUseProp(int32_t id, int32_t number, bool buy, std::shared_ptr<std::vector<int64_t>> args,
                    CSTcpMsg::Callback callback);
    void ReqOpenGift(std::shared_ptr<std::vector<int64_t>> itemIds);
    void ReqOpenDailyGift(int64_t id);
    void ReqUseResCard(int64_t itemId);

    // ---- life cycle
    /// Stores the stacks of the login reply's `player.props`.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Forgets the owned stacks (the table, tabs, group cache and kept callback stay).
    void Clear();
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    /// Makes no instance: the store is made at its step, once the item table is loaded.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    /// The reply of "game.useProp".
    void OnUsePropCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void RspOpenGifts(const std::shared_ptr<CSTcpMsg>& msg);
    void RspOpenDailyGift(const std::shared_ptr<CSTcpMsg>& msg);
    void RspUseResCard(const std::shared_ptr<CSTcpMsg>& msg);

private:
    /// The item table, fetched on first use.
    [[nodiscard]] const JCProp* Table();
    void _InitConfig();
    void _OnPropsDataChange(const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>& props,
                            const std::shared_ptr<std::vector<int64_t>>& del);
    /// Stores a stack of the login or a push: an owned one takes the record, a new one is made
    /// when its type has a row. False when skipped.
    bool Store(int64_t stackId, const std::shared_ptr<CJsonProps>& record);
    /// Appends the stacks `GetPropWithType` lists.
    void AppendPropsWithType(int32_t type, std::vector<int64_t>& ids);
    /// Marks a change of the owned stacks; called after each one, before anyone hears of it.
    void Touch();

    std::shared_ptr<JCProp> _propCfg;
    std::vector<int32_t> _allTabType;
    eng::OrderedMap<int64_t, std::shared_ptr<PropData>> _ownProps;
    CSTcpMsg::Callback _usePropCallback;
    std::map<int32_t, std::vector<std::shared_ptr<PropData>>> _propCacheDic;
    uint64_t _revision = 0;
    /// The first owned stack of each item type, by type: kept between look-ups for its room.
    std::vector<std::pair<int32_t, const PropData*>> _firstOfType;
};

}  // namespace wendle
