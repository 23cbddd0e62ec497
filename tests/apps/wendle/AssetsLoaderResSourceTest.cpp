// The entity layer's asset cache of the client: textures and templates of the package through the
// game's asset loader, and the game flow's port over the cache.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "AssetsLoaderResSource.h"
#include "ConfigStartup.h"
#include "DialogStartup.h"
#include "ecs/core/ResProcessor.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

using Load = ResProcessorPort::Load;

constexpr const char* kPicture = "Assets/ArtResources/Textures/FullTextures/Map/map_1";
constexpr const char* kLayout = "Assets/ArtResources/Scene/SceneObject.layout";

class AssetsLoaderResSourceTest : public ::testing::Test {
protected:
    AssetsLoaderResSourceTest() {
        app::Wiring::InstallPorts();
        ResProcessor::ClearAll();
    }
    ~AssetsLoaderResSourceTest() override { ResProcessor::ClearAll(); }

    void OpenPackage() {
        ASSERT_TRUE(app::OpenConfigPackage(h.GetEngine(), eng::test::BuildDir() + "/testdata/config"));
        ASSERT_TRUE(Global::asset_loader_plus());
    }
    // The state of `path` once it is no longer loading, within the bound.
    Load Settle(const std::string& path) {
        Load state = port.AllocateNodeAsync(path);
        (void)h.RunUntil(
            [&] {
                state = port.AllocateNodeAsync(path);
                return state != Load::Loading;
            },
            600);
        return state;
    }

    eng::test::EngineHarness h;
    app::DialogStartup dialogs{false};
    app::ResProcessorFront port;
};

TEST_F(AssetsLoaderResSourceTest, APackageTextureLoadsOnceAndIsHandedOut) {
    OpenPackage();
    EXPECT_EQ(ResProcessor::AllocateNodeAsync(kPicture), nullptr);  // the load has only started
    EXPECT_EQ(port.AllocateNodeAsync(kPicture), Load::Loading);
    ASSERT_EQ(Settle(kPicture), Load::Loaded);
    const eng::TexturePtr texture = ResProcessor::AllocateNodeAsync(kPicture);
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->width, 0);
    EXPECT_EQ(ResProcessor::AllocateNodeAsync(kPicture), texture);  // the same one, not a second load
}

TEST_F(AssetsLoaderResSourceTest, WhatThePackageCannotGiveFails) {
    OpenPackage();
    struct Case {
        const char* what;
        const char* path;
    };
    const Case cases[] = {
        {"a texture the package lacks", "Assets/AbRes/images/none.png"},
        {"a layout asked for as a texture", kLayout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Settle(c.path), Load::Failed);
    }
}

TEST_F(AssetsLoaderResSourceTest, WithoutAPackageEveryLoadFailsAndARefusedPathStartsNothing) {
    EXPECT_EQ(Settle(kPicture), Load::Failed);
    bool failed = false;
    EXPECT_EQ(ResProcessor::AllocateTemplateAsync(kLayout, &failed), nullptr);
    EXPECT_TRUE(h.RunUntil([&] { return ResProcessor::AllocateTemplateAsync(kLayout, &failed) || failed; }, 600));
    EXPECT_TRUE(failed);
    EXPECT_EQ(port.AllocateNodeAsync("Assets/AbRes/../secret.png"), Load::Failed);  // at once
}

TEST_F(AssetsLoaderResSourceTest, APackageLayoutLoadsAsATemplate) {
    OpenPackage();
    bool failed = true;
    eng::SceneObject* root = nullptr;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            root = ResProcessor::AllocateTemplateAsync(kLayout, &failed);
            return root != nullptr || failed;
        },
        600));
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(root->name(), "SceneObject");
}

// The logout's clear forgets what was loaded and drops what is loading; the next request loads anew.
TEST_F(AssetsLoaderResSourceTest, ClearingForgetsTheLoadedAndDropsTheRunning) {
    OpenPackage();
    ASSERT_EQ(Settle(kPicture), Load::Loaded);
    port.ClearAll();
    EXPECT_EQ(port.AllocateNodeAsync(kPicture), Load::Loading);
    port.ClearAll();  // while that load runs
    EXPECT_EQ(port.AllocateNodeAsync(kPicture), Load::Loading);
    EXPECT_EQ(Settle(kPicture), Load::Loaded);
}

}  // namespace
}  // namespace wendle::test
