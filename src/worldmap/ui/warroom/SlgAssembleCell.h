// One rally of the war room: its target, leader, counts and distance, the countdown to its departure, its member
// marks, and the withdraw, join, details and go-to actions.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Bound to a rally by `SetInfo`; a rally that has already departed, or whose countdown reaches one second, hides
/// the cell. One countdown runs at a time. Its elements are found by name below the cell when it wakes.
class SlgAssembleCell : public eng::Component {
public:
    /// The march set-up dialog and the rally details, opened by their registered names.
    static constexpr const char* kGoOutTo = "UISlgGoOutTo";
    static constexpr const char* kAssembleInfo = "UISlgAssembleInfo";
    static constexpr size_t kKinds = 3;  ///< the target-kind marks

    /// Declares the cell's type to layouts (once).
    static void RegisterClass();
    /// The widget table of a cell template at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Binds a rally (nothing for a rally without its march).
    void SetInfo(std::shared_ptr<AssembleData> data);
    /// Restarts the countdown from `_lifetime`.
    void OpenTime();
    /// Shows the seconds left as minutes (not wrapped at an hour) and seconds.
    void UpdateTimeDisplay();
    /// Prepares the join request for this rally.
    void SetReqMarchData();
    /// One mark per team whose owner's record is known, with the owner's shown headquarters level.
    void SetPlayerInfo();
    /// The mark of the target's kind.
    void SetIcon();

    /// Asks, then cancels the rally (the leader's button).
    void OnClickWithdrawal();
    /// Asks first when the march would arrive too late, then opens the march set-up with the join request.
    void OnClickAdd();
    /// Opens the rally details with the rally and the join request.
    void OnClickInfo();
    /// Moves the camera to the rally's target.
    void OnClickSkip();

    [[nodiscard]] const std::shared_ptr<AssembleData>& AssembleDataShown() const { return _assembleData; }
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& ReqMarchData() const { return _reqMarchData; }
    [[nodiscard]] int32_t CurrentLifetime() const { return _currentLifetime; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& PlayerCells() const { return _playerCells; }

    eng::Ref<eng::Text> _txtLvAndName;         ///< "txtLvAndName": target level and name
    eng::Ref<eng::Text> _txtAssembleTime;      ///< "txtAssembleTime": the countdown
    eng::Ref<eng::Image> _imgIcon;             ///< "imgIcon": the target picture; its click goes to the target
    eng::Ref<eng::Text> _txtdis;               ///< "txtdis": the distance
    eng::Ref<eng::Text> _txtLeaderName;        ///< "txtLeaderName": the leader
    eng::Ref<eng::Text> _txtSoilerNum;         ///< "txtSoilerNum": soldiers joined / limit (sic)
    eng::Ref<eng::Text> _txtTeamNum;           ///< "txtTeamNum": teams joined / limit
    eng::Ref<eng::SceneObject> _goPlayerCell;  ///< "goPlayerCell": the member mark template
    eng::Ref<eng::Button> _btnWithdrawal;      ///< "btnWithdrawal": cancel the rally (leader only)
    eng::Ref<eng::Button> _btnAdd;             ///< "btnAdd": join
    std::array<eng::Ref<eng::SceneObject>, kKinds> _imgIconList;  ///< "imgIcon1" … "imgIcon3": target kinds

protected:
    void Awake() override;

private:
    void Bind();
    /// Steps once at once, then every second, until one second is left.
    eng::Routine Countdown();
    /// The room left in the rally, set on the join request before it is handed on.
    void SetSoldierMaxNum();
    /// The request handed on with a fresh count of the room left.
    void OpenGoOut();

    std::shared_ptr<SlgReqMarchData> _reqMarchData;        ///< the join request prepared for this rally
    std::shared_ptr<AssembleData> _assembleData;           ///< the rally shown
    int32_t _currentLifetime = 0;                          ///< seconds left on the countdown
    int32_t _lifetime = 0;                                 ///< seconds left when the rally was bound
    int32_t _soliderNum = 0;                               ///< soldiers in the rally (sic)
    std::vector<eng::Ref<eng::SceneObject>> _playerCells;  ///< member marks of the current rally
    ServerListBound members_{"SlgAssembleCell", "rally teams", ServerListBound::kScrolledRows};
    eng::RoutineHandle countdown_;  ///< the running countdown, if any
    bool bound_ = false;            ///< the elements were looked up
};

}  // namespace wendle
