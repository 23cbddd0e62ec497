// The popular-science dialog against the local server: the chapter list on its recycling scroll view with the
// selection and the description, the video with the music rule, refused and empty addresses, and a row's click
// after the dialog hid.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/info/UICampaignChapterDescCom.h"
#include "battle/campaign/ui/map/UICampaignChapterItem.h"
#include "battle/campaign/ui/popup/UICampaignPopularScience.h"
#include "battle/campaign/ui/store/CampaignSideFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "engine/video/VideoSources.h"
#include "support/ListRows.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

/// Records the music switches.
class MusicSwitches final : public AudioPort {
public:
    void BgmEnable(bool on) override { bgm.push_back(on); }
    std::vector<bool> bgm;  ///< every switch, oldest first
};

// Builds a source from fixed picture data; callers choose just the length in seconds, so Clip(2)
// runs for 60 frames at 30 frames per second.
eng::FakeVideoSource Clip(double length) {
    eng::FakeVideoSource s;
    s.width = 640;
    s.height = 360;
    s.length = length;
    s.frameRate = 30;
    return s;
}

// Fixture that puts a recorder in place of the audio port and registers a clip under kVideo, so a
// test can open the dialog, press play and read back which music switches followed.
class UICampaignPopularScienceTest : public CampaignSideTest {
protected:
    // Both are in place before a test body opens the dialog, so even the first playback finds its
    // clip and reports its music switch to the recorder.
    UICampaignPopularScienceTest() {
        AudioPort::Install(audio);
        eng::VideoSources::Current().Set(kVideo, Clip(2));
    }
    // The port is global and would outlive this test, so the recorder is taken out again before
    // the next fixture starts.
    ~UICampaignPopularScienceTest() override { AudioPort::Install(nullptr); }

    /// Opens the dialog for `campaign` with chapter rows a third of the list's height, so three are built at once.
    UICampaignPopularScience* OpenScience(int32_t campaign = kCampaign) {
        // The dialog takes its campaign id as the first entry of the payload's args, and the
        // payload travels inside a std::any held by the context.
        CampaignUIData payload;
        payload.args = {campaign};
        UICampaignPopularScience* d = Open<UICampaignPopularScience>(std::make_shared<UIContex>(std::any(payload)));
        if (d && d->_chapterTemp && d->_scrollView) {
            const float height = d->_scrollView->GameObject().GetComponent<eng::RectTransform>()->rect().height;
            // The template is resized after the dialog has opened, so the content is shown a
            // second time to build the rows at the new height. The frame that follows lets the
            // list settle before a test looks up rows.
            d->_chapterTemp->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height / 3);
            d->ShowContent();
            h.Frame();
        }
        return d;
    }
    /// The built row showing `index`, or null.
    static UICampaignChapterItem* Row(UICampaignPopularScience& d, int32_t index) {
        eng::RectTransform* row = d._scrollView ? d._scrollView->GetItem(index) : nullptr;
        return row ? row->GetComponent<UICampaignChapterItem>() : nullptr;
    }
    // A null row reads as not selected, so a true result also proves that the row is built.
    static bool Selected(UICampaignChapterItem* row) { return row && Shown(row->_goSelect.get()); }
    static std::string Description(UICampaignPopularScience& d) { return TextOf(d._descCom->_txtDesc.get()); }

    std::shared_ptr<MusicSwitches> audio = std::make_shared<MusicSwitches>();
};

TEST_F(UICampaignPopularScienceTest, TheFirstChapterIsSelectedAndDescribedAndAgainDoesNothing) {
    UICampaignPopularScience* d = OpenScience();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::SUB_WINDOW);
    EXPECT_EQ(TextOf(d->_txtTitle.get()), "T:func_1003");
    ASSERT_EQ(d->_chapterList.size(), 6u) << "campaign 7's chapters only";
    EXPECT_EQ(d->_curIndex, 0);
    ASSERT_NE(Row(*d, 0), nullptr);
    EXPECT_TRUE(Selected(Row(*d, 0)));
    EXPECT_EQ(Description(*d), "T:chapter_71_des");

    // The marker text makes a silent refresh visible: if the click ran the selection again, the
    // description would return to the chapter's text and the marker would be lost.
    d->_descCom->_txtDesc->SetText("untouched");
    d->ClickChapter(0);
    EXPECT_EQ(Description(*d), "untouched") << "the selected chapter again does nothing";
    EXPECT_TRUE(Selected(Row(*d, 0)));
}

