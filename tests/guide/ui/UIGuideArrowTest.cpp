// The guide arrow: its squash and its bob in the direction its flags choose, and its pulsing light.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "guide/ui/UIGuideArrow.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Builds the arrow by hand for each flag setting, runs it for one second and records how far it
// moves and how dim its light gets. The checks compare the farthest point with the expected offset
// and ask that the arrow ends where it began.
TEST(UIGuideArrowTest, TheArrowSquashesAndBobsByItsFlagsAndTheLightPulses) {
    struct Case {
        const char* what;
        bool right, up, down;
        eng::Vector3 offset;
    };
    const Case cases[] = {
        {"no flag", false, false, false, {50, 0, 0}},
        {"right", true, true, true, {-50, 0, 0}},
        {"vertical up", false, true, true, {0, -50, 0}},
        {"vertical down", false, false, true, {0, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine per case, so no arrow or time carries over.
        eng::test::EngineHarness h;
        eng::SceneObject* root = eng::SceneObject::Create("arrow");
        // Kept inactive until the images and flags are set, so the arrow starts with them in
        // place.
        root->SetActive(false);
        eng::SceneObject* img = eng::SceneObject::Create("_imgArrow", root);
        img->AddComponent<eng::RectTransform>();
        auto* arrowImage = img->AddComponent<eng::Image>();
        auto* light = eng::SceneObject::Create("_imgArrowLight", root)->AddComponent<eng::Image>();
        auto* arrow = root->AddComponent<UIGuideArrow>();
        arrow->_imgArrow = arrowImage;
        arrow->_imgArrowLight = light;
        arrow->_right = c.right;
        arrow->VerticalUp = c.up;
        arrow->VerticalDown = c.down;
        root->SetActive(true);
        // Checked before any frame has run: the squash applies on activation.
        EXPECT_EQ(img->transform().localScale(), (eng::Vector3{1.2f, 0.75f, 1}));

        float farthest = 0;
        eng::Vector3 far;
        float dimmest = 1;
        for (int i = 0; i < 60; ++i) {  // one second: a whole squash-and-bob cycle and back
            h.Frame(1.0 / 60);
            const eng::Vector3 p = img->transform().LocalPosition();
            // Distance ignores direction, so one search serves all four cases; `far` keeps the
            // signs.
            const float d = std::sqrt(p.x * p.x + p.y * p.y);
            if (d > farthest) {
                farthest = d;
                far = p;
            }
            dimmest = std::min(dimmest, light->color().a);
        }
        // Frames are 1/60 s apart and may miss the exact peak, hence the tolerance of 1.
        EXPECT_NEAR(far.x, c.offset.x, 1);
        EXPECT_NEAR(far.y, c.offset.y, 1);
        EXPECT_LT(dimmest, 0.05f) << "the light fades out and back";
        EXPECT_NEAR(img->transform().LocalPosition().x, 0, 1) << "back where it started after the return";
        EXPECT_NEAR(img->transform().LocalPosition().y, 0, 1);
    }
}

}  // namespace
}  // namespace wendle::test
