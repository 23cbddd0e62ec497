// The march line: the carriage's start, stop and timing, its direction pictures, the attack test
// and the arrival with and without the warship show, the colours, the win-or-lose mark once per
// march, the lines following the carriage, the recall, the disable reset and the line tap.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EventTap.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/SlgBattleShipCombat.h"
#include "worldmap/view/SlgPathController.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using eng::SceneObject;
using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;

// A nonzero alliance id shared by the player, through JoinUnion, and by the records built with
// Player(id, kAllyUnion). Equal ids are what make the two allies in the show and colour tests.
constexpr int64_t kAllyUnion = 900;

// A fresh player record on each call, so two cases naming the same id still hold separate objects.
// Leaving unionId at 0 gives a player without an alliance.
std::shared_ptr<SlgPlayerInfo> Player(int64_t id, int64_t unionId = 0) {
    auto p = std::make_shared<SlgPlayerInfo>();
    p->playerId = id;
    p->unionId = unionId;
    return p;
}

// Compares each axis on its own, so eps bounds the error per coordinate and not the distance
// between the points.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// Heading about z, brought from the 0 to 360 range into -180 to 180, so that a small turn either
// way compares as a small signed number: 345 comes back as -15, 15 stays 15.
float ZAngle(const eng::Transform& t) {
    float z = t.EulerAngles().z;
    if (z > 180) {
        z -= 360;
    }
    return z;
}

/// Counts the frames whose late updates see a line selected (as the tile selection's wait would).
class SelectionProbe : public eng::Component {
public:
    int framesSelected = 0;

protected:
    void LateUpdate() override { framesSelected += SlgPathController::IsPathSelected ? 1 : 0; }
};

// Builds a carriage template and a path template by hand, hands out copies of the latter through
// Take, and records what the controller asks of the map in `calls` by way of its visual hooks. The
// tests drive UpdatePath, let frames run and compare the log, the game time and the positions.
class SlgPathControllerTest : public WorldMapFixture {
protected:
    // The order matters. The base set-up provides the engine `h` and the shader is looked up
    // before MakePathTemplate builds materials from it. The carriage template has to exist by then
    // too, because the path template stores a reference to it.
    void SetUp() override {
        WorldMapFixture::SetUp();
        tiles = PaintMap();
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        h.GetEngine().Get<eng::UiAssets>();  // the built-in shaders
        (void)eng::UiTypeTable::Instance();  // copies of the templates take their renderers' fields
        shader = eng::Shader::Find("Sprites/Default");
        ASSERT_TRUE(shader);
        MakeCarriageTemplate();
        MakePathTemplate();
        // The flag is static and outlives the fixture, so a value left by an earlier test would
        // otherwise reach this one.
        SlgController::IsPathSelected = false;
    }

    using SlgController = SlgPathController;

    // The bare carriage has a picture and a launch point but no combat component, so an attack
    // with it ends at its arrival. AddShow turns the same template into one that fights.
    void MakeCarriageTemplate() {
        carriageT = SceneObject::Create("carriage");
        carriageT->SetActive(false);
        carriageT->AddComponent<eng::SpriteRenderer>();
        SceneObject::Create(SlgPathController::kLaunchpointName, carriageT);
    }

    // The show on the carriage template: two small and two big launch points, shells that fly
    // fast and explosions without animation.
    void AddShow(float duration) {
        bullet = SceneObject::Create("bullet");
        bullet->SetActive(false);
        for (const char* rootName : {SlgBattleShipCombat::kRootSmall, SlgBattleShipCombat::kRootBig}) {
            SceneObject* root = SceneObject::Create(rootName, carriageT);
            SceneObject::Create("a", root);
            SceneObject::Create("b", root);
        }
        auto* show = carriageT->AddComponent<SlgBattleShipCombat>();
        // One inactive object serves as both the small and the big projectile; the show works on
        // copies, listed in _missileInstances.
        show->_bulletTemplate = eng::Ref<SceneObject>(bullet);
        show->_missileTemplate = eng::Ref<SceneObject>(bullet);
        show->_missileSpeed = 100;
        show->_missileSpeedBig = 100;
        show->_combatDuration = duration;
    }

    // Copies made by Take inherit what is set here, hooks included, so each line taken in a test
    // reports into the same `calls` log.
    void MakePathTemplate() {
        pathT = SceneObject::Create("pathRender");
        pathT->SetActive(false);
        auto* line = pathT->AddComponent<eng::LineRenderer>();
        line->SetSharedMaterial(eng::Material::Create(shader, "line"));
        pathT->AddComponent<eng::BoxCollider2D>();
        SceneObject* passed = SceneObject::Create(SlgPathController::kPassRendererName, pathT);
        passed->AddComponent<eng::LineRenderer>()->SetSharedMaterial(eng::Material::Create(shader, "passed"));
        auto* c = pathT->AddComponent<SlgPathController>();
        c->_baseCarriage = eng::Ref<SceneObject>(carriageT);
        // Twelve pictures 30 degrees apart, d0 to d330. The angle is part of the name, which lets
        // the direction test read it back from the chosen sprite.
        for (int i = 0; i < 12; ++i) {
            c->_directionSprites1.push_back(eng::Sprite::Create("d" + std::to_string(i * 30), nullptr));
        }
        // Eight pictures 45 degrees apart, r0 to r315, the set that scouting marches use.
        for (int i = 0; i < 8; ++i) {
            c->_directionSprites2.push_back(eng::Sprite::Create("r" + std::to_string(i * 45), nullptr));
        }
        // Logs "battle+ id" with the cells when a battle begins and "battle- id" when it ends. A
        // march from grid (100,100) to (110,100) with id 4 gives "battle+ 4 -150,-150 -140,-150".
        // The tests compare these strings whole, so the format has to stay as it is.
        c->visualHooks.UpdateBattlePos = [this](bool isAdd, int64_t id, const std::vector<Vector3Int>* cells) {
            std::string entry = (isAdd ? "battle+ " : "battle- ") + std::to_string(id);
            if (cells) {
                for (const Vector3Int& v : *cells) {
                    entry += " " + std::to_string(v.x) + "," + std::to_string(v.y);
                }
            }
            calls.push_back(entry);
        };
        // The entry is written before the line is switched off. Switching it off runs the
        // controller's disable reset, so after a "pool" entry _startPos and _endPos are zero,
        // while linePositions and the carriage can still be read.
        c->visualHooks.ReturnToPool = [this](int64_t id) {
            calls.push_back("pool " + std::to_string(id));
            if (shown) {
                shown->GameObject().SetActive(false);  // as the pool does
            }
        };
        c->visualHooks.ReturnToUIHeadPool = [this](int64_t id) { calls.push_back("head " + std::to_string(id)); };
        // Returns a real object because SetWinOrLoseInfo takes the mark by reference. One shown
        // mark therefore leaves two entries, "mark" and then "result" with the battle state.
        c->visualHooks.GreatWinOrLoseUI = [this]() -> SceneObject* {
            calls.push_back("mark");
            return SceneObject::Create("mark");
        };
        c->visualHooks.SetWinOrLoseInfo = [this](SceneObject&, int32_t state) {
            calls.push_back("result " + std::to_string(state));
        };
    }

