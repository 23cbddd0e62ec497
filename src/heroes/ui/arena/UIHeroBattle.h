// The hero arena screen: the player's arena rank and hourly honor, the settlement and attempt countdowns, the last
// three log lines and up to five opponents, one of which the battle button attacks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
struct CJsonBattleLog;
struct CJsonPlayerBattle;
class GrayGraphics;
class UIHeroBattlePlayerItem;
template <class Owner>
struct BoundWidget;

/// Opened by type with no context; its close buttons dispose it.
class UIHeroBattle final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroBattle";  ///< layout
    static constexpr int32_t kArenaGroup = 9;                    ///< the arena's battle group and reward group
    static constexpr int32_t kRankType = 21;                     ///< the arena's rank list
    static constexpr int32_t kRows = 5;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its rows with the dialog registry (once).
    static void RegisterClass();

    /// Asks for the logs, the opponents and the rank, and draws the two counters.
    void ShowContent();
    void SetUpTime();
    void SetBattleCount();
    /// The 1 s tick of both countdowns.
    void ShowCountDownTime();
    void OnClickPlayer(int32_t index);
    void OnClickGoBattle();
    void SetBtnState();

    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBattle>>& Opponents() const { return _battlePlayer; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroBattlePlayerItem>>& Rows() const { return _allPlayer; }
    [[nodiscard]] int32_t SelectedIndex() const { return _selectPlayerIndex; }
    [[nodiscard]] int32_t MineRank() const { return _mineRank; }
    [[nodiscard]] bool BattleGray() const;

    // ---- bound widgets ----
    std::vector<eng::Ref<eng::Text>> _allBattleInfo;
    eng::Ref<eng::Text> _txtEndCount;
    eng::Ref<eng::Text> _txtCountDown;
    eng::Ref<eng::Text> _txtCurHonor;
    eng::Ref<eng::Text> _txtUpTime;
    eng::Ref<eng::Text> _txtUpSpeed;
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<GrayGraphics> _btnBattle;

    /// A battle-log reply's logs, newest first (stable on equal times); none for a failed or empty reply. The arena
    /// hub and the arena screen show the first of them.
    [[nodiscard]] static std::optional<std::vector<std::shared_ptr<CJsonBattleLog>>> NewestLogs(
        const std::shared_ptr<CSTcpMsg>& msg);

private:
    /// The arena's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroBattle>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void SetBattleInfo(const std::shared_ptr<CSTcpMsg>& msg);
    void OnGetBattlePlayer();
    void OnRankSuccess(int32_t rankType);
    void SetPlayerInfo();
    /// The arena line-up tutorial's step, or -1 when it does not run.
    [[nodiscard]] static int32_t GuideStep();

    std::vector<eng::Ref<UIHeroBattlePlayerItem>> _allPlayer;
    std::vector<std::shared_ptr<CJsonPlayerBattle>> _battlePlayer;
    int32_t _selectPlayerIndex = -1;
    int32_t _maxBattleCount = 5;
    int32_t _battleCountRefreshTime = 1800;
    int64_t _battleCountTime = 0;
    int64_t _upTime = 0;
    int32_t _mineRank = 0;
};

}  // namespace wendle
