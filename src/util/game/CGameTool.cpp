// Tools for the scene and presentation layer.
#include "util/game/CGameTool.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace wendle {
namespace {

// What CalcRelativeYGroundToMesh measures and the placement methods read: AdjustToGround adds
// relativeY to a ground hit, while AdjustToMesh and NpcAdjustToMesh take the height of meshPivot
// when they have no better one. Until a calibration succeeds, relativeY is 0 and so adds nothing.
struct GroundCalibration {
    float relativeY = 0;     // RelativeYGroundToMesh
    eng::Vector3 meshPivot;  // MeshPivot
};

GroundCalibration& Calibration() { return eng::Global<GroundCalibration>(); }

// Ground above this height is out of reach of the rays. AdjustToGround also returns it as the
// height when its ray hits nothing.
constexpr float kRayTop = 2000;     // height the ground rays start from
// Measured from kRayTop, so the rays end at a height of 2000 - 5000 = -3000.
constexpr float kRayLength = 5000;  // how far down they reach

// Depth first in child order, the root excluded: a child, then its subtree, then its next sibling.
eng::SceneObject* FindBelow(eng::SceneObject& node, const CGameTool::Predicate& pred) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        eng::SceneObject* child = node.GetChild(i);
        if (!child || !child->IsAlive()) {
            continue;
        }
        // A node is tested before its subtree, so a matching parent wins over a matching
        // descendant. A null or dead child is skipped together with everything below it.
        if (pred(*child)) {
            return child;
        }
        if (eng::SceneObject* found = FindBelow(*child, pred)) {
            return found;
        }
    }
    return nullptr;
}

// Walks in the order of FindBelow but doesn't stop at a match: a matching child is appended and
// its subtree is searched too. Matches are added behind whatever the list already holds.
void CollectBelow(eng::SceneObject& node, const CGameTool::Predicate& pred, std::vector<eng::SceneObject*>& list) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        eng::SceneObject* child = node.GetChild(i);
        if (!child || !child->IsAlive()) {
            continue;
        }
        if (pred(*child)) {
            list.push_back(child);
        }
        CollectBelow(*child, pred, list);
    }
}

// Calls f on each living descendant, parents before children. The child's own children are counted
// only after f has run on it, so children that f adds there are visited as well.
template <class F>
void VisitBelow(eng::SceneObject& node, const F& f) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        eng::SceneObject* child = node.GetChild(i);
        if (child && child->IsAlive()) {
            f(*child);
            VisitBelow(*child, f);
        }
    }
}

void ChangeLayerOf(eng::SceneObject& node, int layer, bool includeChildren, int ignorelayer) {
    // Values below 1 switch the exception off, so layer 0 can't be the ignored one. An ignored
    // node keeps its layer, yet its children are still visited: with ignorelayer 5, a child on
    // layer 0 under a node on layer 5 is changed.
    if (ignorelayer < 1 || node.layer() != ignorelayer) {
        node.SetLayer(layer);
    }
    if (includeChildren) {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            if (eng::SceneObject* child = node.GetChild(i); child && child->IsAlive()) {
                ChangeLayerOf(*child, layer, true, ignorelayer);
            }
        }
    }
}

void EnableRenderOf(eng::SceneObject& node, bool render, bool includeChildren) {
    // A node without a renderer doesn't end the walk; its children are still handled.
    if (eng::Renderer* r = node.GetComponent<eng::Renderer>()) {
        r->SetEnabled(render);
    }
    if (includeChildren) {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            if (eng::SceneObject* child = node.GetChild(i); child && child->IsAlive()) {
                EnableRenderOf(*child, render, true);
            }
        }
    }
}

// A float truncated toward zero into an int; outside the range (or not a number) the result is
// the lowest int, as the hardware conversion gives.
int TruncateToInt(float v) {
    // The condition is written as a negated range test so that NaN, which fails every comparison,
    // lands here too. The upper bound is exclusive because 2^31 is one more than the largest int;
    // without the test the cast below would be undefined for such values.
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

}  // namespace

