// The battle-center road: the jump of function 10001, the tabs and their cards, the arenas' rank exchanges and the
// arena card's jump, then the PvE chapters' levels, chapter list and battle, pressed through the presser on
// real-time frames.
#include <algorithm>
#include <cmath>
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

/// The line of the card at list index `index`: title, info lines, countdown and lock.
std::string CardLine(UIBattleCenter& center, size_t index) {
    const int32_t id = center.ListData()[index];
    const BattleCenterBase* card = CardOf(center, index);
    if (!card) {
        return "card " + std::to_string(id) + ": not shown";
    }
    const bool timer = card->TimeObject() && card->TimeObject()->ActiveSelf();
    const bool lock = card->LockObject() && card->LockObject()->ActiveSelf();
    // The ore-war cards tell the mines held on a line of their own.
    const auto* ores = dynamic_cast<const BattleCenterOresWar*>(card);
    return "card " + std::to_string(id) + ": " + ShownText(card->TitleText()) + " | " + ShownText(card->Info1Text()) +
           " | " + ShownText(card->Info2Text()) + (ores ? " | " + ShownText(ores->Info3Text()) : "") +
           (timer ? " | countdown" : "") + (lock ? " | locked" : "");
}

/// How far short of a list's end a drag aims, and so how much of a card in view the viewport may miss.
constexpr float kEndSlack = 1;

/// Whether the card at list index `index` is made and the list's viewport shows it: all of it, or as much of it as
/// the viewport holds, but for a little at an edge (a drag stops short of where it aimed).
bool CardInView(size_t index) {
    UIBattleCenter* center = Center();
    ScrollViewEx* list = center ? center->List() : nullptr;
    const BattleCenterBase* card = list && index < center->ListData().size() ? CardOf(*center, index) : nullptr;
    const auto* rect = card ? dynamic_cast<const eng::RectTransform*>(&card->GameObject().transform()) : nullptr;
    const eng::RectTransform* viewport = list ? list->Viewport() : nullptr;
    if (!rect || !viewport) {
        return false;
    }
    const auto c = rect->GetWorldCorners();
    const auto v = viewport->GetWorldCorners();
    const float overlap = std::min(c[1].y, v[1].y) - std::max(c[0].y, v[0].y);
    return overlap >= std::min(c[1].y - c[0].y, v[1].y - v[0].y) - 2 * kEndSlack;
}

/// Drags the battle center's list until the card at list index `index` is in view, its top at the viewport's top as
/// far as the list goes, as a player scrolls the list to a card it does not show.
bool DragToCard(RoadSteps& s, size_t index) {
    UIBattleCenter& center = *Center();
    ScrollViewEx* list = center.List();
    const eng::RectTransform* content = list ? list->content() : nullptr;
    const eng::RectTransform* viewport = list ? list->Viewport() : nullptr;
    if (!content || !viewport || content->rect().height <= 0) {
        s.Say("the battle center has no list to drag");
        return false;
    }
    if (!CardInView(index)) {
        // The content's top edge is its world corner 1; a card's place is in the content's own units.
        const float scale =
            (content->GetWorldCorners()[1].y - content->GetWorldCorners()[0].y) / content->rect().height;
        const float scrolled = content->GetWorldCorners()[1].y - viewport->GetWorldCorners()[1].y;
        const eng::Rect card = list->GetItemLocalRect(static_cast<int32_t>(index));
        // The list gives way under the finger near its ends: the finger aims a little inside them, which the card's
        // check allows.
        const float most = std::max(0.0f, (content->rect().height - viewport->rect().height) * scale - kEndSlack);
        const float aim = std::clamp(-(card.y + card.height) * scale, std::min(kEndSlack, most), most);
        if (!s.Drag(RoadSteps::PressPath(list->GameObject()), {0, std::round(aim - scrolled)})) {
            return false;
        }
    }
    if (!s.Wait([index] { return CardInView(index); })) {
        s.Say("card " + std::to_string(center.ListData()[index]) + " did not come into view");
        return false;
    }
    return true;
}

/// Drags the battle center's list to the card of function `funcId` on the shown tab, as a player scrolls to a card
/// the list does not show.
bool DragToFunction(RoadSteps& s, int32_t funcId) {
    const std::vector<int32_t>& cards = Center()->ListData();
    const auto at = std::find(cards.begin(), cards.end(), funcId);
    if (at == cards.end()) {
        s.Say("no card " + std::to_string(funcId) + " on the shown tab");
        return false;
    }
    return DragToCard(s, static_cast<size_t>(at - cards.begin()));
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
            [](RoadSteps& r) { return DragToFunction(r, kPvEChapters); },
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

/// Scrolls to the card of function `funcId`, presses it, prints the dialog `name` its jump opens once it shows and
/// closes it by its button `close`, back to the battle center.
RoadStep CardDialog(int32_t funcId, std::string name, std::string close) {
    using namespace road;
    return [funcId, name, close](RoadSteps& s) {
        return s.Go({
            [funcId](RoadSteps& r) { return DragToFunction(r, funcId); },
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
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        return steps.Fail("no dialog manager");
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    std::optional<ScopedRecordingDialogs> dialogs;
    // A card asks for its arena's rank list or its alliance's mine map as it comes into view: the answers are
    // awaited, and printed, before the card is.
    size_t printed = 0;
    size_t mapPrinted = 0;
    const auto settle = [&](RoadSteps& s) {
        if (!s.Wait(NetworkQuiet)) {
            s.Say("no answer to the cards' requests");
            return false;
        }
        PrintExchanges(s, kRank, printed);
        PrintExchanges(s, kMineMap, mapPrinted);
        return true;
    };
    std::vector<int32_t> tabs;
    const auto tab = [&](size_t i) -> RoadStep {
        return [&, i](RoadSteps& s) {
            if (i >= tabs.size()) {
                return true;
            }
            if (!s.Wait([] { return !Center()->ListData().empty(); }, "cards of tab " + std::to_string(tabs[i]))) {
                return false;
            }
            s.Say("tab " + std::to_string(tabs[i]) + ": " + std::to_string(Center()->ListData().size()) + " cards");
            for (size_t card = 0; card < Center()->ListData().size(); ++card) {
                if (!DragToCard(s, card) || !settle(s)) {
                    return false;
                }
                s.Say(CardLine(*Center(), card));
            }
            return true;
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
            if (at == cards.end() || !DragToCard(s, static_cast<size_t>(at - cards.begin()))) {
                s.Say("no arena card on the first tab");
                return false;
            }
            const BattleCenterBase* card = CardOf(*Center(), static_cast<size_t>(at - cards.begin()));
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