    /// A copy of the template, as the pool hands one out.
    SlgPathController* Take() {
        SceneObject* o = eng::Instantiate(*pathT);
        o->SetActive(true);
        shown = o->GetComponent<SlgPathController>();
        return shown;
    }

    /// The world point of a grid cell as the line draws it before its ends are adjusted.
    Vector3 Point(Vector2Int grid) const {
        const Vector3Int cell{grid.x - 250, grid.y - 250, 0};
        return tiles->GetCellCenterWorld(cell) + Vector3(tiles->cellSize.x * 0.5f, tiles->cellSize.y * 0.5f, 0);
    }

    // A straight two-point march that belongs to the player unless the test replaces
    // SourcePlayerInfo. Start, End and Waypoints are tile cells, 250 below the grid values, and
    // must agree with StartGrid and EndGrid. Lifetime is the seconds left, PassRatio the share of
    // the way already covered.
    static PathInfo March(int64_t id, Vector2Int from, Vector2Int to, PathType style, float lifetime,
                          float passRatio = 0) {
        PathInfo p;
        p.Id = id;
        p.StartGrid = from;
        p.EndGrid = to;
        p.Start = {from.x - 250, from.y - 250, 0};
        p.End = {to.x - 250, to.y - 250, 0};
        p.Waypoints = {p.Start, p.End};
        p.Style = style;
        p.Lifetime = lifetime;
        p.PassRatio = passRatio;
        p.SourceId = kPlayerId;
        p.SourcePlayerInfo = Player(kPlayerId);
        return p;
    }

    /// A player city stored at the grid cell; protected (kind 1) for 100 s when asked.
    static void StoreCity(Vector2Int grid, int64_t owner, bool isProtected) {
        auto city = std::make_shared<ZoneUnitData>();
        city->type = 1;
        city->uuid = owner;
        // The position is one number, row by row on a map 500 wide: grid (150,150) becomes 150 *
        // 500 + 150 = 75150. The controller finds the city by the march's end cell, so a different
        // packing here would leave the march without a city.
        city->pos = grid.y * 500 + grid.x;
        if (isProtected) {
            city->stateExpireTime[1] = kSeasonStart + 100;
        }
        SlgCityInfoManager::Instance()->UpdateCityInfo({city});
    }

    // Puts the player into an alliance. The assertion inside leaves just this helper when it
    // fails, and the calling test goes on.
    static void JoinUnion(int64_t unionId) {
        PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
        ASSERT_TRUE(me.PlayerData);
        if (!me.PlayerData->base2) {
            // Dereferencing the pointer yields a reference type, which make_shared cannot build,
            // hence the remove_reference. Deducing the type spares naming the generated record.
            me.PlayerData->base2 = std::make_shared<std::remove_reference_t<decltype(*me.PlayerData->base2)>>();
        }
        me.PlayerData->base2->union_id = unionId;
    }

    /// Frames until the hook log holds `entry`; the game time it took.
    double TimeUntil(const std::string& entry, int maxFrames = 2000) {
        const double start = h.GetEngine().GetClock().Time();
        const bool seen = h.RunUntil([&] { return Logged(entry); }, maxFrames);
        EXPECT_TRUE(seen) << entry;
        return h.GetEngine().GetClock().Time() - start;
    }
    // Matches the complete entry, so "pool 5" is not found in "pool 50".
    [[nodiscard]] bool Logged(const std::string& entry) const {
        return std::find(calls.begin(), calls.end(), entry) != calls.end();
    }

    // Owned by the engine's scene, like the objects below; the fixture keeps plain pointers to
    // them.
    eng::Tilemap* tiles = nullptr;
    std::shared_ptr<eng::Shader> shader;
    SceneObject* carriageT = nullptr;
    SceneObject* pathT = nullptr;
    SceneObject* bullet = nullptr;
    // The line most recently handed out, which the ReturnToPool hook deactivates. A test that
    // builds its line without Take has to set it by hand.
    SlgPathController* shown = nullptr;
    // Hook calls in the order they came, one string each.
    std::vector<std::string> calls;
};

