// Data-asset singletons: loaded from the built-in resources at their marker's key.
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "foundation/design/ResourceConfigAttribute.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResourceSingleton.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

// Follows singletons backed by built-in resources through first access, explicit creation,
// destruction, failed loads and reloading. The markers added to the type registry give a class its
// resource key, and factories registered under that key build the objects. Factories and lifecycle
// overrides bump static counters, so a test can tell a fresh load (made goes up) from a cached
// object that is only initialised again (init goes up alone). As those counters outlive a test,
// the fixture's constructor zeroes them and registers the factories anew before each one.
struct Counts {
    int made = 0;
    int init = 0;
    int uninit = 0;
};

// The AutoCreateSingletonAttribute base is what lets a plain Instance call load the object;
// ManualData differs by lacking it.
class AutoData : public ResourceSingleton<AutoData>, public AutoCreateSingletonAttribute {
public:
    static inline Counts counts;
    // The fixture does not reset this pointer, so it means something only after an Initialize in
    // the same test.
    static inline AutoData* seenInsideInitialize = nullptr;
    void Initialize() override {
        ++counts.init;
        // The instance must already be in place when Initialize runs. Otherwise this nested call
        // would find none and start a second load, and made and init would not both stay at 1.
        seenInsideInitialize = Instance();
    }
    void Uninitialize() override { ++counts.uninit; }
    int field = 0;  // a stored field value
};

class ManualData : public ResourceSingleton<ManualData> {
public:
    static inline Counts counts;
    void Initialize() override { ++counts.init; }
};

// Creates itself on demand but gets no marker in the fixture, so its Instance has no key to load
// from and returns null.
class UnmarkedData : public ResourceSingleton<UnmarkedData>, public AutoCreateSingletonAttribute {};

class ResourceSingletonTest : public test::UiCommonTest {
protected:
    ResourceSingletonTest() {
        // gtest constructs the fixture once per test, while the type registry is global. The
        // static initialiser runs the lambda once per process, so the markers are not added again
        // for each test.
        static const bool marked = [] {
            auto& reg = eng::TypeRegistry::Global();
            reg.AddMarker<AutoData>(std::make_shared<ResourceConfigAttribute>("Test/AutoData"));
            reg.AddMarker<ManualData>(std::make_shared<ResourceConfigAttribute>("Test/ManualData"));
            return true;
        }();
        (void)marked;
        AutoData::counts = {};
        ManualData::counts = {};
        // Registered for every test because the failed-load test removes this factory and puts
        // others in its place.
        BuiltinResources::Register("Test/AutoData", [] {
            ++AutoData::counts.made;
            auto d = std::make_shared<AutoData>();
            // Differs from the field's default of 0, so reading 42 shows that the object came from
            // this factory.
            d->field = 42;
            return d;
        });
        BuiltinResources::Register("Test/ManualData", [] {
            ++ManualData::counts.made;
            return std::make_shared<ManualData>();
        });
    }
    // Decides what DestroyInstance does to the cache: with a manager the cached object is dropped,
    // without one it stays.
    void MakeManager() { eng::SceneObject::Create("Resources")->AddComponent<ResourceManager>(); }
};

TEST_F(ResourceSingletonTest, FirstAccessLoadsOnceAndInitializesOnce) {
    EXPECT_FALSE(AutoData::HasInstance());
    EXPECT_EQ(AutoData::counts.made, 0) << "HasInstance never loads";
    AutoData* first = AutoData::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->field, 42) << "stored field values are set before Initialize";
    EXPECT_EQ(AutoData::seenInsideInitialize, first);
    EXPECT_EQ(AutoData::Instance(), first);
    EXPECT_EQ(AutoData::counts.made, 1);
    EXPECT_EQ(AutoData::counts.init, 1);
    auto cached = ResourceManager::LoadResource<AutoData>("Test/AutoData");
    EXPECT_EQ(cached.get(), first) << "the instance is the cached object itself";
}

