// Tools for the scene and presentation layer: walks and searches of an object's tree, layers and
// renderers, ground and navigation-mesh placement, ground-plane angles, colours and screen fits.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

// The engine modules of the UI and of physics are dependencies of util's .cpp files only.
namespace eng {
class NavMeshAgent;
class RectTransform;
class ScrollRect;
class Transform;
struct RaycastHit;
}  // namespace eng

namespace wendle {

/// Static tools. An object that is null or destroyed counts as dead: every operation on a dead
/// root does nothing and returns null or false. Positions are 3-vectors with y up.
class CGameTool {
public:
    /// Layer mask of the ground layer (layer 8): the default of the ground and mesh operations.
    static constexpr int StandingLayer = 256;
    static constexpr float DOUBLE_PI = 6.2831855f;   ///< 2π in single precision
    static constexpr float HALF_PI = 1.5707964f;     ///< π/2
    static constexpr float QUARTER_PI = 0.7853982f;  ///< π/4
    static constexpr eng::Vector3 VECTOR_ZERO{};     ///< the zero vector

    /// The ground-to-mesh height calibration (starts 0), written by CalcRelativeYGroundToMesh.
    /// Global state: a reset puts both back.
    [[nodiscard]] static float& RelativeYGroundToMesh();
    /// The mesh point of the calibration (starts zero).
    [[nodiscard]] static eng::Vector3& MeshPivot();

    // ---- scene tree ----

    /// The component T of the object, or null.
    template <class T>
    [[nodiscard]] static T* GetComponent(eng::SceneObject* target) {
        return Alive(target) ? target->GetComponent<T>() : nullptr;
    }
    /// The existing component T, else a newly added one.
    template <class T>
    static T* AddComponent(eng::SceneObject* target) {
        if (!Alive(target)) {
            return nullptr;
        }
        T* c = target->GetComponent<T>();
        return c ? c : target->AddComponent<T>();
    }
    /// Destroys the component T (at the end of the frame) when present.
    template <class T>
    static void RemoveComponent(eng::SceneObject* go) {
        if (T* c = GetComponent<T>(go)) {
            eng::Destroy(c);
        }
    }

    /// `layer` on the node, except that with `ignorelayer` 1 or more a node already on
    /// `ignorelayer` keeps its layer; with `includeChildren` the same on every child, recursively
    /// (the children of a skipped node are still visited).
    static void ChangeLayer(eng::SceneObject* obj, int layer, bool includeChildren, int ignorelayer = 0);
    static void ChangeLayer(eng::Transform* trans, int layer, bool includeChildren, int ignorelayer = 0);
    /// Switches the node's renderer (when it has one), and with `includeChildren` every renderer below.
    static void EnableRender(eng::Transform* trans, bool render, bool includeChildren);
    /// Destroys a live object (at the end of the frame) and empties the reference.
    static void DestroyObject(eng::SceneObject*& obj);
    /// Destroys the object at the end of the frame (outside the authoring editor, where at once
    /// would also drop its assets).
    static void DestroyImmediate(eng::SceneObject* obj);

    using Predicate = std::function<bool(eng::SceneObject&)>;
    /// The first descendant (the root excluded) for which `pred` holds, depth first in child
    /// order: a child is tested, then its subtree, before its next sibling. Inactive objects count.
    [[nodiscard]] static eng::SceneObject* FindChild(eng::SceneObject* go, const Predicate& pred);
    /// The same with exact, case-sensitive name equality.
    [[nodiscard]] static eng::SceneObject* FindChild(eng::SceneObject* go, std::string_view name);
    /// The same, testing the root first when `include_root`.
    [[nodiscard]] static eng::SceneObject* FindChild(eng::SceneObject* go, const Predicate& pred, bool include_root);
    /// Appends every matching descendant to `list`, in the same order.
    static void FindChildren(eng::SceneObject* go, const Predicate& pred, std::vector<eng::SceneObject*>& list);
    /// Calls `action` on the root (when `includeRoot`) and on every descendant, depth first.
    static void ForEachChildren(eng::SceneObject* go, const std::function<void(eng::SceneObject&)>& action,
                                bool includeRoot);
    /// The same, passing `url` unchanged to every call.
    static void ForEachChildren(eng::SceneObject* go, std::string_view url,
                                const std::function<void(eng::SceneObject&, std::string_view)>& action,
                                bool includeRoot);

    // ---- layer masks ----

    /// The mask with the bit of `layer` (mod 32) set.
    [[nodiscard]] static int AddToLayerMask(int layerMask, int layer);
    /// The mask with the bit of `layer` (mod 32) cleared.
    [[nodiscard]] static int RemoveFromLayerMask(int layerMask, int layer);
    [[nodiscard]] static int AddToLayerMask(int layerMask, std::span<const int> layers);
    [[nodiscard]] static int RemoveFromLayerMask(int layerMask, std::span<const int> layers);

    // ---- ground and navigation mesh ----

