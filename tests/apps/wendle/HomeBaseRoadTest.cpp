// The home-base road's transcript lines of the events it waits on: the road ends each wait on the
// exact line, so a wrong name would read as a missing event.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/units/UnitData.h"
#include "HomeBaseRoad.h"

namespace wendle::test {
namespace {

using app::HomeBaseRoad;

TEST(HomeBaseRoadTest, EachEventReadsAsItsNameAndValue) {
    CEvent::HeroLevelUp ok;
    ok.type = CEvent::HeroLevelUp::eType::Sucess;
    CEvent::HeroLevelUp failed;
    failed.type = CEvent::HeroLevelUp::eType::Fail;
    CEvent::HeroEquipWear worn;
    worn.type = CEvent::HeroEquipWear::eType::Wear;
    CEvent::HeroEquipWear takenOff;
    takenOff.type = CEvent::HeroEquipWear::eType::Unload;
    CEvent::MedalActive medal;
    medal.id = 503;
    CEvent::MedalActive noMedal;
    struct Case {
        std::string got;
        std::string want;
    };
    const Case cases[] = {
        {HomeBaseRoad::EventLine(ok), "HeroLevelUp{Sucess}"},
        {HomeBaseRoad::EventLine(failed), "HeroLevelUp{Fail}"},
        {HomeBaseRoad::EventLine(worn), "HeroEquipWear{Wear}"},
        {HomeBaseRoad::EventLine(takenOff), "HeroEquipWear{Unload}"},
        {HomeBaseRoad::EventLine(medal), "MedalActive{503}"},
        {HomeBaseRoad::EventLine(noMedal), "MedalActive{0}"},
        {HomeBaseRoad::EventLine(CEvent::UpdateMapBuffEnd{}), "UpdateMapBuffEnd"},
        {HomeBaseRoad::EventLine(CEvent::UnitAdd(std::make_shared<UnitData>(21, nullptr, nullptr))), "UnitAdd{21}"},
        {HomeBaseRoad::EventLine(CEvent::UnitAdd{}), "UnitAdd{none}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

}  // namespace
}  // namespace wendle::test
