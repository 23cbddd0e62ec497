// The overview map's markers: the alliance points without the own city, the holder of a system city, and the
// marker cell's names by zoom and its tap.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/tiles/SlgMiniMapInfo.h"
#include "worldmap/ui/tiles/UISlgThumbnailCell.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

class SlgMiniMapInfoTest : public WorldMapUiTest {
protected:
    SlgMiniMapInfoTest() {
        // The 500 × 500 map from (−250, −250): server position y × 500 + x.
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        auto own = std::make_shared<CJsonVar>();
        // The own city stands at cell (10, 20), which is server position 10010. The first test
        // puts the same position among the alliance's points.
        own->value = 20 * 500 + 10;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(SlgMapTileMgr::VAR_SLG_Point, own);
    }
    // Positions stay in the server's form here; GetMapPoints turns them into cells.
    static std::shared_ptr<SlgMiniMapData> Markers(int32_t type, std::vector<int32_t> pos) {
        auto d = std::make_shared<SlgMiniMapData>();
        d->type = type;
        d->pos = std::move(pos);
        return d;
    }
    static std::shared_ptr<CJsonSlgUnionBaseData> Alliance(int64_t id) {
        auto u = std::make_shared<CJsonSlgUnionBaseData>();
        u->id = id;
        return u;
    }
};

TEST_F(SlgMiniMapInfoTest, TheAlliancePointsKeepTheirOrderAndNeverHoldTheOwnCity) {
    // Type 1 comes twice, so its points have to be joined across entries. Position 1504 gives 1504
    // / 500 = 3 and remainder 4, hence cell (4, 3). The own city's 10010 is left out, and 249999
    // is the last cell of the map, (499, 499).
    auto list = std::make_shared<SlgMiniMapInfo::MarkerList>(SlgMiniMapInfo::MarkerList{
        Markers(1, {3 * 500 + 4, 20 * 500 + 10}), Markers(2, {7}), Markers(1, {499 * 500 + 499})});
    const SlgMiniMapInfo info(list, nullptr, nullptr);
    // The cells count from 0 and are not shifted to the tilemap's origin at -250.
    EXPECT_EQ(info.GetMapPoints(1), (std::vector<eng::Vector2Int>{{4, 3}, {499, 499}}));
    EXPECT_EQ(info.GetMapPoints(2), (std::vector<eng::Vector2Int>{{7, 0}}));
    // A type without markers gives an empty list, and so does a missing marker list.
    EXPECT_TRUE(info.GetMapPoints(5).empty());
    EXPECT_TRUE(SlgMiniMapInfo(nullptr, nullptr, nullptr).GetMapPoints(1).empty());
}

TEST_F(SlgMiniMapInfoTest, ASystemCitysHolderIsTheFirstAllianceOfItsMappedId) {
    // Maps a system city's id to the id of its holder: 11 leads to alliance 31, while 12 leads to
    // 99, which is not in the union list.
    auto belong = std::make_shared<SlgMiniMapInfo::BelongMap>(SlgMiniMapInfo::BelongMap{{11, 31}, {12, 99}});
    const auto first = Alliance(31);
    // Two alliances share id 31. The check below compares pointers, so it passes only for the
    // first object, not for an equal one.
    auto unions = std::make_shared<SlgMiniMapInfo::UnionList>(SlgMiniMapInfo::UnionList{first, Alliance(31)});
    const SlgMiniMapInfo info(nullptr, belong, unions);
    EXPECT_EQ(info.GetUnionInfo(11), first);
    EXPECT_EQ(info.GetUnionInfo(12), nullptr) << "no alliance of that id";
    EXPECT_EQ(info.GetUnionInfo(13), nullptr) << "no holder";
    EXPECT_EQ(SlgMiniMapInfo(nullptr, nullptr, unions).GetUnionInfo(11), nullptr) << "no holder list";
}

TEST_F(SlgMiniMapInfoTest, ASystemCityMarkerShowsItsNamesFromZoom18AndOtherMarkersAreNotAffected) {
    using K = eng::WidgetKind;
    // Builds a marker cell with or without the alliance text. Having that text is what makes the
    // cell follow the zoom as a system city does.
    const auto marker = [&](bool withAlliance) {
        eng::WidgetRow cell{"Cell", K::Registered, "UISlgThumbnailCell"};
        cell.values = {{"txtOwnName", eng::LayoutValue::String("Cell/goNames/txtOwnName")}};
        std::vector<eng::WidgetRow> widgets{cell, {"Cell/goNames/txtOwnName", K::Txt, {}}};
        if (withAlliance) {
            // The row was copied into the list, so the binding is added to widgets[0]; a change to
            // cell would no longer reach the layout.
            widgets[0].values.emplace_back("_txtUninName", eng::LayoutValue::String("Cell/goNames/txtUnin"));
            widgets.push_back({"Cell/goNames/txtUnin", K::Txt, {}});
        }
        eng::SceneObject* root = Build("Map", widgets);
        return root ? root->FindChild("Cell")->GetComponent<UISlgThumbnailCell>() : nullptr;
    };
    UISlgThumbnailCell* city = marker(true);
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->_txtUninName.get(), nullptr);
    city->SetOwnName("Fort", "");
    EXPECT_EQ(TextOf(city->_txtUninName.get()), "") << "a city without a holder";
    // Both texts lie under this object, so hiding it takes the city's and the alliance's name away
    // together.
    eng::SceneObject* names = city->txtOwnName->GameObject().parent();
    // The limit itself counts as near enough: 1.8 shows the names and 1.7 hides them.
    city->ShowOrCloseName(1.8F);
    EXPECT_TRUE(Shown(names));
    city->ShowOrCloseName(1.7F);
    EXPECT_FALSE(Shown(names));
    UISlgThumbnailCell* own = marker(false);
    ASSERT_NE(own, nullptr);
    // This cell has no text for the alliance name, so the second argument has nowhere to go and
    // must do no harm.
    own->SetOwnName("Me", "ignored");
    // Well below 1.8, yet the name stays, because the zoom rule does not apply to a marker without
    // the alliance text.
    own->ShowOrCloseName(1.0F);
    EXPECT_TRUE(Shown(own->txtOwnName->GameObject().parent()));
    EXPECT_EQ(TextOf(own->txtOwnName.get()), "Me");
}

TEST_F(SlgMiniMapInfoTest, ATapOnTheIconHandsTheMarkersCell) {
    eng::SceneObject* root = Build("Map", {{"Cell", eng::WidgetKind::Registered, "UISlgThumbnailCell"}});
    auto* cell = root ? root->FindChild("Cell")->GetComponent<UISlgThumbnailCell>() : nullptr;
    ASSERT_NE(cell, nullptr);
    std::vector<eng::Vector2Int> taps;
    cell->OnClickIcon();  // no action yet: nothing happens
    // The action writes to the local list by reference, so the list is declared before it and must
    // outlive the click.
    cell->SetInfo({40, 41}, "icon_city", [&](eng::Vector2Int c) { taps.push_back(c); });
    EXPECT_EQ(Sprite(cell->imgICon.get()), "icon_city");
    EXPECT_EQ(SpriteRoot(cell->imgICon.get()), UISlgThumbnailCell::IconPath);
    ASSERT_TRUE(ui.Click("Map/Cell/btnICon"));
    // Exactly one entry: one click runs the action once, with the cell that was given to SetInfo.
    EXPECT_EQ(taps, (std::vector<eng::Vector2Int>{{40, 41}}));
}

}  // namespace
}  // namespace wendle::test
