// The map root's debug overlay for level designers: cell labels coloured by their tags, anchor
// marks and the map-centre mark. Nothing of it is built without `debugGrid`.
#include <string>

#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// An active copy of `original` under `parent` at world `position`.
eng::SceneObject* Mark(const eng::SceneObject& original, eng::Transform& parent, eng::Vector3 position) {
    // The copy is parented first and then placed in world coordinates, so the root's own offset
    // does not shift the mark. It must be activated explicitly, because the anchor template made
    // by InitDebug is inactive. The result may be null, which the callers test.
    eng::SceneObject* copy = eng::Instantiate(original, &parent);
    if (copy) {
        copy->transform().SetPosition(position);
        copy->SetActive(true);
    }
    return copy;
}

}  // namespace

void MapDefine::InitDebug() {
    if (!debugGrid) {
        return;
    }
    // Only missing templates are made, so one supplied by the scene is kept and a repeated call
    // adds nothing.
    if (!_debugPrefab) {
        _debugPrefab = eng::SceneObject::Create("debug");
    }
    if (!debugAnchor) {
        // The template stays out of sight under the root; the marks are its active copies.
        eng::SceneObject* anchor = eng::SceneObject::Create("debugAnchor", &GameObject());
        anchor->SetActive(false);
        debugAnchor = anchor;
    }
}

// Needs InitDebug to have run, or the scene to supply the label template; without one it returns
// and builds no labels.
void MapDefine::InitGridGameObject() {
    IMapDataControl* map = _map.get();
    MapGrid* grid = map ? map->Grid() : nullptr;
    if (!debugGrid || !grid || grid->Total() < 1 || !_debugPrefab) {
        return;
    }
    // A map placed again, or a new map, gets its own labels instead of a second set.
    ClearDebug();
    // Half a cell is added on both iso axes to get from the cell's corner to its centre, which is
    // then projected to the view. With a grid size of 1, a corner at iso (2, 1) becomes a = 2.5
    // and b = 1.5, so the label stands at (1, 2).
    const float half = map->gridSize() * 0.5f;
    eng::Transform& root = transform();
    _gridObjList.reserve(static_cast<size_t>(grid->Total()));
    for (int32_t i = 0; i < grid->Total(); ++i) {
        const eng::Vector2 iso = grid->IndexToIso(i, false);
        const float a = iso.x + half;
        const float b = iso.y + half;
        eng::SceneObject* holder = eng::Instantiate(*_debugPrefab.get(), &root);
        if (!holder) {
            continue;
        }
        holder->transform().SetPosition({a - b, (a + b) * 0.5f, 0});
        const eng::Vector2Int xy = grid->IndexToXY(i);
        (void)CreateTextMesh(std::to_string(xy.x) + "," + std::to_string(xy.y), holder->transform());
        // ChangeGridColor finds a label by its place in this list, so holders have to be added in
        // cell order.
        _gridObjList.emplace_back(holder);
    }
    if (debugMapCenter) {
        const eng::Vector2 centre = map->CenterPosition();
        if (eng::SceneObject* mark = Mark(*debugMapCenter.get(), root, {centre.x, centre.y, 0})) {
            marks_.emplace_back(mark);
        }
    }
}

// The label becomes a child of `trans` without keeping its world placement, and its scale and
// position are then set in the parent's space. It therefore moves, hides and shows together with
// its holder.
eng::TextMesh* MapDefine::CreateTextMesh(const std::string& text, eng::Transform& trans) {
    eng::SceneObject* label = eng::SceneObject::Create("index");
    auto* mesh = label->AddComponent<eng::TextMesh>();
    auto* renderer = label->AddComponent<eng::MeshRenderer>();
    label->transform().SetParent(&trans, false);
    label->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    label->transform().SetLocalPosition({0, 0, 0});
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->alignment = eng::TextAlignment::Center;
    mesh->color = eng::Color{0, 1, 0, 1};
    mesh->fontSize = 100;
    renderer->SetSortingOrder(10);
    mesh->text = text;
    return mesh;
}

// Switches the holders, which carry the labels with them; anchor and centre marks stay as they
// are, and holders already destroyed are skipped.
void MapDefine::SetTextMeshVisible(bool visible) {
    for (auto it = _gridObjList.rbegin(); it != _gridObjList.rend(); ++it) {
        if (eng::SceneObject* holder = it->get()) {
            holder->SetActive(visible);
        }
    }
}

void MapDefine::ChangeGridColor(int32_t index, eng::Color color) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (!debugGrid || index < 0 || static_cast<size_t>(index) >= _gridObjList.size()) {
        return;
    }
    eng::SceneObject* holder = _gridObjList[static_cast<size_t>(index)].get();
    if (eng::TextMesh* mesh = holder ? holder->GetComponentInChildren<eng::TextMesh>(true) : nullptr) {
        mesh->color = color;
    }
}

// The packed position is in hundredths, so (250, -75) is marked at (2.5, -0.75), while the view
// position is used unscaled. When both name the same spot, the larger mark lies concentric with
// the smaller one. Marks pile up over calls until ClearDebug removes them.
void MapDefine::RenderAnchor(eng::Vector2Int sPosition, eng::Vector2 viewPosition) {
    if (!debugGrid || !debugAnchor) {
        return;
    }
    eng::Transform& root = transform();
    const eng::Vector3 packed{static_cast<float>(sPosition.x) * 0.01f, static_cast<float>(sPosition.y) * 0.01f, 0};
    if (eng::SceneObject* mark = Mark(*debugAnchor.get(), root, packed)) {
        marks_.emplace_back(mark);
    }
    if (eng::SceneObject* mark = Mark(*debugAnchor.get(), root, {viewPosition.x, viewPosition.y, 0})) {
        mark->transform().SetLocalScale({2, 2, 2});
        marks_.emplace_back(mark);
    }
}

// Does not depend on debugGrid. A box collider that is already there is left untouched, whatever
// its size, so repeated calls add no second one.
void MapDefine::FixError() {
    if (!BaseMap || BaseMap->GetComponent<eng::BoxCollider>()) {
        return;
    }
    auto* box = BaseMap->AddComponent<eng::BoxCollider>();
    box->center = {0, 0, 0};
    box->size = {20.48f, 13.64f, 0.2f};
}

void MapDefine::PrintMapInfo() {
    if (!BaseMap) {
        return;
    }
    const MapMouseEventTrigger* trigger = BaseMap->GetComponent<MapMouseEventTrigger>();
    // Without a trigger both parts stay empty and the line reads "---trigger: is :".
    DebugLogger::Log("---trigger:" + (trigger ? trigger->GameObject().name() : std::string()) +
                     " is :" + (trigger ? (trigger->IsActiveAndEnabled() ? "True" : "False") : std::string()));
}

// Removes the copies only; the templates remain for the next build. An object may already have
// been destroyed elsewhere, so each reference is tested first, and clearing the lists lets this
// run again without harm.
void MapDefine::ClearDebug() {
    for (auto* list : {&_gridObjList, &marks_}) {
        for (const auto& object : *list) {
            if (eng::SceneObject* o = object.get()) {
                eng::Destroy(o);
            }
        }
        list->clear();
    }
}

}  // namespace wendle
