// The lottery pedestal: its idle look and sequences, and the reveal of a hero, a hero fragment and another kind.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "heroes/ui/cells/UIHeroPatchItem.h"
#include "heroes/ui/cells/UIHeroStageItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "support/EngineHarness.h"
#include "ui/common/Util.h"

namespace wendle::test {
namespace {

// Drives a single pedestal widget through its reset, reveal and idle animations by stepping the
// harness clock, then reads the widgets it shows. The set-up supplies the hero, prop and text rows
// a reveal looks up, and six named light frames. A play follows a fixed order: ResetUI,
// SetItemData, PlayGetLightAni, then frames until Revealing() turns false. The cases of a test
// share one stage, so the reset between them keeps the last reward from showing in the next.
class UIHeroStageItemTest : public HeroUiTest {
protected:
    void SetUp() override {
        AddTable<JCHero>(R"({"hero": {"6008": {"id": 6008, "quality": 4, "group": 6, "starCosts": [{}]}}})");
        AddTable<JCProp>(R"({"prop": {"16010": {"id": 16010, "type": 1, "heroId": 6010, "quality": 3}}})");
        texts.texts = {{"unit6008_name", "Ada"}, {"props16010_name", "Bo shard"}};
        stage = BuildOne<UIHeroStageItem>("UIHeroStageItem");
        ASSERT_NE(stage, nullptr);
        // The frame's name carries its index, so a test can tell from the sprite on show which
        // step the sequence stopped at: "frame5" is the sixth and last.
        for (int f = 0; f < 6; ++f) {
            auto s = std::make_shared<eng::Sprite>();
            s->name = "frame" + std::to_string(f);
            stage->_imgLightFrame.push_back(s);
        }
    }
    // Builds reward data through a JCItemData row and its GetItemDataNew. The row's number is 32
    // bits wide, so a test amount has to fit in that although the parameter is 64 bits.
    static std::shared_ptr<CItemData> Item(EType type, int32_t id, int64_t number) {
        JCItemData row;
        row.type = static_cast<int32_t>(type);
        row.id = id;
        row.number = static_cast<int32_t>(number);
        return row.GetItemDataNew();
    }
    static bool Same(const eng::Color& a, const eng::Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    UIHeroStageItem* stage = nullptr;
};

// One reward kind with the state expected once its reveal has ended. At most one of hero and
// fragment is true; another kind leaves both false and relies on the light and the tint alone.
struct RevealCase {
    const char* name;
    EType type;
    int32_t id;
    int64_t number;
    bool hero;         // the hero picture shows at the sixth frame
    bool fragment;     // the fragment widget shows at the sixth frame
    const char* text;  // the name text after the reveal
    int32_t quality;   // the tint's quality; -1: white
};

TEST_F(UIHeroStageItemTest, ARevealShowsTheRewardAtTheSixthFrameTintedByItsQuality) {
    const RevealCase cases[] = {
        {"a hero", EType::TYPE_HERO, 6008, 1, true, false, "AdaX1", 4},
        {"a hero fragment", EType::TYPE_ITEM, 16010, 5, false, true, "Bo shardX5", 3},
        {"another kind", EType::TYPE_R1, 0, 100, false, false, "kept", -1},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage->ResetUI();
        // The marker goes in after the reset and before the play. A hero or fragment replaces it
        // with name, X and amount, as in "Bo shardX5"; for another kind it must still read "kept",
        // which shows that the reveal leaves the text alone.
        stage->_txtHeroName->SetText("kept");
        stage->SetItemData(Item(c.type, c.id, c.number));
        stage->PlayGetLightAni();
        // One short step starts the sequence without reaching the sixth frame: light and name are
        // already visible, the reward is not.
        h.Frame(0.01);
        EXPECT_TRUE(Shown(stage->_imgGetLight.get()));
        EXPECT_TRUE(Shown(stage->_txtHeroName.get()));
        EXPECT_FALSE(Shown(stage->_imgHero.get()));
        EXPECT_FALSE(Shown(stage->heroPatchItem.get()));
        ASSERT_TRUE(Until([&] { return !stage->Revealing(); }));
        EXPECT_EQ(Shown(stage->_imgHero.get()), c.hero);
        EXPECT_EQ(Shown(stage->heroPatchItem.get()), c.fragment);
        EXPECT_TRUE(Shown(stage->_goBgLight.get()));
        EXPECT_EQ(TextOf(stage->_txtHeroName.get()), c.text);
        // Quality -1 stands for a reward without a quality colour and expects plain white. The
        // light, the circle and the name must share the one tint.
        const eng::Color tint = c.quality < 0 ? eng::Color{1, 1, 1, 1} : Util::GetColorByQuality(c.quality);
        EXPECT_TRUE(Same(stage->_imgGetLight->color(), tint));
        EXPECT_TRUE(Same(stage->_imgCricle->color(), tint));
        EXPECT_TRUE(Same(stage->_txtHeroName->color(), tint));
        EXPECT_EQ(stage->_imgGetLight->sprite()->name, "frame5");
        if (c.fragment) {
            EXPECT_EQ(TextOf(stage->heroPatchItem->_txtCount.get()), "5");
            // The picture is that of hero 6010, taken from heroId in prop row 16010, not from the
            // prop's own id.
            EXPECT_EQ(Sprite(stage->heroPatchItem->_imgHero.get()), Util::GetPaintNameFromType(1, 6010));
        }
    }
    // Reset: the idle look again, white.
    stage->ResetUI();
    EXPECT_FALSE(Shown(stage->_imgHero.get()));
    EXPECT_FALSE(Shown(stage->_imgGetLight.get()));
    EXPECT_FALSE(Shown(stage->_goBgLight.get()));
    EXPECT_FALSE(Shown(stage->heroPatchItem.get()));
    EXPECT_FALSE(Shown(stage->_txtHeroName.get()));
    EXPECT_TRUE(Same(stage->_imgCricle->color(), eng::Color{1, 1, 1, 1}));
}

TEST_F(UIHeroStageItemTest, WithFewerThanSixFramesTheRewardShowsAtTheLastFrameAndTheShortRevealIsReportedOnce) {
    eng::test::LogCapture log;
    struct Case {
        size_t frames;
        size_t shownAt;  // the frame at which the hero appears
    };
    // The counts fall from 3 to 1 to 0, so each resize only trims the list; growing it would add
    // null sprites. With three frames the hero appears at index 2, while with one or none it must
    // be there after the first step.
    for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.frames);
        stage->_imgLightFrame.resize(c.frames);
        stage->ResetUI();
        stage->SetItemData(Item(EType::TYPE_HERO, 6008, 1));
        stage->PlayGetLightAni();
        h.Frame(0.01);
        if (c.shownAt > 0) {
            EXPECT_FALSE(Shown(stage->_imgHero.get()));
            // The 0.01 step above has already started the clock, so two further frame lengths end
            // just past the start of frame 2, not exactly on it.
            Run(UIHeroStageItem::kFrameSeconds * static_cast<double>(c.shownAt));
        }
        EXPECT_TRUE(Shown(stage->_imgHero.get()));
        ASSERT_TRUE(Until([&] { return !stage->Revealing(); }));
        EXPECT_TRUE(Shown(stage->_imgHero.get()));
    }
    // The capture spans the three short plays, so a count of one proves that the later plays on
    // the same stage stay silent.
    size_t reports = 0;
    for (const auto& [type, text] : log.Messages()) {
        reports += type == eng::LogType::Warning && text.find("reveal frames") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1u);
}

TEST_F(UIHeroStageItemTest, TheCircleTurnsOnceInNineSecondsAndTheLightPulses) {
    stage->ResetUI();
    // A quarter of nine seconds is 2.25, hence a quarter turn of 90 degrees. Adding 360 before
    // fmod brings a negative angle into the range 0 to 360, and one degree of tolerance absorbs
    // the frame steps.
    Run(2.25);
    const float z = stage->_imgCricle->GameObject().transform().LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 90.0f, 1.0f);
    const auto* group = stage->_imgLight->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha(), 0.5f);
    // The clock now stands at 6.75 seconds since the reset, where the light must be fully out.
    Run(4.5);  // in the dark half of the period
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace wendle::test
