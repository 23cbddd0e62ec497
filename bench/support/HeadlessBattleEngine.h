// An engine with the battle fixtures' config package and the entity world with the battle groups,
// the presentation off, as `wendle --battle` makes them, for the benchmarks that fight a fixture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/systems/BattleSystemCatalogue.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/ecs/World.h"
#include "engine/routine/RoutineRunner.h"

namespace bench {

/// One logic step of a fixture battle, and one frame of its bench.
inline const double kBattleStep = static_cast<double>(0.0333f);

/// The hex MD5 of `text`, as the battle fixtures' golden files give a trace.
inline std::string Md5Hex(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const eng::codec::Md5Digest digest = eng::codec::Md5(eng::codec::ByteView(bytes, text.size()));
    return eng::codec::ToHex(eng::codec::ByteView(digest.data(), digest.size()));
}

/// A fresh engine, the fixtures' config package loaded, and the default entity world with the
/// battle systems and the presentation off. Each battle of a bench gets its own, since what a
/// battle leaves in the world's storage (the blocks its units took) would steer the next.
class HeadlessBattleEngine {
public:
    HeadlessBattleEngine() : engine_(std::make_unique<eng::Engine>(eng::EngineConfig{})) {
        using namespace wendle;
        auto dir = eng::DirectoryPackage::Open(std::string(WENDLE_BUILD_DIR) + "/testdata/battle/config");
        if (!dir) {
            error_ = "the fixtures' config package: " + dir.error();
            return;
        }
        eng::Package* package = engine_->Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
        JCManager* configs = JCManager::Instance();
        engine_->Get<eng::RoutineRunner>().Start(configs->LoadAllConfig(package));
        for (int i = 0; i < 600 && !configs->LoadCompleted; ++i) {
            engine_->Frame(kBattleStep);
        }
        eng::AssetHandle prop =
            package->LoadAssetSync(std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile));
        if (!configs->LoadCompleted || !prop.AssetObject()) {
            error_ = "the fixtures' config package did not load";
            return;
        }
        eng::Result<std::string> text = LocalFile::ReadText(prop.AssetObject()->Bytes());
        if (!text) {
            error_ = "the fixtures' game property file: " + text.error();
            return;
        }
        Config::Setup(*text);
        FileBattleSystems(GameSystemCatalogue());
        world_ = &CreateDefaultEntityWorld("Default World");
        ECSHelper::SetTimeScale(1, 1);
        ECSHelper::SetPresentationGroupEnable(false);  // headless: logic only
    }
    ~HeadlessBattleEngine() {
        // The game's global state goes while the engine still runs, then the engine.
        eng::ResetGlobalState();
        engine_.reset();
    }
    HeadlessBattleEngine(const HeadlessBattleEngine&) = delete;
    HeadlessBattleEngine& operator=(const HeadlessBattleEngine&) = delete;

    /// Why the bench cannot run; empty when it can.
    [[nodiscard]] const std::string& Error() const { return error_; }
    /// One logic step of the engine.
    void Step() { engine_->Frame(kBattleStep); }
    /// The default entity world; only when `Error()` is empty.
    [[nodiscard]] eng::ecs::World& World() { return *world_; }

private:
    std::unique_ptr<eng::Engine> engine_;
    eng::ecs::World* world_ = nullptr;
    std::string error_;
};

}  // namespace bench
