// The alliance's system-city war overview: the phase with its countdown, the recommended and the held cities.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"
#include "worldmap/season/CityWarClock.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class OccupySysCityModel;
class UISysCityItemInfo;

namespace CEvent {
struct GetSysCityInfo;
}  // namespace CEvent

/// Opened without context by the HUD's occupy-city button, for a member of an alliance. The lists come from the
/// `OccupySysCityModel` of the same object; every model event selects the recommended tab.
class UIOccupySystemCity : public SingleInstanceUI<UIOccupySystemCity> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UIOccupySystemCity";
    static constexpr float kRecheckDelay = 1.5F;  ///< seconds from a phase end to the re-read

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Without alliance data tips and closes; else follows the model and the close request, asks for the
    /// alliance's cities and starts the countdown.
    void OnUIEnable() override;
    /// Stops following the events and removes both timer tasks.
    void OnUIDisable() override;

    /// Opens the dialog behind the waiting screen and ends one frame after it exists. While the dialog manager no
    /// longer loads it and it does not exist (the open failed, or it closed at once), ends with one log line.
    [[nodiscard]] static eng::Routine ShowFace();

    void RefreshTimeState();  ///< `_RefreshTimeState`
    void OnTimeUpdate();      ///< the countdown's step, every second
    void OnRecommendClick();  ///< the recommended cities' tab
    void OnOccupyClick();     ///< the held cities' tab

    [[nodiscard]] const std::string& TimeState() const { return clock_.StateKey(); }
    [[nodiscard]] int64_t StateEndTime() const { return clock_.EndTime(); }
    [[nodiscard]] bool SelectRecommend() const { return _selectRecommend; }
    [[nodiscard]] OccupySysCityModel* Model() const { return _model.get(); }
    /// The cells made so far, shown or not.
    [[nodiscard]] const std::vector<eng::Ref<UISysCityItemInfo>>& Cells() const { return _uiList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The overview's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOccupySystemCity>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickRule();   ///< the war's rules, in the notice dialog
    void OnClickRank();   ///< the system-city ranking
    void OnClickAward();  ///< the reward rules
    void OnClickCity();   ///< the city list

    void OnGetSysCityInfo(const CEvent::GetSysCityInfo& e);
    void RefreshList(const std::vector<std::shared_ptr<JCSlgSystemCityData>>& list);
    static void SelectButton(eng::SceneObject* tab, bool select);

    eng::Ref<OccupySysCityModel> _model;
    CityWarClock clock_;  ///< `_timeState` and `_stateEndTime`: the phase's text key and end
    std::vector<std::shared_ptr<JCSlgSystemCityData>> _recommend;
    std::vector<std::shared_ptr<JCSlgSystemCityData>> _occupied;
    std::vector<int64_t> _declareList;
    bool _selectRecommend = true;
    std::vector<eng::Ref<UISysCityItemInfo>> _uiList;

    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _btnTarget;
    eng::Ref<eng::SceneObject> _btnOccupy;
    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _txtOccupyNullTip;
};

}  // namespace wendle