TEST_F(ResourceSingletonTest, WithoutTheMarkerInstanceWaitsForCreateInstance) {
    EXPECT_EQ(ManualData::Instance(), nullptr);
    EXPECT_EQ(ManualData::counts.made, 0);
    ManualData::CreateInstance();
    ASSERT_NE(ManualData::Instance(), nullptr);
    // A second call with an instance present does nothing, so init stays at 1.
    ManualData::CreateInstance();
    EXPECT_EQ(ManualData::counts.init, 1);
}

TEST_F(ResourceSingletonTest, DestroyThenInstanceWithAManagerLoadsAgain) {
    MakeManager();
    AutoData* first = AutoData::Instance();
    AutoData::DestroyInstance();
    EXPECT_FALSE(AutoData::HasInstance());
    EXPECT_FALSE(ResourceManager::IsCached("Test/AutoData")) << "dropped from the cache";
    EXPECT_EQ(AutoData::counts.uninit, 1);
    // The cache is empty by now, so the factory has to run again: made and init both go from 1 to
    // 2.
    AutoData* second = AutoData::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(AutoData::counts.made, 2);
    EXPECT_EQ(AutoData::counts.init, 2);
    (void)first;
}

TEST_F(ResourceSingletonTest, DestroyWithoutAManagerKeepsTheCachedObject) {
    // Loading by key fills the cache without making the object the singleton's instance, so the
    // DestroyInstance that follows has nothing to uninitialise.
    auto keep = ResourceManager::LoadResource<AutoData>("Test/AutoData");
    AutoData::DestroyInstance();  // no instance yet: nothing happens
    EXPECT_EQ(AutoData::counts.uninit, 0);
    EXPECT_TRUE(ResourceManager::IsCached("Test/AutoData"));
    AutoData* first = AutoData::Instance();
    EXPECT_EQ(first, keep.get());
    AutoData::DestroyInstance();
    EXPECT_TRUE(ResourceManager::IsCached("Test/AutoData"));
    EXPECT_EQ(AutoData::Instance(), first) << "the same object comes back from the cache";
    // One factory run serves both Instance calls, while init counts each adoption of the cached
    // object: once before the destroy and once after.
    EXPECT_EQ(AutoData::counts.made, 1);
    EXPECT_EQ(AutoData::counts.init, 2) << "and is initialised again";
    EXPECT_EQ(AutoData::counts.uninit, 1);
}

TEST_F(ResourceSingletonTest, FailedLoadsLeaveNoInstanceAndAreRetried) {
    BuiltinResources::Unregister("Test/AutoData");
    // Asked twice, since a failure must neither crash nor leave a half-made instance for the
    // second call to return.
    EXPECT_EQ(AutoData::Instance(), nullptr);
    EXPECT_EQ(AutoData::Instance(), nullptr);
    // An asset of another type counts as a failed load.
    BuiltinResources::Register("Test/AutoData", [] { return std::make_shared<TextAsset>("x", "y"); });
    EXPECT_EQ(AutoData::Instance(), nullptr);
    EXPECT_FALSE(ResourceManager::IsCached("Test/AutoData")) << "an object of another type is not kept";
    ResourceManager::UnloadAll();
    BuiltinResources::Register("Test/AutoData", [] { return std::make_shared<AutoData>(); });
    EXPECT_NE(AutoData::Instance(), nullptr) << "every Instance tries again";
    EXPECT_EQ(UnmarkedData::Instance(), nullptr) << "a class without a resource key has nothing to load";
}

TEST_F(ResourceSingletonTest, DestroyedObjectCountsAsNoInstance) {
    AutoData* first = AutoData::Instance();
    first->DestroyObject();
    EXPECT_FALSE(AutoData::HasInstance());
    // Empties the cache, so the next Instance has to get a new object from the factory.
    ResourceManager::UnloadAll();
    AutoData* second = AutoData::Instance();
    EXPECT_NE(second, first);
    EXPECT_TRUE(AutoData::HasInstance());
}

}  // namespace
}  // namespace wendle