// Returns a reference into the shared calibration, so a caller can set the value as well as read
// it.
float& CGameTool::RelativeYGroundToMesh() { return Calibration().relativeY; }
eng::Vector3& CGameTool::MeshPivot() { return Calibration().meshPivot; }

void CGameTool::ChangeLayer(eng::SceneObject* obj, int layer, bool includeChildren, int ignorelayer) {
    if (Alive(obj)) {
        ChangeLayerOf(*obj, layer, includeChildren, ignorelayer);
    }
}

void CGameTool::ChangeLayer(eng::Transform* trans, int layer, bool includeChildren, int ignorelayer) {
    // Checks the transform alone; the overload for objects then checks the object that carries it.
    if (trans && trans->IsAlive()) {
        ChangeLayer(&trans->GameObject(), layer, includeChildren, ignorelayer);
    }
}

void CGameTool::EnableRender(eng::Transform* trans, bool render, bool includeChildren) {
    if (trans && trans->IsAlive() && Alive(&trans->GameObject())) {
        EnableRenderOf(trans->GameObject(), render, includeChildren);
    }
}

void CGameTool::DestroyObject(eng::SceneObject*& obj) {
    if (Alive(obj)) {
        eng::Destroy(obj);
        // The pointer is taken by reference so that the caller's variable is cleared. A pointer
        // that is null or no longer alive is left as it stands.
        obj = nullptr;
    }
}

// Goes through the same eng::Destroy as DestroyObject, but takes the pointer by value, so the
// caller's copy still holds the old address afterwards.
void CGameTool::DestroyImmediate(eng::SceneObject* obj) {
    if (Alive(obj)) {
        eng::Destroy(obj);
    }
}

eng::SceneObject* CGameTool::FindChild(eng::SceneObject* go, const Predicate& pred) {
    // The predicate is tested as well as the object, because calling an empty std::function
    // throws. The root itself is never a candidate here.
    return Alive(go) && pred ? FindBelow(*go, pred) : nullptr;
}

eng::SceneObject* CGameTool::FindChild(eng::SceneObject* go, std::string_view name) {
    // Compares the whole name exactly. The lambda holds only a view of the name, which suffices
    // because the search ends within this call.
    return FindChild(go, [name](eng::SceneObject& o) { return o.name() == name; });
}

eng::SceneObject* CGameTool::FindChild(eng::SceneObject* go, const Predicate& pred, bool include_root) {
    if (!Alive(go) || !pred) {
        return nullptr;
    }
    // The root comes before all descendants, so when it matches nothing below it is examined.
    if (include_root && pred(*go)) {
        return go;
    }
    return FindBelow(*go, pred);
}

void CGameTool::FindChildren(eng::SceneObject* go, const Predicate& pred, std::vector<eng::SceneObject*>& list) {
    if (Alive(go) && pred) {
        CollectBelow(*go, pred, list);
    }
}

void CGameTool::ForEachChildren(eng::SceneObject* go, const std::function<void(eng::SceneObject&)>& action,
                                bool includeRoot) {
    if (!Alive(go) || !action) {
        return;
    }
    if (includeRoot) {
        action(*go);
    }
    VisitBelow(*go, action);
}

void CGameTool::ForEachChildren(eng::SceneObject* go, std::string_view url,
                                const std::function<void(eng::SceneObject&, std::string_view)>& action,
                                bool includeRoot) {
    if (!Alive(go) || !action) {
        return;
    }
    if (includeRoot) {
        action(*go, url);
    }
    // Hands the same url to every call, unchanged; it is a view, so an action that keeps it for
    // later has to copy the text.
    VisitBelow(*go, [&](eng::SceneObject& o) { action(o, url); });
}