TEST_F(UICampaignPopularScienceTest, AnotherRowMovesTheMarkAndReplacesTheDescription) {
    UICampaignPopularScience* d = OpenScience();
    ASSERT_NE(d, nullptr);
    // With three rows built at once, index 1 is there without scrolling.
    UICampaignChapterItem* second = Row(*d, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(PressShown(ui, second->_btnClick->GameObject()));  // the row's own click, through its report
    EXPECT_EQ(d->_curIndex, 1);
    EXPECT_FALSE(Selected(Row(*d, 0)));
    EXPECT_TRUE(Selected(Row(*d, 1)));
    EXPECT_EQ(Description(*d), "T:chapter_72_des");
}

TEST_F(UICampaignPopularScienceTest, ARecycledRowShowsItsChapterAndMark) {
    UICampaignPopularScience* d = OpenScience();
    ASSERT_NE(d, nullptr);
    ScrollViewEx* list = d->_scrollView.get();
    ASSERT_NE(list, nullptr);
    // Index 5 is the last of the six chapters and lies outside the three rows first built, so the
    // list has to bind a row to it. The frames give the list time to do so.
    list->ScrollTo(5);
    h.RunFrames(3);
    UICampaignChapterItem* last = Row(*d, 5);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Index(), 5);
    EXPECT_EQ(TextOf(last->_txtTitle.get()), "T:chapter_76");
    EXPECT_FALSE(Selected(last)) << "a reused row drops the mark of the chapter it showed";
    // This press moves the selection from chapter 0 to chapter 5, which is why row 0 must come
    // back without its mark after the scroll to the top.
    ASSERT_TRUE(PressShown(ui, last->_btnClick->GameObject()));
    list->ScrollTo(0);
    h.RunFrames(3);
    UICampaignChapterItem* first = Row(*d, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->_txtTitle.get()), "T:chapter_71");
    EXPECT_FALSE(Selected(first));
    // The description follows the selection and not the scroll position: chapter 5 is out of view
    // here, yet its text stays.
    EXPECT_EQ(Description(*d), "T:chapter_76_des");
}

TEST_F(UICampaignPopularScienceTest, TheVideoTurnsTheMusicOffAndItsEndBackOnByTheSetting) {
    struct Case {
        bool setting;
        std::vector<bool> after;
    };
    // With the setting on, playback records off and then on, giving {false, true}. With it off,
    // the end of the clip must not bring the music back, so the record stays at {false}.
    for (const Case& c : {Case{true, {false, true}}, Case{false, {false}}}) {
        SCOPED_TRACE(c.setting);
        GameSettings::Instance()->SetBgmOn(c.setting);
        // Drops whatever was recorded before this round, so the comparisons below see the switches
        // of this playback alone.
        audio->bgm.clear();
        UICampaignPopularScience* d = OpenScience();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(ui.Click("btnPlay"));
        EXPECT_TRUE(Shown(d->_videoContent.get()));
        // Checked while the clip still runs: the music goes off in both cases, and the setting
        // matters only at the end.
        EXPECT_EQ(audio->bgm, std::vector<bool>{false});
        // The two-second clip plays to its end on the engine clock.
        ASSERT_TRUE(h.RunUntil([d] { return !Shown(d->_videoContent.get()); }, 60 * 5));
        EXPECT_EQ(audio->bgm, c.after);
        // Each round opens the dialog anew, so this one is closed first and given a frame to
        // finish.
        d->Close();
        h.Frame();
    }
}

