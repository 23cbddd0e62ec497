// The boss play's panel: the boss, its traits, the attacks left today, and the fight button or the cooldown with its
// purchase.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "ui/shared/UIAllianceBossAttributeList.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UICampaignBtnFightByEnergy;
struct JCCampaignBattleData;

/// Its references are set in the layout; the boss dialog calls `RefreshInfo`.
class UIAttackBossInfo : public eng::Component, public CEventOwner {
public:
    /// What the boss dialog hands the panel.
    struct BossInfo {
        std::string bossName;
        std::string bossIcon;
        bool activityOpen = false;  ///< false: the portrait greyed and the fight button hidden
        int32_t battleId = 0;
        std::vector<UIAllianceBossAttributeList::BossAttributeInfo> attributeInfo;
        std::shared_ptr<const JCCampaignBattleData> battleCfg;  ///< the battle row (shares its config table)
    };

    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Hero/";  ///< the portraits

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void RefreshInfo(const BossInfo& info);
    /// The buy button with the countdown while the boss cools down, else the fight button.
    void UpdateCdInfo();
    /// One second of the countdown.
    void UpdateCdTimeText();
    /// The price in credits of the cooldown: the first `cd_cost` entry's number (0 without one).
    [[nodiscard]] int32_t RemainTime2CostCnt() const;

    void OnChallengeClick();
    void OnDetailClick();
    void OnCheckAwardClick();
    void OnBuyCdBtnClick();

    [[nodiscard]] int32_t RemainCount() const { return _remainCnt; }
    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }
    [[nodiscard]] const BossInfo& Info() const { return _bossInfo; }

    /// The fight button, the boss's name and the attacks left.
    [[nodiscard]] UICampaignBtnFightByEnergy* FightButton() const { return _fightBtnItem.get(); }
    [[nodiscard]] eng::Text* BossNameText() const { return _txtBossName.get(); }
    [[nodiscard]] eng::Text* AttackCountText() const { return _txtAttackCnt.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBossIcon;
    eng::Ref<eng::Button> _btnDetail;
    eng::Ref<eng::Button> _btnCheckAward;
    eng::Ref<eng::Text> _txtBossName;
    eng::Ref<eng::Text> _txtBossDesc;
    eng::Ref<UIAllianceBossAttributeList> _attributeList;
    eng::Ref<GrayGraphics> _bossIconGray;
    eng::Ref<eng::Text> _txtCdTime;
    eng::Ref<eng::Text> _txtCdMoney;
    eng::Ref<eng::Button> _btnBuyCd;
    eng::Ref<UICampaignBtnFightByEnergy> _fightBtnItem;
    eng::Ref<eng::Text> _txtAttackCnt;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFight(bool fight);
    void RemoveCountdown();

    int32_t _remainCnt = 0;
    int32_t _maxAttackNumber = 0;
    BossInfo _bossInfo;
    int32_t _remainTime = 0;
};

}  // namespace wendle
