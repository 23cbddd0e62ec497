// The visit header: the visited player's figures, the groups hidden at alliance 0 and VIP 0, the last visited
// player shown again without one, and the opening wait that ends when the header cannot come.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/UIVisitPlayer.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// The alliance name is filled only for a positive id, so a player with id 0 carries an empty one.
std::shared_ptr<CJsonPlayer> Visited(const std::string& name, int32_t level, int64_t unionId, int32_t vip) {
    auto p = std::make_shared<CJsonPlayer>();
    p->player_id = 20002;
    p->user = std::make_shared<CJsonUser>();
    p->base2 = std::make_shared<CJsonBase>();
    p->base2->name = name;
    p->base2->level = level;
    p->base2->union_id = unionId;
    p->base2->union_name = unionId > 0 ? "Red Foxes" : "";
    p->base2->union_icon = 4;
    p->base2->vip2 = std::make_shared<CJsonVip>();
    p->base2->vip2->level = vip;
    return p;
}

class UIVisitPlayerTest : public FrameworkTest {
protected:
    UIVisitPlayerTest() { UIVisitPlayer::RegisterClass(); }
    // Waits for IsShow and not just for an instance, since a closed header can still exist. A null
    // player is still wrapped in a context. The wait's result is not checked here: callers assert
    // on the returned pointer.
    UIVisitPlayer* OpenFor(std::shared_ptr<CJsonPlayer> player) {
        mgr->OpenUI<UIVisitPlayer>(std::make_shared<UIContex>(std::move(player)));
        h.RunUntil([] { return UIVisitPlayer::Instance() && UIVisitPlayer::Instance()->IsShow(); }, 10);
        return UIVisitPlayer::Instance();
    }
    void Run(eng::Routine routine, std::shared_ptr<bool> ended) {
        // The lambda captures nothing and takes the routine and the flag as parameters. Parameters
        // are kept in the coroutine's frame, while captures would be gone with the temporary
        // lambda at the first suspension.
        Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), std::move(ended)));
    }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
};

TEST_F(UIVisitPlayerTest, TheHeaderShowsTheVisitedPlayersFiguresAndHidesEmptyGroups) {
    struct Case {
        const char* what;
        int64_t unionId;
        int32_t vip;
    };
    // The first case has both groups; each of the others takes away one, so a group that followed
    // the wrong figure would be noticed.
    for (const Case& c : {Case{"both", 88, 3}, Case{"no alliance", 0, 3}, Case{"no VIP", 88, 0}}) {
        SCOPED_TRACE(c.what);
        UIVisitPlayer* v = OpenFor(Visited("<i>Rival</i>", 9, c.unionId, c.vip));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->TxtLv()->text(), "9");
        EXPECT_EQ(v->TxtUserName()->text(), "<i>Rival</i>");
        EXPECT_FALSE(v->TxtUserName()->SupportRichText()) << "a name is drawn as written";
        EXPECT_EQ(Shown(v->ImgVipBg()), c.vip > 0);
        // Filled even when the VIP group is hidden: at level 0 the text is "V0".
        EXPECT_EQ(v->TxtVipLv()->text(), "V" + std::to_string(c.vip));
        EXPECT_EQ(Shown(v->GoUnion()), c.unionId > 0);
        if (c.unionId > 0) {
            EXPECT_EQ(v->TxtUnionName()->text(), "Red Foxes");
        }
        // Destroyed, not just closed, and waited for, so the next case builds a new header and
        // cannot pass on the figures of this one.
        v->Dispose();
        h.RunUntil([] { return UIVisitPlayer::Instance() == nullptr; }, 10);
    }
}

TEST_F(UIVisitPlayerTest, WithoutAPlayerTheCachedHeaderShowsTheLastVisitedOne) {
    UIVisitPlayer* v = OpenFor(Visited("Rival", 9, 88, 3));
    ASSERT_NE(v, nullptr);
    // Close keeps the header and its player for the next opening, where Dispose would drop both.
    v->Close();
    h.Frame(0.02);
    v = OpenFor(nullptr);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->Player(), nullptr);
    EXPECT_EQ(v->TxtUserName()->text(), "Rival");
}

TEST_F(UIVisitPlayerTest, TheOpeningWaitEndsBackInTheHallWhenTheHeaderCannotCome) {
    eng::test::LogCapture log;
    auto ended = std::make_shared<bool>(false);
    // The flag turns true only when the whole opening routine has returned, so it stands for the
    // end of the wait.
    Run(UIVisitPlayer::ShowVisitPlayer(Visited("Rival", 9, 0, 0)), ended);
    // The instance must exist before it can be disposed. Destroying it during the opening leaves
    // the routine waiting for a header that is neither there nor loading.
    ASSERT_TRUE(h.RunUntil([] { return UIVisitPlayer::Instance() != nullptr; }, 10));
    UIVisitPlayer::Instance()->Dispose();
    ASSERT_TRUE(h.RunUntil([&] { return *ended; }, 10)) << "no header and none loading: the wait ends";
    EXPECT_TRUE(log.Contains("UIVisitPlayer: the header did not open"));
}

}  // namespace
}  // namespace wendle::test