// Arrival comes 0.1 s after the lifetime has run out, and a lifetime of 0 or less counts as 1 s: 3
// gives 3.1, while 0 and -4 both give 1.1. A pass ratio outside 0 to 1 is clamped, so -0.5 starts
// at the beginning and 1.5 at the stop.
TEST_F(SlgPathControllerTest, TheCarriageStartsAtItsShareOfTheRouteAndArrivesAfterItsLifetime) {
    struct Case {
        const char* what;
        PathType style;
        bool heldByAnother;  ///< a gathering march to another's point is an attack
        float passRatio;
        float lifetime;
        float expectedShare;  ///< of the way from start to stop
        double expectedTime;  ///< to the arrival
    };
    const std::vector<Case> cases = {
        {"below 0", PathType::Recon, false, -0.5f, 2, 0, 2.1},
        {"above 1", PathType::Recon, false, 1.5f, 2, 1, 2.1},
        {"a quarter", PathType::Recon, false, 0.25f, 3, 0.25f, 3.1},
        {"due already", PathType::Recon, false, 0.5f, 0, 0.5f, 1.1},
        {"overdue", PathType::Recon, false, 1, -4, 1, 1.1},
        {"attack below 0", PathType::Collect, true, -1, 1, 0, 1.1},
        {"attack above 1", PathType::Collect, true, 2, 1, 1, 1.1},
        {"attack halfway", PathType::Collect, true, 0.5f, 1, 0.5f, 1.1},
    };
    int64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        PathInfo p = March(++id, {100, 100}, {120, 100}, c.style, c.lifetime, c.passRatio);
        // With another player's record as the target, a gathering march becomes an attack. The
        // carriage here has no show, so the march still ends right at its arrival.
        if (c.heldByAnother) {
            p.TargetPlayerInfo = Player(5);
        }
        SlgPathController* ctl = Take();
        ctl->UpdatePath(p, false);
        ASSERT_TRUE(ctl->Carriage());
        // Taken before the march runs, because the arrival switches the line off and that zeroes
        // both ends.
        const Vector3 start = ctl->_startPos;
        Vector3 stop = ctl->_endPos;
        if (c.heldByAnother) {
            ASSERT_TRUE(ctl->CheckIsAttackPath());
            // An attacking carriage halts 2 units before the end, measured back along the line
            // towards the start. The pass ratio is a share of this shortened way, so 0.5 is
            // halfway to the stop and not to the city.
            stop = stop + (start - stop).Normalized() * 2.0f;
        }
        ExpectNear(ctl->Carriage()->transform().position(), Vector3::LerpUnclamped(start, stop, c.expectedShare),
                   "start point");
        const double took = TimeUntil("pool " + std::to_string(id));
        // The tolerance leaves room for the arrival falling on a frame boundary.
        EXPECT_NEAR(took, c.expectedTime, 0.04);
        ExpectNear(ctl->Carriage()->transform().position(), stop, "stop");
    }
}

// Runs three marches through the same controller. A raised end sits 0.5 higher on y, and each
// update works from the cells again: the raise of the first march must not still be in the second
// one's first point.
TEST_F(SlgPathControllerTest, TheLineEndsSitAboveTheCellsByStyleAndSystemCitySize) {
    // A gathering march keeps its end; a scouting march raises it too and stops 2 short when it attacks.
    SlgPathController* ctl = Take();
    ctl->UpdatePath(March(1, {100, 100}, {110, 100}, PathType::Collect, 5), false);
    ASSERT_EQ(ctl->linePositions.size(), 2u);
    ExpectNear(ctl->linePositions[0], Point({100, 100}) + Vector3(0, 0.5f, 0), "first raised");
    ExpectNear(ctl->linePositions[1], Point({110, 100}), "gathering end kept");
    ExpectNear(ctl->transform().position(), (ctl->linePositions[0] + ctl->linePositions[1]) * 0.5f, "midpoint");
    ASSERT_EQ(ctl->_lineRenderer->PositionCount(), 2);

    PathInfo home = March(2, {100, 100}, {110, 100}, PathType::Monster, 5);
    home.IsGoHome = true;
    ctl->UpdatePath(home, true);
    ExpectNear(ctl->linePositions[0], Point({100, 100}), "a returning creep march lowers its first point again");
    ExpectNear(ctl->linePositions[1], Point({110, 100}) + Vector3(0, 0.5f, 0), "and raises its last");

    ctl->UpdatePath(March(3, {100, 100}, {110, 100}, PathType::Loot, 5), true);
    ExpectNear(ctl->linePositions[1], Point({110, 100}) + Vector3(0, 0.5f, 0), "a raid raises its last point");
}

