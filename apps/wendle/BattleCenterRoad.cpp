// The battle-center road: the jump of function 10001, the tabs and their cards, the arenas' rank exchanges and the
// arena card's jump, then the PvE chapters' levels, chapter list and battle, pressed through the presser on
// real-time frames.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/ActivityMgr.h"
#include "app/ports/DialogsPort.h"
#include "battle/pve/ChapterLevelsData.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/BattleCenterOresWar.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "battle/ui/pve/UIPvEChapter.h"
#include "battle/ui/pve/UIPvEChapterItem.h"
#include "battle/ui/pve/UIPvELevelsContent.h"
#include "battle/ui/pve/UIPvERank.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "guide/FunctionMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "RealTimeFrames.h"
#include "RecordingDialogs.h"
#include "RoadFrames.h"
#include "RoadLines.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/CUIManager.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::app {
namespace {

constexpr int32_t kArenaCard = 10012;
constexpr const char* kRank = "game.getRank";
constexpr int32_t kOresWarCard = 10014;
constexpr const char* kMineMap = "union.MineMapData";
constexpr int32_t kPvEChapters = 10005;
constexpr const char* kEnterBattle = "game.enterBattle";

void Print(const std::string& line) {
    std::printf("road battle-center: %s\n", line.c_str());
    std::fflush(stdout);
}

/// Runs frames until `done` holds or the step's time is up; whether it held.
bool Await(eng::Engine& engine, const std::function<bool()>& done) {
    RunRealTimeFrames(engine, BattleCenterRoad::kStepSeconds, done);
    return done();
}

std::string Shown(const eng::Ref<eng::Text>& t) {
    return t && t->GameObject().ActiveInHierarchy() ? eng::PeerText(t->text()) : std::string("-");
}

/// The card at list index `index`, or null.
BattleCenterBase* CardOf(UIBattleCenter& center, size_t index) { return center.ShownCard(center.ListData()[index]); }

/// A synthesised list is one card tall: it is made tall enough for every card of a tab, as a drawn layout would be,
/// and measures its view again.
void ShowEveryCard(UIBattleCenter& center) {
    ScrollViewEx* list = center.List();
    auto* rt = list ? dynamic_cast<eng::RectTransform*>(&list->GameObject().transform()) : nullptr;
    if (!rt) {
        return;
    }
    rt->SetSizeDelta({rt->sizeDelta().x, 2000});
    list->GameObject().SetActive(false);
    list->GameObject().SetActive(true);
}

/// One line per card of the selected tab: title, info lines, countdown and lock.
void PrintCards(UIBattleCenter& center) {
    for (size_t i = 0; i < center.ListData().size(); ++i) {
        const int32_t id = center.ListData()[i];
        const BattleCenterBase* card = CardOf(center, i);
        if (!card) {
            Print("card " + std::to_string(id) + ": not shown");
            continue;
        }
        const bool timer = card->_goTime && card->_goTime->ActiveSelf();
        const bool lock = card->_goLock && card->_goLock->ActiveSelf();
        // The ore-war cards tell the mines held on a line of their own.
        const auto* ores = dynamic_cast<const BattleCenterOresWar*>(card);
        Print("card " + std::to_string(id) + ": " + Shown(card->_txtTitle) + " | " + Shown(card->_txtInfo1) + " | " +
              Shown(card->_txtInfo2) + (ores ? " | " + Shown(ores->_txtInfo3) : "") + (timer ? " | countdown" : "") +
              (lock ? " | locked" : ""));
    }
}

/// The level dialog's chapter, rows and selection, and what its battle button and rewards show.
void PrintLevels(const UIPvERank& rank) {
    const auto& levels = rank.Levels();
    const auto& selected = levels._selectLevelsData;
    std::string rewards;
    for (const eng::Ref<UIPropItem>& icon : levels._listRewardItem) {
        if (icon && icon->GameObject().ActiveSelf()) {
            rewards += (rewards.empty() ? "" : ",") + Shown(icon->_txtCount);
        }
    }
    const auto shown = [](const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); };
    Print("levels: " + Shown(rank.Title()) + ", " + std::to_string(levels._listData.size()) + " rows, selected " +
          (selected ? selected->Name() : std::string("none")) + (shown(rank.BattleButton()) ? " | battle" : "") +
          (shown(rank.GetTip()) ? " | completed" : "") + " | rewards " + (rewards.empty() ? "-" : rewards));
}

