// The home-base map input handler: turns map gestures into camera pans, building and unit
// selection, building moves, rally points and the placing of a new building.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "base/input/IMultiHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/input/MultiTouchHandler.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "events/catalog/CEvent.h"
#include "events/CEventOwner.h"

namespace wendle {

class BaseMapBuildData;
struct CJsonBuilding;
class Cursor;
class Gateway;
class IMapCommon;
class RallyFlag;
class SelectArrows;

/// What the handler is doing; the value is the handler's state.
enum class MapHandleState : int32_t {
    Nono = 0,                ///< nothing selected (sic)
    SelectingBuild = 1,      ///< one building selected
    MoveBuilding = 2,        ///< the selected building is dragged, or its move waits
    PreCreateBuilding = 3,   ///< a new building waits for confirm or cancel
    SelectingUnit = 4,       ///< one unit selected
    SelectingKindsUnit = 5,  ///< all units of one kind selected
    SelectingMixUnits = 6,   ///< a set of units selected
    SetRallyFlag = 7,        ///< the rally flag of the selected building is edited
    SelectingBuildList = 8,  ///< a group of buildings selected
    MoveBuildingList = 9,    ///< the group is dragged, or its move waits
};

/// One per map variant. The mode handlers derive from it and override single steps.
class BaseMapHandler : public IMultiHandler, public CEventOwner {
public:
    using MouseEvent = CEvent::MapMouseEvent;
    using BuildRef = std::shared_ptr<BaseMapBuildData>;

    /// Seconds between two unit taps that select the unit's whole kind.
    static constexpr double kDoubleTapSeconds = 0.5;
    /// World units around the rally flag within which a press drags it.
    static constexpr float kRallyFlagReach = 0.5f;

    explicit BaseMapHandler(IMapCommon* mapCommon);
    ~BaseMapHandler() override;
    BaseMapHandler(const BaseMapHandler&) = delete;
    BaseMapHandler& operator=(const BaseMapHandler&) = delete;

    // ---- IMultiHandler ----
    [[nodiscard]] bool IsMultiTouchWorking() const override { return _isMultiTouchWorking; }
    void SetIsMultiTouchWorking(bool working) override { _isMultiTouchWorking = working; }
    void SetMultiTouchEnable(bool enable) override;
    void SetCameraViewSize(float offset) override;
    [[nodiscard]] MapMouseEventTrigger* GetTrigger() override;

    // ---- life cycle ----
    virtual void Initialize(IMapCommon* mapCommon);
    virtual void UnInitialize();
    /// The per-frame step: the wheel zoom, then the two-finger gestures.
    void Update();
    /// Finds the markers under "SceneObject/MapDefine/" and hides them.
    void InitCtrlUI();

    // ---- gestures ----
    virtual void OnMouseDown(MouseEvent e);
    virtual void OnLongPress(MouseEvent e);
    virtual void OnMouseUp(MouseEvent e);
    virtual bool OnMouseClick(MouseEvent e);
    virtual bool HandleClickBuildings(eng::Vector2 worldPosition);
    virtual void OnBeginDrag(MouseEvent e);
    virtual void OnDrag(MouseEvent e);
    virtual void OnEndDrag(MouseEvent e);
    /// Commits a pending move or rally point.
    virtual void HandleLastState();
    virtual void SelectingBuild(int64_t id, bool collectResource, bool sendAllianceHelp, bool fireMsg, bool setState,
                                bool cachePosition, bool setArrowTip);
    virtual void SetPreCreateBuildState(const BuildRef& data);
    /// The gesture dispatch; ignored in the sea view and during two-finger gestures.
    virtual void OnHandleMapMouseEvent(const MouseEvent& e);
    virtual void OnConfirmBuild(const BuildRef& data);
    virtual void OnCreateBuildingSuccess(const CEvent::BuildSuccess& e);
    virtual void OnCancelPreBuild(const BuildRef& data);
    /// Starts placing a new building: a placeholder on a free spot (beside `preXY` when
    /// continuous) in the placing state; a placeholder already placed is cancelled first.
    virtual void OnPreBuild(const CEvent::Prebuild& e);
    /// After a wall or mine is built: the next placeholder beside it while another can be
    /// afforded, else the selection ends (with the only-one tip for a mine or a full count).
    void ContinuousBuildCheck(const BuildRef& built);

