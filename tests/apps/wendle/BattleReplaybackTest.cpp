// A replay restarted with its kept record, through the game flow's own battle state: the second
// run fights the recorded battle step for step as the first did, to the same end frame.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleState.h"
#include "app/GameStates.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "battle/PlaybackDataJson.gen.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleScriptRunner.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/PlaybackCodec.h"
#include "ConfigStartup.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GLogicSysGroup.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeAudio.h"
#include "support/ports/FakeDialogs.h"
#include "support/TestPaths.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

constexpr double kStep = static_cast<double>(0.0333f);

// After every logic step of a fighting battle, its frame, the battle's random draws and its
// entities: what a live battle and each run of its replay share.
class StepLines final : public eng::ecs::SystemBase {
public:
    StepLines() { SetAlwaysUpdate(true); }
    std::vector<std::pair<int, std::string>> lines;

protected:
    void OnUpdate() override {
        const BattleWorld* world = BattleWorld::Instance();
        if (!world || world->WorldPhase() != BattlePhase::Fighting) {
            return;
        }
        size_t entities = 0;
        if (eng::ecs::EntityManager* manager = ECSHelper::EntityManager()) {
            eng::ecs::Query query(*manager, eng::ecs::QueryDesc().With<BattleEntityTag>());
            entities = query.CalculateEntityCount();
        }
        lines.emplace_back(world->FrameCount(), "frame=" + std::to_string(world->FrameCount()) +
                                                    " draws=" + std::to_string(GRandom::GlobalCallCounter()) +
                                                    " units=" + std::to_string(entities));
    }
};

// The first step where two runs' lines part, or an empty text when they do not.
std::string FirstDifference(const std::vector<std::pair<int, std::string>>& a,
                            const std::vector<std::pair<int, std::string>>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string left = i < a.size() ? a[i].second : "(none)";
        const std::string right = i < b.size() ? b[i].second : "(none)";
        if (left != right) {
            return "step " + std::to_string(i) + ": first run " + left + ", second run " + right;
        }
    }
    return {};
}

class BattleReplaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Wiring::InstallPorts();  // the program's ports, with recording dialogs and audio over them
        DialogsPort::Install(std::make_shared<FakeDialogs>());
        AudioPort::Install(std::make_shared<FakeAudio>());
        const std::string dir = eng::test::SourceDir() + "/testdata/battle";
        text_ = eng::Files::ReadAll(dir + "/f1.json").value_or("");
        eng::Result<BattleScript> script = ReadBattleScript(text_);
        ASSERT_TRUE(script) << script.error();
        // The package the script names, as the program's build places it.
        ASSERT_FALSE(script->config.empty());
        ASSERT_TRUE(app::LoadConfigPackage(h_.GetEngine(), eng::test::BuildDir() + "/" + script->config, true));
        FileBattleSystems(GameSystemCatalogue());
        (void)CreateDefaultEntityWorld("Default World");
        ECSHelper::SetTimeScale(1, 1);
        eng::ecs::World* entities = ECSHelper::World();
        ASSERT_NE(entities, nullptr);
        steps_ = &entities->AddSystem<StepLines>(eng::ecs::Placement::In<GLogicSysGroup>().Last());
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
            &owner_, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
                overs_ += e.phase == BattlePhase::Over ? 1 : 0;
            });
    }
    void TearDown() override {
        online_.reset();
        BattleWorld::Destroy();
        CEventManager::UnregEventHandler(&owner_);
        BattleSessionPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        AudioPort::Install(nullptr);
    }

    // Fights the script's battle live against the stand-in session; its record, ended at the
    // fighting frame of the finish request.
    std::shared_ptr<PlaybackInput> FightLive() {
        eng::Result<BattleScript> script = ReadBattleScript(text_);
        // The program's own run of a script: its inputs, its cards and its finish gate.
        BattleScriptRunner runner(*script, MakeCreateInfo(*script));
        BattleScriptRunner::Hooks hooks;
        hooks.step = [this] { h_.GetEngine().Frame(kStep); };
        const BattleScriptRunner::Outcome out = runner.Run(hooks);
        EXPECT_TRUE(out.over) << "the live battle did not end within " << runner.Bound() << " steps";
        EXPECT_EQ(overs_, 1);
        EXPECT_EQ(out.finishes, 1) << "one finish request ends the battle";
        const std::shared_ptr<OfflineBattleSession> session = runner.Session();
        BattleWorld::Destroy();
        std::shared_ptr<PlaybackInput> record = session->Replay();
        if (record) {
            record->frameTotal = out.finishFrame;
        }
        // From here on the battle manager is the session again, as in a replay the player opens.
        BattleMgr::InstallPorts();
        overs_ = 0;
        return record;
    }

    // Runs frames until `done` holds, at most `frames` of them; whether it held.
    bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            h_.GetEngine().Frame(kStep);
        }
        return done();
    }

    eng::test::EngineHarness h_;
    std::string text_;
    StepLines* steps_ = nullptr;
    CEventOwner owner_;
    int overs_ = 0;
    std::unique_ptr<StackFsm> online_;
};

TEST_F(BattleReplaybackTest, ARestartedReplayFightsTheKeptRecordAsItsFirstRunDid) {
    const std::shared_ptr<PlaybackInput> record = FightLive();
    ASSERT_NE(record, nullptr);
    const int frameTotal = record->frameTotal;
    ASSERT_GT(frameTotal, 0);

    // The replay as the server stores it: the record and the two players of the battle.
    eng::Result<BattleScript> script = ReadBattleScript(text_);
    const std::shared_ptr<BattleCreateInfo> live = MakeCreateInfo(*script);
    PlaybackDataJson file;
    file.data = EncodePlaybackInput(*record);
    file.attacker = live->playerAttack.PlayerData;
    file.defenser = live->playerDefense.PlayerData;
    // The replay entry hands the creation record to the game flow, which loads it as a battle.
    std::shared_ptr<CEvent::BattleEvt::GoFightEvent> fight;
    CEventOwner entry;
    CEventManager::RegEventHandler<CEvent::BattleEvt::GoFightEvent>(
        &entry, [&fight](const EventSender&, const CEvent::BattleEvt::GoFightEvent& e) {
            fight = std::make_shared<CEvent::BattleEvt::GoFightEvent>(e);
        });
    BattleMgr::Instance()->EnterPlayback(eng::json::ToJson(file));
    CEventManager::UnregEventHandler(&entry);
    ASSERT_NE(fight, nullptr);
    ASSERT_NE(fight->createInfo, nullptr);
    ASSERT_EQ(fight->createInfo->mode, EBattleGroupType::Playback);
    online_ = CreateOnlineSubFsm();
    steps_->lines.clear();
    online_->EnterState(BattleState::Name(), AnyRef(fight));
    // The observation, the recorded fight and room for the loading and the end notices.
    const int bound = frameTotal + 2000;
    ASSERT_TRUE(FramesUntil([this] { return overs_ >= 1; }, bound)) << "the replay did not end";
    const std::vector<std::pair<int, std::string>> first = steps_->lines;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().first, frameTotal);

    steps_->lines.clear();
    BattleMgr::Instance()->Replayback();
    ASSERT_TRUE(FramesUntil([this] { return overs_ >= 2; }, bound)) << "the restarted replay did not end";
    const std::vector<std::pair<int, std::string>> second = steps_->lines;
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().first, frameTotal);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(FirstDifference(first, second), "");
    const BattleWorld* world = BattleWorld::Instance();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->CreateInfo().mode, EBattleGroupType::Playback);
}

}  // namespace
}  // namespace wendle::test
