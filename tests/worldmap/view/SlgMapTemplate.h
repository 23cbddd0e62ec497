// The shipped map template, read from the committed layout and copied into the scene as the
// map's loader does (alone or bound to the tile manager), for the view tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/TestPaths.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {

inline const char* const kSlgMapLayout = "/testdata/roadassets/Assets/ArtResources/Scenes/SlgMap.layout";

/// A copy of the map template in the scene, awake; null (with a test failure) when it cannot be made.
/// The template is built with no problem noted, so every reference of the layout resolved.
inline eng::SceneObject* InstantiateSlgMap() {
    std::ifstream in(eng::test::SourceDir() + kSlgMapLayout, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto tree = eng::ParseLayout(bytes.str());
    EXPECT_TRUE(tree) << (tree ? std::string() : tree.error());
    if (!tree) {
        return nullptr;
    }
    std::vector<std::string> problems;
    eng::SceneObject* tmpl = eng::LayoutBuilder::BuildTemplate(*tree, &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    if (!tmpl) {
        ADD_FAILURE() << "no template";
        return nullptr;
    }
    eng::SceneObject* map = eng::Instantiate(*tmpl);
    map->SetName("SlgMap");
    return map;
}

/// A copy of the map template (also put in `*copy` when given) whose tile selection is bound to the
/// tile manager, as the map's load binds it; null (with a test failure) when the copy or its tile
/// selection is missing.
inline TileSelectionController* InstantiateBoundSlgMap(eng::SceneObject** copy = nullptr) {
    eng::SceneObject* map = InstantiateSlgMap();
    if (copy) {
        *copy = map;
    }
    auto* tiles = map ? map->GetComponent<TileSelectionController>() : nullptr;
    if (!tiles) {
        ADD_FAILURE() << "the map has no tile selection";
        return nullptr;
    }
    SlgMapTileMgr::Instance()->SetTileSelectionController(tiles);
    tiles->SetMgrInfo();
    return tiles;
}

}  // namespace wendle::test
