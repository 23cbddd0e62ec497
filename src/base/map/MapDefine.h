// The root of the home-base map: the map shown at the moment, its mode entries, its per-frame
// work and the switches of map control and of the walkers' behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "foundation/design/MonoSingleton.h"

namespace eng {
class SceneObject;
class TextMesh;
class Transform;
}  // namespace eng

namespace wendle {

class ArenaMap;
class ArenaMapHandler;
class BaseMapWorld;
class IMapCommon;
class IMapDataControl;
struct CJsonAllianceInfo;
struct CJsonPlayer;

/// How the own-base map shows a base.
enum class HostMapMode : int32_t {
    hostMap = 0,       ///< the player's own base
    observer = 1,      ///< another player's base, read-only
    battleEditor = 2,  ///< the defence-layout editor
};

/// A map variant just made, with its own initialisation, which runs once the root holds it.
struct MapVariant {
    std::shared_ptr<IMapDataControl> map;  ///< the variant
    std::shared_ptr<IMapCommon> common;    ///< the same object's common face
    std::function<void()> initialise;      ///< the variant's own initialisation
};

/// The makers of the map variants, one per mode; the variants' library fills them at start-up.
/// A mode whose maker is missing logs an error and leaves no map.
struct MapVariantMakers {
    std::function<MapVariant(const std::shared_ptr<CJsonPlayer>&, HostMapMode)> Host;
    std::function<MapVariant(const std::shared_ptr<CJsonAllianceInfo>&)> Alliance;
    std::function<MapVariant(const std::shared_ptr<CJsonPlayer>&, int32_t battleMode)> Battle;
    std::function<MapVariant(const std::shared_ptr<CJsonPlayer>&, int32_t battleMode, int32_t expandNum)> Boss;
    std::function<MapVariant(const std::shared_ptr<CJsonPlayer>&)> Guide;
    std::function<MapVariant(const std::shared_ptr<CJsonPlayer>&)> LevelEditing;
};

/// The single map root on the scene object "MapDefine"; the scene must hold it (it is never
/// made on demand). It holds at most one map at a time.
class MapDefine : public MonoSingleton<MapDefine> {
public:
    bool debugLine = false;         ///< draw the path grid's lines in the overlay
    bool debugGrid = false;         ///< build the debug overlay
    bool collision = true;          ///< placement tests for collisions
    bool displayClickRect = false;  ///< draw every building's click rectangle
    bool textMeshVisible = true;    ///< debug cell labels shown
    /// Draws the map's (or the battle's) edge line; the scene's own, else made when the root wakes.
    eng::Ref<eng::LineRenderer> lineRenderer;
    /// Draws the retreat ellipse; the scene's own, else made when the root wakes.
    eng::Ref<eng::LineRenderer> RetreatArea;
    /// The home-base map's object (the variants show and hide it); the scene's own, else made
    /// when the root wakes.
    eng::Ref<eng::SceneObject> BaseMap;
    /// The hero arena's object, shown while the arena map is; the scene's own, else made (hidden)
    /// when the root wakes.
    eng::Ref<eng::SceneObject> ArenaMap;

    /// The current home-base map; null in arena mode or after Dispose.
    [[nodiscard]] IMapDataControl* Map() const { return _map.get(); }
    /// The current map's entity world; null without a map.
    [[nodiscard]] BaseMapWorld* MapWorld() const;
    [[nodiscard]] IMapCommon* MapCommon() const { return _mapCommon.get(); }
    [[nodiscard]] bool IsFightMode() const { return _isFightMode; }
    void SetIsFightMode(bool value) { _isFightMode = value; }

    /// The current map through the current root, or null without root or map.
    [[nodiscard]] static IMapDataControl* CurrentMap();

