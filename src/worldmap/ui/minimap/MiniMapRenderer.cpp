// The mini map's picture: the map camera, the tint pass and the glide to a tapped point.
#include "worldmap/ui/minimap/MiniMapRenderer.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

using T = MiniMapRenderer;

// Keeps a map camera over the main camera, colours the map's tiles by whether their cell is
// blocked, and glides the main camera to a tapped point. Start fits the map camera to the map and
// looks up the main camera; Update then follows, tints and moves, in that order. OnPointerClick
// sets up a glide and takes its first step, and StepMove, called from Update, finishes it;
// isMoving links the two. The constants here are the tints remembered per cell, where 0 means none
// written yet.
constexpr uint8_t kFree = 1;
constexpr uint8_t kBlocked = 2;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("MiniMapRenderer",
                      {MemberComponentRef<eng::Camera, &T::mapCamera>("mapCamera", "Camera"),
                       MemberComponentRef<eng::RawImage, &T::miniMapDisplay>("miniMapDisplay", "RawImage"),
                       Colour<T>(
                           "availableColor", [](const T& t) { return t.availableColor; },
                           [](T& t, eng::Color c) { t.availableColor = c; }),
                       Colour<T>(
                           "unavailableColor", [](const T& t) { return t.unavailableColor; },
                           [](T& t, eng::Color c) { t.unavailableColor = c; }),
                       Number<T>(
                           "moveDuration", [](const T& t) { return t.moveDuration; },
                           [](T& t, double v) { t.moveDuration = static_cast<float>(v); })});
}

}  // namespace

void MiniMapRenderer::RegisterClass() {
    // Only the map's layout names this class: nothing else would pull it into the program.
    [[maybe_unused]] static const bool shipped = [] {
        eng::UiTypeTable::Ship(&RegisterFields);
        return true;
    }();
}

void MiniMapRenderer::Start() {
    if (eng::Camera* cam = mapCamera.get()) {
        cam->orthographic = true;
    }
    if (eng::Camera* main = eng::Camera::main()) {
        mainCamera = &main->transform();
    }
    if (eng::Tilemap* map = SlgMapTileMgr::Instance()->Tilemap()) {
        const eng::BoundsInt& b = map->cellBounds();
        const float width = static_cast<float>(b.size.x) * map->cellSize.x;
        const float height = static_cast<float>(b.size.y) * map->cellSize.y;
        if (eng::Camera* cam = mapCamera.get()) {
            // Half of the larger side: bounds of 100 by 60 cells, each 1 by 0.5, measure 100 by 30
            // and give a size of 50.
            cam->orthographicSize = std::max(width, height) * 0.5F;
        }
        map->color = {1, 1, 1, 1};
    }
}

void MiniMapRenderer::Update() {
    eng::Camera* cam = mapCamera.get();
    if (cam && mainCamera) {
        const eng::Vector3 main = mainCamera->position();
        // The map camera keeps its own z. This runs before StepMove, so a glide step made below
        // reaches the map camera in the next frame.
        cam->transform().SetPosition({main.x, main.y, cam->transform().position().z});
    }
    TintTiles();
    // The glide's first step ran with the tap; the next one waits for the following frame.
    if (isMoving && eng::Time::frameCount() != _moveFrame) {
        StepMove(static_cast<float>(eng::Time::deltaTime()));
    }
}

