// The hero arena's season hub: the season with its time left and buff, the player's score, tier and hourly honour,
// the battles left today with their reset countdown, up to five opponents, the last four log lines, and the ways to
// the defence deployment, the battle pass, the season preview and the rules.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class GameTimer;
class GrayGraphics;
class UIHeroBattlePlayerItem;
struct CJsonPlayerBattle;
struct JCAreaSeasonData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UINewHeroBattle") without a context and reached through `Instance` while open. It
/// disposes itself when no season is current at showing time and about a second after the season ends.
class UINewHeroBattle final : public SingleInstanceUI<UINewHeroBattle> {
public:
    static constexpr const char* kResKey = "Hero/UINewHeroBattle";  ///< layout
    static constexpr int32_t kArenaGroup = 9;                       ///< the arena's battle and honour group
    static constexpr int32_t kTierGroup = 10;                       ///< the tiers' reward group, by score
    static constexpr int32_t kLogType = 2;                          ///< the log kind the arena asks for
    static constexpr int32_t kRows = 5;                             ///< opponent widgets
    static constexpr int32_t kLogLines = 4;                         ///< log lines
    static constexpr int32_t kErrorStyle = 1003;                    ///< `EMessageTipsStyle.ERROR`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its opponent rows with the dialog registry (once).
    static void RegisterClass();

    /// The score line, the honour, the season texts and the battle count.
    void ShowContent();
    /// Reads the daily battle count from its player variable (nothing without it).
    void SetBattleCount();
    /// The reset countdown's text.
    void SetUpTimeText();
    void OnClickPlayer(int32_t index);
    void OnClickBattle();

    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBattle>>& Opponents() const { return _battlePlayer; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroBattlePlayerItem>>& Rows() const { return _allPlayer; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Text>>& LogLines() const { return _allBattleInfo; }
    [[nodiscard]] int32_t SelectedIndex() const { return _selectPlayerIndex; }
    [[nodiscard]] bool CanBattle() const { return isCanBattle; }
    [[nodiscard]] int32_t UpTime() const { return _upTime; }
    [[nodiscard]] bool BattleGray() const;

    // ---- bound widgets ----
    eng::Text* txtName = nullptr;
    eng::Text* txtTime = nullptr;
    eng::Text* txtBuffDes = nullptr;
    eng::Text* txtGXCount = nullptr;
    eng::Text* txtGXGetCount = nullptr;
    eng::Text* txtScore = nullptr;
    eng::Image* imgIconTier = nullptr;
    eng::Text* txtTier = nullptr;
    eng::Text* txtBattleCount = nullptr;
    eng::Text* txtBattleCountTime = nullptr;

protected:
    void Dispose(bool disposing) override;

private:
    /// The season arena's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINewHeroBattle>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void SetScore();
    void SetBattleInfo(const std::shared_ptr<CSTcpMsg>& msg);
    void OnGetBattlePlayer();
    void OnUpTimer();
    void OnSeasonTimer();
    void StopTimers();
    void GoDeploy();
    void OnClickPass();
    void OnClickPreview();  ///< the season preview
    void OnClickDes();      ///< the arena's description
    /// The arena line-up tutorial's step, or -1 when it does not run.
    [[nodiscard]] static int32_t GuideStep();

    const JCAreaSeasonData* _seasonData = nullptr;                  ///< the current season row, taken on each showing
    int32_t _curScore = 0;                                          ///< the arena score
    int32_t _upTime = 0;                                            ///< seconds until the daily battle count resets
    bool isCanBattle = false;                                       ///< battles are left today
    std::vector<std::shared_ptr<CJsonPlayerBattle>> _battlePlayer;  ///< the opponents shown, best score first
    int32_t _selectPlayerIndex = -1;                                ///< the chosen opponent, -1 for none
    std::vector<eng::Ref<UIHeroBattlePlayerItem>> _allPlayer;       ///< the five opponent widgets
    std::vector<eng::Ref<eng::Text>> _allBattleInfo;                ///< the four log lines
    eng::Ref<GrayGraphics> btnBattle_;                              ///< the battle button, greyed without battles
    eng::Ref<GameTimer> upTimer_;                                   ///< the reset countdown
    eng::Ref<GameTimer> seasonTimer_;                               ///< the season timer
    int64_t seasonLeft_ = 1;                                        ///< the season timer's last time left
};

}  // namespace wendle
