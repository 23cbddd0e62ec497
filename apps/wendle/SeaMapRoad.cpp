// The sea-map road: once the hall stands, its fight button shows the sea map, whose tiles, islands, list reply and
// markers are printed; the first listed player's island is tapped through the map's camera and its bar's attack
// asks the server for the battle.
#include "SeaMapRoad.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/HallState.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/seamap/SeaBtnGroupItem.h"
#include "battle/ui/seamap/SeaMapView.h"
#include "battle/ui/seamap/SeaPlayerInfoItem.h"
#include "engine/core/Engine.h"
#include "engine/core/PeerText.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "hall/UIHallMain.h"
#include "launcher/UIPopupBaseDialog.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

using PrintFn = std::function<void(const std::string&)>;

constexpr const char* kList = "game.getBattlePlayerList";
constexpr const char* kEnter = "game.enterBattle";

void Print(const std::string& line) {
    std::printf("road sea-map: %s\n", line.c_str());
    std::fflush(stdout);
}

bool Await(eng::Engine& engine, const std::function<bool()>& done) {
    RunRealTimeFrames(engine, SeaMapRoad::kStepSeconds, done);
    return done();
}

const char* KindName(PlayerInfoDefine kind) {
    switch (kind) {
        case PlayerInfoDefine::My:
            return "own";
        case PlayerInfoDefine::Search:
            return "search";
        case PlayerInfoDefine::PLayerList:
            return "player";
        case PlayerInfoDefine::AI:
            return "AI";
        case PlayerInfoDefine::Activity:
            return "activity";
    }
    return "?";
}

/// The shown markers of a pool, in the order they were placed.
std::vector<SeaPlayerInfoItem*> Shown(const GameObjectPool* pool) {
    std::vector<SeaPlayerInfoItem*> out;
    if (pool) {
        for (const auto& o : pool->_ActivePoolObject) {
            if (o && o->ActiveInHierarchy()) {
                out.push_back(o->GetComponent<SeaPlayerInfoItem>());
            }
        }
    }
    return out;
}

std::string MarkerLine(const SeaPlayerInfoItem& m) {
    const eng::Text* name = m.NameLabel();
    std::string line =
        std::string("marker ") + KindName(m.data._infoType) + " \"" + (name ? eng::PeerText(name->text()) : "") + "\"";
    if (m.data._infoType == PlayerInfoDefine::PLayerList) {
        line += " on " + m.data.gridData.gridName;
    } else if (m.data._infoType == PlayerInfoDefine::Activity) {
        line += " of " + std::to_string(static_cast<int32_t>(m.data._activityType));
    }
    return line;
}

eng::Vector2 ScreenOf(const eng::Camera& camera, eng::Vector3 world) {
    const eng::Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// Drags the map from the middle of the screen so that `world` comes to the middle, as far as the map lets it.
void BringToMiddle(eng::Engine& engine, const SeaMapView& view, eng::Vector3 world) {
    const eng::Camera& camera = *view.Camera();
    const eng::Vector3 c = camera.transform().position();
    const eng::Vector2 middle = ScreenOf(camera, {c.x, c.y, 0});
    const eng::Vector2 to = ScreenOf(camera, world);
    const eng::Vector2 delta{middle.x - to.x, middle.y - to.y};
    constexpr int kSteps = 8;
    RoadSteps::Touch(engine, eng::TouchPhase::Began, middle);
    // The first move starts the drag where the finger then is; the rest carry the map along.
    RoadSteps::Touch(engine, eng::TouchPhase::Moved, {middle.x + delta.x / kSteps, middle.y + delta.y / kSteps});
    const eng::Vector2 start{middle.x + delta.x / kSteps, middle.y + delta.y / kSteps};
    for (int i = 1; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        RoadSteps::Touch(engine, eng::TouchPhase::Moved, {start.x + delta.x * f, start.y + delta.y * f});
    }
    RoadSteps::Touch(engine, eng::TouchPhase::Ended, {start.x + delta.x, start.y + delta.y});
}

/// Taps `target` at the screen point of its world position through the map's camera; false, with the reason, when
/// a press there would not reach it.
bool TapWorld(eng::Engine& engine, const SeaMapView& view, const eng::SceneObject& target, const PrintFn& print) {
    const eng::Vector2 at = ScreenOf(*view.Camera(), target.transform().position());
    if (!RoadSteps::Reaches(at, target)) {
        const eng::SceneObject* hit = eng::UiPresser::HitAt(at);
        print("a tap on " + target.Path() + " would reach " + (hit ? hit->Path() : std::string("nothing")));
        return false;
    }
    RoadSteps::Touch(engine, eng::TouchPhase::Began, at);
    RoadSteps::Touch(engine, eng::TouchPhase::Ended, at);
    return true;
}

/// The shown button of a bar's pair.
eng::Button* ShownButton(const std::array<eng::Ref<eng::Button>, 2>& pair) {
    for (const auto& b : pair) {
        if (b && b->GameObject().ActiveInHierarchy()) {
            return b.get();
        }
    }
    return nullptr;
}

}  // namespace

