/*
 * Tracks which chunk of the map the camera is over and announces a change of chunk. Both the
 * delayed first check and the camera's move events lead to UpdateVisibleChunks, which turns the
 * camera position into a chunk, compares it with the one held by SlgMapTileMgr, stores the new
 * neighbours there, fires the change event and stores the new chunk last. Chunks are counted from
 * the lower corner of mapBounds, which Awake has to read first.
 */
#include "worldmap/view/TilemapDynamicLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

namespace {

// Rounds towards minus infinity, where integer division would round towards zero. With size 8,
// offset 17 gives 2 and offset -1 gives -1, so cells just outside the lower edge do not fall into
// chunk 0.
int32_t FloorDiv(int64_t offset, int32_t size) {
    if (size <= 0) {
        return 0;  // a template with no chunk size has one chunk
    }
    const double c = std::floor(static_cast<double>(offset) / size);
    return static_cast<int32_t>(
        std::clamp<double>(c, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void RegisterType(eng::UiTypeTable& table) {
    using T = TilemapDynamicLoader;
    table.Register<T>(
        "TilemapDynamicLoader",
        {eng::fields::Int32<T>(
             "chunkSize", [](const T& t) { return t.chunkSize; }, [](T& t, int32_t v) { t.chunkSize = v; }),
         eng::fields::Flag<T>(
             "isCheckCamposChanged", [](const T& t) { return t.isCheckCamposChanged; },
             [](T& t, bool v) { t.isCheckCamposChanged = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void TilemapDynamicLoader::Awake() {
    tilemap = GameObject().GetComponent<eng::Tilemap>();
    mainCamera = eng::Camera::main();
    if (eng::Tilemap* map = tilemap.get()) {
        // Compressing first shrinks the bounds to the painted cells; read earlier, they could
        // still include cells since cleared, which would shift the chunk numbers.
        map->CompressBounds();
        mapBounds = map->cellBounds();
    }
}

// The delayed check covers a camera that sends no move event after the map opens; its chunk would
// otherwise go unannounced.
void TilemapDynamicLoader::OnEnable() {
    (void)StartRoutine(FirstCheck());
    CEventManager::RegEventHandler<CEvent::CamPosChangeEvent>(
        this, [this](const EventSender&, const CEvent::CamPosChangeEvent&) { UpdateVisibleChunks(); });
}

void TilemapDynamicLoader::OnDisable() { CEventManager::UnregEventHandler(this); }

eng::Routine TilemapDynamicLoader::FirstCheck() {
    co_await eng::WaitSeconds{kFirstCheckDelay};
    UpdateVisibleChunks();
}

eng::Vector2Int TilemapDynamicLoader::GetChunkCoord(eng::Vector3 worldPos) const {
    const eng::Tilemap* map = tilemap.get();
    return map ? GetChunkCoord(map->WorldToCell(worldPos)) : eng::Vector2Int{};
}

eng::Vector2Int TilemapDynamicLoader::GetChunkCoord(eng::Vector3Int cellPos) const {
    // Widening to 64 bits before the subtraction keeps extreme cells from overflowing 32 bits.
    return {FloorDiv(int64_t{cellPos.x} - mapBounds.xMin(), chunkSize),
            FloorDiv(int64_t{cellPos.y} - mapBounds.yMin(), chunkSize)};
}

std::vector<eng::Vector2Int> TilemapDynamicLoader::GetDirectionByAll() {
    return {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
}

std::vector<eng::Vector2Int> TilemapDynamicLoader::GetAdjacentChunks(eng::Vector2Int centerChunk) const {
    std::vector<eng::Vector2Int> out;
    for (const eng::Vector2Int d : GetDirectionByAll()) {
        out.push_back({Clamp32(int64_t{centerChunk.x} + d.x), Clamp32(int64_t{centerChunk.y} + d.y)});
    }
    return out;
}

// With chunk size 8 and a map 20 cells wide, chunk 2 spans x 16 to 19 instead of 23. A chunk
// wholly past the map gets an upper end below its lower one: chunk 3 gives 24 to 19.
std::array<int32_t, 4> TilemapDynamicLoader::GetChunkWorldBounds(eng::Vector2Int chunkCoord) const {
    const int64_t minX = int64_t{chunkCoord.x} * chunkSize;
    const int64_t minY = int64_t{chunkCoord.y} * chunkSize;
    const int64_t maxX = std::min<int64_t>(minX + chunkSize - 1, int64_t{mapBounds.size.x} - 1);
    const int64_t maxY = std::min<int64_t>(minY + chunkSize - 1, int64_t{mapBounds.size.y} - 1);
    return {Clamp32(minX), Clamp32(minY), Clamp32(maxX), Clamp32(maxY)};
}

void TilemapDynamicLoader::Start() {
    if (!mainCamera) {
        mainCamera = eng::Camera::main();
    }
}

void TilemapDynamicLoader::UpdateVisibleChunks() {
    if (!mainCamera) {
        mainCamera = eng::Camera::main();  // the map's camera may wake after this object
    }
    const eng::Camera* cam = mainCamera.get();
    if (!cam) {
        return;
    }
    const eng::Vector2Int centre = GetChunkCoord(cam->transform().position());
    // With tracking off the step ends before announced_ is set, so the first step after it is
    // switched on still announces.
    if (!isCheckCamposChanged) {
        return;
    }
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    // The manager's chunk reads (0, 0) before any reading, so a camera that starts in chunk (0, 0) would match it
    // and its zone would never be asked for: the first reading of a freshly bound map always announces.
    if (announced_ && centre == mgr->MCamInChunkPos()) {
        return;
    }
    announced_ = true;
    mgr->SetMCamInadjacentChunks(GetAdjacentChunks(centre));
    // The manager's handler reads the previous chunk while it builds the zone.
    CEventManager::FireEvent(EventSender(this), CEvent::CamInChunkPosChangeEvent{});
    mgr->SetMCamInChunkPos(centre);
}

}  // namespace wendle
