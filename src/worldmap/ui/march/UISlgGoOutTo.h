// The march set-up dialog: heroes on the left, soldiers and the march summary on the right, the troop ratio panel and
// the hero picker as overlays, over the march model; it checks the choice, confirms where needed and sends the march.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "worldmap/info/SlgResourceInfoManager.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIGoOutHeroList;
class UIGoOutHeroSelect;
class UIGoOutSoldierList;
class UISlgGoOutModel;
class UISlgGoOutPercentSetting;
class UISlgGoOutPercentSettingData;
struct SlgReqMarchData;

/// Opened with the prepared march request (a `std::shared_ptr<SlgReqMarchData>` as payload, a `ResourceInfo` as the
/// first argument from a resource tile). The model and the ratio data are components of its own object, enabled
/// before its showing, so the first fill of a program run (or after the close button) reaches them. It closes right
/// after handing the request to the world-map manager, whatever the server then answers.
class UISlgGoOutTo final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgGoOutTo";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Whether the next showing fills the march by itself: true at program start and after the close button (or a
    /// sent march), false after a showing that filled.
    [[nodiscard]] static bool& FirstOpen();

    /// The straight-line distance in cells from the own city to the target of `target`; 0 without an own city.
    [[nodiscard]] static float GetTargetDistance(const SlgReqMarchData& target);
    /// The columns bound to the model, then the first fill when it is due.
    void Initialize();
    /// The summary and the hero column from the model.
    void OnUIUpdate();

    [[nodiscard]] UISlgGoOutModel* Model() const { return _model.get(); }
    [[nodiscard]] UISlgGoOutPercentSettingData* PercentSettingData() const { return _percentSettingData.get(); }
    [[nodiscard]] UIGoOutSoldierList* SoldierList() const { return _goRight.get(); }
    [[nodiscard]] UIGoOutHeroList* HeroList() const { return _goLeft.get(); }
    [[nodiscard]] UIGoOutHeroSelect* HeroSelect() const { return _goHeroSelect.get(); }
    [[nodiscard]] int32_t MarchTime() const { return _marchTime; }
    [[nodiscard]] const ResourceInfo& TargetResource() const { return _resourceInfo; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgGoOutTo>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void OnGoOutSoldierCntChanged(int32_t type, int32_t number);
    void OnClickMarchButton();
    void OnClickUnDoButton();
    void OnSlgMarchSuccess();
    void OpenGoOutPercentSettingUI();
    void OnClickClose();  ///< `_OnClickClose`
    /// The weak-march check, then the send.
    void CheckPower(const std::shared_ptr<SlgReqMarchData>& request);
    /// Hands `request` to the world-map manager and closes.
    void Send(const std::shared_ptr<SlgReqMarchData>& request);

    eng::Ref<eng::Text> _txtTitle;                               ///< the title
    eng::Ref<UIGoOutSoldierList> _goRight;                       ///< the soldier column
    eng::Ref<UIGoOutHeroList> _goLeft;                           ///< the hero column
    eng::Ref<UIGoOutHeroSelect> _goHeroSelect;                   ///< the hero picker
    eng::Ref<UISlgGoOutPercentSetting> _goPercentSetting;        ///< the ratio panel
    eng::Ref<UISlgGoOutModel> _model;                            ///< `_model`
    eng::Ref<UISlgGoOutPercentSettingData> _percentSettingData;  ///< `_percentSettingData`
    int32_t _marchTime = 0;                                      ///< `_marchTime`: seconds to the target
    ResourceInfo _resourceInfo{};                                ///< `_resourceInfo`: all zero off a resource tile
    eng::Subscription modelChanged_;                             ///< `OnUIUpdate` on the model's `dataChanged`
};

}  // namespace wendle
