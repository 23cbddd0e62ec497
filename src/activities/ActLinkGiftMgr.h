// The linked gifts' manager: the chain of shop packs bought in order, the next pack and the red dot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide linked-gift manager; created on first use. Each pack names the pack before it
/// (`pre`, 0 for the head); only the next unbought pack can be taken.
class ActLinkGiftMgr : public Singleton<ActLinkGiftMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using ShopList = std::vector<std::shared_ptr<JCShopData>>;

    static constexpr int32_t kLinkGiftKind = 3371;   ///< `EActivityType.LinkGift`
    static constexpr int32_t kLinkGiftFunc = 10077;  ///< `FuncID.LinkGift`

    ActLinkGiftMgr();
    ~ActLinkGiftMgr() override;

    void Initialize() override;
    void Uninitialize() override;
    /// Refreshes the red dot; the activity start-up, the hall and the page call it.
    void InitActivity();
    /// Rebuilds the chain from the store's rows of the config's group, in buying order.
    void ForceUpdateData();
    /// The chain, built first when it never was; null without a config.
    [[nodiscard]] std::shared_ptr<ShopList> GetShopDatas();
    /// The chain's row at `idx`; null outside the chain.
    [[nodiscard]] std::shared_ptr<JCShopData> GetShowData(int32_t idx);
    /// The chain is not empty and its last row has this id.
    [[nodiscard]] bool IsLastShopData(int32_t shopId) const;
    [[nodiscard]] int32_t GetShowStyle() const { return _showStyle; }
    /// The config of the last build; null before.
    [[nodiscard]] const std::shared_ptr<JCActivityData>& GetActivityData() const { return _actData; }
    /// The index of the next pack to buy: one past the last bought pack of the chain, 0 when none.
    [[nodiscard]] int32_t GetUnlockIndex(bool bUpdate);
    /// The row's purchase variable exists.
    [[nodiscard]] static bool IsBought(int32_t shopId);
    /// Key "num" of function 10077: on while the page was not opened today or the next pack is free.
    void UpdateRedDot();

private:
    std::shared_ptr<ShopList> _linkShop;       ///< `_linkShop`: the store's own list, in chain order
    std::shared_ptr<JCActivityData> _actData;  ///< `_actData`
    int32_t _showStyle = 2;                    ///< `_showStyle`: page layout, 1 or 2
    int32_t _unlcokIndex = -1;                 ///< `_unlcokIndex` (sic): the cached next index; -1 not computed
};

}  // namespace wendle