bool SeaMapRoad::WalkToAttack(eng::Engine& engine, RoadFrames& frames, const PrintFn& print) {
    if (!Await(engine, [] { return UIHallMain::Instance() && ScreenFree(); })) {
        print("no hall screen");
        return false;
    }
    eng::UiPresser presser = RoadPresser(engine);
    if (!PressWhenFree(engine, presser, "btnFight", kStepSeconds, print)) {
        return false;
    }
    print("press btnFight: view " +
          std::string(HallState::Instance() && HallState::Instance()->CurState == EMainState::Sea ? "sea" : "not sea"));
    const auto view = [] { return dynamic_cast<SeaMapView*>(SeaMapMgr::Instance()->seaMapView()); };
    if (!Await(engine, [&] { return view() && view()->Built() && !frames.replies[kList].empty(); })) {
        print("the sea map or its player list did not come");
        return false;
    }
    SeaMapView& map = *view();
    const AutoCreateSaveData& layout = map.Layout();
    const size_t islands =
        layout.static_unit.size() + layout.active_unit.size() + layout.AI_unit.size() + layout.search_unit.size();
    std::vector<SeaPlayerInfoItem*> markers{map.island_my.get()};
    for (SeaPlayerInfoItem* m : Shown(map.OtherPool())) {
        markers.push_back(m);
    }
    const std::vector<SeaPlayerInfoItem*> players = Shown(map.PlayerPool());
    markers.insert(markers.end(), players.begin(), players.end());
    print("sea: " + std::to_string(map.seaMapTrans->ChildCount()) + " tiles, " + std::to_string(islands) +
          " islands, " + std::to_string(markers.size()) + " markers");
    print("-> " + std::string(kList) + " " + frames.requests[kList].front());
    print("<- " + std::string(kList) + " " + frames.replies[kList].front());
    for (const SeaPlayerInfoItem* m : markers) {
        print(MarkerLine(*m));
    }
    if (players.empty()) {
        print("no player island to tap");
        return false;
    }

    // The first listed player's island, dragged into view a unit below the middle, and tapped.
    SeaPlayerInfoItem& first = *players.front();
    BringToMiddle(engine, map, first.transform().position() + eng::Vector3{0, 1, 0});
    if (!TapWorld(engine, map, first.GameObject(), print)) {
        return false;
    }
    SeaBtnGroupItem& bar = *map.btnGroup;
    if (!bar.Active()) {
        print("the tap opened no bar");
        return false;
    }
    const bool up = bar.up && bar.up->ActiveSelf();
    const eng::RectTransform* bg = up ? bar.imgTrans_Up.get() : bar.imgTrans_Down.get();
    print("tap " + eng::PeerText(first.selectAIName) + ": bar " + (up ? "up" : "down") + ", width " +
          std::to_string(static_cast<int>(bg ? bg->sizeDelta().x : 0)));

    eng::Button* attack = ShownButton(bar._attack_Btn);
    if (!attack || !TapWorld(engine, map, attack->GameObject(), print)) {
        print("no attack button to press");
        return false;
    }
    print("press attack");
    // The own base is still protected: the warning comes first, and its button gives the protection up.
    if (Await(engine, [] {
            return UIPopupBaseDialog::Instance() && UIPopupBaseDialog::Instance()->GameObject().ActiveSelf();
        })) {
        const UIPopupBaseDialog& popup = *UIPopupBaseDialog::Instance();
        // Its text counts the protection's seconds down, which differ from run to run: only the title is printed.
        print("warning \"" + (popup._txtTitle ? eng::PeerText(popup._txtTitle->text()) : std::string()) + "\"");
        if (!PressWhenFree(engine, presser, "UIPopupBaseDialog/btn0", kStepSeconds, print)) {
            return false;
        }
        print("press UIPopupBaseDialog/btn0");
    }
    if (!AwaitRequest(engine, frames, kEnter, kStepSeconds, print)) {
        return false;
    }
    if (!Await(engine, [&] { return !frames.replies[kEnter].empty(); })) {
        print("no reply to " + std::string(kEnter));
        return false;
    }
    print("<- " + std::string(kEnter) + " code " + RoadFrames::CodeOf(frames.replies[kEnter].front()));
    return true;
}

int SeaMapRoad::Run(eng::Engine& engine) {
    RoadFrames frames;
    return WalkToAttack(engine, frames, Print) ? 0 : 1;
}

}  // namespace wendle::app