int CGameTool::AddToLayerMask(int layerMask, int layer) {
    // Masking with 31 keeps the shift within the width of the word, so layer 33 sets the same bit
    // as layer 1. The work is done unsigned so that bit 31 can be set without a signed shift.
    // Layer 3 added to mask 0 gives 8.
    return static_cast<int>(static_cast<uint32_t>(layerMask) | (1u << (static_cast<uint32_t>(layer) & 31u)));
}

int CGameTool::RemoveFromLayerMask(int layerMask, int layer) {
    // Clears a single bit: removing layer 2 from mask 12 (layers 2 and 3) leaves 8. A layer that
    // isn't in the mask changes nothing.
    return static_cast<int>(static_cast<uint32_t>(layerMask) & ~(1u << (static_cast<uint32_t>(layer) & 31u)));
}

int CGameTool::AddToLayerMask(int layerMask, std::span<const int> layers) {
    // Folds the layers in one by one; duplicates have no further effect and an empty span returns
    // the mask unchanged.
    for (int l : layers) {
        layerMask = AddToLayerMask(layerMask, l);
    }
    return layerMask;
}

int CGameTool::RemoveFromLayerMask(int layerMask, std::span<const int> layers) {
    for (int l : layers) {
        layerMask = RemoveFromLayerMask(layerMask, l);
    }
    return layerMask;
}

bool CGameTool::RaycastDown(eng::Vector3 pos, eng::RaycastHit& hit, int layer) {
    // Only x and z of the position count; its height is replaced by kRayTop, so a point below the
    // ground still finds it.
    return eng::Physics::Raycast({pos.x, kRayTop, pos.z}, {0, -1, 0}, hit, kRayLength, layer);
}

eng::Vector3 CGameTool::AdjustToMesh(eng::Vector3 pos, int areamask, float radius, int layer) {
    eng::RaycastHit hit;
    // When the ray misses, the height of MeshPivot stands in, and the navigation mesh is still
    // sampled around that point. If no mesh lies within the radius, the unsampled point is
    // returned, and the caller can't tell the cases apart.
    const eng::Vector3 p = RaycastDown(pos, hit, layer) ? hit.point : eng::Vector3(pos.x, MeshPivot().y, pos.z);
    eng::NavMeshHit mesh;
    return eng::NavMesh::SamplePosition(p, mesh, radius, areamask) ? mesh.position : p;
}

void CGameTool::AdjustToMesh(eng::Vector3 pos, eng::NavMeshAgent* nav, int allowmask, float radius, int layer) {
    if (nav && nav->IsAlive()) {
        nav->Warp(AdjustToMesh(pos, allowmask, radius, layer));
    }
}

eng::Vector3 CGameTool::NpcAdjustToMesh(eng::Vector3 pos, int allowmask, bool& succes, float radius, int layer) {
    eng::RaycastHit hit;
    // Differs from AdjustToMesh in that a missed ray ends the attempt without sampling the mesh,
    // and the outcome is reported: succes is written on every path, and true means the position
    // lies on the mesh.
    if (RaycastDown(pos, hit, layer)) {
        eng::NavMeshHit mesh;
        if (eng::NavMesh::SamplePosition(hit.point, mesh, radius, allowmask)) {
            succes = true;
            return mesh.position;
        }
        succes = false;
        // The ground was hit but has no mesh nearby, so x and z of the hit are kept while the
        // height falls back to the pivot's.
        return {hit.point.x, MeshPivot().y, hit.point.z};
    }
    succes = false;
    return {pos.x, MeshPivot().y, pos.z};
}

void CGameTool::CalcRelativeYGroundToMesh(eng::Vector3 pivot) {
    // Cleared first, so a calibration that fails at either step leaves an offset of 0 instead of
    // the one of an earlier scene position. MeshPivot, by contrast, keeps its former value then.
    RelativeYGroundToMesh() = 0;
    eng::RaycastHit hit;
    if (!RaycastDown(pivot, hit, StandingLayer)) {
        return;
    }
    eng::NavMeshHit mesh;
    if (eng::NavMesh::SamplePosition(hit.point, mesh, 2, 1)) {
        MeshPivot() = mesh.position;
        // Mesh height minus ground height: a mesh at 10.25 over ground at 10 gives 0.25, which
        // AdjustToGround later adds to its hits.
        RelativeYGroundToMesh() = mesh.position.y - hit.point.y;
    }
}

