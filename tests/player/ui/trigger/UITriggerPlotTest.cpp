// The story plot dialogue as the plot manager opens it: once per player, its pages with their portraits, names,
// text and sound, the tap to the next page, the end, and the hand-over of two plots to their event dialogs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/GuideTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TriggerPlotMgr.h"
#include "player/ui/PlayerDialogs.h"
#include "player/ui/trigger/UITriggerPlot.h"
#include "support/EchoTexts.h"
#include "support/ports/FakeAudio.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Runs the plot dialogue against in-memory tables, so no game data is needed. SetUp fills the plot
// and guide tables, hands them to TriggerPlotMgr and logs player 77 in, which has to happen before
// a chapter is reported. Each test then fires a chapter event through Chapter, reads the live
// UITriggerPlot and taps its mask to move on. What the dialogue shows is checked on its widgets,
// while sounds and opened dialogs are read from the fakes.
class UITriggerPlotTest : public FrameworkTest {
protected:
    void SetUp() override {
        texts.AnswerBridge();
        RegisterPlayerDialogs();
        dialogs = FakeDialogs::Install();
        audio = FakeAudio::Install();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(77);
        plots = std::make_shared<JCTriggerPlot>();
        guides = std::make_shared<JCTriggerPlotGuide>();
        Plot(1, 1, 101);   // the first chapter's card
        Plot(2, 2, 118);   // the rescue plot
        Plot(3, 3, 83);    // the defence-target plot
        Plot(4, 4, 7001);  // a plot whose first page is missing
        Page(101, "npc_a", "npc_b", "voice_101", "102");
        Page(102, "", "npc_b", "", "");
        Page(118, "npc_a", "", "", "");
        Page(83, "npc_a", "", "", "");
        TriggerPlotMgr* mgr = TriggerPlotMgr::Instance();
        // The lambda reads both members when it is called, so the manager works on the same table
        // objects that Plot and Page fill.
        mgr->SetTableSource([this] { return TriggerPlotMgr::Tables{plots, guides}; });
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin_Data>();
        // The login carries the same CJsonPlayer object that SelfPlayerInfo holds, so both refer
        // to one player record.
        login->data->player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
        mgr->InitByLogin(login);
    }

    // Links a chapter to the first page of its dialogue: Plot(2, 2, 118) makes chapter 2 start at
    // page 118. A second call with the same id replaces the row.
    void Plot(int32_t id, int32_t chapter, int32_t dialogue) {
        JCTriggerPlotData row;
        row.id = id;
        row.type = static_cast<int32_t>(ETriggerPlotType::Mission);
        row.value = {chapter};
        row.dialogue_id = dialogue;
        plots->dialogue_trigger.InsertOrAssign(id, row);
    }
    // Names and content are derived from the arguments: left "npc_a" gives the name "npc_a_name",
    // and id 101 gives the content "plot_101". An empty portrait gives an empty name, and an empty
    // next marks the last page. The portraits are dereferenced, so pass "" and not null.
    void Page(int32_t id, const char* left, const char* right, const char* sound, const char* next) {
        JCTriggerPlotGuideData row;
        row.id = id;
        row.extraData = std::make_shared<JCTriggerPlotGuideExData>();
        row.extraData->left_image = left;
        row.extraData->right_image = right;
        row.extraData->left_name = *left ? std::string(left) + "_name" : "";
        row.extraData->right_name = *right ? std::string(right) + "_name" : "";
        row.extraData->content = "plot_" + std::to_string(id);
        row.extraData->sound = sound;
        row.extraData->next = next;
        guides->dialogue.InsertOrAssign(id, row);
    }
    /// Reports the chapter as the quest chapter card does when it closes.
    void Chapter(int32_t chapter) {
        CEvent::TriggerPlotEvent e;
        e.plotType = ETriggerPlotType::Mission;
        e.triggerValue = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{chapter});
        CEventManager::FireEvent(EventSender(), e);
        // The wait's result is dropped on purpose, since a repeated trigger opens nothing; callers
        // check Instance() themselves. An earlier dialogue must be gone first, or the wait ends at
        // once on the old one.
        h.RunUntil([] { return UITriggerPlot::Instance() != nullptr; }, 10);
    }
    // A null object counts as hidden.
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    // Returns the live dialogue, so it has closed once this equals nullptr.
    static UITriggerPlot* Gone() { return UITriggerPlot::Instance(); }

    // The prefix shows that a label went through the text lookup: the key "plot_101" must appear
    // as "T:plot_101".
    EchoTexts texts{"T:"};
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeAudio> audio;
    std::shared_ptr<JCTriggerPlot> plots;
    std::shared_ptr<JCTriggerPlotGuide> guides;
    eng::test::UiDriver ui{h};
};

