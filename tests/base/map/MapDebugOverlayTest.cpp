// The map root's debug overlay: one label per cell coloured by its tag, the anchor marks of
// placed buildings, hiding the labels, and clearing it all with the map.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"
#include "TestMap.h"

namespace wendle::test {
namespace {

constexpr int32_t kWall = 17;

class MapDebugOverlayTest : public ::testing::Test {
protected:
    // A level-0 map shown by a root with the overlay switched `on`, then loaded.
    std::shared_ptr<BaseMap> Show(bool on) {
        auto map = std::make_shared<BaseMap>();
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(std::make_shared<RecordingFactory>()));
        if (!MapDefine::HasInstance()) {
            eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        }
        // The switch is set before the map is entered and loaded, because the labels are built on
        // that path; set later it would come too late for this load.
        root = MapDefine::Instance();
        root->debugGrid = on;
        root->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        return map;
    }
    eng::TextMesh* Label(int32_t index) const {
        // Labels are stored by cell index, so the grid's index addresses them directly; at throws
        // on an index beyond the list instead of reading past it.
        eng::SceneObject* holder = root->GridObjList().at(static_cast<size_t>(index)).get();
        return holder ? holder->GetComponentInChildren<eng::TextMesh>(true) : nullptr;
    }
    static void ExpectColour(eng::Color got, eng::Color want) {
        EXPECT_FLOAT_EQ(got.r, want.r);
        EXPECT_FLOAT_EQ(got.g, want.g);
        EXPECT_FLOAT_EQ(got.b, want.b);
        EXPECT_FLOAT_EQ(got.a, want.a);
    }

    eng::test::EngineHarness harness;
    MapDefine* root = nullptr;
};

TEST_F(MapDebugOverlayTest, WithoutTheSwitchNothingIsBuilt) {
    auto map = Show(false);
    EXPECT_TRUE(root->GridObjList().empty());
    EXPECT_FALSE(root->debugAnchor);
    map->AddObstacleTag(3, 3, 9, true);  // no label to colour: nothing happens
    // The anchor call must leave no child behind either; the marks are known by their clone name
    // among the root's children.
    root->RenderAnchor({100, 100}, {1, 1});
    for (size_t i = 0; i < root->GameObject().ChildCount(); ++i) {
        EXPECT_NE(root->GameObject().GetChild(i)->name(), "debugAnchor(Clone)");
    }
}

TEST_F(MapDebugOverlayTest, EveryCellGetsAGreenCentredLabelAtItsCentre) {
    auto map = Show(true);
    MapGrid& grid = *map->Grid();
    ASSERT_EQ(root->GridObjList().size(), static_cast<size_t>(grid.Total()));
    // First, second, an inner and the last cell: enough to catch swapped axes or an index shifted
    // by one.
    for (int32_t index : {0, 1, 45, grid.Total() - 1}) {
        eng::TextMesh* label = Label(index);
        ASSERT_NE(label, nullptr) << index;
        const eng::Vector2Int xy = grid.IndexToXY(index);
        EXPECT_EQ(label->text, std::to_string(xy.x) + "," + std::to_string(xy.y));
        ExpectColour(label->color, {0, 1, 0, 1});
        EXPECT_EQ(label->fontSize, 100);
        EXPECT_EQ(label->anchor, eng::TextAnchor::MiddleCenter);
        EXPECT_EQ(label->alignment, eng::TextAlignment::Center);
        EXPECT_EQ(label->GameObject().GetComponent<eng::MeshRenderer>()->SortingOrder(), 10);
        EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.01f);
        const eng::Vector2 iso = grid.IndexToIso(index, false);
        // Half a cell, 0.1, is added on both iso axes to reach the centre, then the axes are
        // turned into world ones. A corner at iso (1, 0) gives a = 1.1 and b = 0.1, so x = 1.0 and
        // y = 0.6.
        const float a = iso.x + 0.1f;
        const float b = iso.y + 0.1f;
        const eng::Vector3 at = root->GridObjList()[static_cast<size_t>(index)]->transform().position();
        EXPECT_NEAR(at.x, a - b, 1e-5);
        EXPECT_NEAR(at.y, (a + b) * 0.5f, 1e-5);
        EXPECT_NEAR(label->transform().position().x, at.x, 1e-5);
    }
    // A second load of the same map keeps one set of labels.
    map->PlaceBuilding(false);
    EXPECT_EQ(root->GridObjList().size(), static_cast<size_t>(grid.Total()));
}

