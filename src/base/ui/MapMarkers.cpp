// The map markers: their child objects, looks and placements, and the range circle.
#include "base/ui/MapMarkers.h"

#include <cmath>
#include <string>

#include "base/map/BaseMapBuildData.h"
#include "base/map/MapBuildModel.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/schedule/Scheduler.h"

namespace wendle {

namespace {

// Builds and drives the markers drawn over the map. The markers that own child objects look them
// up or create them in `Awake` and start hidden; until then their references are empty and showing
// or placing them does nothing. The setters move and toggle those objects, while queries such as
// `Shown` and `Color` mostly read the state back from the scene instead of a copy. Children are
// held through `eng::Ref`, so one that has been destroyed is skipped. The cursor also relies on
// the scheduler to hide it again, and the building circle moves its own object.
constexpr int32_t kArrowCount = 4;

// The child `name` of `owner`, made when the scene has none.
eng::SceneObject* Part(eng::SceneObject& owner, const std::string& name) {
    eng::SceneObject* o = owner.FindChild(name);
    return o ? o : eng::SceneObject::Create(name, &owner);
}

std::vector<eng::Ref<eng::SceneObject>> Arrows(eng::SceneObject& owner) {
    std::vector<eng::Ref<eng::SceneObject>> list;
    // The names run from Arrow0 to Arrow3, and the index fixes the direction: `PlaceAround` pairs
    // entry i with its grid point i, so reordering one means reordering the other.
    for (int32_t i = 0; i < kArrowCount; ++i) {
        list.emplace_back(Part(owner, "Arrow" + std::to_string(i)));
    }
    return list;
}

void SetActive(const eng::Ref<eng::SceneObject>& o, bool active) {
    if (eng::SceneObject* p = o.get()) {
        p->SetActive(active);
    }
}

bool Active(const eng::Ref<eng::SceneObject>& o) {
    // A destroyed child counts as hidden, so the `Shown` queries need no check of their own.
    const eng::SceneObject* p = o.get();
    return p && p->ActiveSelf();
}

void SetAllActive(const std::vector<eng::Ref<eng::SceneObject>>& list, bool active) {
    for (const auto& o : list) {
        SetActive(o, active);
    }
}

bool AnyActive(const std::vector<eng::Ref<eng::SceneObject>>& list) {
    for (const auto& o : list) {
        if (Active(o)) {
            return true;
        }
    }
    return false;
}

eng::Vector2 Flat(eng::Vector3 p) { return {p.x, p.y}; }

}  // namespace

// ---- selection arrows ----

void SelectArrows::Awake() {
    _arrows = Arrows(GameObject());
    SetVisible(false);
}

void SelectArrows::SetVisible(bool visible) { SetAllActive(_arrows, visible); }

bool SelectArrows::Shown() const { return AnyActive(_arrows); }

eng::Vector2 SelectArrows::ArrowPosition(int32_t i) const {
    // An index outside 0 to Count() - 1 and a destroyed arrow both give the zero vector, which a
    // caller can't tell from an arrow standing at the world origin.
    if (i < 0 || i >= Count()) {
        return {};
    }
    const eng::SceneObject* o = _arrows[static_cast<size_t>(i)].get();
    return o ? Flat(o->transform().position()) : eng::Vector2{};
}

void SelectArrows::PlaceAround(eng::Vector2 c, float hx, float hy) {
    // The offsets are in grid units, so they are added before the conversion to world space. With
    // c = (10, 20), hx = 2 and hy = 1 the points are (8, 20), (12, 20), (10, 21) and (10, 19).
    const std::array<eng::Vector2, kArrowCount> grid = {
        {{c.x - hx, c.y}, {c.x + hx, c.y}, {c.x, c.y + hy}, {c.x, c.y - hy}}};
    for (size_t i = 0; i < _arrows.size() && i < grid.size(); ++i) {
        if (eng::SceneObject* o = _arrows[i].get()) {
            const eng::Vector2 w = MapBuildModel::MapXYToWorldPosition(grid[i].x, grid[i].y);
            o->transform().SetPosition({w.x, w.y, Z});
        }
    }
}

void SelectArrows::SetSelectTipPosition(const BaseMapBuildData& data) {
    // Half the click rectangle plus half a grid unit, so the arrows stand just outside it: a size
    // of 3 gives 1.5 + 0.5 = 2 on both axes.
    const float h = data.ClickRectSize() * 0.5f + 0.5f;
    PlaceAround(MapBuildModel::MapWorldPositionToFloatXY(data.ClickRectCenter()), h, h);
}

void SelectArrows::SetSelectTipPosition(const std::vector<std::shared_ptr<BaseMapBuildData>>& list) {
    // Both ends are dereferenced below for the centre, so a null at either end leaves the arrows
    // where they were. Entries between the second and the last are not read.
    if (list.empty() || !list.front() || !list.back()) {
        return;
    }
    const size_t n = list.size();
    const BaseMapBuildData& first = *list.front();
    const float s = first.ClickRectSize();
    // The direction of the line is taken from the first two entries alone. When the second is null
    // or shares neither coordinate, a longer list keeps zero extents and the arrows end up 0.5
    // from the centre.
    const bool sameColumn = n > 1 && list[1] && list[1]->XY.x == first.XY.x;
    const bool sameRow = n > 1 && list[1] && list[1]->XY.y == first.XY.y;
    const eng::Vector2 a = first.ClickRectCenter();
    const eng::Vector2 b = list.back()->ClickRectCenter();
    // The midpoint of the two end pieces is averaged in world space and only then turned into grid
    // coordinates, which `PlaceAround` expects.
    const eng::Vector2 c = MapBuildModel::MapWorldPositionToFloatXY({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
    float hx = 0;
    float hy = 0;
    const float count = static_cast<float>(n);
    if (n == 1) {
        hx = hy = s / 2;
    }
    if (sameColumn) {
        hx = s / 2;
        // The extent along the line grows with the number of entries, the one across it doesn't: s
        // = 2 with four entries gives hx = 1 and hy = 2, and the margin added at the end makes
        // them 1.5 and 2.5.
        hy = s / 2 * count / 2;
    }
    // Runs after the column case, so it decides both extents if the first two entries share x and
    // y.
    if (sameRow) {
        hy = s / 2;
        hx = s / 2 * count / 2;
    }
    PlaceAround(c, hx + 0.5f, hy + 0.5f);
}

// ---- gateway ----

void Gateway::Awake() {
    eng::SceneObject& o = GameObject();
    _goGatewayEffect = Part(o, "GatewayEffect");
    _goBaseSupport = Part(o, "BaseSupport");
    _goArrows = Arrows(o);
    Hide();
}

void Gateway::SetGatewayVisible(bool visible, bool select) {
    SetActive(_goGatewayEffect, visible);
    SetActive(_goBaseSupport, visible);
    // Selection is applied independently of `visible`, so a caller hiding the gateway must pass
    // false for `select` too, as `Hide` does.
    SetSelect(select);
}

void Gateway::SetSelect(bool select) { SetAllActive(_goArrows, select); }

void Gateway::SetPosition(eng::Vector2 p) { GameObject().transform().SetPosition({p.x, p.y, Z}); }

// The effect alone answers for the marker, since `SetGatewayVisible` switches it together with the
// base support.
bool Gateway::Shown() const { return Active(_goGatewayEffect); }

bool Gateway::Selected() const { return AnyActive(_goArrows); }

eng::Vector2 Gateway::Position() const { return Flat(GameObject().transform().position()); }

// ---- rally flag ----

void RallyFlag::Awake() {
    eng::SceneObject& o = GameObject();
    _yellowFlag = Part(o, "YellowFlag");
    _redFlag = Part(o, "RedFlag");
    _greenFlag = Part(o, "GreenFlag");
    _arrows = Arrows(o);
    eng::SceneObject* line = Part(o, "Line");
    eng::LineRenderer* r = line->GetComponent<eng::LineRenderer>();
    // A renderer already on the scene's line object is kept with its settings; one is added only
    // when there is none.
    _renderer = r ? r : line->AddComponent<eng::LineRenderer>();
    // Comes last because `Hide` works through the references filled above; run earlier, it would
    // skip them and leave the children as the scene had them.
    Hide();
}

void RallyFlag::Hide() {
    SetArrowsVisible(false);
    SetActive(_yellowFlag, false);
    SetActive(_redFlag, false);
    SetActive(_greenFlag, false);
    Valid = false;
    if (eng::LineRenderer* r = _renderer.get()) {
        // Only the renderer is disabled, not its object. The looks set colours without enabling
        // it, so the line comes back through `SetLineRender`.
        r->SetEnabled(false);
    }
}

void RallyFlag::SetArrowsVisible(bool visible) { SetAllActive(_arrows, visible); }

void RallyFlag::InitMapBuildData() {
    // The record is made once and then updated in place, so whoever shares the pointer sees the
    // flag's later moves.
    if (_mapBuildData) {
        return;
    }
    _mapBuildData = std::make_shared<BaseMapBuildData>();
    _mapBuildData->Id = 0;
    _mapBuildData->LocalConfigID = kFlagConfigId;
    _mapBuildData->ModelID = kFlagConfigId;
    _mapBuildData->PixelEdge = kFlagPixelEdge;
    _mapBuildData->GridNumber = 0;
    _mapBuildData->SetSPosition({0, 0});
}

void RallyFlag::SetPosition(eng::Vector2 start, eng::Vector2 end) {
    InitMapBuildData();
    GameObject().transform().SetPosition({end.x, end.y, Z});
    // Rounding down before the cast matters for negative coordinates: -0.005 becomes -0.5 and then
    // -1, where the cast alone would cut it to 0. On the positive side 1.239 becomes 123.
    _mapBuildData->SetSPosition(
        {static_cast<int32_t>(std::floor(end.x * 100.0f)), static_cast<int32_t>(std::floor(end.y * 100.0f))});
    SetLineRender(start, end);
}

void RallyFlag::SetLineRender(eng::Vector2 start, eng::Vector2 end) {
    eng::LineRenderer* r = _renderer.get();
    if (!r) {
        return;
    }
    r->SetEnabled(true);
    const std::array<eng::Vector3, 2> points = {{{start.x, start.y, 0}, {end.x, end.y, 0}}};
    r->SetPositions(points);
}

void RallyFlag::Look(const eng::Ref<eng::SceneObject>& flag, bool arrows, eng::Color line, bool valid) {
    // `flag` refers to one of the three members, so comparing it with each in turn shows that one
    // and hides the other two in the same pass.
    SetActive(_yellowFlag, flag == _yellowFlag);
    SetActive(_redFlag, flag == _redFlag);
    SetActive(_greenFlag, flag == _greenFlag);
    SetArrowsVisible(arrows);
    if (eng::LineRenderer* r = _renderer.get()) {
        r->startColor = line;
        r->endColor = line;
    }
    Valid = valid;
}

void RallyFlag::YellowOnly() { Look(_yellowFlag, false, kYellowLine, false); }

void RallyFlag::YellowWithArrows() { Look(_yellowFlag, true, kYellowLine, false); }

void RallyFlag::RedWithArrows() { Look(_redFlag, true, eng::Color{1, 0, 0, 1}, false); }

// The only look that sets `Valid`; switching to another look or hiding the flag clears it again.
void RallyFlag::GreenWithArrows() { Look(_greenFlag, true, eng::Color{0, 1, 0, 1}, true); }

bool RallyFlag::Shown() const { return Color() != RallyFlagColor::None; }

RallyFlagColor RallyFlag::Color() const {
    if (Active(_yellowFlag)) {
        return RallyFlagColor::Yellow;
    }
    if (Active(_redFlag)) {
        return RallyFlagColor::Red;
    }
    return Active(_greenFlag) ? RallyFlagColor::Green : RallyFlagColor::None;
}

bool RallyFlag::ArrowsShown() const { return AnyActive(_arrows); }

eng::Vector2 RallyFlag::Position() const { return Flat(GameObject().transform().position()); }

eng::LineRenderer* RallyFlag::Line() const { return _renderer.get(); }

// ---- cursor ----

void Cursor::Awake() {
    _cursorObj = Part(GameObject(), "Cursor");
    SetActive(_cursorObj, false);
}

void Cursor::SetPosition(eng::Vector2 p) {
    if (eng::SceneObject* o = _cursorObj.get()) {
        o->transform().SetPosition({p.x, p.y, Z});
        o->SetActive(true);
    }
    Scheduler* scheduler = Scheduler::Instance();
    // Without a scheduler the cursor is still shown, but stays until something calls `Hide`.
    if (!scheduler) {
        return;
    }
    // The pending hide is dropped before a new one is added, so the time counts from the last
    // order: orders at 0 s and 1.5 s hide the cursor at 3.5 s, where the first task would have
    // hidden it at 2 s.
    scheduler->RemoveTask(Action(this, &Cursor::Hide));
    scheduler->AddSingleTask(Action(this, &Cursor::Hide), kShowSeconds);
}

void Cursor::Hide() { SetActive(_cursorObj, false); }

void Cursor::OnDestroy() {
    // A pending task refers to this component, so it must be removed before the component goes.
    // `HasInstance` is asked first because the scheduler may already be gone at that point.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &Cursor::Hide));
    }
}

bool Cursor::Shown() const { return Active(_cursorObj); }

eng::Vector2 Cursor::Position() const {
    const eng::SceneObject* o = _cursorObj.get();
    return o ? Flat(o->transform().position()) : eng::Vector2{};
}

// ---- range circle ----

void BuildingCircle::SetRangeView(eng::Vector2 worldPosition, eng::Vector2 scale) {
    eng::Transform& t = GameObject().transform();
    t.SetPosition(eng::Vector3{worldPosition.x, worldPosition.y, _fixedZ});
    t.SetLocalScale(eng::Vector3{scale.x, scale.y, 1});
}

void BuildingCircle::SetVisible(bool visible) {
    // Keeps the field in step with the object; `Show` changes the field alone.
    Shown = visible;
    GameObject().SetActive(visible);
}

}  // namespace wendle
