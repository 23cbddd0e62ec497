// The level-editing and visit states waiting for their screens, through the screens' own routines and through the
// port's default: the clouds open over the screen, and a screen that cannot come leaves once, clouds open.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/LevelEditingState.h"
#include "app/OnlineState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/StateScreensPort.h"
#include "app/VisitPlayerState.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/StackFsm.h"
#include "hall/StateScreensFront.h"
#include "hall/UILevelEditing.h"
#include "hall/UIVisitPlayer.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

/// The dialogs as the start-up gives them, over the dialog manager, for the two screens; the clouds close at once
/// and record, as they open, whether the watched screen is there.
class ManagerDialogs final : public DialogsPort {
public:
    // The port's context is not the type the dialog manager takes, so every call makes a new
    // UIContex and copies customContex into it. Without a context the manager still gets an empty
    // one, never null.
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        if (name != StateScreensPort::kLevelEditing && name != StateScreensPort::kVisitPlayer) {
            return;  // the hall's own screens and the base overlay are not under test
        }
        auto ctx = std::make_shared<UIContex>();
        if (context) {
            ctx->customContex = context->customContex;
        }
        CUIManager::Current()->OpenUI(name, std::move(ctx), needwait);
    }
    // The manager can still know a dialog that has been disposed, so being found is not enough.
    // This decides the case where the screen closes in its first frame: it must count as not open.
    bool IsUIOpen(std::string_view name) override {
        CGameUI* ui = CUIManager::Current()->Get(name);
        return ui && !ui->disposed();
    }
    bool IsLoading(std::string_view name) override { return CUIManager::Current()->IsLoading(name); }
    void DisposeUI(std::string_view name) override {
        if (CGameUI* ui = CUIManager::Current()->Get(name)) {
            ui->Dispose();
        }
    }
    // The action runs inside the call, with no animation to wait for, so a state's next step
    // follows in the same frame.
    void CloudsCLose(std::function<void()> action) override {
        ++closes;
        if (action) {
            action();
        }
    }
    // Recorded before the action runs, since the action may itself open or close the screen.
    void CloudsOpen(std::function<void()> action) override {
        opensOverScreen.push_back(IsUIOpen(watched));
        if (action) {
            action();
        }
    }

    std::string watched;                ///< the screen the clouds should open over
    int closes = 0;                     ///< clouds closed
    std::vector<bool> opensOverScreen;  ///< each opening of the clouds: whether the watched screen was there
};

/// Counts the hall state's entries by the music it starts.
class HallMusic final : public AudioPort {
public:
    // Other music is passed over, so the count rises only when the hall starts its own.
    void SetBgm(const std::string& key) override { entries += key == HallState::kBgm ? 1 : 0; }
    int entries = 0;
};

// The ways a screen's opening can go. FailsToOpen is brought about by filling every dialog slot
// beforehand, and ClosesInItsFirstFrame by Step disposing the screen as soon as it is seen.
enum class Screen { Opens, FailsToOpen, ClosesInItsFirstFrame };

class StateScreensFrontTest : public FrameworkTest {
protected:
    // The ports and the host are installed before the state machine is created, so that states
    // find them from their first entry on. The hall is entered last, as the state each case starts
    // from.
    void SetUp() override {
        UILevelEditing::RegisterClass();
        UIVisitPlayer::RegisterClass();
        DialogsPort::Install(dialogs_);
        AudioPort::Install(music_);
        eng::Host::Install(h.GetEngine(), host_);
        host_->Respond("addCustomEvent", eng::HostResult::Ok());
        game_ = CreateGameFsm();
        ASSERT_NE(OnlineState::Instance(), nullptr);
        online_ = OnlineState::Instance()->Fsm();
        ASSERT_NE(online_, nullptr);
        online_->EnterState(HallState::Name());
        // Entering the hall just above has already started its music once; the tests count only
        // what follows.
        music_->entries = 0;
    }
    // The state machine goes first, while the ports it uses are still there.
    void TearDown() override {
        game_.reset();
        StateScreensPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        AudioPort::Install(nullptr);
    }
    /// Takes every dialog slot, so that the next open finds none and ends without a dialog.
    void TakeEverySlot() {
        for (int i = 0; i < CUIManager::MAX_UI_COUNT; ++i) {
            eng::SceneObject* o = eng::SceneObject::Create("filler", mgr->uiParent());
            o->SetActive(false);
            auto* ui = o->AddComponent<UIA>();
            // Numbered so that each filler has a name of its own and takes up a slot of its own.
            ui->SetName("filler" + std::to_string(i));
            mgr->Add(ui, true);
        }
    }
    /// Steps `frames` frames; with `closeAtOnce` the screen `instance` reports is disposed in the frame it appears.
    void Step(int frames, bool closeAtOnce, const std::function<CGameUI*()>& instance) {
        // All the frames are run even after the screen has gone or the state has left, because a
        // state that left a second time on a later frame would otherwise go unnoticed. `closed_`
        // lets only the first appearance be disposed; a screen opened again would stay and show up
        // in the checks.
        for (int i = 0; i < frames; ++i) {
            h.Frame();
            if (closeAtOnce && !closed_) {
                if (CGameUI* ui = instance()) {
                    closed_ = true;
                    ui->Dispose();
                }
            }
        }
    }

    std::shared_ptr<ManagerDialogs> dialogs_ = std::make_shared<ManagerDialogs>();
    std::shared_ptr<HallMusic> music_ = std::make_shared<HallMusic>();
    std::shared_ptr<eng::FakeHost> host_ = std::make_shared<eng::FakeHost>();
    std::unique_ptr<Fsm> game_;
    StackFsm* online_ = nullptr;
    bool closed_ = false;
};

