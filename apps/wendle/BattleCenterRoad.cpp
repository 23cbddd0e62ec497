// The battle-center road: the jump of function 10001, the tabs and their cards, the arenas' rank exchanges and the
// arena card's jump, then the PvE chapters' levels, chapter list and battle, pressed through the presser on
// real-time frames.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "app/ports/DialogsPort.h"
#include "battle/pve/ChapterLevelsData.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/BattleCenterOresWar.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "battle/ui/pve/UIPvEChapter.h"
#include "battle/ui/pve/UIPvEChapterItem.h"
#include "battle/ui/pve/UIPvELevelsContent.h"
#include "battle/ui/pve/UIPvERank.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "HallRoad.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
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
constexpr int32_t kDuelCard = 10015;      // the cross-server duel, on the first tab
constexpr int32_t kBanditCard = 10017;    // the alliance bandits, on the second tab
constexpr int32_t kSkirmishCard = 10199;  // the skirmish, on the second tab
constexpr const char* kEnterBattle = "game.enterBattle";

/// What `t` shows, "-" while it is hidden or missing.
std::string ShownText(const eng::Text* t) { return Shown(t) ? RoadSteps::TextOf(t) : std::string("-"); }

UIBattleCenter* Center() { return UIBattleCenter::Instance(); }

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
void PrintCards(RoadSteps& s) {
    UIBattleCenter& center = *Center();
    for (size_t i = 0; i < center.ListData().size(); ++i) {
        const int32_t id = center.ListData()[i];
        const BattleCenterBase* card = CardOf(center, i);
        if (!card) {
            s.Say("card " + std::to_string(id) + ": not shown");
            continue;
        }
        const bool timer = card->TimeObject() && card->TimeObject()->ActiveSelf();
        const bool lock = card->LockObject() && card->LockObject()->ActiveSelf();
        // The ore-war cards tell the mines held on a line of their own.
        const auto* ores = dynamic_cast<const BattleCenterOresWar*>(card);
        s.Say("card " + std::to_string(id) + ": " + ShownText(card->TitleText()) + " | " +
              ShownText(card->Info1Text()) + " | " + ShownText(card->Info2Text()) +
              (ores ? " | " + ShownText(ores->Info3Text()) : "") + (timer ? " | countdown" : "") +
              (lock ? " | locked" : ""));
    }
}

UIPvERank* Rank() { return RoadSteps::Dialog<UIPvERank>(); }

/// The level dialog's chapter, rows and selection, and what its battle button and rewards show.
std::string LevelsLine() {
    const UIPvERank& rank = *Rank();
    const auto& levels = rank.Levels();
    const auto& selected = levels.SelectLevelsData();
    std::string rewards;
    for (const eng::Ref<UIPropItem>& icon : levels.RewardItems()) {
        if (icon && icon->GameObject().ActiveSelf()) {
            rewards += (rewards.empty() ? "" : ",") + ShownText(icon->CountText());
        }
    }
    return "levels: " + ShownText(rank.Title()) + ", " + std::to_string(levels.ListData().size()) + " rows, selected " +
           (selected ? selected->Name() : std::string("none")) + (Shown(rank.BattleButton()) ? " | battle" : "") +
           (Shown(rank.GetTip()) ? " | completed" : "") + " | rewards " + (rewards.empty() ? "-" : rewards);
}

/// Waits for dialog `T` to show and prints its line ("open NAME", or what came instead).
template <class T>
RoadStep AwaitShown(const char* name) {
    return [name](RoadSteps& s) {
        const bool shown = s.Wait([] { return RoadSteps::Dialog<T>() != nullptr; });
        (void)s.Wait(NetworkQuiet);  // as RoadSteps::Opened: after the answers to what the opening press asked for
        s.Say(OpenedLine(name));
        return shown;
    };
}

/// The later level beside the current one on the level dialog; null while its row is not shown.
const eng::SceneObject* NextLevel() {
    const UIPvELevelsContent<ChapterLevelsData>* row = Rank()->Levels().ContentAt(Rank()->Levels().CurIndex());
    return row ? row->SlotObject(1) : nullptr;
}

/// A line per chapter of the chapter list: its title, progress and whether it is the one selected.
void PrintChapters(RoadSteps& s) {
    const UIPvEChapter* chapters = RoadSteps::Dialog<UIPvEChapter>();
    for (size_t i = 0; i < chapters->ChapterList().size(); ++i) {
        const UIPvEChapterItem* row = chapters->RowAt(static_cast<int32_t>(i));
        s.Say("chapter " + std::to_string(chapters->ChapterList()[i]) + ": " +
              (row ? ShownText(row->TitleText()) + " " + ShownText(row->ProcessText()) : std::string("not shown")) +
              (chapters->ShowChapterID() == chapters->ChapterList()[i] ? " | selected" : ""));
    }
}

