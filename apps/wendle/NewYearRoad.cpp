// The new-year road: the entrance opened by name with its tiles' states, the first tile's box claimed, today signed
// on the calendar the sign-in tile opens, the collect-symbol dialog's counts, and the year beast's shooting dialog
// dealing a round and firing one shot, with what they send and show printed.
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
#include "engine/app/LocalSettings.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "hall/UIHallMain.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"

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

void Print(const std::string& line) { RoadSteps::PrintLine("new-year", line); }

/// The stored round of the shooting dialog lives in the device's settings, shared by every run on the same sandbox:
/// the road forgets it before and after, so every run starts with no shot stored.
class ForgetStoredRound {
public:
    ForgetStoredRound() { Forget(); }
    ~ForgetStoredRound() { Forget(); }
    ForgetStoredRound(const ForgetStoredRound&) = delete;
    ForgetStoredRound& operator=(const ForgetStoredRound&) = delete;

private:
    static void Forget() {
        eng::LocalSettings& settings = eng::LocalSettings::Get();
        const std::string prefix = UINianShootDiglog::kKeyPrefix;
        for (int32_t i = 0; i < UINianShootDiglog::kBullets; ++i) {
            settings.DeleteKey(prefix + "Score" + std::to_string(i));
        }
        settings.DeleteKey(prefix + "bei");
        settings.DeleteKey(UINianShootDiglog::kOwnerKey);
        settings.Save();
    }
};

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
    const eng::Text* state = tile._txtState.get();
    return "tile " + std::to_string(tile.Config()->ActivityType()) + " \"" + RoadSteps::TextOf(tile._txtName.get()) +
           "\": \"" + RoadSteps::TextOf(state) + "\" " + (state ? Rgb(state->color()) : "-") + ", " +
           (Shown(tile._imgLock.get()) ? "locked" : "unlocked") + ", box " +
           (Shown(tile._btnReward.get()) ? "on" : "off");
}

void PrintTiles() {
    for (UINewYearEntranceItem* tile : Tiles()) {
        Print(TileLine(*tile));
    }
}

/// Taps the tile of `type` and prints the detail overlay it opens.
bool OpenOverlay(RoadSteps& steps, int32_t type) {
    const std::string tile = TilePath(type);
    if (tile.empty()) {
        Print("no tile of " + std::to_string(type));
        return false;
    }
    if (!steps.Press(tile + "/btnItem") ||
        !steps.Wait([] { return Entrance() && Shown(Widget<eng::Button>(Entrance(), "btnGo")); }, "detail overlay")) {
        return false;
    }
    UINewYearEntrance* d = Entrance();
    const eng::Button* go = Widget<eng::Button>(d, "btnGo");
    Print("details " + std::to_string(type) + ": \"" + RoadSteps::TextOf(Widget<eng::Text>(d, "txtName")) + "\", \"" +
          RoadSteps::TextOf(Widget<eng::Text>(d, "txtData")) + "\", \"" +
          RoadSteps::TextOf(Widget<eng::Text>(d, "txtDesc")) + "\"; go " + (go && go->interactable() ? "on" : "off"));
    return true;
}