struct Case {
    const char* what;
    bool hallPort;  ///< the screens' own routines; false: the port's default
    Screen screen;
};

// Both ports are put through the same three outcomes, with the same expectations. The six cases
// share one engine and one state machine, so every pass has to end where it began.
constexpr Case kCases[] = {
    {"hall, opens", true, Screen::Opens},
    {"hall, fails to open", true, Screen::FailsToOpen},
    {"hall, closes in its first frame", true, Screen::ClosesInItsFirstFrame},
    {"default, opens", false, Screen::Opens},
    {"default, fails to open", false, Screen::FailsToOpen},
    {"default, closes in its first frame", false, Screen::ClosesInItsFirstFrame},
};

void InstallPort(bool hallPort) {
    if (hallPort) {
        StateScreensFront::InstallPort();
    } else {
        StateScreensPort::Install(nullptr);
    }
}

// Every case must close the clouds once and open them once. They differ in what is under the
// clouds then, and in whether the state stays or sends GoHostMap.
TEST_F(StateScreensFrontTest, TheLevelEditorOpensUnderTheCloudsOrGoesBackToTheHostMapOnce) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InstallPort(c.hallPort);
        dialogs_->watched = StateScreensPort::kLevelEditing;
        // The slots are filled before the state is entered, as it asks for its screen on entry.
        if (c.screen == Screen::FailsToOpen) {
            TakeEverySlot();
        }
        closed_ = false;
        // Log and tap are made anew for each case, so their counts start at zero; they stand
        // before EnterState so as to miss nothing.
        eng::test::LogCapture log;
        EventTap<CEvent::GoHostMap> tap;
        online_->EnterState(LevelEditingState::Name());
        Step(30, c.screen == Screen::ClosesInItsFirstFrame, [] { return UILevelEditing::Instance(); });
        EXPECT_EQ(closed_, c.screen == Screen::ClosesInItsFirstFrame) << "the screen came and went unseen";
        if (c.screen == Screen::Opens) {
            // One comparison checks two things: the list has a single entry, so the clouds opened
            // once, and that entry is true, so the editor was already there.
            EXPECT_EQ(dialogs_->opensOverScreen, std::vector<bool>{true}) << "the clouds open over the editor";
            EXPECT_TRUE(LevelEditingState::IsInstanceActive());
            EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
            EXPECT_EQ(tap.Count<CEvent::GoHostMap>(), 0u);
        } else {
            EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
            EXPECT_TRUE(log.Contains("editor screen")) << "the line tells what did not come";
            EXPECT_EQ(tap.Count<CEvent::GoHostMap>(), 1u) << "once, and never again on a later frame";
            EXPECT_TRUE(HallState::IsInstanceActive());
            EXPECT_EQ(music_->entries, 1);
            ASSERT_EQ(dialogs_->opensOverScreen.size(), 1u) << "the clouds are never left closed";
        }
        EXPECT_EQ(dialogs_->closes, 1);

        // The order matters: the state is left while its screen still exists, then Clear removes
        // the dialogs, the fillers among them. The counters come last because entering the hall
        // may raise them again.
        online_->EnterState(HallState::Name());
        mgr->Clear();
        dialogs_->closes = 0;
        dialogs_->opensOverScreen.clear();
        music_->entries = 0;
    }
}

TEST_F(StateScreensFrontTest, TheVisitHeaderOpensUnderTheCloudsOrTheVisitGoesBackToTheHallOnce) {
    // One record serves all cases. It is handed to the state as its argument, and the header must
    // show this very object, which the comparison by pointer below checks.
    auto visited = std::make_shared<CJsonPlayer>();
    visited->player_id = 20002;
    visited->base2 = std::make_shared<CJsonBase>();
    visited->base2->name = "Rival";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InstallPort(c.hallPort);
        dialogs_->watched = StateScreensPort::kVisitPlayer;
        if (c.screen == Screen::FailsToOpen) {
            TakeEverySlot();
        }
        closed_ = false;
        eng::test::LogCapture log;
        online_->EnterState(VisitPlayerState::Name(), AnyRef(visited));
        Step(30, c.screen == Screen::ClosesInItsFirstFrame, [] { return UIVisitPlayer::Instance(); });
        EXPECT_EQ(closed_, c.screen == Screen::ClosesInItsFirstFrame) << "the screen came and went unseen";
        if (c.screen == Screen::Opens) {
            EXPECT_EQ(dialogs_->opensOverScreen, std::vector<bool>{true}) << "the clouds open over the header";
            EXPECT_TRUE(VisitPlayerState::IsInstanceActive());
            ASSERT_NE(UIVisitPlayer::Instance(), nullptr);
            EXPECT_EQ(UIVisitPlayer::Instance()->Player(), visited);
            EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
            // The hall was not entered in between: the visit state stayed. In the other cases the
            // way back is seen from this same count, which is then exactly 1.
            EXPECT_EQ(music_->entries, 0);
        } else {
            EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
            EXPECT_TRUE(log.Contains("header")) << "the line tells what did not come";
            EXPECT_TRUE(HallState::IsInstanceActive());
            EXPECT_EQ(music_->entries, 1) << "back in the hall once, and never again on a later frame";
            ASSERT_EQ(dialogs_->opensOverScreen.size(), 1u) << "the clouds are never left closed";
        }
        EXPECT_EQ(dialogs_->closes, 1);

        // Takes the machine back to the hall before the next case. After a visit that opened, this
        // is a real change of state, and the music it starts is wiped by the reset at the end of
        // the pass.
        online_->EnterState(HallState::Name());
        mgr->Clear();
        dialogs_->closes = 0;
        dialogs_->opensOverScreen.clear();
        music_->entries = 0;
    }
}

}  // namespace
}  // namespace wendle::test
