// The king-city dialog: the city, the king phase with its countdown, the holding alliance and the ways on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "worldmap/season/CityWarClock.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class KingCityModel;

namespace CEvent {
struct GetAllSysCityInfo;
}  // namespace CEvent

/// Opened without context by the HUD's king-city button. Each showing recomputes the phase and asks for the
/// holders of all system cities; the countdown runs on the scheduler while the dialog is shown.
class UIKingCity : public SingleInstanceUI<UIKingCity> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/KingCity/UIKingCity";
    static constexpr int32_t CityID = 50;         ///< the system-city row of the king city
    static constexpr float kRecheckDelay = 1.5F;  ///< seconds from a phase end to the recomputation

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the close and all-cities events, starts the countdown, fills the city and asks for the holders.
    void OnUIEnable() override;
    /// Stops following the events and removes both timer tasks.
    void OnUIDisable() override;

    /// Opens the dialog behind the waiting screen and ends one frame after it exists. While the dialog manager no
    /// longer loads it and it does not exist (the open failed, or it closed at once), ends with one log line.
    [[nodiscard]] static eng::Routine ShowFace();

    /// The phase step: the phase's text and end, and a new repeating countdown task.
    void RefreshTimeState();
    /// The countdown's step, every second.
    void OnTimeUpdate();

    [[nodiscard]] const std::string& TimeState() const { return clock_.StateKey(); }
    [[nodiscard]] int64_t StateEndTime() const { return clock_.EndTime(); }
    [[nodiscard]] KingCityModel* Model() const { return model.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIKingCity>>& Bindings();

    void OnGetAllSysCityInfo(const CEvent::GetAllSysCityInfo& e);
    void OnRuleClick();
    void OnRankClick();   ///< the system-city ranking
    void OnAwardClick();  ///< the king's city rewards
    /// The appointment button takes presses and does nothing: officers are not appointed from here.
    void OnAppointClick() {}
    void OnJumpClick();

    CityWarClock clock_;  ///< `timeState` and `stateEndTime`: the phase's text key and end
    eng::Ref<KingCityModel> model;
    eng::OrderedMap<int64_t, int64_t> cityBelongInfo;            ///< city row id -> holding alliance
    std::vector<std::shared_ptr<CJsonSlgUnionBaseData>> unions;  ///< the alliances of that reply

    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtPosition;
    eng::Ref<eng::Text> _txtOfficer;
};

}  // namespace wendle
