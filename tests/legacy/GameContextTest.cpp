// Game contexts: the context made for each match kind, where it is kept, and how it hands real time to its
// synchroniser.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "foundation/design/TypeFactory.h"
#include "foundation/design/TypeRegisterAttribute.h"
#include "legacy/BaseFrameSynchr.h"
#include "legacy/EmptyGameContext.h"
#include "legacy/GameContext.h"
#include "legacy/GameModeAttribute.h"
#include "legacy/GameStuff.h"
#include "legacy/LocalFrameSynchr.h"
#include "legacy/PVEGameContext.h"
#include "support/EngineHarness.h"

namespace wendle::legacy::test {
namespace {

// A context class filed under GameContext for the kind Max only, so that no other kind's answer changes.
class MaxContext final : public GameContext {};

// The registration outlasts a single test. The local static runs the lambda on the first call
// only, so further calls do not file the class a second time.
void RegisterMaxContext() {
    static const bool once = [] {
        // The first attribute files the class under GameContext and the second gives it the kind
        // that Create compares with the requested mode.
        TypeFactory::Register<MaxContext, GameContext>(
            {std::make_shared<TypeRegisterAttribute>(typeid(GameContext), true),
             std::make_shared<GameModeAttribute>(GameMode::Max)});
        return true;
    }();
    (void)once;
}

// Counts its logic frames and the time each one is given.
class CountingContext final : public GameContext {
public:
    // The frame is only recorded and the base version is not called, so the list shows exactly
    // what the synchroniser handed over.
    void UpdateFrame(float dt) override { frames.push_back(dt); }
    std::vector<float> frames;
};

TEST(GameContextTest, EveryKindGetsANewEmptyContextWhichBecomesTheCurrentOne) {
    eng::test::EngineHarness h;
    // No context class of the game is registered (this file's own class is filed for Max only).
    for (TypeFactory::Type type : TypeFactory::GetTypes<GameContext>()) {
        // The loop also passes on an empty list, so this test holds whether or not MaxContext was
        // registered by a test that ran earlier in the same process.
        EXPECT_EQ(type->id, std::type_index(typeid(MaxContext)));
    }
    EXPECT_EQ(GameStuff::GameContext(), nullptr);
    GameContext* previous = nullptr;
    // PVE comes twice with another kind between, so a context kept per kind would not go unnoticed
    // as long as the current one changes. The previous pointer serves only as an address to
    // compare and is not followed.
    for (GameMode mode : {GameMode::PVE, GameMode::Null, GameMode::PVE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameContext* made = GameContext::Create(mode);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(dynamic_cast<EmptyGameContext*>(made), nullptr);
        EXPECT_EQ(GameStuff::GameContext(), made);
        EXPECT_NE(made, previous) << "a new one each time";
        EXPECT_EQ(made->FrameSynchr(), nullptr);
        EXPECT_FALSE(made->Started);
        EXPECT_FALSE(made->WantFinish);
        EXPECT_FALSE(made->Finished);
        previous = made;
    }
}

// Max is also the answer for a class without a marker, for a class the registry does not know and
// for null. A result of Max therefore does not prove that a class was marked with it.
TEST(GameContextTest, TheModeMarkerNamesTheEmptyContextsKindAndMaxForAnUnmarkedClass) {
    const auto& registry = eng::TypeRegistry::Global();
    EXPECT_EQ(GameModeAttribute::Get(registry.Find(typeid(EmptyGameContext))), GameMode::Null);
    EXPECT_EQ(GameModeAttribute::Get(registry.Find(typeid(CountingContext))), GameMode::Max) << "not registered";
    EXPECT_EQ(GameModeAttribute::Get(registry.Find(typeid(PVEGameContext))), GameMode::Max)
        << "the PvE context carries no marker, so a PvE match gets the empty context";
    EXPECT_EQ(GameModeAttribute::Get(nullptr), GameMode::Max);
}

TEST(GameContextTest, ARegisteredClassOfTheKindIsMadeInsteadOfTheEmptyContext) {
    eng::test::EngineHarness h;
    // The class has to be filed before Create is called, because Create looks for a registered
    // class of the kind and falls back to EmptyGameContext when none matches.
    RegisterMaxContext();
    ASSERT_EQ(TypeFactory::GetTypes<GameContext>().size(), 1u);
    GameContext* made = GameContext::Create(GameMode::Max);
    EXPECT_NE(dynamic_cast<MaxContext*>(made), nullptr);
    EXPECT_EQ(GameStuff::GameContext(), made);
    EXPECT_NE(dynamic_cast<EmptyGameContext*>(GameContext::Create(GameMode::PVE)), nullptr)
        << "a class of another kind is passed over";
}

// Three steps are needed before frames run: the context makes its synchroniser, the synchroniser
// is initialised with the context, and it is started. UpdateLogic may be called before any of them
// and then does nothing.
TEST(GameContextTest, InitializeGivesAnUnstartedLocalSynchroniserWhoseFramesReachTheContext) {
    eng::test::EngineHarness h;
    CountingContext context;
    context.UpdateLogic(1.0f);  // no synchroniser yet: nothing
    context.Initialize();
    auto* synchr = dynamic_cast<LocalFrameSynchr*>(context.FrameSynchr());
    ASSERT_NE(synchr, nullptr);
    EXPECT_EQ(synchr->MsPerFrame(), 0) << "not initialised";
    EXPECT_FALSE(synchr->IsStarted());
    EXPECT_EQ(synchr->Context(), nullptr);
    context.UpdateLogic(1.0f);
    EXPECT_TRUE(context.frames.empty()) << "an unstarted synchroniser runs no frame";

    synchr->Initialize(&context);
    synchr->Start();
    EXPECT_EQ(synchr->Context(), &context);
    context.UpdateLogic(0.1f);
    // Two frames run and both receive 0.1, so together they are told of 0.2 seconds for a call of
    // 0.1. The value passed to UpdateFrame is not the length of one logic frame.
    EXPECT_EQ(context.frames, (std::vector<float>{0.1f, 0.1f})) << "each frame gets the whole time of the call";
    context.UpdateLogic(1.0f);
    EXPECT_EQ(context.frames.size(), 2u + 22u) << "as many frames as the time pays for";

    context.Initialize();
    // Code that keeps a synchroniser pointer must fetch it again after Initialize, as the context
    // no longer uses the earlier one.
    EXPECT_NE(context.FrameSynchr(), synchr) << "a second call makes a new one";
}

}  // namespace
}  // namespace wendle::legacy::test