// Covers two things drawn from the line's heading: the collider, whose length and turn follow the
// line, and the carriage, which shows the nearest picture and is rotated by what that picture
// leaves over.
TEST_F(SlgPathControllerTest, TheTapAreaLiesAlongTheLineAndTheCarriageTakesTheNearestPictureWithTheRest) {
    SlgPathController* ctl = Take();
    ctl->UpdatePath(March(1, {100, 100}, {103, 104}, PathType::CityBattle, 5), false);
    const auto* box = ctl->GameObject().GetComponent<eng::BoxCollider2D>();
    ASSERT_TRUE(box);
    // Taken from the finished line positions and not from the cells, since the ends may have been
    // raised by then.
    const Vector3 d = ctl->linePositions[1] - ctl->linePositions[0];
    EXPECT_NEAR(box->size.x, d.Magnitude(), 1e-4f) << "as long as the line";
    EXPECT_NEAR(box->size.y, 1, 1e-6f) << "as thick as the clickable width";
    EXPECT_NEAR(ZAngle(ctl->transform()), std::atan2(d.y, d.x) * 180 / 3.14159265f, 1e-3f);
    // The turned box covers the line and not its side.
    const Vector3 a = ctl->linePositions[0];
    const Vector3 side = Vector3(-d.y, d.x, 0).Normalized();
    for (float share : {0.05f, 0.5f, 0.95f}) {
        const Vector3 on = a + d * share;
        EXPECT_TRUE(box->OverlapPoint({on.x, on.y})) << share;
        // The box is 1 thick, so it reaches 0.5 to either side of the line; a point 0.8 away lies
        // clearly outside.
        const Vector3 off = on + side * 0.8f;
        EXPECT_FALSE(box->OverlapPoint({off.x, off.y})) << share;
    }

    struct Case {
        PathType style;
        float degrees;
        std::string picture;
        float residual;
    };
    // The heading divided by the picture step is rounded to the nearest picture, and exact halves
    // go to the even one. 15 / 30 = 0.5 takes picture 0 with 15 left, 45 / 30 = 1.5 takes picture
    // 2, d60, with -15 left. 345 / 30 = 11.5 rounds to 12, which wraps to d0 with -15, and -75
    // counts as 285, giving d300 with -15.
    const std::vector<Case> cases = {
        {PathType::CityBattle, 15, "d0", 15},   {PathType::CityBattle, 45, "d60", -15},
        {PathType::CityBattle, 0, "d0", 0},     {PathType::CityBattle, 100, "d90", 10},
        {PathType::CityBattle, 345, "d0", -15}, {PathType::CityBattle, -75, "d300", -15},
        {PathType::Recon, 22.5f, "r0", 22.5f},  {PathType::Recon, 67.5f, "r90", -22.5f},
        {PathType::Recon, 200, "r180", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees));
        PathInfo p = March(2, {100, 100}, {110, 100}, c.style, 5);
        // This call settles the style, and with it the picture set; the line it lays is replaced
        // below.
        ctl->UpdatePath(p, true);
        // Lay the line at the case's exact heading and fit the tap area to it.
        const float rad = c.degrees * 3.14159265358979f / 180;
        // The transform is squared first so that the positions given next carry the whole heading.
        // UpdateCollider then turns it to the line, and UpdateCarriageDirection has to come after
        // that to pick the picture for the new heading.
        ctl->transform().SetPosition({0, 0, 0});
        ctl->transform().SetRotation(eng::Quaternion::Identity());
        ctl->_lineRenderer->SetPositions(std::vector<Vector3>{{0, 0, 0}, {10 * std::cos(rad), 10 * std::sin(rad), 0}});
        ctl->UpdateCollider(1);
        ctl->UpdateCarriageDirection();
        const auto* sprite = ctl->Carriage()->GetComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(sprite->sprite);
        EXPECT_EQ(sprite->sprite->name, c.picture);
        EXPECT_NEAR(ZAngle(ctl->Carriage()->transform()), c.residual, 1e-2f);
        const eng::Transform* launch = ctl->Carriage()->transform().Find(SlgPathController::kLaunchpointName);
        ASSERT_TRUE(launch);
        // The number in the sprite's name is the picture's angle, "d60" giving 60. The launch
        // point is a child of the carriage, so its local turn adds to the carriage's: 60 and -15
        // make the true heading of 45.
        const float table = std::stof(c.picture.substr(1));
        EXPECT_NEAR(std::fmod(launch->LocalEulerAngles().z + 360, 360), table, 1e-2f)
            << "the launch point keeps the table's turn";
    }
    // With another number of pictures nothing is turned.
    ctl->_directionSprites1.pop_back();
    ctl->Carriage()->transform().SetRotation(eng::Quaternion::Identity());
    ctl->UpdatePath(March(3, {100, 100}, {103, 104}, PathType::CityBattle, 5), true);
    EXPECT_NEAR(ZAngle(ctl->Carriage()->transform()), 0, 1e-4f);
}

// Whether a march attacks depends on its style, its direction and what stands at its end cell. A
// return trip is no attack, nor is a raid or city battle on a city whose protection still runs,
// and gathering counts only against another player's record.
TEST_F(SlgPathControllerTest, WhichMarchesAttack) {
    StoreCity({150, 150}, 5, true);
    StoreCity({160, 160}, 6, false);
    struct Case {
        const char* what;
        PathType style;
        Vector2Int end;
        std::shared_ptr<SlgPlayerInfo> target;
        bool goHome;
        bool attack;
    };
    const std::vector<Case> cases = {
        {"raid", PathType::Loot, {160, 160}, nullptr, false, true},
        {"raid on a protected city", PathType::Loot, {150, 150}, nullptr, false, false},
        {"city battle on a protected city", PathType::CityBattle, {150, 150}, nullptr, false, false},
        {"returning raid", PathType::Loot, {160, 160}, nullptr, true, false},
        {"creep", PathType::Monster, {170, 170}, nullptr, false, true},
        {"own creep", PathType::MyMonster, {170, 170}, nullptr, false, true},
        {"royal city", PathType::RoyalCity, {170, 170}, nullptr, false, true},
        {"gathering at a free point", PathType::Collect, {170, 170}, nullptr, false, false},
        {"gathering at an own point", PathType::Collect, {170, 170}, Player(kPlayerId), false, false},
        {"gathering at another's point", PathType::Collect, {170, 170}, Player(8), false, true},
        {"scouting", PathType::Recon, {160, 160}, nullptr, false, false},
        {"garrison", PathType::Garrison, {160, 160}, nullptr, false, false},
        {"rally", PathType::Assemble, {160, 160}, nullptr, false, false},
    };
    SlgPathController* ctl = Take();
    for (const Case& c : cases) {
        PathInfo p = March(1, {100, 100}, c.end, c.style, 5);
        // Assigned in each case, null included, so the record belongs to this case alone.
        p.TargetPlayerInfo = c.target;
        p.IsGoHome = c.goHome;
        ctl->UpdatePath(p, true);
        EXPECT_EQ(ctl->CheckIsAttackPath(), c.attack) << c.what;
    }
}

// Protection takes the attack away: the carriage goes all the way to the end of the line and the
// march is released on arrival, although the carriage has a show to play. A lifetime of 0 counts
// as 1 s, hence 1.1.
TEST_F(SlgPathControllerTest, ARaidOnAProtectedCityDrivesToTheEndAndEndsWithoutAShow) {
    AddShow(5);
    StoreCity({150, 150}, 5, true);
    SlgPathController* ctl = Take();
    PathInfo p = March(9, {100, 150}, {150, 150}, PathType::Loot, 0, 0.5f);
    p.TargetId = 5;
    ctl->UpdatePath(p, false);
    EXPECT_NEAR(TimeUntil("pool 9"), 1.1, 0.04);
    // linePositions is used here because _endPos has already been zeroed by the return to the
    // pool.
    ExpectNear(ctl->Carriage()->transform().position(), ctl->linePositions.back(), "not 2 short");
    EXPECT_EQ(calls, (std::vector<std::string>{"pool 9", "head 9"})) << "no battle entry";
    EXPECT_FALSE(ctl->Carriage()->ActiveSelf()) << "hidden at the end";
}

