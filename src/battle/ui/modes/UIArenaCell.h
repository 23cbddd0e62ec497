// The shared part of the arena's opponent and top-three cells: the entry shown, the eye and attack buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayer;
struct CJsonPlayerBase;
struct CJsonPlayerBattle;

/// What both cells fill from either kind of entry.
struct ArenaCellEntry {
    int64_t playerId = 0;
    int64_t serverId = 0;
    int32_t lev = 0;
    int32_t rank = 0;  ///< counted from 0
    int32_t unionIcon = 0;
    std::string name;
    std::string unionName;
};

/// An arena cell: an opponent cell (`SetConfig(CJsonPlayerBattle)`) offers the attack, a top-three cell
/// (`SetConfig(CJsonPlayerBase)`) the look at another player's base. Each edition's cell says its battle group and
/// player-data type and fills its own labels.
class UIArenaCell : public eng::Component {
public:
    // ---- layout fields (each edition's cell has the ones its layout gives) ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Image> _imgFlag;  ///< the alliance flag
    eng::Ref<eng::Button> _btnEye;  ///< look at the player's base
    eng::Ref<eng::Button> _btnAttack;

    /// An opponent cell.
    void SetConfig(std::shared_ptr<CJsonPlayerBattle> entry);
    /// A top-three cell.
    void SetConfig(std::shared_ptr<CJsonPlayerBase> entry);
    void InitUIBattle();
    void InitUIBase();
    void SetAttack(bool isAttack);
    void OnBtnEye();
    void OnBtnAttack();
    /// `_VisitPlayer`: shows that player's base.
    static void VisitPlayer(const std::shared_ptr<CJsonPlayer>& player);

    /// The player's name and rank labels, the alliance flag and the attack button; null without one.
    [[nodiscard]] const eng::Text* NameText() const { return _txtName.get(); }
    [[nodiscard]] const eng::Text* RankText() const { return _txtRank.get(); }
    [[nodiscard]] const eng::Image* FlagImage() const { return _imgFlag.get(); }
    [[nodiscard]] const eng::Button* AttackButton() const { return _btnAttack.get(); }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBattle>& ConfigBattle() const { return _configBattle; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& ConfigBase() const { return _configBase; }

    /// The edition's battle, activity and reward group (20002 or 20003).
    [[nodiscard]] virtual int32_t BattleGroup() const = 0;
    /// The edition's player-data type of the viewed line-up.
    [[nodiscard]] virtual int32_t PlayerDataType() const = 0;

protected:
    void Awake() override;
    /// Fills the edition's labels from `entry`.
    virtual void Fill(const ArenaCellEntry& entry) = 0;
    /// The flag of both editions.
    void FillFlag(int32_t unionIcon);

private:
    std::shared_ptr<CJsonPlayerBattle> _configBattle;  ///< set for opponent cells
    std::shared_ptr<CJsonPlayerBase> _configBase;      ///< set for top-three cells
};

}  // namespace wendle