    /// The placement bounds of an x × y grid in iso hundredths: (-W/2, -H/2), (W/2, -H/2),
    /// (W/2, H/2), (-W/2, H/2), the halves truncated toward zero.
    [[nodiscard]] static std::vector<eng::Vector2Int> BoundPointsOf(int32_t xNumber, int32_t yNumber,
                                                                    int32_t gridPixelSize);

    // ---- the map's outline
    /// Builds the outline of the current map after its buildings are loaded: the overlay's
    /// templates, the edge line with the retreat ellipse, the placement bounds, the cell labels,
    /// then the edge line laid out and hidden.
    void InitDefine();
    /// The placement bounds of the current map (`BoundPointsOf` its size).
    void InitMapBoundPoints();
    /// Lays the edge line out and hides it.
    void InitMapArea();
    /// In a battle that draws the battle edge: the closed line around the defender's buildings,
    /// mines left out unless the first; kept empty when the map has no building.
    void InitBattleEdgeLinePoint();
    /// A dungeon battle of mode 7 against a defender 3101 … 3109 uses the battle edge.
    [[nodiscard]] bool IsRenderBattleEdge() const;
    /// Shows (red in a fight, else white) or hides the edge line.
    void RenderEdgeLine(bool render);
    /// The same, doing nothing when the line already is in that state.
    void RenderMapArea(bool render);
    /// Shows the edge line for `lifeTime` seconds (a new call restarts the time), or hides it.
    void RenderMapAreaByLifeTime(bool render, float lifeTime);
    /// Hides the edge line (the end of a timed show).
    void HideMapArea();
    /// Shows (yellow) or hides the retreat ellipse.
    void RenderRetreatArea(bool render);
    /// Lays the edge line around the current map's grid (its four corners, the first repeated)
    /// and sets the retreat ellipse from it; nothing without a map.
    void InitEdgeLinePoint();
    /// The closed retreat ellipse: 101 points, 3.6 degrees apart, the last repeating the first.
    [[nodiscard]] std::vector<eng::Vector3> RetreatAreaPoints() const;
    /// Whether a world position lies strictly inside the current edge: the battle edge when it is
    /// drawn and laid out, else the map's edge line.
    [[nodiscard]] bool PositionInEdge(eng::Vector2 position) const;
    [[nodiscard]] float EllipseRadiusX() const { return _ellipseRadiusX; }
    [[nodiscard]] float EllipseRadiusY() const { return _ellipseRadiusY; }
    /// The retreat radii of an edge line p0..p3: half the x span of p1 and p3 plus 1, half the
    /// y span of p2 and p0 plus 0.5.
    [[nodiscard]] static std::pair<float, float> EllipseRadii(const std::vector<eng::Vector3>& edge);

    // ---- the debug overlay (built only with debugGrid)
    eng::Ref<eng::SceneObject> _debugPrefab;    ///< template of a cell label's holder; made when missing
    eng::Ref<eng::SceneObject> debugAnchor;     ///< template of an anchor mark; made when missing
    eng::Ref<eng::SceneObject> debugMapCenter;  ///< template of the map-centre mark; none: no mark
    /// Makes the missing label and anchor templates.
    void InitDebug();
    /// One label holder per cell of the current map at the cell's centre, labelled "x,y" (the
    /// previous map's labels are dropped first), and the map-centre mark.
    void InitGridGameObject();
    /// A green centred label of size 100 under `trans`, at its origin, scaled to 0.01.
    eng::TextMesh* CreateTextMesh(const std::string& text, eng::Transform& trans);
    /// Shows or hides every cell label, last first.
    void SetTextMeshVisible(bool visible);
    /// Recolours the label of cell `index`; nothing for an index without label.
    void ChangeGridColor(int32_t index, eng::Color color);
    /// Marks a packed position and a view position (the latter twice as large).
    void RenderAnchor(eng::Vector2Int sPosition, eng::Vector2 viewPosition);
    /// Gives the home-base map's object the click box it lacks (centre 0, size 20.48 × 13.64 × 0.2).
    void FixError();
    /// Logs the home-base map's pointer trigger and whether it works.
    void PrintMapInfo();
    /// The cell label holders, in cell order.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& GridObjList() const { return _gridObjList; }

