// The count badge of the main screen's buttons: shown only for a positive count, with no cap.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle::test {
namespace {

TEST(UIHallMainRedItemTest, OnlyAPositiveCountShowsTheBadgeWithItsNumberUncapped) {
    eng::test::EngineHarness h;
    eng::SceneObject* badge = eng::SceneObject::Create("redMail");
    auto* item = badge->AddComponent<UIHallMainRedItem>();
    auto* txt = eng::SceneObject::Create("TxtCnt", badge)->AddComponent<eng::Text>();
    struct Case {
        int32_t cnt;
        bool shown;
        std::string text;  ///< the number shown (the last one when hidden)
    };
    const Case cases[] = {
        {5, true, "5"}, {0, false, "5"}, {250, true, "250"}, {-3, false, "250"}, {1000, true, "1000"}};
    for (const Case& c : cases) {
        item->SetRedCnt(c.cnt);
        EXPECT_EQ(badge->ActiveSelf(), c.shown) << c.cnt;
        EXPECT_EQ(txt->text(), c.text) << c.cnt;
        EXPECT_EQ(item->RedCnt(), c.cnt);
    }
    // Without a number the badge still shows and hides.
    eng::SceneObject* dot = eng::SceneObject::Create("redDot");
    auto* plain = dot->AddComponent<UIHallMainRedItem>();
    plain->SetRedCnt(3);
    EXPECT_TRUE(dot->ActiveSelf());
    plain->SetRedCnt(0);
    EXPECT_FALSE(dot->ActiveSelf());
    eng::Destroy(badge);
    eng::Destroy(dot);
}

}  // namespace
}  // namespace wendle::test