// Repeats the play test for each listed address. It inherits the recorder and the opening helper,
// and differs in the video address alone.
class UICampaignPopularScienceAddressTest : public UICampaignPopularScienceTest,
                                            public ::testing::WithParamInterface<const char*> {
protected:
    // Runs after the base constructor and before the test body, so the address under test is set
    // by the time the dialog opens.
    UICampaignPopularScienceAddressTest() { UseVideo(GetParam()); }
};

TEST_P(UICampaignPopularScienceAddressTest, AnEmptyOrRefusedAddressShowsTheEmptyLayerAndLeavesTheMusic) {
    // The setting is on, so a playback that began would record false and its end would record
    // true. An empty record therefore shows that neither happened.
    GameSettings::Instance()->SetBgmOn(true);
    audio->bgm.clear();
    UICampaignPopularScience* d = OpenScience();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnPlay"));
    EXPECT_TRUE(Shown(d->_videoContent.get())) << "the empty video layer stays until it is clicked";
    // Gives the layer time to hide by itself, which it must not do here, unlike after a clip that
    // plays to its end.
    h.RunFrames(10);
    EXPECT_TRUE(Shown(d->_videoContent.get()));
    EXPECT_TRUE(audio->bgm.empty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, UICampaignPopularScienceAddressTest,
                         ::testing::Values("", "ftp://cdn.example/science_7.mp4", "file:///etc/passwd",
                                           "../outside.mp4"));

// The address check is static, so this test needs neither the fixture nor an open dialog.
TEST(UICampaignPopularScienceAddress, OnlyPackageAssetsAndHttpsPlay) {
    struct Case {
        const char* url;
        bool plays;
    };
    // The pairs mark the borders of the rule: a relative path plays, but not with a leading slash
    // or with steps upward in its middle; https plays, but not plain http, and not the bare scheme
    // with nothing behind it.
    for (const Case& c :
         {Case{"Video/science_7.mp4", true}, Case{"https://cdn.example/a.mp4", true},
          Case{"http://cdn.example/a.mp4", false}, Case{"ftp://cdn.example/a.mp4", false}, Case{"/abs/a.mp4", false},
          Case{"a/../../b.mp4", false}, Case{"https://", false}, Case{"", false}}) {
        EXPECT_EQ(UICampaignPopularScience::IsPlayableAddress(c.url), c.plays) << c.url;
    }
}

TEST_F(UICampaignPopularScienceTest, AfterTheDialogHidesALeftoverRowsClickDoesNothing) {
    UICampaignPopularScience* d = OpenScience();
    ASSERT_NE(d, nullptr);
    UICampaignChapterItem* second = Row(*d, 1);
    ASSERT_NE(second, nullptr);
    // The dialog and row pointers are used after this call, so the test relies on closing to hide
    // the dialog and keep its objects alive.
    d->Close();
    h.Frame();
    // The action is static and shared by the rows. Once it is cleared, a leftover row has nobody
    // to report its click to.
    EXPECT_FALSE(static_cast<bool>(UICampaignChapterItem::ClickAction()));
    EXPECT_FALSE(eng::UiPresser::ReachPoint(second->_btnClick->GameObject(), "")) << "the closed list takes no press";
    EXPECT_EQ(d->_curIndex, 0);
    EXPECT_EQ(Description(*d), "T:chapter_71_des");
}

TEST_F(UICampaignPopularScienceTest, AnUnknownCampaignClosesTheDialog) {
    // Opened straight through the manager, because OpenScience would resize the rows and show the
    // content again on a dialog that is expected to close itself.
    CampaignUIData payload;
    payload.args = {99};
    mgr->OpenUI<UICampaignPopularScience>(std::make_shared<UIContex>(std::any(payload)));
    h.RunFrames(5);
    const UICampaignPopularScience* d = mgr->Get<UICampaignPopularScience>();
    // Both outcomes count as closed: the manager no longer has the dialog, or still holds it
    // hidden.
    EXPECT_TRUE(d == nullptr || !d->IsShow());
}

}  // namespace
}  // namespace wendle::test
