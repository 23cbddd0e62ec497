// The treasure hunt: plots of the field from the server variable, the level rows, the dig and wish requests and the
// event's task badge.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/items/JCDrop.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;

/// One plot of the field.
class ShovelSoilData {
public:
    explicit ShovelSoilData(int64_t index);

    [[nodiscard]] bool Open() const { return _open; }
    [[nodiscard]] bool Rich() const { return _rich; }
    [[nodiscard]] const JCItemData& Reward() const { return _reward; }
    /// The digging item and its amount per dig; null without a level row.
    [[nodiscard]] const JCItemData* Cost() const;
    void InitConfig();

private:
    int64_t _index = 0;
    std::shared_ptr<const JCTreasureHuntData> _config;
    JCItemData _reward;
    bool _open = false;
    bool _rich = false;
};

/// The process-wide treasure-hunt manager; everything but the config and the wish being chosen is read from the
/// server variable on each call.
class ShovelMgr : public Singleton<ShovelMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int32_t kTaskGroup = 20035;  ///< the event's task list
    struct Tables {
        std::shared_ptr<JCTreasureHunt> hunt;
        std::shared_ptr<JCDrop> drop;
    };
    using TableSource = std::function<Tables()>;

    void SetTableSource(TableSource source);
    void Initialize() override { InitConfig(); }
    void InitConfig();

    [[nodiscard]] int64_t ClickingWish() const { return _clickingWish; }
    void ClickingWish(int64_t v) { _clickingWish = v; }

    [[nodiscard]] std::shared_ptr<CJsonVar> GetVars() const;
    [[nodiscard]] std::vector<ShovelSoilData> GetSoilList() const;
    [[nodiscard]] int64_t GetWishID() const;
    [[nodiscard]] std::shared_ptr<const JCTreasureHuntData> GetConfigFromID(int32_t id) const;
    [[nodiscard]] std::shared_ptr<const JCTreasureHuntData> GetConfig() const;
    [[nodiscard]] std::shared_ptr<const JCTreasureHuntData> GetConfigFromRich(int32_t rich) const;
    [[nodiscard]] std::shared_ptr<const JCTreasureHuntData> GetNextConfigFromRich(int32_t id, int32_t rich) const;
    [[nodiscard]] const JCDropData* GetDropData() const;
    [[nodiscard]] bool CheckTaskDot() const;

    void ReqHuntTreasure(int32_t index);
    void ReqSaveWishTreasure(int32_t index);
    void OnHuntTreasureCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnSaveWishTreasureCallback(const std::shared_ptr<CSTcpMsg>& msg);

private:
    std::shared_ptr<JCTreasureHunt> _localConfig;
    std::shared_ptr<JCDrop> _drop;
    int64_t _clickingWish = 1;
    TableSource source_;
};

}  // namespace wendle
