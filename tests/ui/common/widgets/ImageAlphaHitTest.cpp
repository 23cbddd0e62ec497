// The alpha hit-test threshold that lets touches through clear pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/common/widgets/ImageAlphaHit.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

class ImageAlphaHitTest : public test::WidgetTest {};

TEST_F(ImageAlphaHitTest, TheOwnOrTheGivenImageTakesTheThreshold) {
    eng::SceneObject* root = Build(Layout("Dlg", std::vector<std::string>{"imgA", "imgB"}));
    ASSERT_TRUE(root);
    auto* a = root->FindChild("imgA")->GetComponent<eng::Image>();
    auto* b = root->FindChild("imgB")->GetComponent<eng::Image>();
    root->FindChild("imgA")->AddComponent<ImageAlphaHit>();
    EXPECT_FLOAT_EQ(a->AlphaHitTestMinimumThreshold(), 0.1f);

    // Set before creation, as a layout does: another image and another threshold.
    eng::SceneObject* holder = eng::SceneObject::Create("goHolder", root);
    holder->SetActive(false);
    auto* hit = holder->AddComponent<ImageAlphaHit>();
    hit->Img = b;
    hit->ThresholdValue = 0.5f;
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(b->AlphaHitTestMinimumThreshold(), 0.5f);
}

}  // namespace
}  // namespace wendle
