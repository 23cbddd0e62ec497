// One enemy battle of the enemy play: its picture, name, points and rewards, and the button that starts it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICampaignBtnFightByEnergy;
struct JCCampaignBattleData;
struct JCItemData;

/// Its references are set in the layout; the enemy dialog calls `InitItem`. Starting the battle goes through
/// `CEvent.ReqCampaignNormalBattle`, which the dialog answers.
class UIAttackEnemyItem : public eng::Component {
public:
    static constexpr const char* kBgRoot = "Assets/ArtResources/Textures/Atlas/Campaign/";
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Bandit/";

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void InitItem(std::shared_ptr<const JCCampaignBattleData> row);
    /// One cell per reward after destroying the cells made before; a reward that gets no cell is logged.
    void UpdateList(const std::vector<JCItemData>& rewards);
    void ClearItem();
    /// Destroys at once the reward cells the layout placed under the cell container (the template stays).
    void ClearDisplayItem();
    void OnGoBattleClick();

    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }
    [[nodiscard]] const std::shared_ptr<const JCCampaignBattleData>& BattleData() const { return _curBattleData; }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtKillEnemy;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Button> _btnGoBattle;
    eng::Ref<eng::SceneObject> _awardItem;
    eng::Ref<eng::SceneObject> _awardList;
    eng::Ref<UICampaignBtnFightByEnergy> _fightBtnItem;

protected:
    void Awake() override;

private:
    std::shared_ptr<const JCCampaignBattleData> _curBattleData;
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