/// Waits for dialog `T` to show and prints its line.
template <class T>
T* AwaitShown(eng::Engine& engine, const char* name) {
    CUIManager* ui = CUIManager::Current();
    const auto shown = [&] { return ui && ui->Get<T>() && ui->Get<T>()->IsShow() ? ui->Get<T>() : nullptr; };
    Await(engine, [&] { return shown() != nullptr; });
    Print(OpenedLine(name));
    return shown();
}

/// The PvE chapters' level dialog, its chapter list and its battle; whether every step got its answer.
bool RunPvE(eng::Engine& engine, eng::UiPresser& presser, RoadFrames& frames) {
    // The chapters' feature jump opens the level dialog on the first chapter not complete, at the player's level.
    FunctionMgr::Instance()->JumpFunc(kPvEChapters);
    UIPvERank* rank = AwaitShown<UIPvERank>(engine, "UIPvERank");
    if (!rank) {
        return false;
    }
    PrintLevels(*rank);
    // The later level beside the current one: its rewards, no battle.
    const UIPvELevelsContent<ChapterLevelsData>* row = rank->Levels().ContentAt(rank->Levels()._curIndex);
    if (!row || row->_levels.size() < 2 || !row->_levels[1]->_root) {
        Print("the current level's row is not shown");
        return false;
    }
    if (!PressWhenFree(engine, presser, RoadSteps::PathBelow(*row->_levels[1]->_root), BattleCenterRoad::kStepSeconds,
                       Print)) {
        return false;
    }
    PrintLevels(*rank);
    // The chapter list, and back to the same chapter's levels through its battle button.
    if (!PressWhenFree(engine, presser, "UIPvERank/btnChapter", BattleCenterRoad::kStepSeconds, Print)) {
        return false;
    }
    UIPvEChapter* chapters = AwaitShown<UIPvEChapter>(engine, "UIPvEChapter");
    if (!chapters) {
        return false;
    }
    for (size_t i = 0; i < chapters->ChapterList().size(); ++i) {
        const UIPvEChapterItem* row = chapters->RowAt(static_cast<int32_t>(i));
        Print("chapter " + std::to_string(chapters->ChapterList()[i]) + ": " +
              (row ? Shown(row->_txtTitle) + " " + Shown(row->_txtProcess) : std::string("not shown")) +
              (chapters->ShowChapterID() == chapters->ChapterList()[i] ? " | selected" : ""));
    }
    if (!PressWhenFree(engine, presser, "UIPvEChapter/goPanel/btnBattle", BattleCenterRoad::kStepSeconds, Print)) {
        return false;
    }
    rank = AwaitShown<UIPvERank>(engine, "UIPvERank");
    if (!rank) {
        return false;
    }
    PrintLevels(*rank);
    // The current level's battle: the request with the level's stage group, and the server's answer.
    if (!PressWhenFree(engine, presser, "UIPvERank/btnBattle", BattleCenterRoad::kStepSeconds, Print) ||
        !AwaitRequest(engine, frames, kEnterBattle, BattleCenterRoad::kStepSeconds, Print)) {
        return false;
    }
    if (!Await(engine, [&] { return !frames.replies[kEnterBattle].empty(); })) {
        Print("no answer to " + std::string(kEnterBattle));
        return false;
    }
    Print("<- " + std::string(kEnterBattle) + " code " + RoadFrames::CodeOf(frames.replies[kEnterBattle].front()));
    return true;
}

}  // namespace

