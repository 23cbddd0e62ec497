// The hero recruitment road: the altar opened from its building's function on the base map, its recruitment button,
// the standard page in the recruitment dialog it opens, and a free draw and a three-draw pressed through the road
// presser.
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "heroes/ui/recruit/UIHeroLotBase.h"
#include "RoadEventCount.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::app {
namespace {

constexpr const char* kRecruitDialog = "UIHeroRecruitDialog";
constexpr const char* kLottery = "game.lottery";

/// Counts the lottery successes.
using SuccessCount = RoadEventCount<CEvent::LotterySuccess>;

/// The standard page once it stands, wherever it was attached.
UIHeroLotBase* Page() {
    eng::SceneObject* o = eng::SceneObject::Find("UIHeroLotBase");
    return o ? o->GetComponent<UIHeroLotBase>() : nullptr;
}

/// The standard page's draws: what each costs and how many are left today.
std::string PageLine(const UIHeroLotBase& page) {
    using T = RoadSteps;
    return "free " + T::TextOf(page.txtFreeConfine) +
           (page.btnFree && page.btnFree->interactable() ? "" : " (none left)") + ", single " +
           T::TextOf(page.txtSinglePrice) + " " + T::TextOf(page.txtSingleConfine) + ", three " +
           T::TextOf(page.txtThreePrice) + " " + T::TextOf(page.txtThreeConfine);
}

/// Presses `button`, waits for the draw's reply and prints what it sent and brought; then closes the rewards.
RoadStep Draw(const SuccessCount& successes, std::string button) {
    return [&successes, button = std::move(button)](RoadSteps& s) {
        using namespace road;
        const size_t replies = s.frames.replies[kLottery].size();
        const int before = successes.count;
        // The reward pop-up covers the page: its mask skips the reveal, then closes it.
        const auto popup = [] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); };
        const auto revealed = [] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsEnd(); };
        return s.Go({
            Press(button),
            Wait([&s, replies] { return s.frames.replies[kLottery].size() > replies; }, "lottery reply"),
            PrintSent(kLottery),
            Line([&s] {
                return std::string("<- ") + kLottery + " code " + RoadFrames::CodeOf(s.frames.replies[kLottery].back());
            }),
            Wait([&successes, before] { return successes.count > before; }, "lottery success"),
            Line([&successes] {
                const UIPopupRewardData* shown = UIPopupReward::ShownData();
                return "rewards " + std::to_string(shown ? shown->rewards.size() : 0) + ", lottery success " +
                       std::to_string(successes.count);
            }),
            Lines([](RoadSteps& s) {
                if (const UIHeroLotBase* page = Page()) {
                    s.Say(PageLine(*page));
                }
            }),
            Wait(popup, "rewards"),
            [revealed](RoadSteps& s) { return revealed() || s.Press("UIPopupReward/imgMask"); },
            Wait(revealed, "rewards revealed"),
            Press("UIPopupReward/imgMask"),
            Wait([popup] { return !popup(); }, "rewards closed"),
        });
    };
}

}  // namespace

int HeroRecruitRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "hero-recruit");
    SuccessCount successes;
    return steps.Run({
        HeroUiRoad::OpenAltar,
        Press("btnLottery"),
        Opened(kRecruitDialog),
        Wait([] { return Page() != nullptr; }, "standard recruitment page"),
        Line([] { return PageLine(*Page()); }),
        Draw(successes, "btnFree"),
        Draw(successes, "btnThree"),
    });
}

}  // namespace wendle::app
