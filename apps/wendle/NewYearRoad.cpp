// The new-year road: the entrance opened from its hall button with its tiles' states, the first tile's box claimed,
// today signed on the calendar the sign-in tile opens, the collect-symbol dialog's counts, and the year beast's
// shooting dialog dealing a round and firing one shot, with what they send and show printed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ActivitySignMgr.h"
#include "activities/CollectSymbolMgr.h"
#include "activities/ESignState.h"
#include "activities/NianMgr.h"
#include "activities/ui/events/collect_symbol/UICollectSymbol.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCenter.h"
#include "activities/ui/events/new_year/UINewYearEntrance.h"
#include "activities/ui/events/new_year/UINewYearEntranceItem.h"
#include "activities/ui/events/new_year/UINewYearSign.h"
#include "activities/ui/events/new_year/UINewYearSignItem.h"
#include "activities/ui/events/nian/NianBullectCell.h"
#include "activities/ui/events/nian/UINianMainDialog.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "config/tables/PassTables.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::app {
namespace {

constexpr const char* kBox = "game.receiveBoxRewards";
constexpr const char* kSign = "game.normalLoginSign";
constexpr const char* kDeal = "game.yearBeastRandomOpenFireSeq";
constexpr const char* kFire = "game.yearBeastOpenFire";
constexpr size_t kSeasonTiles = 8;  ///< the season configurations the scenario sends
constexpr int32_t kSignIn = 20040;
constexpr int32_t kCollect = 20301;
constexpr int32_t kYearBeast = 20304;

/// The widget `name` of `dialog`'s link, else the object at that path below it.
template <class C>
C* Widget(const eng::Component* dialog, const std::string& name) {
    UILink* link = dialog ? dialog->GameObject().GetComponent<UILink>() : nullptr;
    if (C* c = link ? link->Get<C>(name) : nullptr) {
        return c;
    }
    eng::Transform* t = dialog ? dialog->transform().Find(name) : nullptr;
    return t ? t->GameObject().GetComponent<C>() : nullptr;
}

/// The object `name` of `dialog`'s link, else the object at that path below it.
eng::SceneObject* Object(const eng::Component* dialog, const std::string& name) {
    UILink* link = dialog ? dialog->GameObject().GetComponent<UILink>() : nullptr;
    if (eng::SceneObject* o = link ? link->Get(name) : nullptr) {
        return o;
    }
    eng::Transform* t = dialog ? dialog->transform().Find(name) : nullptr;
    return t ? &t->GameObject() : nullptr;
}

UINewYearEntrance* Entrance() { return RoadSteps::Dialog<UINewYearEntrance>(); }

/// The entrance's tiles that show a configuration, in layout order.
std::vector<UINewYearEntranceItem*> Tiles() {
    std::vector<UINewYearEntranceItem*> tiles;
    UINewYearEntrance* d = Entrance();
    eng::Transform* layout = d ? d->transform().Find("goLayout") : nullptr;
    for (size_t i = 0; layout && i < layout->ChildCount(); ++i) {
        auto* tile = layout->GetChild(i)->GameObject().GetComponent<UINewYearEntranceItem>();
        if (tile && Shown(tile) && tile->Config()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

/// The path of the tile showing activity type `type`, "" without one.
std::string TilePath(int32_t type) {
    for (UINewYearEntranceItem* tile : Tiles()) {
        if (tile->Config()->ActivityType() == type) {
            return "UINewYearEntrance/goLayout/" + tile->GameObject().name();
        }
    }
    return {};
}

std::string Rgb(const eng::Color& c) {
    const auto byte = [](float v) { return std::to_string(std::lround(v * 255)); };
    return "(" + byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b) + ")";
}

/// "tile 20040 "Sign-in": "Running" (65, 219, 53), unlocked, box on".
std::string TileLine(const UINewYearEntranceItem& tile) {
    const eng::Text* state = tile.StateText();
    return "tile " + std::to_string(tile.Config()->ActivityType()) + " \"" + RoadSteps::TextOf(tile.NameText()) +
           "\": \"" + RoadSteps::TextOf(state) + "\" " + (state ? Rgb(state->color()) : "-") + ", " +
           (Shown(tile.LockImage()) ? "locked" : "unlocked") + ", box " + (Shown(tile.RewardButton()) ? "on" : "off");
}

/// Taps the tile of `type` and prints the detail overlay it opens.
RoadStep OpenOverlay(int32_t type) {
    using namespace road;
    return [type](RoadSteps& s) {
        const std::string tile = TilePath(type);
        if (tile.empty()) {
            s.Say("no tile of " + std::to_string(type));
            return false;
        }
        return s.Go({
            Press(tile + "/btnItem"),
            Wait([] { return Entrance() && Shown(Widget<eng::Button>(Entrance(), "btnGo")); }, "detail overlay"),
            Line([type] {
                UINewYearEntrance* d = Entrance();
                const eng::Button* go = Widget<eng::Button>(d, "btnGo");
                return "details " + std::to_string(type) + ": \"" + RoadSteps::TextOf(Widget<eng::Text>(d, "txtName")) +
                       "\", \"" + RoadSteps::TextOf(Widget<eng::Text>(d, "txtData")) + "\", \"" +
                       RoadSteps::TextOf(Widget<eng::Text>(d, "txtDesc")) + "\"; go " +
                       (go && go->interactable() ? "on" : "off");
            }),
        });
    };
}

/// The sign-in tile; null without one.
const UINewYearEntranceItem* SignInTile() {
    for (UINewYearEntranceItem* t : Tiles()) {
        if (t->Config()->ActivityType() == kSignIn) {
            return t;
        }
    }
    return nullptr;
}

/// Claims the box of the sign-in tile and prints the tile after the refresh the claim brings.
RoadStep ClaimBox() {
    using namespace road;
    return [](RoadSteps& s) {
        const std::string tile = TilePath(kSignIn);
        if (tile.empty()) {
            s.Say("no tile of " + std::to_string(kSignIn));
            return false;
        }
        return s.Go({
            Press(tile + "/btnReward"),
            Request(kBox),
            Wait([&s] { return s.frames.Answered(kBox); }, kBox + std::string(" reply")),
            Line([&s] { return std::string(kBox) + " -> code " + s.frames.LastCode(kBox); }),
            Wait([] { return SignInTile() && !Shown(SignInTile()->RewardButton()); }, "tiles refreshed"),
            Line([] { return "after the claim: " + TileLine(*SignInTile()); }),
        });
    };
}

/// The calendar's cell for today while it can be signed, else null.
UINewYearSignItem* TodayCell() {
    UINewYearSign* d = RoadSteps::Dialog<UINewYearSign>();
    for (int32_t i = 1; d && i <= UINewYearSign::kCells; ++i) {
        auto* cell = Widget<UINewYearSignItem>(d, "goSignLayout/Day" + std::to_string(i));
        if (cell && cell->Config() && ActivitySignMgr::GetSignState(*cell->Config()) == ESignState::UnSign) {
            return cell;
        }
    }
    return nullptr;
}

/// Goes to the sign-in calendar from its tile and signs today.
RoadStep SignToday() {
    using namespace road;
    return [](RoadSteps& s) {
        UINewYearSignItem* cell = nullptr;
        const auto calendarLine = [&cell] {
            return "calendar: day " + std::to_string(cell->Config()->day) + " \"" +
                   RoadSteps::TextOf(cell->ClaimText()) + "\"";
        };
        return s.Go({
            OpenOverlay(kSignIn),
            Press("UINewYearEntrance/btnTrans/rectContent/btnGo"),
            Wait([] { return TodayCell() != nullptr; }, "sign-in calendar"),
            [&cell](RoadSteps&) {
                cell = TodayCell();
                return true;
            },
            Line(calendarLine),
            [&cell](RoadSteps& r) {
                return r.Press("UINewYearSign/goSignLayout/Day" + std::to_string(cell->Config()->day) + "/_btnSign");
            },
            Request(kSign),
            Wait([&s] { return s.frames.Answered(kSign); }, kSign + std::string(" reply")),
            Line([&s] {
                return std::string(kSign) + " type " + std::to_string(ActivitySignMgr::kTypeSign) + " -> code " +
                       s.frames.LastCode(kSign);
            }),
            Wait([&cell] { return ActivitySignMgr::GetSignState(*cell->Config()) == ESignState::Sign1; }, "sign push"),
            Line(calendarLine),
            Press("UINewYearSign/btnClose"),
            Wait([] { return RoadSteps::Dialog<UINewYearSign>() == nullptr; }, "closed calendar"),
        });
    };
}

/// "symbols: x2, x1, x1, x0; draw shown": the symbols the collect-symbol dialog counts.
std::string SymbolsLine() {
    const UICollectSymbolCenter* c = RoadSteps::Dialog<UICollectSymbol>()->Center();
    std::string counts;
    for (int i = 1; i <= 4; ++i) {
        counts += (i > 1 ? ", " : "") + RoadSteps::TextOf(c->SymbolCntText(i));
    }
    return "symbols: " + counts + "; draw " + (Shown(c->RewardButton()) ? "shown" : "hidden");
}

/// Goes to the collect-symbol dialog from its tile and prints the symbols it counts.
RoadStep CountSymbols() {
    using namespace road;
    return [](RoadSteps& s) {
        return s.Go({
            OpenOverlay(kCollect),
            Press("UINewYearEntrance/btnTrans/rectContent/btnGo"),
            Wait(
                [] {
                    UICollectSymbol* d = RoadSteps::Dialog<UICollectSymbol>();
                    return d && d->Alpha() >= 1 && d->Center();
                },
                "collect-symbol dialog"),
            Line(SymbolsLine),
            Press("UICollectSymbol/btnClose"),
            Wait([] { return RoadSteps::Dialog<UICollectSymbol>() == nullptr; }, "closed collect-symbol dialog"),
        });
    };
}

UINianShootDiglog* Shooting() { return RoadSteps::Dialog<UINianShootDiglog>(); }

/// "x3 ? ?, x1 ? ?, ...": each bullet cell's multiple, ring and score.
std::string BulletsLine(const UINianShootDiglog& d) {
    std::string out;
    for (const eng::Ref<NianBullectCell>& ref : d.BullectCells()) {
        const NianBullectCell* cell = ref.get();
        if (!cell) {
            continue;
        }
        out += (out.empty() ? "" : ", ") + RoadSteps::TextOf(Widget<eng::Text>(cell, "txtOrder")) + " " +
               RoadSteps::TextOf(Widget<eng::Text>(cell, "txtWen")) + " " +
               RoadSteps::TextOf(Widget<eng::Text>(cell, "txtScore"));
    }
    return out;
}

/// Holds the charge area until the gauge has risen, then lets go: the release asks for a round.
RoadStep DealRound(eng::Engine& engine) {
    using namespace road;
    return [&engine](RoadSteps& s) {
        // The hold goes through a presser of its own, which does not wait for the screen: the road waits first.
        if (!s.Wait([] { return ScreenFree(); }, "free screen")) {
            return false;
        }
        eng::UiPresser presser = RoadPresser(engine);
        const eng::PressResult down = presser.Press("UINianShootDiglog/imgShowLi");
        if (!down) {
            s.Say("no press on the charge gauge: " + down.error().Message());
            return false;
        }
        const bool rose = s.Wait([] { return Shooting() && Shooting()->ChargeFill() > 0.25f; }, "charge gauge");
        presser.Release();
        return rose && s.Go({
                           Line([] { return "charging: " + BulletsLine(*Shooting()); }),
                           Request(kDeal),
                           Wait(
                               [] {
                                   return Shooting() &&
                                          Shooting()->ShootType() == UINianShootDiglog::EShootType::ShootType2;
                               },
                               "dealt round"),
                           Line([] {
                               UINianShootDiglog* d = Shooting();
                               return "round dealt: " + BulletsLine(*d) + "; rate " +
                                      RoadSteps::TextOf(Widget<eng::Text>(d, "txtBeiCount")) + ", \"" +
                                      RoadSteps::TextOf(Widget<eng::Text>(d, "txtFireDes")) + "\"";
                           }),
                       });
    };
}

/// Fires the round's first bullet at the first rate and prints the ring, the cell and the round's total.
RoadStep FireOnce() {
    using namespace road;
    return [](RoadSteps& s) {
        return s.Go({
            Press("UINianShootDiglog/btnFire"),
            Request(kFire),
            Wait([] { return Shooting() && !Shooting()->HuanList().empty() && Shooting()->HuanList()[0] > 0; },
                 kFire + std::string(" ring")),
            [](RoadSteps& r) {
                UINianShootDiglog* d = Shooting();
                r.Say(std::string(kFire) + " mult " + r.frames.RequestMember(kFire, "mult") + " -> ring " +
                      std::to_string(d->HuanList()[0]));
                r.Say("after the shot: " + BulletsLine(*d) + "; markers " + std::to_string(d->TargetingCells().size()) +
                      "; round total " + std::to_string(d->AllHuanNum()) + "; ammunition " +
                      RoadSteps::TextOf(Widget<eng::Text>(d, "txtCount")));
                return true;
            },
        });
    };
}

/// "year beast: stage 1, score 150 of 300, ammunition 20": the year-beast dialog as it shows.
std::string YearBeastLine() {
    UINianMainDialog* main = RoadSteps::Dialog<UINianMainDialog>();
    const auto& levelUp = NianMgr::Instance()->NianBeastLevelupDataInfo();
    return "year beast: stage " + std::string(Shown(Object(main, "goStage1")) ? "1" : "2") + ", score " +
           std::to_string(levelUp ? levelUp->nianScore : 0) + " of " +
           std::to_string(NianMgr::Instance()->MaxTaskScore()) + ", ammunition " +
           RoadSteps::TextOf(Widget<eng::Text>(main, "goMyPlayerInfoCell/txtBullect/txtBullect"));
}

/// Goes to the year beast from its tile, opens the shooting dialog, deals a round and fires once.
RoadStep ShootTheBeast(eng::Engine& engine) {
    using namespace road;
    return [&engine](RoadSteps& s) {
        return s.Go({
            OpenOverlay(kYearBeast),
            Press("UINewYearEntrance/btnTrans/rectContent/btnGo"),
            Wait(
                [] {
                    UINianMainDialog* d = RoadSteps::Dialog<UINianMainDialog>();
                    return d && Shown(Object(d, "btnUp"));
                },
                "year-beast dialog"),
            Line(YearBeastLine),
            Press("UINianMainDialog/btnUp"),
            Wait([] { return Shooting() && !Shooting()->BullectCells().empty(); }, "shooting dialog"),
            DealRound(engine),
            FireOnce(),
            Press("UINianShootDiglog/btnClose"),
            Wait([] { return Shooting() == nullptr; }, "closed shooting dialog"),
            Press("UINianMainDialog/btnClose"),
            Wait([] { return RoadSteps::Dialog<UINianMainDialog>() == nullptr; }, "closed year-beast dialog"),
        });
    };
}

}  // namespace

int NewYearRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "new-year");
    // The hall asks for the activity configs on showing; the entrance reads the season's from them.
    return steps.Run({
        Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen"),
        Wait(
            [] {
                ActivityMgr* a = ActivityMgr::Instance();
                return a->GetConfigsFromType(UINewYearEntrance::kSeasonActivity).size() == kSeasonTiles &&
                       a->GetConfigFromId(NianMgr::kActivityId) && a->GetConfigFromId(CollectSymbolMgr::kActivityId);
            },
            "new-year configs"),
        // The season's hall button shows while the season runs; its function opens the entrance.
        [](RoadSteps& s) { return HallRoad::PressFunction(s, static_cast<int32_t>(FuncID::NewYear)); },
        Opened("UINewYearEntrance"),
        Wait([] { return Entrance() && Tiles().size() == kSeasonTiles; }, "new-year entrance"),
        Lines([](RoadSteps& s) {
            for (UINewYearEntranceItem* tile : Tiles()) {
                s.Say(TileLine(*tile));
            }
        }),
        ClaimBox(),
        SignToday(),
        CountSymbols(),
        ShootTheBeast(engine),
        Press("UINewYearEntrance/btnClose"),
        Wait([] { return Entrance() == nullptr; }, "closed entrance"),
        Say("entrance closed"),
    });
}

}  // namespace wendle::app
