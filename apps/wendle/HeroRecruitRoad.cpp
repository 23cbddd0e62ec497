// The hero recruitment road: the altar opened from its building's function on the base map, its recruitment button, the
// standard page in the recruitment dialog (or, while no recruitment dialog is registered, in a bare host that attaches
// it by class name as the dialog does), and a free draw and a three-draw pressed through the road presser.
#include <functional>
#include <string>
#include <vector>

#include "activities/LotteryMgr.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "heroes/ui/recruit/UIHeroLotBase.h"
#include "RoadEventCount.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::app {
namespace {

constexpr const char* kRecruitDialog = "UIHeroRecruitDialog";

void Print(const std::string& line) { RoadSteps::PrintLine("hero-recruit", line); }

std::string TextOf(const eng::Text* t) { return RoadSteps::TextOf(t); }

/// A host with a page container that keeps the page attached into it, standing in for the recruitment dialog.
class RecruitRoadHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnAttachUI(UIAttach* page) override { pages.push_back(page); }
    std::vector<eng::Ref<UIAttach>> pages;
};

/// The draws made today are counted in the device's settings, shared by every run on the same sandbox: the road
/// forgets the standard page's counts first (free, single and three draws), so every run shows the same figures.
void ForgetTodaysDraws() {
    using Type = LotteryMgr::ELotteryType;
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    for (const Type type : {Type::FREE, Type::SINGLE, Type::THREE}) {
        const std::string id = std::to_string(static_cast<int32_t>(type));
        settings.DeleteKey("daily_lottery_day_" + id);
        settings.DeleteKey("daily_lottery_count_" + id);
    }
    settings.Save();
}

/// Counts the lottery successes.
using SuccessCount = RoadEventCount<CEvent::LotterySuccess>;

/// The standard page once it stands, wherever it was attached.
UIHeroLotBase* Page() {
    eng::SceneObject* o = eng::SceneObject::Find("UIHeroLotBase");
    return o ? o->GetComponent<UIHeroLotBase>() : nullptr;
}

void PrintPage(const UIHeroLotBase& page) {
    Print("free " + TextOf(page.txtFreeConfine) + (page.btnFree && page.btnFree->interactable() ? "" : " (none left)") +
          ", single " + TextOf(page.txtSinglePrice) + " " + TextOf(page.txtSingleConfine) + ", three " +
          TextOf(page.txtThreePrice) + " " + TextOf(page.txtThreeConfine));
}

/// Presses `button`, waits for the draw's reply and prints what it sent and brought; then closes the rewards.
bool Draw(RoadSteps& road, const SuccessCount& successes, const std::string& button) {
    const size_t replies = road.frames.replies["game.lottery"].size();
    const int before = successes.count;
    if (!road.Press(button)) {
        return false;
    }
    if (!road.Wait([&] { return road.frames.replies["game.lottery"].size() > replies; }, "lottery reply")) {
        return false;
    }
    road.PrintSent("game.lottery");
    Print("<- game.lottery code " + RoadFrames::CodeOf(road.frames.replies["game.lottery"].back()));
    if (!road.Wait([&] { return successes.count > before; }, "lottery success")) {
        return false;
    }
    const UIPopupRewardData* shown = UIPopupReward::ShownData();
    Print("rewards " + std::to_string(shown ? shown->rewards.size() : 0) + ", lottery success " +
          std::to_string(successes.count));
    if (UIHeroLotBase* page = Page()) {
        PrintPage(*page);
    }
    // The reward pop-up covers the page: its mask skips the reveal, then closes it.
    const auto popup = [] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); };
    const auto revealed = [] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsEnd(); };
    if (!road.Wait(popup, "rewards")) {
        return false;
    }
    if (!revealed() && !road.Press("UIPopupReward/imgMask")) {
        return false;
    }
    if (!road.Wait(revealed, "rewards revealed") || !road.Press("UIPopupReward/imgMask")) {
        return false;
    }
    return road.Wait([&] { return !popup(); }, "rewards closed");
}

}  // namespace

int HeroRecruitRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    DialogRegistry::Register<RecruitRoadHost, CGameUI>("Road/RecruitRoadHost", true, eng::WidgetTable({"goPages"}));
    ForgetTodaysDraws();
    RoadSteps road(engine, kStepSeconds, Print);
    SuccessCount successes;
    if (!HeroUiRoad::OpenAltar(road) || !road.Press("btnLottery")) {
        return 1;
    }
    if (!DialogRegistry::Find(kRecruitDialog)) {
        Print("recruitment page in a bare host");
        ui->OpenUI<RecruitRoadHost>();
        if (!road.Wait([] { return RoadSteps::Dialog<RecruitRoadHost>() != nullptr; }, "host")) {
            return 1;
        }
        RecruitRoadHost* host = RoadSteps::Dialog<RecruitRoadHost>();
        ui->AttachUI("UIHeroLotBase", host, host->GameObject().FindChild("goPages"));
    } else {
        Print("recruitment page in the recruitment dialog");
    }
    if (!road.Wait([] { return Page() != nullptr; }, "standard recruitment page")) {
        return 1;
    }
    PrintPage(*Page());
    if (!Draw(road, successes, "btnFree") || !Draw(road, successes, "btnThree")) {
        return 1;
    }
    return 0;
}

}  // namespace wendle::app