// A pass ratio of 1 puts the carriage at its stop from the start, so the 1.1 s is the countdown
// alone. The battle entry then comes first, and the pool and head entries wait until the show has
// reported its end.
TEST_F(SlgPathControllerTest, AnArrivingAttackHoldsItsMarchForTheShowThenEndsIt) {
    AddShow(1);
    SlgPathController* ctl = Take();
    PathInfo p = March(4, {100, 100}, {110, 100}, PathType::Monster, 0, 1);
    ctl->UpdatePath(p, false);
    EXPECT_NEAR(TimeUntil("battle+ 4 -150,-150 -140,-150"), 1.1, 0.04) << "the start and end tile cells";
    // The march must not be released while its show is still running.
    EXPECT_TRUE(calls.size() == 1u);
    const double show = TimeUntil("pool 4");
    EXPECT_GT(show, 1.0);
    EXPECT_LT(show, 1.6) << "the first round past the second";
    EXPECT_EQ(calls, (std::vector<std::string>{"battle+ 4 -150,-150 -140,-150", "battle- 4", "pool 4", "head 4"}));
}

// Both ways of having no full show must still release the march; otherwise the line would stay on
// the map for good.
TEST_F(SlgPathControllerTest, AShowCutShortOrMissingLetsTheMarchGo) {
    // Without the show on the carriage the attack ends at its arrival, holding nothing.
    {
        SlgPathController* ctl = Take();
        ctl->UpdatePath(March(5, {100, 100}, {110, 100}, PathType::Monster, 0, 1), false);
        EXPECT_NEAR(TimeUntil("pool 5"), 1.1, 0.04);
        EXPECT_EQ(calls, (std::vector<std::string>{"pool 5", "head 5"}));
    }
    calls.clear();
    // Comes after the first march on purpose: that one needed the plain carriage. The long
    // duration makes sure the show is still going when the carriage is hidden.
    AddShow(5);
    SlgPathController* ctl = Take();
    ctl->UpdatePath(March(6, {100, 100}, {110, 100}, PathType::Monster, 0, 1), false);
    TimeUntil("battle+ 6 -150,-150 -140,-150");
    auto* show = ctl->Carriage()->GetComponent<SlgBattleShipCombat>();
    ASSERT_TRUE(show);
    // One second into a 5 s show, long enough for projectiles to be in the air.
    h.RunFor(1);
    ASSERT_TRUE(show->_isAttacking);
    ASSERT_FALSE(show->_missileInstances.empty());
    ctl->Carriage()->SetActive(false);  // hidden mid-show
    // Hiding takes effect inside SetActive, without a frame in between, while the march itself is
    // released by the controller's next update.
    EXPECT_FALSE(show->_isAttacking);
    EXPECT_TRUE(show->_missileInstances.empty()) << "its projectiles go with it";
    EXPECT_LT(TimeUntil("pool 6", 3), 0.05) << "the end is told on the next update";
    EXPECT_EQ(calls, (std::vector<std::string>{"battle+ 6 -150,-150 -140,-150", "battle- 6", "pool 6", "head 6"}));
}

// All four raids count as attacks, and the target decides about the show. Player 5 holds the city
// at the end and gets one, player 6 is known but does not hold it, player 7 holds his but is an
// ally, and target 0 is no known player and gets one.
TEST_F(SlgPathControllerTest, AKnownTargetPlayerNotHoldingTheCityOrAlliedGetsNoShow) {
    AddShow(5);
    JoinUnion(kAllyUnion);
    StoreCity({150, 150}, 5, false);
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(5));
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(6));
    SlgMapTileMgr::Instance()->SetSlgPlayerInfo(Player(7, kAllyUnion));
    StoreCity({160, 160}, 7, false);
    struct Case {
        int64_t target;
        Vector2Int end;
        bool show;
    };
    int64_t id = 20;
    for (const Case c : {Case{5, {150, 150}, true}, Case{6, {150, 150}, false}, Case{7, {160, 160}, false},
                         Case{0, {170, 170}, true}}) {
        SCOPED_TRACE(c.target);
        calls.clear();
        SlgPathController* ctl = Take();
        PathInfo p = March(++id, {100, 100}, c.end, PathType::Loot, 0, 1);
        p.TargetId = c.target;
        ctl->UpdatePath(p, false);
        // Waits for whichever entry the case should produce first. The show lasts 5 s, so in a
        // case with a show "pool" cannot be in the log yet when it is checked below.
        TimeUntil(c.show ? "battle+ " + std::to_string(id) + " -150,-150 " + std::to_string(c.end.x - 250) + "," +
                               std::to_string(c.end.y - 250)
                         : "pool " + std::to_string(id));
        EXPECT_EQ(Logged("pool " + std::to_string(id)), !c.show);
        if (ctl->Carriage()) {
            ctl->Carriage()->SetActive(false);  // ends a running show
        }
        // Lets the controller report the end of the show while this line is still `shown`. Without
        // these frames the late entries would land in the next case's log, and the pool hook would
        // switch off the next case's line.
        h.RunFrames(2);
    }
}