    // ---- selection ----
    void UnSelectBuilding(int64_t id, bool fireMsg, bool resetData);
    void SetUnSelectingState(int64_t id, bool fireMsg) { UnSelectBuilding(id, fireMsg, true); }
    void UpdateSelectingBuild(int64_t id);
    void SetRallyFlagState();
    void SetSelectMixUnitState(const std::vector<int64_t>& ids);
    void SetSelectMixUnitState(const std::vector<int64_t>& selectIds, const std::vector<int64_t>& newAddIds);
    void UnSelectUnits();
    void ClearMovingHandleState();
    void ResetHandleState();
    void SetSelectTipPosition(const BuildRef& data);
    void SetSelectTipPosition(const std::vector<BuildRef>& list);
    void SetRallyFlagPosition(const BuildRef& data);
    void SetSelectTipVisible(bool visible, const BuildRef& data);
    void SetSelectTipVisible(bool visible, const std::vector<BuildRef>& list);
    void UnSelectBuildingList();
    /// A selected wall takes its whole wall line as the group (state 8).
    void SetSelectingBuildListState();
    /// A selected wall or mine takes the line of its own kind as the group (state 8).
    void SetSelectingBuildListStateNew();
    void MoveBuildingFail();
    void MoveBuildingListFail();
    void MoveBuildingSuccess();
    void MoveBuildingListSuccess();
    bool HandleSelectUnitState(int64_t buildingId);

    // ---- events ----
    void OnHandleMoveBuild(const CEvent::MoveBuild& e);
    void OnResetSelectBuild();
    /// The own base grew on the server: the shown own base is rebuilt at the new size.
    void OnPlayerBaseUpdate(const CEvent::PlayerBaseUpdate& e);

    // ---- accessors ----
    [[nodiscard]] MapCameraCtr* GetMapCameraCtr() const { return CameraCtr.get(); }
    [[nodiscard]] const BuildRef& SelectMapBuild() const { return selectMapBuild; }
    [[nodiscard]] const std::shared_ptr<std::vector<BuildRef>>& SelectMapBuildList() const {
        return selectMapBuildList;
    }
    void SetHaveMoveHandle(bool on) { _haveMoveHandle = on; }
    [[nodiscard]] MapHandleState CurState() const { return State; }
    void SetCurState(MapHandleState s) { State = s; }
    [[nodiscard]] bool CameraIsDragMoving() const;
    [[nodiscard]] int64_t SelectUnitId() const { return _selectUnitId; }
    [[nodiscard]] const std::vector<int64_t>& SelectKindUnitIdList() const { return _selectKindUnitIdList; }
    [[nodiscard]] const std::vector<int64_t>& SelectMixUnitIdList() const { return _selectMixUnitIdList; }
    [[nodiscard]] bool IsSelectedUnit() const;
    [[nodiscard]] bool HaveMoveHandle() const { return _haveMoveHandle; }
    [[nodiscard]] bool HaveRallyHandle() const { return _haveRallyHandle; }
    [[nodiscard]] bool DragSelectedBuild() const { return _dragSelectedBuild; }
    [[nodiscard]] bool DragRallyFlag() const { return _dragRallyFlag; }
    [[nodiscard]] bool ReqCreateBuild() const { return _reqCreateBuild; }

