// The shipped map template, read from the committed layout and copied into the scene as the
// map's loader does, for the view tests.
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

}  // namespace wendle::test