eng::Vector3 CGameTool::AdjustToGround(eng::Vector3 pos, int layer) {
    eng::RaycastHit hit;
    if (RaycastDown(pos, hit, layer)) {
        return {hit.point.x, hit.point.y + RelativeYGroundToMesh(), hit.point.z};
    }
    return {pos.x, kRayTop, pos.z};
}

float CGameTool::AdjustAngleRad(float angleRad) {
    // Shifts by DOUBLE_PI once at most, so an angle several turns away stays outside the range.
    // DOUBLE_PI itself becomes 0, and a negative angle within one turn stays negative.
    if (angleRad <= -DOUBLE_PI) {
        return angleRad + DOUBLE_PI;
    }
    if (angleRad >= DOUBLE_PI) {
        return angleRad - DOUBLE_PI;
    }
    return angleRad;
}

float CGameTool::YawFromXZRad(float x, float z) {
    const float len = std::sqrt(x * x + z * z);
    // Written as a negation so that NaN is caught along with the zero vector, which has no
    // direction; both give 0.
    if (!(len > 0)) {
        return 0;
    }
    // The clamp guards asin against a quotient that rounding has pushed just past 1, which would
    // give NaN.
    float a = std::asin(std::clamp(x / len, -1.0f, 1.0f));
    // asin covers only the half where z isn't negative, so the other half is mirrored. The angle
    // runs from +z towards +x: (1, 0) gives π/2, (0, -1) gives π and (-1, -1) gives π + π/4. The
    // result lies between -π/2 and 3π/2.
    if (z < 0) {
        a = 3.14159274f - a;  // π in single precision
    }
    return AdjustAngleRad(a);
}

float CGameTool::Distance(eng::Vector3 a, eng::Vector3 b) {
    // The height difference is left out: this is the distance on the ground plane.
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool CGameTool::WithinDistance(float x1, float y1, float x2, float y2, float dist) {
    const float dx = x1 - x2, dy = y1 - y2;
    // Comparing squares avoids the root. The limit is inclusive: offsets 3 and 4 are within a
    // distance of 5.
    return dx * dx + dy * dy <= dist * dist;
}

float CGameTool::VectorAngle(eng::Vector2 from, eng::Vector2 to) {
    const float d = std::sqrt(from.x * from.x + from.y * from.y) * std::sqrt(to.x * to.x + to.y * to.y);
    float angle = 0;
    // Vectors of almost no length skip the division and keep an angle of 0.
    if (!(d < 1e-15)) {
        const float dot = from.x * to.x + from.y * to.y;
        angle = std::acos(std::clamp(dot / d, -1.0f, 1.0f)) * 57.29578f;
    }
    const float cross = from.x * to.y - from.y * to.x;
    // acos gives 0 to 180 without a side; the sign of the cross product supplies it. From (1, 0)
    // to (0, 1) gives 90, the reverse gives 360 - 90 = 270. A cross product of 0 takes the second
    // branch, so opposite vectors give 180 and equal directions 360.
    return cross > 0 ? angle : 360 - angle;
}

int CGameTool::CalculateRate(int standard, int rate) {
    // The rate counts ten-thousandths: a standard of 200 at a rate of 2500 gives 50. Working in
    // floats avoids an integer overflow of the product, and the fraction is cut off, not rounded.
    return TruncateToInt(static_cast<float>(rate) / 10000.0f * static_cast<float>(standard));
}

int CGameTool::CalculateMoney(int price, int count, int rate) {
    // The product wraps at 32 bits as the game's arithmetic does.
    const auto total = static_cast<int32_t>(static_cast<uint32_t>(price) * static_cast<uint32_t>(count));
    // The result never drops below count, that is, one per piece: price 3, count 10 and rate 1000
    // give 30 * 0.1 = 3, which is raised to 10.
    return std::max(CalculateRate(total, rate), count);
}

bool CGameTool::Approximately(float a, float b) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(a * 10) == std::nearbyint(b * 10);
}