TEST_F(MapDebugOverlayTest, TagsColourTheLabelsAndAFreedCellTurnsGreen) {
    auto map = Show(true);
    MapGrid& grid = *map->Grid();
    // The flag picks the colour: true gives red, false gives yellow. Both cells carry id 9, so one
    // removal can free them together.
    map->AddObstacleTag(4, 5, 9, true);
    map->AddObstacleTag(6, 5, 9, false);
    ExpectColour(Label(grid.XYToIndex(4, 5))->color, {1, 0, 0, 1});
    ExpectColour(Label(grid.XYToIndex(6, 5))->color, {1, 0.92156863f, 0.015686275f, 1});
    map->RemoveObstacleTag({{{4, 5}, true}, {{6, 5}, false}}, 9);
    ExpectColour(Label(grid.XYToIndex(4, 5))->color, {0, 1, 0, 1});
    ExpectColour(Label(grid.XYToIndex(6, 5))->color, {0, 1, 0, 1});
    // Valid indices run from 0 to Total() - 1, so these two are the nearest misses on either side.
    root->ChangeGridColor(-1, {1, 1, 1, 1});  // no such label: nothing
    root->ChangeGridColor(grid.Total(), {1, 1, 1, 1});
}

TEST_F(MapDebugOverlayTest, APlacedBuildingLeavesTwoAnchorMarks) {
    auto map = Show(true);
    auto b = std::make_shared<BaseMapBuildData>();
    b->Id = 3;
    b->ModelID = kWall;
    b->GridNumber = 2;
    // 20 pixels to a cell, so 2 cells make an edge of 40.
    b->PixelEdge = 40;
    b->SetSPosition(MapBuildModel::MapXYToSPosition(10, 10));
    ASSERT_TRUE(map->AddBuilding(b, nullptr));
    ASSERT_TRUE(map->TryPlaceBuilding(b, false, false));
    std::vector<eng::SceneObject*> marks;
    // The marks are collected in child order, and the checks below rely on it: marks[0] is the one
    // at SPosition and marks[1] the one at VPosition.
    for (size_t i = 0; i < root->GameObject().ChildCount(); ++i) {
        eng::SceneObject* child = root->GameObject().GetChild(i);
        if (child->name() == "debugAnchor(Clone)") {
            marks.push_back(child);
        }
    }
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(marks[0]->ActiveSelf());
    // SPosition counts in hundredths of a world unit: 150 would stand at 1.5. VPosition is
    // compared unscaled, as it is in world units already.
    EXPECT_NEAR(marks[0]->transform().position().x, static_cast<float>(b->SPosition().x) * 0.01f, 1e-5);
    EXPECT_NEAR(marks[0]->transform().position().y, static_cast<float>(b->SPosition().y) * 0.01f, 1e-5);
    EXPECT_NEAR(marks[1]->transform().position().x, b->VPosition().x, 1e-5);
    EXPECT_FLOAT_EQ(marks[1]->transform().localScale().x, 2.0f);
}

TEST_F(MapDebugOverlayTest, LabelsHideTogetherAndGoWithTheMap) {
    Show(true);
    root->SetTextMeshVisible(false);
    // Hiding switches the holders off but keeps them in the list, so showing them again needs no
    // rebuild.
    for (const auto& holder : root->GridObjList()) {
        ASSERT_TRUE(holder);
        EXPECT_FALSE(holder->ActiveSelf());
    }
    root->SetTextMeshVisible(true);
    EXPECT_TRUE(root->GridObjList().front()->ActiveSelf());
    // The copied reference outlives the list. Dispose empties the list at once, while the object
    // itself is checked after a frame has run, when the reference has to read as gone.
    const eng::Ref<eng::SceneObject> first = root->GridObjList().front();
    root->Dispose();
    EXPECT_TRUE(root->GridObjList().empty());
    harness.Frame();
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace wendle::test