/// Claims the box of the sign-in tile and prints the tile after the refresh the claim brings.
bool ClaimBox(RoadSteps& steps) {
    const std::string tile = TilePath(kSignIn);
    if (tile.empty() || !steps.Press(tile + "/btnReward") || !steps.Request(kBox) ||
        !steps.Wait([&] { return steps.frames.Answered(kBox); }, kBox + std::string(" reply"))) {
        return false;
    }
    Print(std::string(kBox) + " -> code " + steps.frames.LastCode(kBox));
    const auto boxGone = [] {
        for (UINewYearEntranceItem* t : Tiles()) {
            if (t->Config()->ActivityType() == kSignIn) {
                return !Shown(t->_btnReward.get());
            }
        }
        return false;
    };
    if (!steps.Wait(boxGone, "tiles refreshed")) {
        return false;
    }
    for (UINewYearEntranceItem* t : Tiles()) {
        if (t->Config()->ActivityType() == kSignIn) {
            Print("after the claim: " + TileLine(*t));
        }
    }
    return true;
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
bool SignToday(RoadSteps& steps) {
    if (!OpenOverlay(steps, kSignIn) || !steps.Press("UINewYearEntrance/btnTrans/rectContent/btnGo") ||
        !steps.Wait([] { return TodayCell() != nullptr; }, "sign-in calendar")) {
        return false;
    }
    UINewYearSignItem* cell = TodayCell();
    const int32_t day = cell->Config()->day;
    Print("calendar: day " + std::to_string(day) + " \"" + RoadSteps::TextOf(cell->_txtClaim.get()) + "\"");
    if (!steps.Press("UINewYearSign/goSignLayout/Day" + std::to_string(day) + "/_btnSign") || !steps.Request(kSign) ||
        !steps.Wait([&] { return steps.frames.Answered(kSign); }, kSign + std::string(" reply"))) {
        return false;
    }
    Print(std::string(kSign) + " type " + std::to_string(ActivitySignMgr::kTypeSign) + " -> code " +
          steps.frames.LastCode(kSign));
    const JCNormalLoginData* row = cell->Config();
    if (!steps.Wait([row] { return ActivitySignMgr::GetSignState(*row) == ESignState::Sign1; }, "sign push")) {
        return false;
    }
    Print("calendar: day " + std::to_string(day) + " \"" + RoadSteps::TextOf(cell->_txtClaim.get()) + "\"");
    return steps.Press("UINewYearSign/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UINewYearSign>() == nullptr; }, "closed calendar");
}

/// Goes to the collect-symbol dialog from its tile and prints the symbols it counts.
bool CountSymbols(RoadSteps& steps) {
    const auto ready = [] {
        UICollectSymbol* d = RoadSteps::Dialog<UICollectSymbol>();
        return d && d->Alpha() >= 1 && d->Center();
    };
    if (!OpenOverlay(steps, kCollect) || !steps.Press("UINewYearEntrance/btnTrans/rectContent/btnGo") ||
        !steps.Wait(ready, "collect-symbol dialog")) {
        return false;
    }
    const UICollectSymbolCenter* c = RoadSteps::Dialog<UICollectSymbol>()->Center();
    Print("symbols: " + RoadSteps::TextOf(c->_txtSymbol1Cnt.get()) + ", " + RoadSteps::TextOf(c->_txtSymbol2Cnt.get()) +
          ", " + RoadSteps::TextOf(c->_txtSymbol3Cnt.get()) + ", " + RoadSteps::TextOf(c->_txtSymbol4Cnt.get()) +
          "; draw " + (Shown(c->_btnReward.get()) ? "shown" : "hidden"));
    return steps.Press("UICollectSymbol/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UICollectSymbol>() == nullptr; }, "closed collect-symbol dialog");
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
bool DealRound(RoadSteps& steps, eng::Engine& engine) {
    // The hold goes through a presser of its own, which does not wait for the screen: the road waits first.
    if (!steps.Wait([] { return ScreenFree(); }, "free screen")) {
        return false;
    }
    eng::UiPresser presser = RoadPresser(engine);
    const eng::PressResult down = presser.Press("UINianShootDiglog/imgShowLi");
    if (!down) {
        Print("no press on the charge gauge: " + down.error().Message());
        return false;
    }
    const bool rose = steps.Wait([] { return Shooting() && Shooting()->ChargeFill() > 0.25f; }, "charge gauge");
    presser.Release();
    if (!rose) {
        return false;
    }
    Print("charging: " + BulletsLine(*Shooting()));
    if (!steps.Request(kDeal) ||
        !steps.Wait([] { return Shooting() && Shooting()->ShootType() == UINianShootDiglog::EShootType::ShootType2; },
                    "dealt round")) {
        return false;
    }
    UINianShootDiglog* d = Shooting();
    Print("round dealt: " + BulletsLine(*d) + "; rate " + RoadSteps::TextOf(Widget<eng::Text>(d, "txtBeiCount")) +
          ", \"" + RoadSteps::TextOf(Widget<eng::Text>(d, "txtFireDes")) + "\"");
    return true;
}

/// Fires the round's first bullet at the first rate and prints the ring, the cell and the round's total.
bool FireOnce(RoadSteps& steps) {
    if (!steps.Press("UINianShootDiglog/btnFire") || !steps.Request(kFire) ||
        !steps.Wait([] { return Shooting() && !Shooting()->HuanList().empty() && Shooting()->HuanList()[0] > 0; },
                    kFire + std::string(" ring"))) {
        return false;
    }
    UINianShootDiglog* d = Shooting();
    Print(std::string(kFire) + " mult " + steps.frames.RequestMember(kFire, "mult") + " -> ring " +
          std::to_string(d->HuanList()[0]));
    Print("after the shot: " + BulletsLine(*d) + "; markers " + std::to_string(d->TargetingCells().size()) +
          "; round total " + std::to_string(d->AllHuanNum()) + "; ammunition " +
          RoadSteps::TextOf(Widget<eng::Text>(d, "txtCount")));
    return true;
}

/// Goes to the year beast from its tile, opens the shooting dialog, deals a round and fires once.
bool ShootTheBeast(RoadSteps& steps, eng::Engine& engine) {
    const auto mainShown = [] {
        UINianMainDialog* d = RoadSteps::Dialog<UINianMainDialog>();
        return d && Shown(Object(d, "btnUp"));
    };
    if (!OpenOverlay(steps, kYearBeast) || !steps.Press("UINewYearEntrance/btnTrans/rectContent/btnGo") ||
        !steps.Wait(mainShown, "year-beast dialog")) {
        return false;
    }
    UINianMainDialog* main = RoadSteps::Dialog<UINianMainDialog>();
    Print("year beast: stage " + std::string(Shown(Object(main, "goStage1")) ? "1" : "2") + ", score " +
          std::to_string(NianMgr::Instance()->NianBeastLevelupDataInfo()
                             ? NianMgr::Instance()->NianBeastLevelupDataInfo()->nianScore
                             : 0) +
          " of " + std::to_string(NianMgr::Instance()->MaxTaskScore()) + ", ammunition " +
          RoadSteps::TextOf(Widget<eng::Text>(main, "goMyPlayerInfoCell/txtBullect/txtBullect")));
    if (!steps.Press("UINianMainDialog/btnUp") ||
        !steps.Wait([] { return Shooting() && !Shooting()->BullectCells().empty(); }, "shooting dialog")) {
        return false;
    }
    if (!DealRound(steps, engine) || !FireOnce(steps)) {
        return false;
    }
    return steps.Press("UINianShootDiglog/btnClose") &&
           steps.Wait([] { return Shooting() == nullptr; }, "closed shooting dialog") &&
           steps.Press("UINianMainDialog/btnClose") &&
           steps.Wait([] { return RoadSteps::Dialog<UINianMainDialog>() == nullptr; }, "closed year-beast dialog");
}

}  // namespace

int NewYearRoad::Run(eng::Engine& engine) {
    ForgetStoredRound forget;
    RoadSteps steps(engine, kStepSeconds, Print);

    // The hall asks for the activity configs on showing; the entrance reads the season's from them.
    if (!steps.Wait([] { return UIHallMain::Instance() && UIHallMain::Instance()->IsShow(); }, "hall screen") ||
        !steps.Wait(
            [] {
                ActivityMgr* a = ActivityMgr::Instance();
                return a->GetConfigsFromType(UINewYearEntrance::kSeasonActivity).size() == kSeasonTiles &&
                       a->GetConfigFromId(NianMgr::kActivityId) && a->GetConfigFromId(CollectSymbolMgr::kActivityId);
            },
            "new-year configs")) {
        return 1;
    }
    CUIManager* ui = CUIManager::Current();
    if (!ui) {
        Print("no dialog manager");
        return 1;
    }
    Print("open UINewYearEntrance");
    ui->OpenUI("UINewYearEntrance", nullptr, false);
    if (!steps.Wait([] { return Entrance() && Tiles().size() == kSeasonTiles; }, "new-year entrance")) {
        return 1;
    }
    PrintTiles();
    if (!ClaimBox(steps) || !SignToday(steps) || !CountSymbols(steps) || !ShootTheBeast(steps, engine)) {
        return 1;
    }
    if (!steps.Press("UINewYearEntrance/btnClose") ||
        !steps.Wait([] { return Entrance() == nullptr; }, "closed entrance")) {
        return 1;
    }
    Print("entrance closed");
    return 0;
}

}  // namespace wendle::app