bool CGameTool::IsSimilar(eng::Vector3 p1, eng::Vector3 p2) {
    return Approximately(p1.x, p2.x) && Approximately(p1.y, p2.y) && Approximately(p1.z, p2.z);
}

eng::Color CGameTool::RGBToColor(uint32_t color) {
    // Reads 0xRRGGBB and ignores the bits above: 0xFF8000 gives red 1, green 128/255 and blue 0,
    // with full opacity.
    return {static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
            static_cast<float>(color & 0xFF) / 255.0f, 1.0f};
}

eng::Color CGameTool::RGBAToColor(uint32_t color) {
    // Here alpha is the lowest byte, which moves every colour up by eight bits compared with
    // RGBToColor; the two formats can't be exchanged.
    return {static_cast<float>((color >> 24) & 0xFF) / 255.0f, static_cast<float>((color >> 16) & 0xFF) / 255.0f,
            static_cast<float>((color >> 8) & 0xFF) / 255.0f, static_cast<float>(color & 0xFF) / 255.0f};
}

eng::Color CGameTool::StringRGBToColor(std::string_view strColor) {
    std::string_view digits = strColor;
    // The prefix has to go because from_chars in base 16 doesn't accept it. A bare "0x" is left
    // alone and fails below, where parsing stops at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end must be reached as well, so a valid start followed by other characters is refused.
    // Eight digits do pass, but RGBToColor drops the upper two.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        eng::Logger::Write(eng::LogType::Error,
                           "CGameTool.StringRGBToColor: a colour text that is no 32-bit "
                           "hexadecimal number gives black");
        return RGBToColor(0);
    }
    return RGBToColor(value);
}

bool CGameTool::isCameraVisisble(eng::Vector3 pos) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) {
        return false;
    }
    const eng::Screen& screen = eng::Screen::Get();
    const eng::Vector3 s = cam->WorldToScreenPoint(pos);
    // The depth test is needed because a point behind the camera can still project inside the
    // screen's width and height. The screen edges count as visible.
    return s.x >= 0 && s.x <= static_cast<float>(screen.width) && s.y >= 0 &&
           s.y <= static_cast<float>(screen.height) && s.z > 0;
}

float CGameTool::ExpandScreenGraphicSize(float standardGraphicSize, bool reverse) {
    eng::Engine* e = eng::Engine::Current();
    if (!e) {
        return standardGraphicSize;
    }
    const eng::Screen& screen = e->Get<eng::Screen>();
    // Guards the division below against a screen that has no height yet.
    if (screen.height <= 0) {
        return standardGraphicSize;
    }
    const float r = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // 0.5625 is 9:16, and only narrower screens are adjusted. At 1080 x 2400 the ratio is 0.45, so
    // a size of 100 gives a = 11.25 and a result of 77.5, or 122.5 when reversed.
    if (r < 0.5625f) {
        const float a = (0.5625f - r) * standardGraphicSize;
        return reverse ? standardGraphicSize + 2 * a : standardGraphicSize - 2 * a;
    }
    return standardGraphicSize;
}

void CGameTool::ScaleParticle(eng::SceneObject* gameObj, float scale, bool scaleTransform) {
    if (!Alive(gameObj)) {
        return;
    }
    auto scaleOne = [scale](eng::SceneObject& o) {
        // Goes through the component list so that every particle system on the object is reached,
        // not just one.
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            auto* ps = dynamic_cast<eng::ParticleSystem*>(o.ComponentAt(i));
            if (!ps || !ps->IsAlive()) {
                continue;
            }
            if (ps->main.startSize3D) {
                // The multipliers are changed in place, so repeated calls add up: scaling by 0.5
                // twice leaves a quarter of the size.
                ps->main.startSizeXMultiplier *= scale;
                ps->main.startSizeYMultiplier *= scale;
            } else {
                ps->main.startSizeMultiplier *= scale;
            }
        }
    };
    // VisitBelow leaves out the node it starts from, so the root is scaled separately.
    scaleOne(*gameObj);
    VisitBelow(*gameObj, scaleOne);
    if (scaleTransform) {
        // Only the root's transform is scaled, since the children inherit it; scaling each of them
        // too would compound the factor with depth.
        gameObj->transform().SetLocalScale(gameObj->transform().localScale() * scale);
    }
}