// Green is the player's own march, blue an ally's, red a march by others against the player, an
// ally or the player's holdings, and white the rest. On the way home the two records swap roles,
// and the target's record is the one that counts as marching.
TEST_F(SlgPathControllerTest, LineColoursByWhoMarchesAgainstWhom) {
    JoinUnion(kAllyUnion);
    auto own = SlgCityInfoManager::Instance()->GetSelfCityInfo();
    own.occupys = std::make_shared<CityInfo::IdSet>(CityInfo::IdSet{});
    // Unit 41 stands among the occupied ones and 42 among the garrisons of the player's city,
    // while 43 is in neither. The cases with these ids have no target record, so the colour can
    // come from the id sets alone.
    auto occupys = std::make_shared<CityInfo::IdSet>();
    (*occupys)[41] = true;
    auto garrisons = std::make_shared<CityInfo::IdSet>();
    (*garrisons)[42] = true;
    own.occupys = occupys;
    own.garrisons = garrisons;
    SlgCityInfoManager::Instance()->SetSelfCityInfo(own);

    const eng::Color green{0, 1, 0, 1}, blue{0, 0, 1, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1};
    struct Case {
        const char* what;
        std::shared_ptr<SlgPlayerInfo> source;
        std::shared_ptr<SlgPlayerInfo> target;
        bool goHome;
        PathType style;
        int64_t targetId;
        eng::Color color;
    };
    const std::vector<Case> cases = {
        {"own march", Player(kPlayerId), Player(8), false, PathType::Loot, 8, green},
        {"ally's march", Player(9, kAllyUnion), Player(8), false, PathType::Loot, 8, blue},
        {"a stranger against the player", Player(8), Player(kPlayerId), false, PathType::Loot, kPlayerId, red},
        {"a stranger against an ally", Player(8), Player(9, kAllyUnion), false, PathType::Loot, 9, red},
        {"strangers", Player(8), Player(10, 300), false, PathType::Loot, 10, white},
        {"strangers without alliances", Player(8, 0), Player(10, 0), false, PathType::Loot, 10, white},
        {"no marcher record", nullptr, Player(kPlayerId), false, PathType::Loot, kPlayerId, white},
        {"a returning own march: the target record marches", Player(8), Player(kPlayerId), true, PathType::Loot, 8,
         green},
        {"a returning stranger from the player", Player(kPlayerId), Player(8), true, PathType::Loot, 8, red},
        {"gathering at an occupied unit of the own city", Player(8), nullptr, false, PathType::Collect, 41, red},
        {"city battle against a garrison of the own city", Player(8), nullptr, false, PathType::CityBattle, 42, red},
        {"gathering elsewhere", Player(8), nullptr, false, PathType::Collect, 43, white},
    };
    SlgPathController* ctl = Take();
    ASSERT_TRUE(ctl->_materialInstance) << "the line's own copy, taken when it woke";
    for (const Case& c : cases) {
        PathInfo p = March(1, {100, 100}, {110, 100}, c.style, 5);
        // March sets SourceId to the player throughout, yet the strangers come out white or red:
        // the colour follows the records and not that id. Without a marcher record the line stays
        // white even when the player is its target.
        p.SourcePlayerInfo = c.source;
        p.TargetPlayerInfo = c.target;
        p.IsGoHome = c.goHome;
        p.TargetId = c.targetId;
        ctl->UpdatePath(p, true);
        const eng::Color got = ctl->GetColor();
        EXPECT_TRUE(got.r == c.color.r && got.g == c.color.g && got.b == c.color.b && got.a == c.color.a) << c.what;
        EXPECT_TRUE(ctl->_materialInstance->color.r == c.color.r && ctl->_materialInstance->color.g == c.color.g)
            << c.what << ": the line's own material";
        // UpdatePath colours the main line at once, but the passed line takes its colour in the
        // per-frame line update, so a frame has to run before it is checked.
        h.RunFrames(1);  // the frame's line update colours the passed line the same, half seen
        const eng::LineRenderer* passed = ctl->_passedLineRenderer.get();
        ASSERT_TRUE(passed);
        for (const eng::Color& drawn : {passed->startColor, passed->endColor, ctl->_passedMaterialInstance->color}) {
            EXPECT_TRUE(drawn.r == c.color.r && drawn.g == c.color.g && drawn.b == c.color.b && drawn.a == 0.5f)
                << c.what << ": the passed line";
        }
    }
    // Tinting a shared material would recolour the template and the other lines with it.
    EXPECT_NE(ctl->_materialInstance, pathT->GetComponent<eng::LineRenderer>()->SharedMaterial())
        << "each line draws with its own copy";
}

// The mark needs a returning march whose target is the player, a battle state other than 0, and a
// call that is not an update. The ids already shown are kept in SlgMapTileMgr and not in the
// controller, so neither reusing this line nor taking another brings the mark up again.
TEST_F(SlgPathControllerTest, TheWinOrLoseMarkShowsOncePerMarchAlsoAfterReuse) {
    PathInfo p = March(30, {110, 100}, {100, 100}, PathType::Loot, 5);
    p.IsGoHome = true;
    p.TargetId = kPlayerId;
    p.battleState = 2;
    SlgPathController* ctl = Take();
    ctl->UpdatePath(p, true);
    EXPECT_TRUE(calls.empty()) << "not on an update of a march already shown";
    ctl->UpdatePath(p, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"mark", "result 2"}));
    const auto& list = SlgMapTileMgr::Instance()->MShowWinOrLoseList();
    EXPECT_EQ(std::count(list.begin(), list.end(), 30), 1);

    ctl->GameObject().SetActive(false);  // back to the pool, then out again for the same march
    ctl->GameObject().SetActive(true);
    ctl->UpdatePath(p, false);
    SlgPathController* other = Take();
    other->UpdatePath(p, false);
    EXPECT_EQ(calls.size(), 2u) << "once per march";

    struct Case {
        const char* what;
        int64_t targetId;
        bool goHome;
        int32_t battleState;
    };
    int64_t id = 40;
    for (const Case c : {Case{"another's march", 8, true, 1}, Case{"outgoing", kPlayerId, false, 1},
                         Case{"no battle", kPlayerId, true, 0}}) {
        // A new id per case, so a missing mark is due to the case's own condition and not to the
        // list of marches already shown.
        PathInfo q = March(++id, {110, 100}, {100, 100}, PathType::Loot, 5);
        q.TargetId = c.targetId;
        q.IsGoHome = c.goHome;
        q.battleState = c.battleState;
        other->UpdatePath(q, false);
        EXPECT_EQ(calls.size(), 2u) << c.what;
    }
}

