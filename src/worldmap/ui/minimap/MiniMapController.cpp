// The mini map's blocked-cell markers: the pool, the refresh and the placing.
#include "worldmap/ui/minimap/MiniMapController.h"

#include <string>
#include <vector>

#include "config/tables/JCMine.gen.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/GameObjectPool.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

using T = MiniMapController;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("MiniMapController",
                      {MemberComponentRef<eng::RectTransform, &T::miniMapPanel>("miniMapPanel", "RectTransform"),
                       MemberComponentRef<eng::RectTransform, &T::cameraIndicator>("cameraIndicator", "RectTransform"),
                       SpriteName<T>(
                           "unavailableTileSprite", [](const T& t) { return t.unavailableTileSprite; },
                           [](T& t, eng::SpritePtr s) { t.unavailableTileSprite = std::move(s); })});
}

eng::RectTransform* RectOf(eng::Component& c) { return c.GameObject().GetComponent<eng::RectTransform>(); }

// The cell under the main camera; (0, 0) without a camera or a map.
eng::Vector3Int CameraCell() {
    const eng::Tilemap* map = SlgMapTileMgr::Instance()->Tilemap();
    const eng::Camera* cam = eng::Camera::main();
    if (!map || !cam) {
        return {};
    }
    const eng::Vector3Int cell = map->WorldToCell(cam->transform().position());
    return {cell.x, cell.y, 0};
}

}  // namespace

void MiniMapController::RegisterClass() {
    // Only the map's layout names this class: nothing else would pull it into the program.
    [[maybe_unused]] static const bool shipped = [] {
        eng::UiTypeTable::Ship(&RegisterFields);
        return true;
    }();
}

MiniMapController::MiniMapController() = default;
MiniMapController::~MiniMapController() = default;

void MiniMapController::Start() {
    // The template every marker is cloned from: a node named as the markers, with an image.
    eng::SceneObject* tmpl = eng::SceneObject::Create(kMarkerName);
    tmpl->AddComponent<eng::RectTransform>();
    tmpl->AddComponent<eng::Image>();
    tmpl->transform().SetParent(&GameObject().transform(), false);
    _markerTemplate = tmpl;
    _markerPool = std::make_unique<GameObjectPool>(tmpl);
    _markerPool->PreLoad(kPoolStart);
    _idleMarkers = kPoolStart;
    if (eng::RectTransform* indicator = cameraIndicator.get()) {
        if (miniMapPanel) {
            indicator->SetParent(miniMapPanel.get(), false);
        }
        indicator->SetAsLastSibling();
        indicator->SetSizeDelta({kIndicatorUnits, kIndicatorUnits});
    }
}

void MiniMapController::Update() {
    // The loop starts one frame late, once the map has placed its camera.
    if (!_started) {
        _started = true;
        return;
    }
    RefreshMarkers();
    if (eng::RectTransform* indicator = cameraIndicator.get()) {
        // The markers put the camera at the panel's origin: the indicator marks it there.
        indicator->SetAnchoredPosition({0, 0});
    }
}

void MiniMapController::OnDestroy() {
    if (_markerPool) {
        _markerPool->DisposePool();
    }
}

size_t MiniMapController::MarkersMade() const { return _activeMarkers.size() + _idleMarkers; }

void MiniMapController::RefreshMarkers() {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (!map->Tilemap() || !_markerPool) {
        return;
    }
    std::set<eng::Vector3Int, CellLess> current;
    const JCMapAvailable* table = map->BlockedCells().Source();
    if (table && !table->map_available.empty()) {
        for (const eng::Vector2Int chunk : map->GetChunkCoords()) {
            for (const eng::Vector3Int cell : map->GetTilesInChunk(chunk)) {
                if (!map->IsAvailable(cell, false)) {
                    current.insert(cell);
                }
            }
        }
    } else if (!_saidNoTable) {
        // Every frame would say it again: once is enough. Markers already out go back below.
        _saidNoTable = true;
        eng::Logger::Write(eng::LogType::Warning, std::string("MiniMapController: the blocked-cell table is ") +
                                                      (table ? "empty" : "missing") + "; no markers drawn");
    }
    for (const eng::Vector3Int cell : _lastProcessedTiles) {
        if (!current.contains(cell)) {
            if (const auto it = _activeMarkers.find(cell); it != _activeMarkers.end()) {
                Return(it->second.get());
                _activeMarkers.erase(it);
            }
        }
    }
    const eng::Vector3Int camera = CameraCell();
    for (const eng::Vector3Int cell : current) {
        if (_lastProcessedTiles.contains(cell) && _activeMarkers.contains(cell)) {
            continue;
        }
        _idleMarkers -= _idleMarkers > 0 ? 1 : 0;  // the pool hands out an idle marker before it makes one
        eng::SceneObject* node = _markerPool->Peek(miniMapPanel ? miniMapPanel.get() : &GameObject().transform());
        auto* marker = node ? node->GetComponent<eng::Image>() : nullptr;
        if (!marker) {
            continue;
        }
        if (node->name() != kMarkerName) {
            node->SetName(kMarkerName);  // a clone is named after its template's copy
        }
        if (eng::RectTransform* rect = RectOf(*marker)) {
            rect->SetSizeDelta({kCellUnits, kCellUnits});
        }
        _activeMarkers[cell] = marker;
    }
    for (auto& [cell, marker] : _activeMarkers) {
        if (marker) {
            Place(*marker, cell, camera);
        }
    }
    if (eng::RectTransform* indicator = cameraIndicator.get()) {
        indicator->SetAsLastSibling();  // above markers taken this frame
    }
    _lastProcessedTiles = std::move(current);
}

void MiniMapController::Place(eng::Image& marker, eng::Vector3Int cell, eng::Vector3Int camera) const {
    if (eng::RectTransform* rect = RectOf(marker)) {
        rect->SetAnchoredPosition(
            {static_cast<float>(cell.x - camera.x) * kCellUnits, static_cast<float>(cell.y - camera.y) * kCellUnits});
    }
    if (marker.sprite() != unavailableTileSprite) {
        marker.SetSprite(unavailableTileSprite);
    }
    if (marker.color() != kMarkerColor) {
        marker.SetColor(kMarkerColor);
    }
}

void MiniMapController::Return(eng::Image* marker) {
    if (!marker) {
        return;
    }
    eng::SceneObject* node = &marker->GameObject();
    // The pool keeps at most MAX_POOL_SIZE idle markers; one beyond that is destroyed.
    if (_idleMarkers >= MAX_POOL_SIZE) {
        node->SetActive(false);
        eng::Destroy(node);
        return;
    }
    ++_idleMarkers;
    _markerPool->RCycle(node);
}

}  // namespace wendle
