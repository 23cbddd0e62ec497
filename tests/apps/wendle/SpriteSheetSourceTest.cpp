// The sprite sheets of the client's package, loaded through the game's asset loader.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "ConfigStartup.h"
#include "DialogStartup.h"
#include "ecs/render/PListParser.h"
#include "engine/core/Engine.h"
#include "SpriteSheetSource.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"
#include "util/game/StringMap.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

class SpriteSheetSourceTest : public ::testing::Test {
protected:
    SpriteSheetSourceTest() {
        app::Wiring::InstallPorts();
        PListParser::Clear();
    }
    ~SpriteSheetSourceTest() override { PListParser::Clear(); }

    // The answer for `path`; "no answer" when none came within the bound.
    std::optional<std::string> LoadOne(const std::string& path) {
        bool called = false;
        std::optional<std::string> text;
        source.LoadText(path, [&](std::optional<std::string> t) {
            called = true;
            text = std::move(t);
        });
        if (!h.RunUntil([&called] { return called; }, 600)) {
            return "no answer";
        }
        return text;
    }

    eng::test::EngineHarness h;
    app::DialogStartup dialogs{false};
    app::AssetsLoaderPListSource source;
};

TEST_F(SpriteSheetSourceTest, EverySheetOfThePackageLoadsIntoTheTable) {
    ASSERT_TRUE(app::OpenConfigPackage(h.GetEngine(), eng::test::BuildDir() + "/testdata/config"));
    ASSERT_TRUE(Global::asset_loader_plus());
    bool finished = false;
    PListAssetEmbedded::Load(source, [&finished] { finished = true; });
    ASSERT_TRUE(h.RunUntil([&finished] { return finished; }, 600));
    EXPECT_EQ(PListParser::PListDict().size(), std::size(PListAssetEmbedded::_files));
    for (std::string_view name : PListAssetEmbedded::_files) {
        const ItemFrames* frames = PListParser::Find(GetStringMapKey(name), GetStringMapKey("sample"));
        ASSERT_NE(frames, nullptr) << name;
        EXPECT_EQ(frames->total, 2) << name;
        EXPECT_EQ((*frames)[1].frame, (SpriteRect{4, 0, 2, 3})) << name;
    }
}

// A file the package lacks, and any file while no package is open, both give nothing, and the answer still comes.
TEST_F(SpriteSheetSourceTest, AFileThePackageLacksGivesNothing) {
    ASSERT_TRUE(app::OpenConfigPackage(h.GetEngine(), eng::test::BuildDir() + "/testdata/config"));
    EXPECT_EQ(LoadOne("Assets/ArtResources/Configs/Other/plist_none"), std::nullopt);
}

TEST_F(SpriteSheetSourceTest, NoPackageGivesNothing) {
    EXPECT_EQ(LoadOne("Assets/ArtResources/Configs/Other/plist_unit"), std::nullopt);
}

}  // namespace
}  // namespace wendle::test
