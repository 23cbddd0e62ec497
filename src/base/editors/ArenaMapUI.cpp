// The arena scene component: its layout fields, lanes, effects and points.
#include "base/editors/ArenaMapUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/NodeList.h"

namespace wendle {
namespace {

// A list of points as the arena layout writes it: [{"$ref": path}, ...].
eng::UiField PointListField(const char* name, ArenaMapUI::NodeList ArenaMapUI::*list) {
    // The three functions capture the member pointer, so one builder serves both deploy point
    // lists. Each receives a plain component and casts it first: for another class, set reports
    // false, get gives an empty value and copy does nothing.
    eng::UiField f;
    f.name = name;
    f.kind = eng::UiFieldKind::List;
    f.set = [list](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<ArenaMapUI*>(&c);
        // A value that is neither a list nor null is refused before the member is touched, so the
        // old list survives.
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        size_t next = 0;
        self->*list = ReadNodeList(&v, refs, next);
        return true;
    };
    f.get = [list](const eng::Component& c) {
        auto* self = dynamic_cast<const ArenaMapUI*>(&c);
        return self ? WriteNodeList(self->*list) : eng::LayoutValue{};
    };
    f.copy = [list](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const ArenaMapUI*>(&from);
        auto* b = dynamic_cast<ArenaMapUI*>(&to);
        if (a && b) {
            // The nodes pass through the clone map so that a cloned arena can refer to its own
            // points instead of the source's.
            b->*list = MapNodeList(a->*list, map);
        }
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = ArenaMapUI;
    // Only authored fields are listed; _wayPoints and _effectList are left out because Awake
    // derives them.
    table.Register<T>("ArenaMapUI", {ObjectRef<T>(
                                         "_pointLBase", [](const T& t) { return t._pointLBase.get(); },
                                         [](T& t, eng::SceneObject* o) { t._pointLBase = o; }),
                                     ObjectRef<T>(
                                         "_pointRBase", [](const T& t) { return t._pointRBase.get(); },
                                         [](T& t, eng::SceneObject* o) { t._pointRBase = o; }),
                                     PointListField("_leftDeployPoints", &T::_leftDeployPoints),
                                     PointListField("_rightDeployPoints", &T::_rightDeployPoints),
                                     ObjectRef<T>(
                                         "_wayPointTransform", [](const T& t) { return t._wayPointTransform.get(); },
                                         [](T& t, eng::SceneObject* o) { t._wayPointTransform = o; }),
                                     Number<T>(
                                         "_rotateSpeed", [](const T& t) { return t._rotateSpeed; },
                                         [](T& t, double v) { t._rotateSpeed = static_cast<float>(v); })});
}

// Its initializer runs during static initialization and hands RegisterType to the type table; the
// constant itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

void ActivateAll(const ArenaMapUI::NodeList& nodes, bool active) {
    for (const auto& n : nodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace

void ArenaMapUI::Awake() {
    // Both steps read authored fields only, so these must be set before Awake; neither step
    // depends on the other.
    InitWayPoints();
    InitNewEffectList();
}

void ArenaMapUI::InitWayPoints() {
    // Without a lane root the map stays empty. With one, all three keys exist, and a lane whose
    // node is missing holds an empty list.
    _wayPoints.clear();
    eng::SceneObject* root = _wayPointTransform.get();
    if (!root) {
        return;
    }
    // The position in this table is the lane number, so reordering the rows would change the keys
    // of _wayPoints.
    static constexpr struct {
        const char* child;
        const char* prefix;
    } kLanes[] = {{"up", "up_"}, {"middle", "m_"}, {"bottom", "bt_"}};
    for (int32_t lane = 0; lane < 3; ++lane) {
        eng::SceneObject* laneRoot = root->FindChild(kLanes[lane].child);
        _wayPoints[lane] = laneRoot ? GetWayPointsByNames(*laneRoot, kLanes[lane].prefix, kWayPointCount)
                                    : std::vector<eng::Vector2>{};
    }
}

void ArenaMapUI::InitNewEffectList() {
    // Cleared first, so a second call does not list the effects twice.
    _effectList.clear();
    for (const NodeList* side : {&_leftDeployPoints, &_rightDeployPoints}) {
        for (const auto& point : *side) {
            if (eng::SceneObject* p = point.get()) {
                // A point without this child adds nothing, so positions in _effectList need not
                // match deploy point indices.
                if (eng::SceneObject* effect = p->FindChild("effectNew")) {
                    _effectList.emplace_back(effect);
                }
            }
        }
    }
}

std::vector<eng::Vector2> ArenaMapUI::DeployPositions(bool left) const {
    const NodeList& points = left ? _leftDeployPoints : _rightDeployPoints;
    std::vector<eng::Vector2> out;
    out.reserve(points.size());
    for (const auto& p : points) {
        // A missing point still takes its place, which keeps result indices equal to deploy point
        // indices.
        out.push_back(PositionOf(p.get()));
    }
    return out;
}

void ArenaMapUI::SetNewEffectVisible(bool visible) { ActivateAll(_effectList, visible); }

void ArenaMapUI::SetPointVisible(bool left, bool visible) {
    ActivateAll(left ? _leftDeployPoints : _rightDeployPoints, visible);
}

void ArenaMapUI::RotateEffect() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at -200 degrees a
    // second, a frame of 0.02 s turns by -4 degrees. This expects one call a frame.
    const float angle = static_cast<float>(eng::Time::deltaTime()) * _rotateSpeed;
    for (const NodeList* side : {&_leftDeployPoints, &_rightDeployPoints}) {
        for (const auto& point : *side) {
            eng::SceneObject* p = point.get();
            eng::SceneObject* effect = p ? p->FindChild("effect") : nullptr;
            if (!effect) {
                continue;
            }
            eng::Transform& t = effect->transform();
            // The turn is multiplied on the right, so it adds to the present rotation about the
            // effect's own z axis.
            t.SetLocalRotation(t.LocalRotation() * eng::Quaternion::AngleAxis(angle, eng::Vector3(0, 0, 1)));
        }
    }
}

eng::Vector2 ArenaMapUI::PositionOf(const eng::SceneObject* object) {
    // A caller cannot tell this result from a real point at the origin.
    if (!object) {
        return {};
    }
    const eng::Vector3 p = object->transform().position();
    return {p.x, p.y};
}

eng::Vector2 ArenaMapUI::PointAt(const NodeList& points, int index) {
    // The sign is tested before the cast to an unsigned type. With nine points, 8 is the last
    // valid index and 9 gives (0, 0).
    if (index < 0 || static_cast<size_t>(index) >= points.size()) {
        return {};
    }
    return PositionOf(points[static_cast<size_t>(index)].get());
}

std::vector<eng::Vector2> ArenaMapUI::GetWayPointsByNames(const eng::SceneObject& root, std::string_view prefix,
                                                          int count) {
    std::vector<eng::Vector2> points;
    // Names count from 1: prefix "m_" with 12 looks up m_1 to m_12. A gap closes up, so without
    // m_3 the point m_4 lands at index 2 and the list is one shorter.
    for (int i = 1; i <= count; ++i) {
        const std::string name = std::string(prefix) + std::to_string(i);
        if (const eng::SceneObject* child = root.FindChild(name)) {
            points.push_back(PositionOf(child));
        } else {
            eng::Logger::Write(eng::LogType::Warning, "ArenaMapUI: lane point " + name + " is missing; skipped");
        }
    }
    return points;
}

}  // namespace wendle