TEST_F(UITriggerPlotTest, AMatchingPlotOpensOncePerPlayerAndPlaysItsPagesToTheEnd) {
    Chapter(1);
    UITriggerPlot* plot = UITriggerPlot::Instance();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->FirstGuideID(), 101);
    EXPECT_EQ(plot->_txtNameLeft->text(), "T:npc_a_name");
    EXPECT_EQ(plot->_txtNameRight->text(), "T:npc_b_name");
    EXPECT_EQ(plot->_txtContent->text(), "T:plot_101");
    EXPECT_TRUE(Shown(plot->_goLeftArrow.get()));
    EXPECT_TRUE(Shown(plot->_goRightArrow.get()));
    ASSERT_EQ(audio->onces.size(), 1u);
    EXPECT_EQ(audio->onces[0].name, "voice_101");
    EXPECT_EQ(audio->onces[0].group, AudioGroupType::Effect) << "group 5 names no mixer group";
    EXPECT_FLOAT_EQ(audio->onces[0].volume, 1.0f);

    // The next page has no left portrait: a transparent image and no arrow on that side; no sound.
    ASSERT_TRUE(ui.Click("UITriggerPlot/imgMask"));
    EXPECT_EQ(plot->_txtContent->text(), "T:plot_102");
    EXPECT_FLOAT_EQ(plot->_imgLeft->color().a, 0.0f);
    EXPECT_FALSE(Shown(plot->_goLeftArrow.get()));
    EXPECT_TRUE(Shown(plot->_goRightArrow.get()));
    EXPECT_EQ(audio->onces.size(), 1u);
    // Page 102 has an empty next, which reads as 0, so the following tap closes the dialogue.
    EXPECT_EQ(plot->NextGuideID(), 0);

    ASSERT_TRUE(ui.Click("UITriggerPlot/imgMask"));
    ASSERT_TRUE(h.RunUntil([] { return Gone() == nullptr; }, 10)) << "the last page was shown";
    EXPECT_TRUE(dialogs->Of("open").empty()) << "an ordinary plot hands over to nothing";

    // The same trigger again for the same player opens nothing.
    Chapter(1);
    // Chapter has already waited in vain; the extra frames catch a dialogue that opens late.
    h.RunFrames(5);
    EXPECT_EQ(UITriggerPlot::Instance(), nullptr);
}

TEST_F(UITriggerPlotTest, TwoPlotsEndInTheirEventDialogsByRegisteredName) {
    struct Case {
        int32_t chapter;
        const char* dialog;
    };
    for (const Case& c : std::vector<Case>{{2, "UIOperationRescueBeauty"}, {3, "UIOperationDefendTarget"}}) {
        SCOPED_TRACE(c.dialog);
        // Without this the second case would also count the first one's open and find two.
        dialogs->calls.clear();
        Chapter(c.chapter);
        ASSERT_NE(UITriggerPlot::Instance(), nullptr);
        EXPECT_TRUE(dialogs->Of("open").empty()) << "only at the end";
        // Pages 118 and 83 have no next page, so one tap ends either plot.
        ASSERT_TRUE(ui.Click("UITriggerPlot/imgMask"));
        ASSERT_TRUE(h.RunUntil([] { return Gone() == nullptr; }, 10));
        const auto opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].texts[0], c.dialog);
        if (c.chapter == 3) {
            // Guards the dereference below; only the chapter 3 hand-over is checked for a context.
            ASSERT_TRUE(opened[0].context.has_value());
            EXPECT_EQ(opened[0].context->tabIndex, 0);
        }
    }
}

TEST_F(UITriggerPlotTest, APlotWhosePageIsMissingEndsAtOnce) {
    // Row 4 points at page 7001, which SetUp never adds, so the dialogue has to go without a tap.
    Chapter(4);
    ASSERT_TRUE(h.RunUntil([] { return Gone() == nullptr; }, 10));
    EXPECT_TRUE(dialogs->Of("open").empty());
}

}  // namespace
}  // namespace wendle::test