    std::unique_ptr<MapCameraCtr> CameraCtr;                       ///< owned camera controller
    std::unique_ptr<wendle::MultiTouchHandler> MultiTouchHandler;  ///< owned two-finger handler

protected:
    /// For a mode handler that sets itself up: nothing is created or registered here.
    struct OwnSetUp {};
    BaseMapHandler(IMapCommon* mapCommon, OwnSetUp);
    /// Camera, gestures and markers, with only the map's pointer events: the map can be looked
    /// at, never changed.
    void InitializeViewOnly(IMapCommon* mapCommon);
    /// A press on a map that is only looked at: the camera's drag anchor, and nothing selected.
    void ViewOnlyPress(const MouseEvent& e);
    /// The camera step of a drag: the camera pans under the pointer.
    void HandleOnDragCamera(const MouseEvent& e);
    bool HandleClickUnits(eng::Vector2 worldPosition);
    void SelectUnit(int64_t id);
    void SelectKindsUnit(int64_t id);
    /// `_OnSetRallyFlay` (sic): the rally flag set down where it was dragged, sent to the server when `sendMsg`.
    void OnSetRallyFlag(bool sendMsg);
    /// The common core of selecting a building: `SelectId`, the state when `setState`, the record
    /// (false when the id names none), its cached position when `cachePosition` and, when
    /// `fireMsg`, `CEvent::SelectBuild` marked with `battleEditor`.
    bool SelectBuildRecord(int64_t id, bool fireMsg, bool setState, bool cachePosition, bool battleEditor);
    /// Commits a pending single (state 2) or group (state 9) move: a building or one-member group
    /// back on its own cell fails; otherwise every building is tested and `placed` takes them when
    /// all pass, else the move fails. False when no move is pending.
    bool CommitPendingMove(const std::function<void(const std::vector<BuildRef>&)>& placed);
    /// As `CommitPendingMove` for an editor that keeps its moves local: `record` writes the
    /// placed buildings down and the move succeeds at once.
    bool CommitLocalMove(const std::function<void(const std::vector<BuildRef>&)>& record);
    /// Writes the buildings' packed positions (x, negated y) into the current map's player record
    /// and hands each written record to `written`. No or an empty building table logs `noRecords`
    /// and writes nothing; a building missing from it logs `missing` with its id and is passed over.
    void WriteBuildingPositions(
        const std::vector<BuildRef>& list, const char* noRecords, const char* missing,
        const std::function<void(int64_t, const std::shared_ptr<CJsonBuilding>&)>& written = nullptr);

    SelectArrows* _arrow = nullptr;
    RallyFlag* _rallyFlag = nullptr;
    Gateway* _gateway = nullptr;
    Cursor* _cursorMove = nullptr;

public:
    int64_t SelectId = -1;                        ///< the selected building; -1 for none
    MapHandleState State = MapHandleState::Nono;  ///< current state

protected:
    BuildRef selectMapBuild;                                    // the selected building or placeholder
    std::shared_ptr<std::vector<BuildRef>> selectMapBuildList;  // the group in states 8 and 9
    eng::Vector2Int _dragXY;                                    // cell under the pointer at the last drag step
    bool _haveMoveHandle = false;
    bool _dragSelectedBuild = false;
    bool _haveRallyHandle = false;
    bool _dragRallyFlag = false;
    bool _reqCreateBuild = false;

public:
    bool MovingCamera = false;  ///< the current drag pans the camera

protected:
    double _lastClickTime = 0;  // real time of the last unit tap
    int64_t _selectUnitId = 0;
    std::vector<int64_t> _selectKindUnitIdList;
    std::vector<int64_t> _selectMixUnitIdList;
    bool _isSelectUnitAndBuilding = false;
    bool _isMultiTouchWorking = false;
    std::set<int32_t> _unitSoundPacks;  // scratch set of the voices played for a list of units

private:
    /// `_Initialize`: the constructor's set-up.
    void InitializeOnCreate(IMapCommon* mapCommon) { Initialize(mapCommon); }
    void SelectGroup(std::shared_ptr<std::vector<BuildRef>> group);
    void RegisterEvents();
};

}  // namespace wendle