void CGameTool::ScaleParticleAutoScreen(eng::SceneObject* gameObj, bool scaleTransform) {
    // A base size of 1 turns the screen adjustment into a plain factor: 0.775 at 1080 x 2400, and
    // 1 on screens of 9:16 or wider.
    ScaleParticle(gameObj, ExpandScreenGraphicSize(1, false), scaleTransform);
}

eng::Vector2 CGameTool::ConstrainRect(eng::Vector2 minRect, eng::Vector2 maxRect, eng::Vector2 minArea,
                                      eng::Vector2 maxArea) {
    eng::Vector2 offset;
    const float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
    const float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
    // Content larger than the area gets room to move: the area grows by the excess on both sides.
    // Content 0..12 in an area 0..10 widens it to -2..12 and needs no shift, while content 3..15
    // is moved by -3. The corners are by-value copies, so the caller's stay as they were.
    if (contentX > areaX) {
        const float diff = contentX - areaX;
        minArea.x -= diff;
        maxArea.x += diff;
    }
    if (contentY > areaY) {
        const float diff = contentY - areaY;
        minArea.y -= diff;
        maxArea.y += diff;
    }
    // The offset is the shift that brings the content back inside: -2..3 in an area 0..10 gives
    // +2. After the widening above the content fits, so one side at most corrects each axis.
    if (minRect.x < minArea.x) {
        offset.x += minArea.x - minRect.x;
    }
    if (maxRect.x > maxArea.x) {
        offset.x -= maxRect.x - maxArea.x;
    }
    if (minRect.y < minArea.y) {
        offset.y += minArea.y - minRect.y;
    }
    if (maxRect.y > maxArea.y) {
        offset.y -= maxRect.y - maxArea.y;
    }
    return offset;
}

bool CGameTool::ContainsView(eng::RectTransform* target, eng::Rect viewBounds, eng::ScrollRect* scrollRect) {
    if (!target || !target->IsAlive() || !scrollRect || !scrollRect->IsAlive()) {
        return false;
    }
    const eng::RectTransform* viewport = scrollRect->Viewport();
    if (!viewport) {
        return false;
    }
    // The target is measured in the viewport's space, so viewBounds has to be given in that space
    // too.
    const eng::Rect bounds = eng::RectTransform::CalculateRelativeBounds(*viewport, *target);
    const eng::Vector2 offset = ConstrainRect(bounds.min(), bounds.max(), viewBounds.min(), viewBounds.max());
    // True means the target would have to be shifted to lie within the view bounds; false covers a
    // target already inside as well as the missing objects above. Comparing with exactly 0 works
    // because an axis without a correction is never modified.
    return offset.x != 0 || offset.y != 0;
}

void CGameTool::LayoutGroupAutoSetAnchor(eng::RectTransform* layoutGroupRect, bool isOver) {
    if (!layoutGroupRect || !layoutGroupRect->IsAlive()) {
        return;
    }
    // Left middle when isOver is set, otherwise the centre. Using one point for both anchors and
    // the pivot makes the zero position below put the pivot exactly on that point of the parent.
    const eng::Vector2 a(isOver ? 0.0f : 0.5f, 0.5f);
    layoutGroupRect->SetAnchorMin(a);
    layoutGroupRect->SetAnchorMax(a);
    layoutGroupRect->SetPivot(a);
    layoutGroupRect->SetAnchoredPosition({0, 0});
}

}  // namespace wendle