// While the carriage drives, the main line runs from it to the end and the passed line from the
// start to it. A recall for this march moves the start to the carriage's place, and the passed
// line grows anew from there.
TEST_F(SlgPathControllerTest, TheLinesFollowTheCarriageAndARecallRestartsThePassedLine) {
    SlgPathController* ctl = Take();
    ctl->UpdatePath(March(50, {100, 100}, {140, 100}, PathType::Recon, 10), false);
    h.RunFor(2);
    const Vector3 here = ctl->Carriage()->transform().position();
    ASSERT_GT(here.x, ctl->_startPos.x + 1) << "on its way";
    eng::LineRenderer* passed = ctl->_passedLineRenderer.get();
    ASSERT_TRUE(passed);
    // The wider tolerance leaves room for the carriage's movement within a frame.
    ExpectNear(ctl->_lineRenderer->GetPosition(0), here, "main line from the carriage", 0.2f);
    ExpectNear(ctl->_lineRenderer->GetPosition(1), ctl->_endPos, "to the end");
    ExpectNear(passed->GetPosition(0), ctl->_startPos, "passed line from the start");
    EXPECT_FLOAT_EQ(passed->startColor.a, 0.5f);
    ASSERT_TRUE(ctl->_passedMaterialInstance);
    EXPECT_FLOAT_EQ(ctl->_passedMaterialInstance->color.a, 0.5f);

    CEventManager::FireEvent(EventSender(), CEvent::OnRecallSuccess(49));  // another march
    ExpectNear(ctl->_startPos, ctl->linePositions.front(), "unchanged");
    CEventManager::FireEvent(EventSender(), CEvent::OnRecallSuccess(50));
    // No frame has run since the event, so this is still the place where the recall caught the
    // carriage.
    const Vector3 recalledAt = ctl->Carriage()->transform().position();
    ExpectNear(ctl->_startPos, recalledAt, "restarts at the carriage");
    h.RunFrames(3);
    ExpectNear(passed->GetPosition(0), recalledAt, "the passed line too");

    // Back to the pool: the ends and the countdown reset and the carriage stops where it is.
    ctl->GameObject().SetActive(false);
    EXPECT_EQ(ctl->_startPos, Vector3());
    EXPECT_EQ(ctl->_endPos, Vector3());
    EXPECT_FALSE(ctl->_isCountingDown);
    const Vector3 stopped = ctl->Carriage()->transform().position();
    h.RunFor(1);
    // The motion has to be stopped along with the line; otherwise the pooled carriage would drive
    // on and could still arrive.
    EXPECT_EQ(ctl->Carriage()->transform().position(), stopped);
    CEventManager::FireEvent(EventSender(), CEvent::OnRecallSuccess(50));
    EXPECT_EQ(ctl->_startPos, Vector3()) << "no longer subscribed";
    // Neither a recall nor being switched off releases the march by itself; no hook has been
    // called.
    EXPECT_TRUE(calls.empty());
}

// The line update keeps the carriage's transform from one frame to the next: a transform
// replaced on the carriage, or another object given as the carriage, is followed from the next
// frame on, with the lines at the carriage's place as `carriage->transform()` gives it.
TEST_F(SlgPathControllerTest, TheLinesFollowACarriageWhoseTransformOrObjectChanged) {
    struct Case {
        const char* what;
        std::function<SceneObject*(SlgPathController&)> change;  // the carriage afterwards
    };
    const Case cases[] = {
        {"the carriage takes a rect transform in place of its plain one",
         [](SlgPathController& c) {
             SceneObject* carriage = c.Carriage();
             carriage->AddComponent<eng::RectTransform>();
             return carriage;
         }},
        {"another object becomes the carriage",
         [](SlgPathController& c) {
             SceneObject* other = SceneObject::Create("otherCarriage");
             c._carriage = eng::Ref<SceneObject>(other);
             return other;
         }},
    };
    for (const Case& c : cases) {
        SlgPathController* ctl = Take();
        ctl->UpdatePath(March(60, {100, 100}, {140, 100}, PathType::Recon, 10), false);
        h.RunFor(1);
        ASSERT_TRUE(ctl->Carriage()) << c.what;
        ExpectNear(ctl->_lineRenderer->GetPosition(0), ctl->Carriage()->transform().position(), c.what);
        SceneObject* carriage = c.change(*ctl);
        // Away from the route, so lines still bound to the old transform or the old object would
        // miss it clearly.
        const Vector3 placed{3, 4, 0};  // away from where the old transform left the carriage
        carriage->transform().SetPosition(placed);
        h.RunFrames(2);  // a replaced transform is freed at the end of its frame
        // Compared with the carriage's present position and not with `placed`, so the check holds
        // even if the march has moved it on in these frames.
        ExpectNear(ctl->_lineRenderer->GetPosition(0), carriage->transform().position(), c.what);
        ExpectNear(ctl->_passedLineRenderer->GetPosition(1), carriage->transform().position(), c.what);
        // Removes the line before the next case takes another with the same march id 60.
        eng::DestroyImmediate(&ctl->GameObject());
    }
}

// On an update the new pass ratio is ignored for the carriage, which goes on from where it stands,
// but the lifetime counts afresh: 4 s from the update make an arrival after 4.1 s, however long
// the march had been under way.
TEST_F(SlgPathControllerTest, AnUpdateKeepsTheCarriageWhereItIsAndGivesItTheTimeLeft) {
    SlgPathController* ctl = Take();
    ctl->UpdatePath(March(60, {100, 100}, {140, 100}, PathType::Recon, 10), false);
    h.RunFor(2);
    const Vector3 here = ctl->Carriage()->transform().position();
    ctl->UpdatePath(March(60, {100, 100}, {140, 100}, PathType::Recon, 4, 0.9f), true);
    ExpectNear(ctl->Carriage()->transform().position(), here, "kept, not moved to 90 %");
    EXPECT_FLOAT_EQ(ctl->_currentLifetime, 4);
    EXPECT_NEAR(TimeUntil("pool 60"), 4.1, 0.04);
}

