// The sea-map road: once the hall stands, its fight button shows the sea map, whose tiles, islands, list reply and
// markers are printed; the first listed player's island is tapped through the map's camera and its bar's attack
// asks the server for the battle.
#include "SeaMapRoad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/HallState.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/seamap/SeaBtnGroupItem.h"
#include "battle/ui/seamap/SeaMapView.h"
#include "battle/ui/seamap/SeaPlayerInfoItem.h"
#include "engine/core/Engine.h"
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
#include "RoadFrames.h"
#include "RoadSteps.h"

namespace wendle::app {
namespace {

constexpr const char* kList = "game.getBattlePlayerList";
constexpr const char* kEnter = "game.enterBattle";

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
        for (const auto& o : pool->ActivePoolObject()) {
            if (o && o->ActiveInHierarchy()) {
                out.push_back(o->GetComponent<SeaPlayerInfoItem>());
            }
        }
    }
    return out;
}

std::string MarkerLine(const SeaPlayerInfoItem& m) {
    std::string line =
        std::string("marker ") + KindName(m.InfoType()) + " \"" + RoadSteps::TextOf(m.NameLabel(), "") + "\"";
    if (m.InfoType() == PlayerInfoDefine::PLayerList) {
        line += " on " + m.data.gridData.gridName;
    } else if (m.InfoType() == PlayerInfoDefine::Activity) {
        line += " of " + std::to_string(static_cast<int32_t>(m.ActivityType()));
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
bool TapWorld(RoadSteps& s, eng::Engine& engine, const SeaMapView& view, const eng::SceneObject& target) {
    const eng::Vector2 at = ScreenOf(*view.Camera(), target.transform().position());
    if (!RoadSteps::Reaches(at, target)) {
        const eng::SceneObject* hit = eng::UiPresser::HitAt(at);
        s.Say("a tap on " + target.Path() + " would reach " + (hit ? hit->Path() : std::string("nothing")));
        return false;
    }
    RoadSteps::TapScreen(engine, at);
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

SeaMapView* View() { return dynamic_cast<SeaMapView*>(SeaMapMgr::Instance()->seaMapView()); }

/// The markers of the built sea map: the own island's, the other ones' and the players', in that order.
std::vector<SeaPlayerInfoItem*> Markers(const SeaMapView& map) {
    std::vector<SeaPlayerInfoItem*> markers{map.island_my.get()};
    for (SeaPlayerInfoItem* m : Shown(map.OtherPool())) {
        markers.push_back(m);
    }
    const std::vector<SeaPlayerInfoItem*> players = Shown(map.PlayerPool());
    markers.insert(markers.end(), players.begin(), players.end());
    return markers;
}

/// Prints the sea's tiles, islands and markers, the list request and its reply, then a line per marker.
bool SeaLines(RoadSteps& s) {
    const SeaMapView& map = *View();
    const AutoCreateSaveData& layout = map.Layout();
    const size_t islands =
        layout.static_unit.size() + layout.active_unit.size() + layout.AI_unit.size() + layout.search_unit.size();
    const std::vector<SeaPlayerInfoItem*> markers = Markers(map);
    s.Say("sea: " + std::to_string(map.seaMapTrans->ChildCount()) + " tiles, " + std::to_string(islands) +
          " islands, " + std::to_string(markers.size()) + " markers");
    s.Say("-> " + std::string(kList) + " " + s.frames.requests[kList].front());
    s.Say("<- " + std::string(kList) + " " + s.frames.replies[kList].front());
    for (const SeaPlayerInfoItem* m : markers) {
        s.Say(MarkerLine(*m));
    }
    // The AI islands' opponents come from the player-list manager's AI list, which is always empty: no island of the
    // layout's AI layer gets a marker.
    const auto ai = std::count_if(markers.begin(), markers.end(),
                                  [](const SeaPlayerInfoItem* m) { return m->InfoType() == PlayerInfoDefine::AI; });
    s.Say("AI islands: " + std::to_string(layout.AI_unit.size()) + ", opponents " + std::to_string(ai));
    return true;
}

/// The own base is still protected: the warning comes first, and its button gives the protection up. Nothing when no
/// warning shows.
bool GiveUpProtection(RoadSteps& s) {
    using namespace road;
    const auto warning = [] {
        return UIPopupBaseDialog::Instance() && UIPopupBaseDialog::Instance()->GameObject().ActiveSelf();
    };
    if (!s.Wait(warning)) {
        return true;
    }
    return s.Go({
        // Its text counts the protection's seconds down, which differ from run to run: only the title is printed.
        Line([] { return "warning \"" + RoadSteps::TextOf(UIPopupBaseDialog::Instance()->TxtTitle(), "") + "\""; }),
        Press("UIPopupBaseDialog/btn0"),
        Say("press UIPopupBaseDialog/btn0"),
    });
}

}  // namespace

bool SeaMapRoad::WalkToAttack(eng::Engine& engine, RoadSteps& steps) {
    using namespace road;
    SeaPlayerInfoItem* first = nullptr;
    return steps.Go({
        Wait([] { return UIHallMain::Instance() && ScreenFree(); }, "hall screen"),
        Press("btnFight"),
        Line([] {
            return "press btnFight: view " +
                   std::string(HallState::Instance() && HallState::Instance()->CurState == EMainState::Sea ? "sea"
                                                                                                           : "not sea");
        }),
        Wait([&steps] { return View() && View()->Built() && !steps.frames.replies[kList].empty(); },
             "sea map with its player list"),
        SeaLines,
        [&first](RoadSteps& s) {
            const std::vector<SeaPlayerInfoItem*> players = Shown(View()->PlayerPool());
            if (players.empty()) {
                s.Say("no player island to tap");
                return false;
            }
            first = players.front();
            return true;
        },
        // The first listed player's island, dragged into view a unit below the middle, and tapped.
        [&](RoadSteps& s) {
            BringToMiddle(engine, *View(), first->transform().position() + eng::Vector3{0, 1, 0});
            return TapWorld(s, engine, *View(), first->GameObject());
        },
        [&first](RoadSteps& s) {
            const SeaBtnGroupItem& bar = *View()->btnGroup;
            if (!bar.Active()) {
                s.Say("the tap opened no bar");
                return false;
            }
            const bool up = bar.up && bar.up->ActiveSelf();
            const eng::RectTransform* bg = up ? bar.imgTrans_Up.get() : bar.imgTrans_Down.get();
            s.Say("tap " + first->selectAIName + ": bar " + (up ? "up" : "down") + ", width " +
                  std::to_string(static_cast<int>(bg ? bg->sizeDelta().x : 0)));
            return true;
        },
        [&engine](RoadSteps& s) {
            eng::Button* attack = ShownButton(View()->btnGroup->AttackBtn());
            if (!attack || !TapWorld(s, engine, *View(), attack->GameObject())) {
                s.Say("no attack button to press");
                return false;
            }
            return true;
        },
        Say("press attack"),
        GiveUpProtection,
        Request(kEnter),
        Reply(kEnter),
    });
}

int SeaMapRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "sea-map");
    return steps.Run({[&engine](RoadSteps& s) { return WalkToAttack(engine, s); }});
}

}  // namespace wendle::app
