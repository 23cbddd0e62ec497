// What the campaign manager tests share: config rows, the player's campaign variable, the
// campaign children of the function tree and a red-dot store that records every write.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ports/RedDotPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle::test {

/// Puts `json` into the config registry as table `Table`.
template <class Table>
void AddCampaignRows(const char* file, const char* json) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(json)));
}

/// The campaign entry 11000 with child 11002, which opens campaign 2 once it is active, and
/// child 11004, which names no campaign.
inline constexpr const char* kCampaignFunctionRows = R"({"function": {
    "11000": {"id": 11000, "extraData": {"funcID": "11000"}},
    "11002": {"id": 11002, "extraData": {"funcID": "11002", "baseFuncID": "11000", "uiOpenParam": "2",
                                         "activeType": "5", "activeID": "2", "activeLevel": "0"}},
    "11004": {"id": 11004, "extraData": {"funcID": "11004", "baseFuncID": "11000", "uiOpenParam": "x"}}}})";

/// "campaign_data": the activity as value, then energy, campaign id, stages and purchases.
inline void SetCampaignVar(int32_t activity, int32_t energy, int32_t id, int32_t stages, int32_t purchases) {
    auto var = std::make_shared<CJsonVar>();
    var->value = activity;
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    var->values->InsertOrAssign(2, energy);
    var->values->InsertOrAssign(3, id);
    var->values->InsertOrAssign(4, stages);
    var->values->InsertOrAssign(5, purchases);
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("campaign_data", var);
}

/// Every badge write and clear, in order.
class RecordedCampaignRedDots final : public RedDotPort {
public:
    using Write = std::tuple<int32_t, std::string, int32_t>;
    void UpdateRedDotInfo(int32_t funcID, const std::string& key, int32_t count) override {
        written.emplace_back(funcID, key, count);
    }
    void ClearRedDotInfo(int32_t funcID) override { cleared.push_back(funcID); }
    /// The counts written under `key` of `funcID`, in order.
    [[nodiscard]] std::vector<int32_t> Of(int32_t funcID, std::string_view key) const {
        std::vector<int32_t> counts;
        for (const auto& [id, k, count] : written) {
            if (id == funcID && k == key) {
                counts.push_back(count);
            }
        }
        return counts;
    }
    std::vector<Write> written;
    std::vector<int32_t> cleared;
};

}  // namespace wendle::test