int BattleCenterRoad::Run(eng::Engine& engine) {
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    if (!activities->GetConfigFromType(20002)) {
        activities->ReqActivityConfig(false);
    }
    if (!Await(engine, [&] { return activities->GetConfigFromType(20002) != nullptr; })) {
        Print("no arena config arrived");
        return 1;
    }
    const ScopedRecordingDialogs dialogs;
    RoadFrames frames;
    eng::UiPresser presser = RoadPresser(engine);

    FunctionMgr::Instance()->JumpFunc(UIBattleCenter::kBaseFuncID);
    const auto center = [] { return UIBattleCenter::Instance(); };
    if (!Await(engine, [&] { return center() && center()->IsShow(); })) {
        Print("the battle center did not open");
        return 1;
    }
    ShowEveryCard(*center());
    center()->InitShowList();
    // Each fill of a tab's cards asks for the arenas' rank lists: their replies are awaited, and printed, before the
    // cards are.
    size_t printed = 0;
    size_t mapPrinted = 0;
    const auto settle = [&] {
        const auto asks = [](int32_t id) { return id == 10012 || id == 10013 || id == 10015 ? 1u : 0u; };
        // The first fill, one card tall, showed its first card only; every later fill shows them all.
        size_t asking = printed == 0 && !center()->ListData().empty() ? asks(center()->ListData().front()) : 0;
        for (int32_t id : center()->ListData()) {
            asking += asks(id);
        }
        const size_t expected = printed + asking;
        if (!Await(engine, [&] {
                return frames.requests[kRank].size() >= expected &&
                       frames.replies[kRank].size() >= frames.requests[kRank].size();
            })) {
            Print("no answer to " + std::string(kRank));
            return false;
        }
        for (; printed < frames.replies[kRank].size() && printed < frames.requests[kRank].size(); ++printed) {
            Print("-> " + std::string(kRank) + " " + frames.requests[kRank][printed]);
            Print("<- " + std::string(kRank) + " " + frames.replies[kRank][printed]);
        }
        // The ore-war card of an alliance's member asks for the own alliance's mine map, once per fill.
        const bool member = SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
        const std::vector<int32_t>& ids = center()->ListData();
        const size_t mapExpected =
            mapPrinted + (member ? static_cast<size_t>(std::count(ids.begin(), ids.end(), kOresWarCard)) : 0);
        if (!Await(engine, [&] {
                return frames.requests[kMineMap].size() >= mapExpected &&
                       frames.replies[kMineMap].size() >= frames.requests[kMineMap].size();
            })) {
            Print("no answer to " + std::string(kMineMap));
            return false;
        }
        for (; mapPrinted < frames.replies[kMineMap].size() && mapPrinted < frames.requests[kMineMap].size();
             ++mapPrinted) {
            Print("-> " + std::string(kMineMap) + " " + frames.requests[kMineMap][mapPrinted]);
            Print("<- " + std::string(kMineMap) + " " + frames.replies[kMineMap][mapPrinted]);
        }
        return true;
    };
    const std::vector<int32_t> tabs = center()->TabFuncList();
    const auto printTab = [&](size_t i) {
        if (!settle()) {
            return false;
        }
        Print("tab " + std::to_string(tabs[i]) + ": " + std::to_string(center()->ListData().size()) + " cards");
        PrintCards(*center());
        return true;
    };
    if (tabs.empty() || !printTab(0)) {
        return 1;
    }
    for (size_t i : {size_t{1}, size_t{0}}) {
        if (i >= tabs.size()) {
            continue;
        }
        if (!PressWhenFree(engine, presser, "UIBattleCenter/goTab/btnTab" + std::to_string(i), kStepSeconds, Print) ||
            !printTab(i)) {
            return 1;
        }
    }

    // The arena card of the first tab, tapped: its red dot goes and its function's jump runs.
    const std::vector<int32_t>& cards = center()->ListData();
    size_t arena = cards.size();
    for (size_t i = 0; i < cards.size(); ++i) {
        arena = cards[i] == kArenaCard ? i : arena;
    }
    if (arena == cards.size() || !CardOf(*center(), arena)) {
        Print("no arena card on the first tab");
        return 1;
    }
    const size_t before = dialogs->opened.size();
    // The card lies below the screen's edge in a synthesised layout, where no press reaches: it is tapped as its
    // button's click taps it.
    BattleCenterBase* card = CardOf(*center(), arena);
    if (!card->_btnJump) {
        Print("the arena card has no button");
        return 1;
    }
    Print("tap card " + std::to_string(kArenaCard));
    if (!PressWhenFree(engine, presser, RoadSteps::PathBelow(card->_btnJump->GameObject()), kStepSeconds, Print)) {
        return 1;
    }
    const auto settled = [&] {
        for (size_t i = before; i < dialogs->opened.size(); ++i) {
            if (!OpenedOrNotBuilt(dialogs->opened[i])) {
                return false;
            }
        }
        return dialogs->opened.size() > before;
    };
    Await(engine, settled);
    if (dialogs->opened.size() == before) {
        Print("the arena card opened no dialog");
        return 1;
    }
    for (size_t i = before; i < dialogs->opened.size(); ++i) {
        Print(OpenedLine(dialogs->opened[i]));
    }
    return RunPvE(engine, presser, frames) ? 0 : 1;
}

}  // namespace wendle::app
