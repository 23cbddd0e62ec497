// The mid-right panel's ranking: the current stage's top ten or the whole campaign's, and the player's own place.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
struct CJsonPlayerBase;
class CSTcpMsg;
class TabButtonGroup;
class UILink;

/// Its references are set in the layout; the row template carries its own name table, which each row made from it
/// binds (`CampaignRankRow`).
class UICampaignRankCom : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void Show(const std::shared_ptr<CampaignData>& data);
    /// Tab 0 asks for the current stage's ranking, any other for the whole campaign's.
    void OnTabClick(int32_t index);
    void OnRankAll(const std::shared_ptr<CSTcpMsg>& reply);
    /// Empties the list, then fills it from a valid reply of the current stage's ranking.
    void OnRankStage(const std::shared_ptr<CSTcpMsg>& reply);
    void ShowRank();

    [[nodiscard]] const std::vector<UILink*>& Rows() const { return _listItem; }
    [[nodiscard]] int32_t SelfRank() const { return _selfRank; }

    /// The player's own place and score.
    [[nodiscard]] eng::Text* MineRankText() const { return _txtMineRank.get(); }
    [[nodiscard]] eng::Text* MineScoreText() const { return _txtMineScore.get(); }

    // ---- layout fields ----
    eng::Ref<TabButtonGroup> _tabButtonGroup;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::Text> _txtMineRank;
    eng::Ref<eng::Text> _txtMineScore;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<CJsonPlayerBase>> _rankPlayer;
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<UILink*> _listItem;
    int32_t _selfRank = -1;  ///< from 0; -1 when not ranked
    int64_t _selfScore = 0;
};

}  // namespace wendle
