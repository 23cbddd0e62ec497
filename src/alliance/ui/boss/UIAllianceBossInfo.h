// The alliance boss's card: portrait, name, hit points, traits, victory rewards, and the challenge, rules and damage
// rewards buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/shared/UIAllianceBossAttributeList.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UIAllianceVictoryAwardList;

/// Its widgets are set in the layout; its buttons are bound on creation. The tab refreshes it with a `BossInfo`.
class UIAllianceBossInfo : public eng::Component {
public:
    /// What the card shows of the running boss, handed on to the damage rewards.
    struct BossInfo {
        std::string bossName;
        std::string bossIcon;  ///< sprite in the hero atlas
        int64_t curHp = 0;
        int64_t maxHp = 0;
        bool activityOpen = false;  ///< the fighting window is open
        int32_t group = 0;
        std::vector<UIAllianceBossAttributeList::BossAttributeInfo> attributeInfo;
        std::vector<JCItemData> rewards;  ///< the victory rewards
        int32_t endTime = 0;              ///< the window's end, server seconds
        int32_t playerLevelLimit = 0;     ///< the player level needed to fight
        int32_t battleHp = 0;             ///< a boss score from which a new fight asks first
    };

    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Hero/";  ///< the portraits' atlas
    static constexpr int64_t kJoinWait = 86400;  ///< seconds in the alliance before the first fight
    static constexpr int32_t kBossWindow = 2;    ///< `UIHallMain.EMainOpenWindow.BossBattleGround`

    /// Shows `info`: the portrait, in colour with the challenge while the window is open, grey without it once
    /// closed; the hit-point bar unless a closed window's boss is defeated, the challenge-over mark then; the name,
    /// the traits and the victory rewards. Keeps `info`.
    void RefreshInfo(const BossInfo& info);

    /// The challenge: the player level, one day in the alliance, then at once below `battleHp` of own score, else
    /// after a confirmation.
    void OnChallengeClick();
    /// The defeated boss's mark: nothing.
    void OnChallengeOverClick() {}
    /// The rules in the notice dialog.
    void OnDetailClick();
    /// The damage rewards, with a copy of the shown `BossInfo`.
    void OnCheckAwardClick();

    [[nodiscard]] const BossInfo& ShownInfo() const { return _bossInfo; }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBossIcon;
    eng::Ref<eng::Image> _imgHpBar;  ///< the bar's fill
    eng::Ref<eng::Text> _txtHpValue;
    eng::Ref<eng::Button> _btnChallenge;
    eng::Ref<eng::Button> _btnChallengeOver;
    eng::Ref<eng::Button> _btnDetail;
    eng::Ref<eng::Button> _btnCheckAward;
    eng::Ref<eng::Text> _txtBossName;
    eng::Ref<eng::Text> _txtTip;  ///< shown while the window is closed
    eng::Ref<UIAllianceBossAttributeList> _attributeList;
    eng::Ref<UIAllianceVictoryAwardList> _victoryAwardList;
    eng::Ref<GrayGraphics> _bossIconGray;  ///< greys the portrait
    eng::Ref<eng::SceneObject> _goHpBar;   ///< the whole bar

protected:
    void Awake() override;

private:
    /// Sends the boss fight and has the hall reopen the boss window afterwards.
    static void StartBattle();

    BossInfo _bossInfo;
};

}  // namespace wendle
