// The home-base building class tree: who derives from whom, and the two members it carries.
#include <type_traits>

#include <gtest/gtest.h>

#include "base/editors/HostCity.h"

namespace wendle::test {
namespace {

namespace hc = HostCity;

// Pins the shape of the building hierarchy, mostly while compiling, so a changed base class stops
// the build rather than failing a run. The second test then works on objects: it writes through
// base references, reads the values back from the derived object, and asks dynamic_cast for the
// run-time type. Since is_base_of also holds for indirect bases, the first test does not fix how
// many classes lie between two names.
TEST(HostCityTest, TheTreeHasItsBases) {
    static_assert(std::is_abstract_v<hc::BuildingBase>);
    static_assert(std::is_base_of_v<hc::Factory, hc::WeaponFactory>);
    static_assert(std::is_base_of_v<hc::WeaponFactory, hc::Airport>);
    static_assert(std::is_base_of_v<hc::WeaponFactory, hc::InfantryFactory>);
    static_assert(std::is_base_of_v<hc::WeaponFactory, hc::TankFactory>);
    static_assert(std::is_base_of_v<hc::StoreHouse, hc::MetalStore>);
    static_assert(std::is_base_of_v<hc::StoreHouse, hc::OilStore>);
    static_assert(std::is_base_of_v<hc::StoreHouse, hc::UraniumStore>);
    static_assert(std::is_base_of_v<hc::ResourceFacory, hc::MetalFactory>);
    static_assert(std::is_base_of_v<hc::ResourceFacory, hc::OilFactory>);
    static_assert(std::is_base_of_v<hc::TrainingCamp, hc::DefenceLab>);
    static_assert(std::is_base_of_v<hc::TrainingCamp, hc::InfantryTrainingCamp>);
    static_assert(std::is_base_of_v<hc::BuildingTower, hc::HeroBase>);
    static_assert(std::is_base_of_v<hc::BuildingTower, hc::InfantryBunker>);
    static_assert(std::is_base_of_v<hc::BuildingTower, hc::Mine>);
    static_assert(std::is_base_of_v<hc::BuildingTower, hc::PrismTower>);
    // Siblings stay apart: a store is no factory, a wall no tower, a mine factory no mine.
    static_assert(!std::is_base_of_v<hc::Factory, hc::MetalStore>);
    static_assert(!std::is_base_of_v<hc::BuildingTower, hc::Wall>);
    static_assert(!std::is_base_of_v<hc::BuildingTower, hc::MineFactory>);
    static_assert(!std::is_base_of_v<hc::Factory, hc::WenponCenter>);
    static_assert(!std::is_base_of_v<hc::Factory, hc::ResourceFacory>);
    // Reached once everything above has compiled; there is nothing left to check at run time.
    SUCCEED();
}

TEST(HostCityTest, MembersDefaultAndAreReachedThroughTheBases) {
    hc::Airport airport;
    EXPECT_EQ(airport.BuildingId, 0);
    EXPECT_FALSE(airport.IsBoost);
    hc::Factory& factory = airport;
    // The write goes through the base and is read back from the airport below. A member of the
    // same name redeclared further down the tree would hide this one and fail that check.
    factory.IsBoost = true;
    hc::BuildingBase& base = airport;
    base.BuildingId = 42;
    EXPECT_TRUE(airport.IsBoost);
    EXPECT_EQ(airport.BuildingId, 42);

    hc::MetalStore store;
    EXPECT_EQ(store.BuildingId, 0);
    const hc::BuildingBase* asBase = &store;
    // The cast looks at the object's real type, so the store is found again from its root, while
    // the cast to Factory on the next line gives null.
    EXPECT_EQ(dynamic_cast<const hc::StoreHouse*>(asBase), &store);
    EXPECT_EQ(dynamic_cast<const hc::Factory*>(asBase), nullptr);
}

}  // namespace
}  // namespace wendle::test
