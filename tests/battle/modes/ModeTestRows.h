// The config rows the special-mode tests build units from: two land units, an air unit that
// walks and one that flies, and two heroes of different groups.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"

namespace wendle::test {

// Fills the unit, hero, star and skill tables from inline JSON, then adds one legacy item for each
// of the five ids. Call it before a test builds entities from these rows. A registration that
// fails marks the calling test as failed but does not stop the rest.
inline void RegisterModeTestRows() {
    EXPECT_TRUE(Registered<JCUnit>(R"({"unit":{
        "301":{"id":301,"model":301,"group":1,"hp":[100],"attackRange":[300]},
        "302":{"id":302,"model":302,"group":3,"air":1,"hp":[80]},
        "303":{"id":303,"model":303,"group":3,"air":2,"hp":[80]}}})"));
    // Both heroes name skill 7001, whose row is registered further down.
    EXPECT_TRUE(Registered<JCHero>(R"({"hero":{
        "6001":{"id":6001,"model":6001,"group":6,"hp":[900],"damage":[40],"attackRange":[400],"skill":7001},
        "6002":{"id":6002,"model":6002,"group":7,"hp":[900],"damage":[40],"attackRange":[400],"skill":7001}}})"));
    EXPECT_TRUE(Registered<JCHeroStar>(R"({"hero_star":{
        "6001":{"id":6001,"hpStar":[0],"damageStar":[0],"rangestar":[0]},
        "6002":{"id":6002,"hpStar":[0],"damageStar":[0],"rangestar":[0]}}})"));
    EXPECT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7001,"level":1,"type":7,
        "parameters":[3],"parameters_array":[[301,2,4]]}]})"));
    // These ids repeat the keys of the unit and hero tables above, so a row added there gets an
    // item only if its id is added here too.
    for (int32_t id : {301, 302, 303, 6001, 6002}) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->radiusX = 50;
        Config::AddItem(id, std::move(item));
    }
}

}  // namespace wendle::test
