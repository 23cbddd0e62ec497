// The shipped map template, read from the committed layout and copied into the scene as the
// map's loader does (alone or bound to the tile manager), for the view tests; the mark and the head labels the
// template carries, the city-move marker's panel and the mini map's three parts stand in for the world-map screens'
// ones where those screens are not registered.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Life.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "support/TestPaths.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/MoveCityPanel.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {

inline const char* const kSlgMapLayout = "/testdata/roadassets/Assets/ArtResources/Scenes/SlgMap.layout";

/// The win-or-lose mark of the template's march lines as the view tests see it: the screens' mark type lives above
/// the map's library, so these tests know its layout fields and nothing of what it shows.
class StandInWinOrLose : public eng::Component {
public:
    eng::Ref<eng::SceneObject> _winNode;
    eng::Ref<eng::SceneObject> _loseNode;
    eng::Ref<eng::ParticleSystem> _ui_fx_tc_victories;
    eng::Ref<eng::ParticleSystem> ui_fx_tc_defeats;
};

/// Registers the stand-in mark under the screens' type name while no type of that name is registered; the
/// screens' own registration replaces it.
inline void RegisterWinOrLoseStandIn() {
    if (eng::UiTypeTable::Instance().Find("UISlgWinOrLose")) {
        return;
    }
    using T = StandInWinOrLose;
    using eng::fields::MemberComponentRef;
    using eng::fields::MemberObjectRef;
    eng::UiTypeTable::Instance().Register<T>(
        "UISlgWinOrLose",
        {MemberObjectRef<&T::_winNode>("_winNode"), MemberObjectRef<&T::_loseNode>("_loseNode"),
         MemberComponentRef<eng::ParticleSystem, &T::_ui_fx_tc_victories>("_ui_fx_tc_victories", "ParticleSystem"),
         MemberComponentRef<eng::ParticleSystem, &T::ui_fx_tc_defeats>("ui_fx_tc_defeats", "ParticleSystem")});
}

/// A head label of the template that finds its widgets by path when it wakes: no layout field, nothing shown.
template <int Kind>
class StandInHeadLabel : public eng::Component {};

/// The system-city head label as the view tests see it: its layout fields and nothing of what it shows.
class StandInHeadSystemCity : public eng::Component {
public:
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtOwnerTip;
    eng::Ref<eng::SceneObject> _imgShield;
};

template <int Kind>
void RegisterFieldlessHeadStandIn(const char* name) {
    if (!eng::UiTypeTable::Instance().Find(name)) {
        eng::UiTypeTable::Instance().Register<StandInHeadLabel<Kind>>(name);
    }
}

/// Registers stand-ins of the four head labels under the screens' type names, each while no type of that name is
/// registered; the screens' own labels replace them.
inline void RegisterHeadLabelStandIns() {
    RegisterFieldlessHeadStandIn<0>("UISlgHeadCity");
    RegisterFieldlessHeadStandIn<1>("UISlgHeadEnemy");
    RegisterFieldlessHeadStandIn<2>("UISlgHeadResource");
    eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    if (table.Find("UISlgHeadSystemCity")) {
        return;
    }
    using T = StandInHeadSystemCity;
    using eng::fields::MemberComponentRef;
    using eng::fields::MemberObjectRef;
    table.Register<T>("UISlgHeadSystemCity", {MemberComponentRef<eng::Text, &T::_txtPos>("_txtPos", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtOwnerTip>("_txtOwnerTip", "Text"),
                                              MemberObjectRef<&T::_imgShield>("_imgShield")});
}

/// The city-move marker's panel as the view tests see it: it takes the cells the marker passes it.
class StandInMoveCityPanel : public MoveCityPanel {
public:
    void SetInfo(eng::Vector2Int pos) override { cells.push_back(pos); }
    std::vector<eng::Vector2Int> cells;  ///< every cell passed, oldest first
};

/// Registers the stand-in panel under the screens' type name while no type of that name is registered.
inline void RegisterMoveCityPanelStandIn() {
    if (!eng::UiTypeTable::Instance().Find("UISlgMoveCity")) {
        eng::UiTypeTable::Instance().Register<StandInMoveCityPanel>("UISlgMoveCity");
    }
}

/// The mini map's markers as the view tests see it: its layout fields and nothing it draws.
class StandInMiniMapController : public eng::Component {
public:
    eng::Ref<eng::RectTransform> miniMapPanel;
    eng::Ref<eng::RectTransform> cameraIndicator;
    eng::SpritePtr unavailableTileSprite;
};

/// The mini map's picture as the view tests see it: its layout fields and nothing it tints or moves.
class StandInMiniMapRenderer : public eng::Component {
public:
    eng::Ref<eng::Camera> mapCamera;
    eng::Ref<eng::RawImage> miniMapDisplay;
    eng::Color availableColor;
    eng::Color unavailableColor;
    double moveDuration = 0;
};

/// The mini map's frame as the view tests see it: no field, no tap.
class StandInMiniMapClickHandler : public eng::Component {};

/// Registers stand-ins of the mini map's three parts under the screens' type names, each while no type of that name
/// is registered; the screens' own registration replaces them.
inline void RegisterMiniMapStandIns() {
    eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    using namespace eng::fields;
    if (!table.Find("MiniMapClickHandler")) {
        table.Register<StandInMiniMapClickHandler>("MiniMapClickHandler");
    }
    if (!table.Find("MiniMapController")) {
        using T = StandInMiniMapController;
        table.Register<T>(
            "MiniMapController",
            {MemberComponentRef<eng::RectTransform, &T::miniMapPanel>("miniMapPanel", "RectTransform"),
             MemberComponentRef<eng::RectTransform, &T::cameraIndicator>("cameraIndicator", "RectTransform"),
             SpriteName<T>(
                 "unavailableTileSprite", [](const T& t) { return t.unavailableTileSprite; },
                 [](T& t, eng::SpritePtr s) { t.unavailableTileSprite = std::move(s); })});
    }
    if (!table.Find("MiniMapRenderer")) {
        using T = StandInMiniMapRenderer;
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
                               [](T& t, double v) { t.moveDuration = v; })});
    }
}

/// A copy of the map template in the scene, awake; null (with a test failure) when it cannot be made.
/// The template is built with no problem noted, so every reference of the layout resolved.
inline eng::SceneObject* InstantiateSlgMap() {
    RegisterWinOrLoseStandIn();
    RegisterHeadLabelStandIns();
    RegisterMoveCityPanelStandIn();
    RegisterMiniMapStandIns();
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
