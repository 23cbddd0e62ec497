// The creep tile pop-up: picture, name and level, rewards, the stamina an attack costs, and the solo attack, rally
// or search it offers by the creep's kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class SlgEnemyInfo;
class UIPropItem;
struct JCItemData;
struct JCSlgMapEnemyData;

/// Opened by a creep on the map with the creep's record (a `std::shared_ptr<SlgEnemyInfo>`, shared, not copied) as
/// payload; closing fires the map's pop-up event with false.
class UISlgCreep final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgCreep";                                 ///< layout
    static constexpr const char* kIconFolder = "Assets/ArtResources/Textures/Atlas/SlgCreep/";  ///< creep pictures
    static constexpr const char* kStaminaDialog = "UISlgTiLiDialog";                            ///< opened when short
    static constexpr const char* kGoOutTo = "UISlgGoOutTo";                                     ///< the march set-up
    static constexpr const char* kJiJieTime = "UISlgJiJieTime";  ///< the rally time picker
    static constexpr const char* kAward = "UISlgCreepAward";     ///< the reward tables
    static constexpr eng::Color kShortColor{1, 0, 0, 1};         ///< stamina below the cost
    static constexpr eng::Color kEnoughColor{1, 1, 1, 1};

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the pop-up from the context's creep; nothing without one.
    void SetInfo();
    /// The reward list in the order shown: the specials, then main and other (not in main) by quality descending
    /// and id ascending.
    [[nodiscard]] static std::vector<JCItemData> ProcessRewardItems(const JCSlgMapEnemyData& row);
    /// Clones an item cell per reward.
    void GrateAwardItem();
    /// Chooses the buttons and notes by the creep's kind and level, and writes both stamina texts.
    void SetBtnInfo();
    /// A fresh march request against the creep.
    void SetReqMarchData();

    void OnBtnBattle();
    void OnBtnJiJie();
    void OnBtnGO();
    void OnBtnDes();
    void OnBtnInfo();
    /// Fires the pop-up event with false and disposes the pop-up.
    void OnClose();
    /// The event creep's countdown: closes at 0, else writes the time left.
    void OnTimer();

    /// The creep shown, or null.
    [[nodiscard]] const std::shared_ptr<SlgEnemyInfo>& Info() const { return _info; }
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& ReqMarchData() const { return _reqMarchData; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& PropItems() const { return _uiPropItems; }
    [[nodiscard]] const std::vector<int32_t>& SearchPos() const { return _searchPos; }

    // ---- widgets ----
    eng::Ref<eng::SceneObject> _goMainNode;
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::SceneObject> _btnDes;
    eng::Ref<eng::Text> _txtBattleTime;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtInfoShow;
    eng::Ref<eng::SceneObject> _btnInfo;
    eng::Ref<UIPropItem> _goPropItem;
    eng::Ref<eng::Text> _txtZhanLi;
    eng::Ref<eng::Text> _txtLimitLV;
    eng::Ref<eng::SceneObject> _btnGO;
    eng::Ref<eng::SceneObject> _btnBattle;
    eng::Ref<eng::Text> _txtConstNum;
    eng::Ref<eng::SceneObject> _btnJiJie;
    eng::Ref<eng::Text> _txtConstNumJiJie;
    eng::Ref<eng::SceneObject> _btnBack;

private:
    /// The pop-up's widgets and what it binds to them.
    static const BindTable<UISlgCreep>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Writes "own/cost" into `txt`, red when short.
    void SetStamina(eng::Text* txt) const;
    /// Whether the player has less stamina than an attack costs.
    [[nodiscard]] bool StaminaShort() const;
    /// Whether a march may go out now: a free march queue and the stamina it costs. Otherwise the queue tip shows or
    /// the stamina dialog opens, and false.
    bool MarchMayGo();
    /// `extraData.recommend` as a number; 0 (with one log line) for a text that is not one.
    [[nodiscard]] int32_t Recommend() const;
    void OnMapSearch(const std::vector<int32_t>& unitsPos);

    std::shared_ptr<SlgEnemyInfo> _info;
    std::shared_ptr<SlgReqMarchData> _reqMarchData;
    std::vector<eng::Ref<UIPropItem>> _uiPropItems;
    std::vector<int32_t> _searchPos;
};

}  // namespace wendle