/// The chapters card on the second tab while it shows with its button, else null.
const eng::SceneObject* ChaptersCardButton() {
    UIBattleCenter* center = Center();
    const BattleCenterBase* card = center && center->IsShow() ? center->ShownCard(kPvEChapters) : nullptr;
    return card && card->JumpButton() && Shown(card->JumpButton()) ? &card->JumpButton()->GameObject() : nullptr;
}

/// The PvE chapters' level dialog, its chapter list and its battle.
RoadStep PvE() {
    using namespace road;
    return [](RoadSteps& s) {
        return s.Go({
            // Back from the arena to the battle center, whose chapters card on the second tab opens the level dialog
            // on the first chapter not complete, at the player's level.
            Press("UIArenaDialog/btnReturn"),
            Wait([] { return RoadSteps::Dialog<UIArenaDialog>() == nullptr; }, "closed arena"),
            Press("UIBattleCenter/goTab/btnTab1"),
            Wait([] { return ChaptersCardButton() != nullptr; }, "chapters card"),
            Press(ChaptersCardButton, "the chapters card"),
            AwaitShown<UIPvERank>("UIPvERank"),
            Line(LevelsLine),
            // The later level beside the current one: its rewards, no battle.
            [](RoadSteps& r) {
                const eng::SceneObject* next = NextLevel();
                if (!next) {
                    r.Say("the current level's row is not shown");
                    return false;
                }
                return r.Press(RoadSteps::PathBelow(*next));
            },
            Line(LevelsLine),
            // The chapter list, and back to the same chapter's levels through its battle button.
            Press("UIPvERank/btnChapter"),
            AwaitShown<UIPvEChapter>("UIPvEChapter"),
            Lines(PrintChapters),
            Press("UIPvEChapter/goPanel/btnBattle"),
            AwaitShown<UIPvERank>("UIPvERank"),
            Line(LevelsLine),
            // The current level's battle: the request with the level's stage group, and the server's answer.
            Press("UIPvERank/btnBattle"),
            Request(kEnterBattle),
            [](RoadSteps& r) {
                if (!r.Wait([&r] { return !r.frames.replies[kEnterBattle].empty(); })) {
                    r.Say("no answer to " + std::string(kEnterBattle));
                    return false;
                }
                r.Say("<- " + std::string(kEnterBattle) + " code " +
                      RoadFrames::CodeOf(r.frames.replies[kEnterBattle].front()));
                return true;
            },
        });
    };
}

/// The card of function `funcId` on the shown tab while it shows with its button, else null.
const eng::SceneObject* CardButton(int32_t funcId) {
    UIBattleCenter* center = Center();
    const BattleCenterBase* card = center && center->IsShow() ? center->ShownCard(funcId) : nullptr;
    return card && card->JumpButton() && Shown(card->JumpButton()) ? &card->JumpButton()->GameObject() : nullptr;
}

/// Presses the card of function `funcId`, prints the dialog `name` its jump opens once it shows and closes it by its
/// button `close`, back to the battle center.
RoadStep CardDialog(int32_t funcId, std::string name, std::string close) {
    using namespace road;
    return [funcId, name, close](RoadSteps& s) {
        return s.Go({
            Wait([funcId] { return CardButton(funcId) != nullptr; }, "card " + std::to_string(funcId)),
            Press([funcId] { return CardButton(funcId); }, "card " + std::to_string(funcId)),
            Opened(name),
            Press(name + "/" + close),
            Wait([] { return Center() && Center()->IsShow(); }, "battle center"),
        });
    };
}

/// The cards of the modes whose dialogs the battle center's jumps open by name: back from the level dialog to the
/// second tab, the bandits and the skirmish; on the first tab the cross-server duel.
RoadStep ModeCards() {
    using namespace road;
    return [](RoadSteps& s) {
        return s.Go({
            Press("UIPvERank/btnClose"),
            Wait([] { return Rank() == nullptr && Center() && Center()->IsShow(); }, "battle center"),
            CardDialog(kBanditCard, "UIBanditDialog", "btnReturn"),
            CardDialog(kSkirmishCard, "UIHeroBattle", "btnClose"),
            Press("UIBattleCenter/goTab/btnTab0"),
            CardDialog(kDuelCard, "UActivitySSPVP", "btnReturn"),
        });
    };
}

/// The requests of `command` sent and answered since `printed`, each with its reply in full; `printed` follows.
void PrintExchanges(RoadSteps& s, const std::string& command, size_t& printed) {
    const std::vector<std::string>& sent = s.frames.requests[command];
    const std::vector<std::string>& got = s.frames.replies[command];
    for (; printed < got.size() && printed < sent.size(); ++printed) {
        s.Say("-> " + command + " " + sent[printed]);
        s.Say("<- " + command + " " + got[printed]);
    }
}

}  // namespace

int BattleCenterRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "battle-center");
    RoadFrames& frames = steps.frames;
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        return steps.Fail("no dialog manager");
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    if (!activities->GetConfigFromType(20002)) {
        activities->ReqActivityConfig(false);
    }
    std::optional<ScopedRecordingDialogs> dialogs;
    // Each fill of a tab's cards asks for the arenas' rank lists: their replies are awaited, and printed, before the
    // cards are.
    size_t printed = 0;
    size_t mapPrinted = 0;
    const auto settle = [&](RoadSteps& s) {
        const auto asks = [](int32_t id) { return id == 10012 || id == 10013 || id == 10015 ? 1u : 0u; };
        // The first fill, one card tall, showed its first card only; every later fill shows them all.
        size_t asking = printed == 0 && !Center()->ListData().empty() ? asks(Center()->ListData().front()) : 0;
        for (int32_t id : Center()->ListData()) {
            asking += asks(id);
        }
        const size_t expected = printed + asking;
        if (!s.Wait([&] {
                return frames.requests[kRank].size() >= expected &&
                       frames.replies[kRank].size() >= frames.requests[kRank].size();
            })) {
            s.Say("no answer to " + std::string(kRank));
            return false;
        }
        PrintExchanges(s, kRank, printed);
        // The ore-war card of an alliance's member asks for the own alliance's mine map, once per fill.
        const bool member = SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
        const std::vector<int32_t>& ids = Center()->ListData();
        const size_t mapExpected =
            mapPrinted + (member ? static_cast<size_t>(std::count(ids.begin(), ids.end(), kOresWarCard)) : 0);
        if (!s.Wait([&] {
                return frames.requests[kMineMap].size() >= mapExpected &&
                       frames.replies[kMineMap].size() >= frames.requests[kMineMap].size();
            })) {
            s.Say("no answer to " + std::string(kMineMap));
            return false;
        }
        PrintExchanges(s, kMineMap, mapPrinted);
        return true;
    };
    std::vector<int32_t> tabs;
    const auto tab = [&](size_t i) -> RoadStep {
        return [&, i](RoadSteps& s) {
            if (i >= tabs.size()) {
                return true;
            }
            return s.Go({
                settle,
                Line([&, i] {
                    return "tab " + std::to_string(tabs[i]) + ": " + std::to_string(Center()->ListData().size()) +
                           " cards";
                }),
                Lines(PrintCards),
            });
        };
    };
    size_t before = 0;
    const auto settled = [&] {
        for (size_t i = before; i < (*dialogs)->opened.size(); ++i) {
            if (!OpenedOrNotBuilt((*dialogs)->opened[i])) {
                return false;
            }
        }
        return (*dialogs)->opened.size() > before;
    };
    return steps.Run({
        [&](RoadSteps& s) {
            if (!s.Wait([&] { return activities->GetConfigFromType(20002) != nullptr; })) {
                s.Say("no arena config arrived");
                return false;
            }
            dialogs.emplace();
            return true;
        },
        // The hall's battle-center button.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, UIBattleCenter::kBaseFuncID); },
        Opened("UIBattleCenter"),
        [](RoadSteps& s) {
            if (!s.Wait([] { return Center() && Center()->IsShow(); })) {
                s.Say("the battle center did not open");
                return false;
            }
            ShowEveryCard(*Center());
            Center()->InitShowList();
            return true;
        },
        [&](RoadSteps& s) {
            tabs = Center()->TabFuncList();
            if (tabs.empty()) {
                s.Say("the battle center has no tabs");
            }
            return !tabs.empty();
        },
        tab(0),
        [&](RoadSteps& s) { return tabs.size() <= 1 || s.Press("UIBattleCenter/goTab/btnTab1"); },
        tab(1),
        [&](RoadSteps& s) { return tabs.empty() || s.Press("UIBattleCenter/goTab/btnTab0"); },
        tab(0),

        // The arena card of the first tab, tapped: its red dot goes and its function's jump runs.
        [&](RoadSteps& s) {
            const std::vector<int32_t>& cards = Center()->ListData();
            const auto at = std::find(cards.begin(), cards.end(), kArenaCard);
            const BattleCenterBase* card =
                at == cards.end() ? nullptr : CardOf(*Center(), static_cast<size_t>(at - cards.begin()));
            if (!card) {
                s.Say("no arena card on the first tab");
                return false;
            }
            if (!card->JumpButton()) {
                s.Say("the arena card has no button");
                return false;
            }
            before = (*dialogs)->opened.size();
            s.Say("tap card " + std::to_string(kArenaCard));
            return s.Press(RoadSteps::PathBelow(card->JumpButton()->GameObject()));
        },
        [&](RoadSteps& s) {
            (void)s.Wait(settled);
            if ((*dialogs)->opened.size() == before) {
                s.Say("the arena card opened no dialog");
                return false;
            }
            for (size_t i = before; i < (*dialogs)->opened.size(); ++i) {
                s.Say(OpenedLine((*dialogs)->opened[i]));
            }
            return true;
        },
        PvE(),
        ModeCards(),
    });
}

}  // namespace wendle::app
