// The year-beast shooting game: rounds of six shots at a ten-ring target, the charge gauge that deals a round,
// the rate multiplier, the shot results, the round total and the weapon-upgrade tip.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/TaskItemData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class NianBeastLevelupDataInfo;
class NianBullectCell;  // (sic)
class NianStageTaskCell;
template <class Owner>
struct BoundWidget;

/// Opened without a context by the main dialog's shooting button. The rings of the round in progress and its
/// rate are kept in the local settings, so a round survives closing the dialog; the keys are the same for every
/// account of the device, so the id of the player who wrote them is kept beside them and another player's values
/// read as none. Delayed steps run on after the dialog is hidden and end when it is disposed. (sic)
class UINianShootDiglog : public CGameUI, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Nian/UINianShootDiglog";  ///< layout (sic)
    static constexpr int32_t ITEMID = 32209;                                                         ///< the ammunition
    static constexpr int32_t kBullets = 6;  ///< bullets of a round, and the ammunition a round asks for
    static constexpr const char* kKeyPrefix = "PlayerInfo";
    static constexpr const char* kOwnerKey = "PlayerInfoowner";  ///< the player the stored round belongs to

    enum class EShootType : int32_t {
        ShootType1 = 1,  ///< charging, no round dealt
        ShootType2 = 2,  ///< firing
        ShootType3 = 3,  ///< round result
    };

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// (sic) The state and texts of a new showing, then the full redraw.
    void Intialize();
    /// The full redraw: markers gone, state record re-read, weapon, stages, slider, the state's panel.
    void SetBaseInfo();
    void HideAllNode();
    void SetShootTypeInfo1();
    void SetShootTypeInfo2();
    void SetShootTypeInfo3();
    /// Greys (true) or restores the rate button and the rate text.
    void SetBtnChoseBeiGray(bool state);
    /// The rate's texts and the fire button's grey state.
    void SetBeiCount();
    /// The six stored rings of this player's round in progress (zeros for none or another player's).
    [[nodiscard]] std::array<int32_t, kBullets> LoadScores() const;
    void SaveScores(const std::vector<int32_t>& scores) const;
    /// Deletes the six ring keys and the rate key.
    void ClearScores() const;
    /// The rate button (`isInti` false): the next rate; `isInti` true: back to the first unless locked.
    void OnClickChoseBei(bool isInti);
    void OnClickFire();
    void PlayFireTween();
    void HideFireTween();
    void HideEffectFire();
    /// Places a marker on the target for ring `ringNumber` (1 outermost to 10 innermost).
    void HitTarget(int32_t ringNumber);
    void SetStateScore2();
    void SetUptip();
    void OnClickCloseUpTip();
    void OnClickRest();
    void OnClickClose() { Dispose(); }
    void ChargeComplete();
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnYearBeastRandomOpenFireSeqEvent();
    void OnYearBeastOpenFireEvent(int32_t numberOfRings);
    void OnPropsUpdate();

    // ---- state, for tests and the road ----
    [[nodiscard]] EShootType ShootType() const { return _shootType; }
    [[nodiscard]] int32_t AllHuanNum() const { return _allHuanNum; }
    [[nodiscard]] int32_t IndexBei() const { return indexBei; }
    [[nodiscard]] const std::vector<int32_t>& HuanList() const { return huanList; }
    [[nodiscard]] bool IsCharging() const { return isCharging; }
    [[nodiscard]] bool IsFang() const { return isFang; }
    [[nodiscard]] float ChargeFill() const;
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& TargetingCells() const { return _goTargetingCells; }
    /// The bullet cells in layout order. (sic)
    [[nodiscard]] const std::vector<eng::Ref<NianBullectCell>>& BullectCells() const { return _nianBullectCells; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void Update() override;
    /// Ends the delayed steps with the dialog.
    void Dispose(bool disposing) override;

private:
    /// (sic) The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINianShootDiglog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The rate button: the next rate.
    void OnClickChoseBeiButton() { OnClickChoseBei(false); }
    /// The chosen rate's multiplier; 1 (with one logged error) for a position outside the rates.
    [[nodiscard]] int32_t Rate();
    [[nodiscard]] int32_t Ammo() const;
    [[nodiscard]] std::string OwnerId() const;
    [[nodiscard]] bool StoredIsOwn() const;
    [[nodiscard]] static bool IsGray(const eng::Ref<eng::SceneObject>& o);
    static void SetGray(const eng::Ref<eng::SceneObject>& o, bool gray);
    void StartGaugeLook(bool charging);
    /// Logs `what` once per dialog instance.
    void LogOnce(uint32_t bit, const std::string& what);

    std::shared_ptr<NianBeastLevelupDataInfo> _nianBeastInfo;
    EShootType _shootType = EShootType::ShootType1;
    float chargeTime = 2;
    float currentCharge = 0;
    bool isCharging = false;
    bool isFang = false;
    std::vector<int32_t> huanList = std::vector<int32_t>(kBullets, 0);
    int32_t _allHuanNum = 0;
    int32_t indexBei = 0;
    std::vector<int32_t> taskItemDataList;  ///< the score tasks' states as this dialog last saw them
    bool isChangeState = false;
    int32_t changeStateIndex = 1;
    float jianGeTimeFire = 0.5f;
    float curJianGeTime = 0;
    uint32_t logged_ = 0;  ///< bits of the data faults logged so far

    std::vector<eng::Ref<eng::SceneObject>> _goTargetingCells;
    std::vector<eng::Ref<NianBullectCell>> _nianBullectCells;  ///< (sic) in the grid
    std::vector<eng::Ref<NianStageTaskCell>> _taskScoreCells;

    eng::Ref<eng::Text> txtTitle_, txtCount_, txtOwn_, txtOrderDes_, txtShowLiDes_, txtBeiDes_, txtBeiCount_,
        txtFireDes_, txtFireName_, txtRest_, txtAllScoreDes_, txtAllScore_, txtdes_;
    eng::Ref<eng::SceneObject> btnChoseBei_, btnFire_, btnRest_;
    eng::Ref<eng::Image> imgTargeting_, imgIcon_, imgShowLi_, imgIcon1_, imgIcon2_;
    eng::Ref<eng::Slider> goSlider_;
    eng::Ref<eng::SceneObject> effectFire_, goGrid_, goStateNode1_, goTexiao1_, goXuanZhuan_, imgGun1_, imgGunTween_,
        goStateNode2_, goTargetingCell_, goStateNode3_, goTopScoreNode_, goStateScore1_, goStateScore2_, goUptip_;
};

}  // namespace wendle
