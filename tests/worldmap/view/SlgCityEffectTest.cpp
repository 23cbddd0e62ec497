// The own city's effect after the camera's return home: it plays half a second later on the city
// object the city visuals show at the own cell, with or without the return.
#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/view/SlgCityController.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;
using eng::Vector3;

class SlgCityEffectTest : public SlgVisualTestMap {
protected:
    void SetUp() override {
        SlgVisualTestMap::SetUp();
        // The own cell travels as one number, y * 500 + x: (30, 60) becomes 60 * 500 + 30 = 30030.
        SetVar(SlgMapTileMgr::VAR_SLG_Point, own.y * 500 + own.x);
        // The second city at (40, 40) is the control: its effect must stay off whenever the own
        // one plays.
        Fire<CEvent::OnCityDataChanged>({own, {40, 40}});
        const auto& shown = SlgCityVisualManager::Instance()->CityInstances();
        ASSERT_TRUE(shown.contains(own));
        auto* controller = shown.at(own)->GetComponent<SlgCityController>();
        ASSERT_NE(controller, nullptr) << "the map's city template carries its controller";
        effect = controller->_qianChengEffect.get();
        ASSERT_NE(effect, nullptr);
        // Switched off here, so that an active effect later can only come from the call under
        // test.
        effect->SetActive(false);
        other = shown.at({40, 40})->GetComponent<SlgCityController>()->_qianChengEffect.get();
        ASSERT_NE(other, nullptr);
        other->SetActive(false);
        camera = tiles->mainCamera.get();
        ASSERT_NE(camera, nullptr);
        // Far from the own city, so a jump home and a camera left in place give clearly different
        // positions.
        camera->transform().SetPosition({7, 8, -10});
    }

    const Vector2Int own{30, 60};
    eng::SceneObject* effect = nullptr;
    eng::SceneObject* other = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(SlgCityEffectTest, EffectPlaysHalfASecondAfterTheReturnWithOrWithoutTheJump) {
    struct Case {
        bool isZhiDing;
        Vector3 camera;  // where the camera is right after the call
    };
    // Grid cells start at -250 in world units; 0.5 reaches the cell's centre and the last term is
    // the shift from there to the view point. For (30, 60) that gives x = -219 and y = -189.25.
    const Vector3 home{30 - 250 + 0.5F + 0.5F, 60 - 250 + 0.5F + 0.25F, -10};
    for (const Case c : {Case{true, {7, 8, -10}}, Case{false, home}}) {
        camera->transform().SetPosition({7, 8, -10});
        // Both cases share one city, so the effect left on by the first has to be hidden before
        // the second.
        effect->SetActive(false);
        SlgMapTileMgr::Instance()->GoBackCityPlayEffect(c.isZhiDing);
        ExpectNear(camera->transform().position(), c.camera, c.isZhiDing ? "kept" : "home");
        h.RunFor(0.45);
        EXPECT_FALSE(effect->ActiveSelf()) << "not before half a second";
        ASSERT_TRUE(h.RunUntil([&] { return effect->ActiveSelf(); }, 30)) << c.isZhiDing;
        EXPECT_FALSE(other->ActiveSelf()) << "only the own city plays";
    }
}

TEST_F(SlgCityEffectTest, NoCityShownAtTheOwnCellPlaysNothing) {
    // Moves the own point to (99, 99), encoded as 49599, where no city is shown. The city at (30,
    // 60) is still there, so playing its effect would be noticed.
    SetVar(SlgMapTileMgr::VAR_SLG_Point, 99 * 500 + 99);
    SlgMapTileMgr::Instance()->PlayCityEffect();
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