void MiniMapRenderer::TintTiles() {
    _lastWrites = 0;
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    eng::Tilemap* map = mgr->Tilemap();
    if (!map) {
        return;
    }
    const eng::BoundsInt& b = map->cellBounds();
    const size_t cells = static_cast<size_t>(std::max(b.size.x, 0)) * static_cast<size_t>(std::max(b.size.y, 0));
    // A new map, or new bounds, starts with no tint known.
    if (_tintedMap != map || _tints.size() != cells) {
        _tintedMap = map;
        _tints.assign(cells, 0);
        _painted.assign(cells, 0);
        // A value other than the current revision forces the read below; one less also works at
        // revision 0, where the unsigned number wraps around.
        _paintedRevision = map->Revision() - 1;
    }
    // Which cells hold a tile is read again only when the map's cells changed.
    if (_paintedRevision != map->Revision()) {
        _paintedRevision = map->Revision();
        // The index runs row by row in step with x and y, here and in the tint loop. In bounds 3
        // wide, the second cell of the second row has index 4.
        size_t i = 0;
        for (int32_t y = b.yMin(); y < b.yMax(); ++y) {
            for (int32_t x = b.xMin(); x < b.xMax(); ++x, ++i) {
                _painted[i] = map->HasTile({x, y, b.zMin()}) ? 1 : 0;
            }
        }
    }
    const BlockedCellBitmap& blocked = mgr->BlockedCells();
    // Without a blocked-cell source, every cell that holds a tile counts as free.
    const bool anyBlocked = blocked.Source() != nullptr;
    size_t i = 0;
    for (int32_t y = b.yMin(); y < b.yMax(); ++y) {
        for (int32_t x = b.xMin(); x < b.xMax(); ++x, ++i) {
            if (!_painted[i]) {
                continue;
            }
            // The cell's own numbers, as the tile map gives them, are looked up.
            const uint8_t tint = anyBlocked && blocked.IsBlocked(x, y) ? kBlocked : kFree;
            // _tints keeps the kind of tint, not the colour, so a cell is written again only when
            // it switches between free and blocked or the tables were reset above.
            if (_tints[i] != tint) {
                _tints[i] = tint;
                map->SetColor({x, y, b.zMin()}, tint == kBlocked ? unavailableColor : availableColor);
                ++_lastWrites;
            }
        }
    }
}

void MiniMapRenderer::OnPointerClick(eng::PointerEventData& e) {
    eng::RawImage* display = miniMapDisplay.get();
    eng::Camera* cam = mapCamera.get();
    if (isMoving || !display || !cam || !mainCamera) {
        return;
    }
    const auto* rect = display->GameObject().GetComponent<eng::RectTransform>();
    const auto local =
        rect ? eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, e.position) : std::nullopt;
    if (!local) {
        return;
    }
    const eng::Rect r = rect->rect();
    if (r.width <= 0 || r.height <= 0) {
        return;
    }
    // Turns the point into fractions of the display, taking the pivot to be in its middle: on a
    // display 200 wide, local x = 50 gives (50 + 100) / 200 = 0.75. The fractions are then scaled
    // to the screen size.
    const float vx = (local->x + r.width / 2) / r.width;
    const float vy = (local->y + r.height / 2) / r.height;
    const eng::Screen& screen = eng::Screen::Get();
    _moveTarget = cam->ScreenToWorldPoint(
        {vx * static_cast<float>(screen.width), vy * static_cast<float>(screen.height), cam->nearClipPlane});
    _moveStart = mainCamera->position();
    _elapsed = 0;
    isMoving = true;
    _moveFrame = eng::Time::frameCount();
    StepMove(static_cast<float>(eng::Time::deltaTime()));
}

void MiniMapRenderer::StepMove(float dt) {
    if (!mainCamera) {
        isMoving = false;
        return;
    }
    // The position comes from the start point and the elapsed time, so errors do not add up over
    // the steps. With a duration of 0.5, 0.25 elapsed gives t = 0.5. The time is read before dt is
    // added, so the first step leaves the camera at its start. A duration of 0 skips this branch
    // and lands at once.
    if (_elapsed < moveDuration) {
        const float t = std::clamp(moveDuration > 0 ? _elapsed / moveDuration : 1.0F, 0.0F, 1.0F);
        mainCamera->SetPosition(_moveStart + (_moveTarget - _moveStart) * t);
        _elapsed += dt;
        return;
    }
    mainCamera->SetPosition(_moveTarget);
    isMoving = false;
}

}  // namespace wendle