    /// A ray from (pos.x, 2000, pos.z) straight down, 5000 long, against the layers of `layer`.
    static bool RaycastDown(eng::Vector3 pos, eng::RaycastHit& hit, int layer = StandingLayer);
    /// The nearest mesh point within `radius` (areas `areamask`) of the ground under `pos` (or
    /// of (pos.x, MeshPivot.y, pos.z) over empty space); that point itself when there is none.
    [[nodiscard]] static eng::Vector3 AdjustToMesh(eng::Vector3 pos, int areamask, float radius = 100,
                                                   int layer = StandingLayer);
    /// Moves the agent to AdjustToMesh(pos, allowmask, radius, layer).
    static void AdjustToMesh(eng::Vector3 pos, eng::NavMeshAgent* nav, int allowmask, float radius = 100,
                             int layer = StandingLayer);
    /// On ground with a mesh point within `radius`: that point and `succes` true; otherwise
    /// (x, MeshPivot.y, z) of the ground point (or of `pos`) and `succes` false. (sic) "succes".
    [[nodiscard]] static eng::Vector3 NpcAdjustToMesh(eng::Vector3 pos, int allowmask, bool& succes, float radius = 100,
                                                      int layer = StandingLayer);
    /// Measures the mesh's height above the ground under `pivot` (mesh points within 2 of the
    /// ground, area 1); 0 when there is no ground or mesh there.
    static void CalcRelativeYGroundToMesh(eng::Vector3 pivot);
    /// The ground point under `pos` raised by the calibration; (pos.x, 2000, pos.z) over empty space.
    [[nodiscard]] static eng::Vector3 AdjustToGround(eng::Vector3 pos, int layer = StandingLayer);

    // ---- geometry and numbers ----

    /// One wrap only: at or below -2π add 2π, at or above 2π subtract it.
    [[nodiscard]] static float AdjustAngleRad(float angleRad);
    /// The yaw of a ground-plane direction in radians: 0 along +z, growing towards +x (π along
    /// -z, -π/2 along -x); 0 for the zero direction, which has none.
    [[nodiscard]] static float YawFromXZRad(float x, float z);
    [[nodiscard]] static float YawFromXZRad(eng::Vector2 v) { return YawFromXZRad(v.x, v.y); }
    [[nodiscard]] static float YawFromXZRad(eng::Vector3 v) { return YawFromXZRad(v.x, v.z); }
    /// Ground-plane distance; y is ignored.
    [[nodiscard]] static float Distance(eng::Vector3 a, eng::Vector3 b);
    /// (x1 - x2)² + (y1 - y2)² <= dist².
    [[nodiscard]] static bool WithinDistance(float x1, float y1, float x2, float y2, float dist);
    /// The angle from `from` to `to` in degrees: the angle between them when turning
    /// counter-clockwise, 360 minus it otherwise (360 for equal directions or a zero vector).
    [[nodiscard]] static float VectorAngle(eng::Vector2 from, eng::Vector2 to);
    /// rate / 10000 x standard in single precision, truncated toward zero (rate in ten-thousandths).
    [[nodiscard]] static int CalculateRate(int standard, int rate);
    /// max(CalculateRate(price x count, rate), count).
    [[nodiscard]] static int CalculateMoney(int price, int count, int rate);
    /// The same at one decimal: round(a x 10) = round(b x 10), halves to even.
    [[nodiscard]] static bool Approximately(float a, float b);
    [[nodiscard]] static bool IsSimilar(eng::Vector3 p1, eng::Vector3 p2);

    // ---- colours and screen ----

    /// 0xRRGGBB, alpha 1.
    [[nodiscard]] static eng::Color RGBToColor(uint32_t color);
    /// 0xRRGGBBAA.
    [[nodiscard]] static eng::Color RGBAToColor(uint32_t color);
    /// Hexadecimal 0xRRGGBB text (an optional "0x"); a text that is no such number gives black
    /// with an error line.
    [[nodiscard]] static eng::Color StringRGBToColor(std::string_view strColor);
    /// Whether the main camera shows `pos` on the screen (false without a main camera). (sic)
    [[nodiscard]] static bool isCameraVisisble(eng::Vector3 pos);
    /// On screens narrower than 9:16 the size grows (`reverse`) or shrinks by twice the missing
    /// aspect times the size; otherwise it is kept.
    [[nodiscard]] static float ExpandScreenGraphicSize(float standardGraphicSize, bool reverse = false);
    /// Scales the start size of every particle system of the subtree (inactive ones included; per
    /// axis x and y only with separate axes), and with `scaleTransform` the object's scale too.
    static void ScaleParticle(eng::SceneObject* gameObj, float scale, bool scaleTransform = false);
    /// ScaleParticle by ExpandScreenGraphicSize(1).
    static void ScaleParticleAutoScreen(eng::SceneObject* gameObj, bool scaleTransform = false);
    /// The offset that moves the rectangle (minRect..maxRect) into the area (an area smaller than
    /// the rectangle first grows by the excess on both sides).
    [[nodiscard]] static eng::Vector2 ConstrainRect(eng::Vector2 minRect, eng::Vector2 maxRect, eng::Vector2 minArea,
                                                    eng::Vector2 maxArea);
    /// True when `target`, measured in the scroll view's viewport, sticks out of `viewBounds`.
    [[nodiscard]] static bool ContainsView(eng::RectTransform* target, eng::Rect viewBounds,
                                           eng::ScrollRect* scrollRect);
    /// Anchors and pivot at (0 when `isOver`, else 0.5; 0.5), anchored position zero.
    static void LayoutGroupAutoSetAnchor(eng::RectTransform* layoutGroupRect, bool isOver);

private:
    [[nodiscard]] static bool Alive(const eng::SceneObject* o) { return o && o->IsAlive(); }
};

}  // namespace wendle
