// The headless battle road: the script's world, the stand-in session, the steps and the phase lines.
#include "BattleRun.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/app/Files.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"

namespace wendle::app {

int RunBattleScript(eng::Engine& engine, const std::string& path) {
    const std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        std::fprintf(stderr, "wendle: cannot read battle script '%s'\n", path.c_str());
        return 2;
    }
    eng::Result<BattleScript> script = ReadBattleScript(*text);
    if (!script) {
        std::fprintf(stderr, "wendle: cannot use battle script '%s': %s\n", path.c_str(), script.error().c_str());
        return 2;
    }
    FileBattleSystems(GameSystemCatalogue());
    (void)CreateDefaultEntityWorld("Default World");
    ECSHelper::SetTimeScale(1, 1);

    const std::shared_ptr<BattleCreateInfo> info = MakeCreateInfo(*script);
    const int observeSteps = script->observeSteps > 0 ? script->observeSteps : 1;
    const int fightSteps = script->fightSteps > 0 ? script->fightSteps : 1;
    auto session =
        std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, observeSteps);
    BattleSessionPort::Install(session);

    CEventOwner owner;
    bool over = false;
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        &owner, [&](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            std::printf("battle: phase %s\n", std::string(ToString(e.phase)).c_str());
            over = over || e.phase == BattlePhase::Over;
        });

    // The inputs by frame: frame 0 while observing, frame F before the step that makes frame F
    // (checked by ReadBattleScript, so every one parses).
    std::vector<std::pair<int, AnyInputData>> inputs;
    for (const auto& input : script->inputs) {
        if (input) {
            eng::Result<AnyInputData> data = ParseInputData(input->kind, input->data);
            if (data) {
                inputs.emplace_back(input->frame, *data);
            }
        }
    }
    std::stable_sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t nextInput = 0;

    BattleWorld::Create(info);
    if (const BattleWorld* world = BattleWorld::Instance(); world && world->UnitCreateHandler()) {
        const BattleUnitCreateHandler& made = *world->UnitCreateHandler();
        std::printf("battle: defender %d heroes, %d units\n", made.DefenderHeroCount(), made.DefenderUnitCount());
    }
    BattleWorld::Launch();
    // One frame per logic step; the bound leaves room for the phase notices to arrive.
    const double step = static_cast<double>(0.0333f);
    const long bound = static_cast<long>(observeSteps) + fightSteps + 16;
    for (long i = 0; i < bound && !over; ++i) {
        if (BattleWorld* world = BattleWorld::Instance(); world && nextInput < inputs.size()) {
            const BattlePhase phase = world->WorldPhase();
            const int due = phase == BattlePhase::Fighting ? world->FrameCount() + 1 : 0;
            BattleCommandSystem* command = BattleCommandSystem::Instance();
            while (command && (phase == BattlePhase::Fighting || phase == BattlePhase::Observe) &&
                   nextInput < inputs.size() && inputs[nextInput].first <= due) {
                command->PushInputData(inputs[nextInput++].second);
            }
        }
        engine.Frame(step);
        BattleWorld* world = BattleWorld::Instance();
        if (world && world->WorldPhase() == BattlePhase::Fighting && world->FrameCount() >= fightSteps) {
            session->ReqBeFinish(false);
        }
    }
    if (!inputs.empty()) {
        // What the command system applied, the world's own automatic-fight switch included.
        const BattleCommandSystem* command = BattleCommandSystem::Instance();
        std::printf("battle: %zu inputs applied\n", command ? command->Applied().size() : size_t{0});
    }
    BattleWorld::Destroy();
    CEventManager::UnregEventHandler(&owner);
    BattleSessionPort::Install(nullptr);
    if (!over) {
        std::fprintf(stderr, "wendle: the battle did not end within %ld steps\n", bound);
        return 1;
    }
    return 0;
}

}  // namespace wendle::app
