// The pop-up over a tapped player city: its name, level, alliance, position and hit points, and the actions that
// fit the player's relation to its owner (scout, attack, rally, garrison, recall, reinforcements, city buffs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by the map's city tap with a `CityInfo` copy as payload.
class UISlgCity final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgCity";  ///< layout
    static constexpr const char* kBarColour = "399A26";         ///< the hit-point bar's colour
    static constexpr const char* kNoUnion = "无";               ///< shown for an owner without alliance name

    /// The shown city's relation to the player.
    enum class CityInfoType : int32_t { None = 0, Self = 1, Other = 2, Union = 3 };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the pop-up from the context; nothing without one.
    void SetInfo();
    /// Shows the action buttons of the relation.
    void SetBtnState();

    void OnBtnClose();
    /// Does nothing.
    void OnBtnShare() {}
    void OnBtnLoot();
    void OnBtnDetective();
    /// Sends the scout march directly, then closes.
    void OnBtnDetectiveBack();
    void OnBtnBuff();
    void OnBtnSupport();
    void OnBtnReinforcements();
    void OnBtnInfo();
    void OnBtnRecall();
    void OnBtnJiJie();

    [[nodiscard]] CityInfoType Relation() const { return _cityInfoType; }
    [[nodiscard]] const CityInfo& Info() const { return _cityInfo; }
    /// The march request the actions fill and hand on.
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& ReqMarchData() const { return _reqMarchData; }
    [[nodiscard]] bool ProtectCheck() const { return _protectCheck; }
    [[nodiscard]] int32_t TeamNum() const { return _teamNum; }
    [[nodiscard]] int32_t UnitCapNumMax() const { return _unitCapNumMax; }

    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Image> _imgIcon;  ///< left as the layout has it
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtHP;  ///< left as the layout has it
    eng::Ref<eng::Button> _btnBuff;
    eng::Ref<eng::Text> _txtFightNum;  ///< left as the layout has it
    eng::Ref<eng::Text> _txtUninName;  ///< the owner's alliance (sic)
    eng::Ref<eng::Button> _btnDetective;
    eng::Ref<eng::Button> _btnLoot;
    eng::Ref<eng::Button> _btnSupport;
    eng::Ref<eng::Button> _btnReinforcements;
    eng::Ref<eng::Button> _btnInfo;
    eng::Ref<eng::Button> _btnRecall;
    eng::Ref<eng::Button> _btnJiJie;
    eng::Ref<eng::Text> _txtCityHP;
    eng::Ref<eng::Image> _imgHP;
    eng::Ref<eng::SceneObject> _goMainNode;  ///< placed over the tile (its `SlgUIPositionController`)

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgCity>& Bindings();

    /// Whether the player's own city is shielded while the own-shield question is still to be asked; then asks
    /// `question` and, on OK, runs `again` once with the question skipped.
    bool AskOwnShield(const char* question, void (UISlgCity::*again)());
    void OnSlgSlgStateSuccess();
    /// Keeps the garrison figures of the shown city (sic).
    void OnGetGarrisionDataSuccess(int32_t teamNum, int32_t teamMaxNum, int32_t unitCapNum, int32_t unitCapMaxNum);
    void OnSlgGetMarchTeamDataSuccess(const std::vector<std::shared_ptr<SoldierTeamData>>& teams);
    void OpenReinforcements();

    std::shared_ptr<SlgReqMarchData> _reqMarchData = std::make_shared<SlgReqMarchData>();
    CityInfoType _cityInfoType = CityInfoType::None;
    CityInfo _cityInfo;
    bool _protectCheck = true;
    int32_t _teamNum = 0;
    int32_t _teamNumMax = 0;
    int32_t _unitCapNum = 0;
    int32_t _unitCapNumMax = 0;
};

}  // namespace wendle
