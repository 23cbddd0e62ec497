// The HUD's stamina display against the local server: the numbers and the bar from the player's stamina and the
// table's maximum, kept current by the variable updates, and the plus button.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/UiDriver.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/hud/UISlgTiLiInfo.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;

// Checks the stamina display by changing the player's SLG_VIT variable and firing the update event
// that makes the display read it again. The maximum comes from the table entered before the HUD is
// built, and a derived fixture changes it by overriding Max. Numbers and Fill then read back the
// text and the bar, which follow different rules: the text shows the raw stamina, while the bar
// stops at full.
class UISlgTiLiInfoTest : public HudFixture {
protected:
    void SetUp() override {
        // The table has to be entered before the base set-up, since the HUD made there already
        // draws with the maximum. Max is virtual and called from SetUp, not from a constructor, so
        // a derived fixture's value is the one used.
        AddTable<JCNormal>(std::string(R"({"normal":{"slgVITMax":)") + std::to_string(Max()) + "}}");
        HudFixture::SetUp();
        ASSERT_NE(hud, nullptr);
        stamina = hud->GameObject().GetComponentInChildren<UISlgTiLiInfo>();
        ASSERT_NE(stamina, nullptr);
        h.Frame();
    }
    [[nodiscard]] virtual int32_t Max() const { return 100; }
    /// The player's stamina becomes `value` (none: removed), announced as the server's variable update is.
    static void Stamina(std::optional<int32_t> value) {
        PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
        if (value) {
            auto var = std::make_shared<CJsonVar>();
            var->value = *value;
            player.SetVarValue("SLG_VIT", var);
        } else {
            player.RemoveVar("SLG_VIT");
        }
        // The event is fired after the variable has changed, because listeners read the player's
        // current value when it arrives.
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
    }
    [[nodiscard]] std::string Numbers() const { return stamina->_txtTiLiNum->text(); }
    [[nodiscard]] float Fill() const { return stamina->_imgIcon->fillAmount(); }

    UISlgTiLiInfo* stamina = nullptr;
};

TEST_F(UISlgTiLiInfoTest, ShowsTheStaminaOfTheMaximumWithItsShareAndFollowsTheUpdates) {
    // The 35 comes from the login, before any test has touched the variable; 35 of 100 fills 0.35
    // of the bar.
    EXPECT_EQ(Numbers(), "35/100");
    EXPECT_FLOAT_EQ(Fill(), 0.35F);
    struct Case {
        std::optional<int32_t> value;
        const char* numbers;
        float fill;
    };
    const Case cases[] = {
        {std::nullopt, "0/100", 0},  // no variable
        {150, "150/100", 1},         // above the maximum: a full bar
        {60, "60/100", 0.6F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        Stamina(c.value);
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
    }
}

TEST_F(UISlgTiLiInfoTest, AnInactiveDisplayFollowsNoUpdateAndRefreshesWhenActiveAgain) {
    stamina->GameObject().SetActive(false);
    Stamina(80);
    // The player already holds 80 at this point and just the display lags behind. Activating it
    // must draw the 80 without another event.
    EXPECT_EQ(Numbers(), "35/100");
    stamina->GameObject().SetActive(true);
    EXPECT_EQ(Numbers(), "80/100");
}

TEST_F(UISlgTiLiInfoTest, ThePlusButtonOpensTheStaminaDialog) {
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("_btnAddTiLi"));
    ASSERT_FALSE(dialogs->opened.empty());
    EXPECT_EQ(dialogs->opened.back(), "UISlgTiLiDialog");
}

class UISlgTiLiInfoNoMaxTest : public UISlgTiLiInfoTest {
protected:
    [[nodiscard]] int32_t Max() const override { return 0; }
};

TEST_F(UISlgTiLiInfoNoMaxTest, AMaximumOfZeroGivesAnEmptyBarAndOneLogLine) {
    ASSERT_TRUE(SetDebugSwitch(true));
    std::vector<std::string> lines;
    // The listener writes into lines by reference, so lines is declared first and outlives the
    // subscription. The filter on the level and the field name keeps unrelated log lines out of
    // the count.
    eng::Subscription tap = eng::Logger::AddListener([&](eng::LogType type, std::string_view line) {
        if (type == eng::LogType::Error && line.find("slgVITMax") != std::string_view::npos) {
            lines.emplace_back(line);
        }
    });
    // A display made now logs at its first refresh and at no later one.
    stamina->GameObject().SetActive(false);
    // The fixture's own display made its first refresh during set-up, before the listener existed,
    // so a new one is needed to catch the line. Adding the component is enough to trigger that
    // refresh.
    auto* fresh = eng::SceneObject::Create("goFreshTiLi", &hud->GameObject())->AddComponent<UISlgTiLiInfo>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(lines.size(), 1u);
    // Two updates with the maximum still 0 refresh the new display twice more; logging at each
    // refresh would give three lines.
    Stamina(35);
    Stamina(50);
    EXPECT_EQ(Numbers(), "35/0") << "the inactive display stays";
    EXPECT_EQ(lines.size(), 1u) << "logged once";
    stamina->GameObject().SetActive(true);
    EXPECT_EQ(Numbers(), "50/0");
    // Stamina 50 is above the maximum of 0, yet the bar is empty and not full as it is for 150 of
    // 100.
    EXPECT_FLOAT_EQ(Fill(), 0);
    ASSERT_TRUE(SetDebugSwitch(false));
}

}  // namespace
}  // namespace wendle::test
