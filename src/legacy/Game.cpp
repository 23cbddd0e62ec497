// Game: the holder's state in the global state registry, made in the order the engine expects.
#include "legacy/Game.h"

#include "engine/core/GlobalState.h"
#include "legacy/ABTest.h"
#include "legacy/Attack.h"
#include "legacy/EntityManager.h"
#include "legacy/GameWorld.h"
#include "legacy/HVRandom.h"
#include "legacy/Pathing.h"

namespace wendle::legacy {
namespace {

// The holder's fields in their declaration order: the members made at the first use come
// after the three that Init makes, so they are made in the order rand, BattleRandom, ab,
// attack, and go first at a reset.
struct GameState {
    std::unique_ptr<EntityManager> EntityMgr;
    std::unique_ptr<legacy::Pathing> Pathing;
    std::unique_ptr<GameWorld> World;
    bool IsHalt = false;
    HVRandom rand{""};
    HVRandom BattleRandom{"battle"};
    ABTest ab;
    Attack attack;
};

GameState& State() { return eng::Global<GameState>(); }

}  // namespace

void Game::Init() {
    GameState& s = State();
    s.EntityMgr = std::make_unique<EntityManager>();
    s.Pathing = std::make_unique<legacy::Pathing>();
    s.World = std::make_unique<GameWorld>();
}

EntityManager* Game::EntityMgr() { return State().EntityMgr.get(); }
void Game::SetEntityMgr(std::unique_ptr<EntityManager> manager) { State().EntityMgr = std::move(manager); }
legacy::Pathing* Game::Pathing() { return State().Pathing.get(); }
void Game::SetPathing(std::unique_ptr<legacy::Pathing> pathing) { State().Pathing = std::move(pathing); }
GameWorld* Game::World() { return State().World.get(); }
void Game::SetWorld(std::unique_ptr<GameWorld> world) { State().World = std::move(world); }
bool Game::IsHalt() { return State().IsHalt; }
void Game::SetIsHalt(bool halt) { State().IsHalt = halt; }
HVRandom& Game::rand() { return State().rand; }
HVRandom& Game::BattleRandom() { return State().BattleRandom; }
ABTest& Game::ab() { return State().ab; }
Attack& Game::attack() { return State().attack; }

}  // namespace wendle::legacy
