// One ranking tab of the campaign ranking dialog: its stage (or the overall ranking), its players and the player's
// own place and score.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wendle {

struct CJsonPlayerBase;

/// A plain object kept by the ranking dialog per tab key for the dialog object's life.
class CampaignRankData {
public:
    static constexpr int32_t kAllTab = 999;  ///< the key of the overall ranking

    /// The player's own entry in `rankPlayer`, found on first use and kept; null when there is none.
    [[nodiscard]] std::shared_ptr<CJsonPlayerBase> ownerRank();
    /// "campaign_text_21" for the overall tab, else "campaign_text_7" with the stage number.
    [[nodiscard]] std::string Name() const;
    /// Forgets the own entry and empties `rankPlayer` in place.
    void Clear();

    int32_t tabType = -1;                                      ///< 0-based stage index, or `kAllTab`
    int32_t selfRank = -1;                                     ///< the own place from the last stage reply
    int32_t selfScore = -1;                                    ///< the own score from the last stage reply
    std::vector<std::shared_ptr<CJsonPlayerBase>> rankPlayer;  ///< in the server's order

private:
    std::shared_ptr<CJsonPlayerBase> _ownerRank;
};

}  // namespace wendle