    /// The variant makers (global state: a reset empties them).
    [[nodiscard]] static MapVariantMakers& Variants();

    // ---- the mode entries ----
    void InitHostMap(const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode);
    void InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo);
    void InitBattleMap(const std::shared_ptr<CJsonPlayer>& info, int32_t battleMode);
    /// A boss battle; modes 20012 and 53 then switch the background (map 100, the defender's
    /// own picture).
    void InitBossMap(const std::shared_ptr<CJsonPlayer>& info, int32_t battleMode, int32_t expandNum);
    void InitGuideMap(const std::shared_ptr<CJsonPlayer>& info);
    void InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& info);
    /// The hero arena: held beside the home-base maps, so `Map` stays none; the fight mode is
    /// `inBattle`.
    void InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle);
    /// The current arena map, or null.
    [[nodiscard]] wendle::ArenaMap* CurrentArenaMap() const { return _arenaMap.get(); }
    /// The arena map's input handler, or null without an arena map.
    [[nodiscard]] wendle::ArenaMapHandler* ArenaMapHandler() const;

    /// First step of every mode entry: fight mode off, the current maps disposed and dropped.
    void Preprocess();
    /// Enters a map: Preprocess, store the map (so that its initialisation reaches it through
    /// the root), set the fight mode, then run `initialise`. `common` is the same map's common
    /// face.
    void EnterMap(std::shared_ptr<IMapDataControl> map, std::shared_ptr<IMapCommon> common, bool fightMode,
                  const std::function<void()>& initialise);
    /// Tears the current map down, ends a timed show of the edge line and clears the debug overlay.
    void Dispose();
    /// The map-wide switch of the behaviours: heroes that are not reviving follow it; walkers all
    /// stop when off, and only those with a construction to serve start when on.
    void EnableMapAIBehaviour(bool enable);

    /// Switches touch input and the camera's panning and zooming of the current map's handler
    /// and of the arena map's handler together; a map without handler is left alone.
    void EnableMapControl(bool enable);
    /// Sets the zoom of both handlers' cameras (within the camera's limits).
    void SetMapCameraViewSize(float viewSize);

    /// Makes the two line renderers the scene did not give, both hidden.
    void Initialize() override;
    void Uninitialize() override { Dispose(); }

protected:
    /// Each frame: the current map's handler (camera and gestures), then the map's data update.
    void Update() override;
    /// Uninitialises, then takes the map hooks back.
    void OnDestroy() override;

private:
    // What the entity layer asks of the current map (its fight mode, the kind of a building on a
    // cell and the path grid's obstacles) and what the home-base managers ask of it (its
    // buildings' map records). Installed while a map is held.
    class Hooks;
    void InstallHooks(bool install);
    // Enters the variant a maker made; false (no map, and a log) without a maker.
    bool Enter(const char* mode, bool hasMaker, const std::function<MapVariant()>& make, bool fightMode);

    // Destroys the cell labels and the marks.
    void ClearDebug();

    std::vector<eng::Ref<eng::SceneObject>> _gridObjList;  // cell label holders
    std::vector<eng::Ref<eng::SceneObject>> marks_;        // anchor and centre marks made
    std::shared_ptr<Hooks> hooks_;                         // the entity layer's view of the map
    std::shared_ptr<IMapDataControl> _map;                 // the current map variant
    std::shared_ptr<IMapCommon> _mapCommon;                // the same map's common face
    std::shared_ptr<wendle::ArenaMap> _arenaMap;           // the hero arena, never beside a map
    bool _isFightMode = false;                             // the current map is a battle map
    float _ellipseRadiusX = 0;                             // the retreat ellipse's half extents
    float _ellipseRadiusY = 0;
};

}  // namespace wendle
