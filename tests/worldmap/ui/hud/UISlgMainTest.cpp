// The world map's main face: registered by name with the map's dialogs and opened as a main face.
#include <gtest/gtest.h>

#include "ui/framework/FrameworkFixture.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::test {
namespace {

class UISlgMainFrameTest : public FrameworkTest {
protected:
    UISlgMainFrameTest() { RegisterWorldMapDialogs(); }
};

TEST_F(UISlgMainFrameTest, IsFoundByItsNameAndItsInstanceIsTheOpenOne) {
    OpensAndGoes<UISlgMain>("UISlgMain", CUILayer::MAIN_FACE);
}

TEST_F(UISlgMainFrameTest, TheWorldMapFaceIsAMainFace) {
    UISlgMain* slg = OpenByName<UISlgMain>("UISlgMain");
    ASSERT_NE(slg, nullptr);
    EXPECT_TRUE(slg->IsMainFace);
}

}  // namespace
}  // namespace wendle::test