// A tap first waits, so that the start of a camera pan is not taken for a selection. After the
// wait the flag is raised for one frame and the UI event fires once.
TEST_F(SlgPathControllerTest, ALineTapSelectsForOneFrameAfterItsWaitUnlessTheCameraPans) {
    using Tap = EventTap<CEvent::OnShowOrCloseUI>;
    auto* probe = SceneObject::Create("probe")->AddComponent<SelectionProbe>();
    SlgPathController* ctl = Take();
    ctl->UpdatePath(March(70, {100, 100}, {140, 100}, PathType::Recon, 10), false);
    {
        Tap tap;
        ctl->OnLineTap();
        h.RunFor(0.1);
        EXPECT_EQ(probe->framesSelected, 0) << "still waiting";
        // The wait is longer than the 0.1 s above; the frame limit keeps a tap that is never
        // answered from hanging the test.
        ASSERT_TRUE(h.RunUntil([&] { return tap.Count<CEvent::OnShowOrCloseUI>() == 1; }, 30));
        EXPECT_TRUE(tap.Of<CEvent::OnShowOrCloseUI>()[0].isShow);
        EXPECT_EQ(probe->framesSelected, 1) << "seen by that frame's late updates";
        EXPECT_FALSE(SlgPathController::IsPathSelected) << "cleared at the end of that frame";
        h.RunFrames(3);
        EXPECT_EQ(probe->framesSelected, 1);
    }
    {
        Tap tap;
        // The panning state is static, so it is set back below before it can reach other tests.
        // Half a second covers the wait that the first tap needed, with the camera panning
        // throughout.
        CameraController::SetIsPanning(true);
        ctl->OnLineTap();
        h.RunFor(0.5);
        CameraController::SetIsPanning(false);
        EXPECT_EQ(tap.Count<CEvent::OnShowOrCloseUI>(), 0u);
        EXPECT_FALSE(SlgPathController::IsPathSelected);
    }
}

TEST_F(SlgPathControllerTest, ALayoutBuiltPathTemplateCarriesTheLineTheTapAreaTheCarriageAndItsShow) {
    // References are given by name and may point forward: the carriage names "shell", which stands
    // after it. The values differ from those of the hand-built template, so a field that failed to
    // load would show in the checks below.
    constexpr const char* kLayout = R"({"name": "Templates", "children": [
      {"name": "carriage", "active": false,
       "components": [{"type": "SlgBattleShipCombat", "fields": {"_combatDuration": 0, "_spreadRadius": 1,
                       "_bulletTemplate": "shell", "_missileTemplate": "shell"}}],
       "children": [{"name": "Launchpoint"}, {"name": "root1", "children": [{"name": "p"}]},
                    {"name": "root2", "children": [{"name": "p"}]}]},
      {"name": "shell", "active": false},
      {"name": "pathRender", "active": false,
       "components": [{"type": "LineRenderer", "fields": {"material": "Sprites/Default"}},
                      {"type": "BoxCollider2D"},
                      {"type": "SlgPathController", "fields": {"_sortingOrder": 20, "_clickableWidth": 1.5,
                       "_carriageDisEndPos": 3, "_baseCarriage": "carriage"}}],
       "children": [{"name": "PassRenderer", "components": [{"type": "LineRenderer", "fields": {"material": "Sprites/Default"}}]}]}
    ]})";
    auto layout = eng::ParseLayout(kLayout);
    ASSERT_TRUE(layout) << layout.error();
    std::vector<std::string> problems;
    SceneObject* root = eng::LayoutBuilder::Build(*layout, nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // Activates the root alone; the templates under it keep their own inactive flag, and the copy
    // is switched on separately.
    root->SetActive(true);
    SceneObject* tmpl =
        root->transform().Find("pathRender") ? &root->transform().Find("pathRender")->GameObject() : nullptr;
    ASSERT_TRUE(tmpl);
    // Hooks are functions and cannot come from the layout. They are borrowed from the hand-built
    // template before copying, so the copy logs into this fixture.
    tmpl->GetComponent<SlgPathController>()->visualHooks = pathT->GetComponent<SlgPathController>()->visualHooks;

    SceneObject* o = eng::Instantiate(*tmpl);
    o->SetActive(true);
    // Set by hand because Take copies the other template; the pool hook switches off whatever
    // `shown` points to.
    shown = o->GetComponent<SlgPathController>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->_lineRenderer->SortingOrder(), 20);
    EXPECT_FLOAT_EQ(shown->_clickableWidth, 1.5f);
    // The ratio of 2 is clamped to 1, so the carriage stands at its stop at once and the distance
    // to the end can be measured before any frame runs.
    PathInfo p = March(80, {100, 100}, {120, 100}, PathType::Monster, 0, 2);
    shown->UpdatePath(p, false);
    EXPECT_FLOAT_EQ(shown->GameObject().GetComponent<eng::BoxCollider2D>()->size.y, 1.5f);
    ASSERT_TRUE(shown->Carriage());
    EXPECT_NEAR(Vector3::Distance(shown->Carriage()->transform().position(), shown->_endPos), 3, 1e-4f)
        << "an attack stops the template's distance short";
    TimeUntil("battle+ 80 -150,-150 -130,-150");
    // With a combat duration of 0 the show is over after its first round, about half a second
    // after the battle entry.
    EXPECT_NEAR(TimeUntil("pool 80"), 0.5, 0.04) << "the template's show: one round";
}

}  // namespace
}  // namespace wendle::test
