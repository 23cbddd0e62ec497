// The campaign requests' id sets, written as objects of ids mapped to true.
#include <gtest/gtest.h>

#include "net/messages/CampaignMessages.gen.h"

namespace wendle::test {
namespace {

using IdSet = eng::OrderedMap<int64_t, bool>;

// Builds two campaign requests and compares their exact ToJson text; an id set is held through a
// pointer, so it must be allocated before an id is added to it.
TEST(CampaignMessagesTest, IdSetsAreWrittenAsObjectsOfTrueAndNullWhenUnset) {
    MsgReqMusteredCampaignUnits muster;
    EXPECT_EQ(muster.ToJson(), R"({"MsgSeqNum":0,"unitIds":null})");
    muster.unitIds = std::make_shared<IdSet>();
    EXPECT_EQ(muster.ToJson(), R"({"MsgSeqNum":0,"unitIds":{}})");
    (*muster.unitIds)[7] = true;
    (*muster.unitIds)[9] = true;
    EXPECT_EQ(muster.ToJson(), R"({"MsgSeqNum":0,"unitIds":{"7":true,"9":true}})");

    MsgReqStartCampaignDispatchTask task;
    task.id = 3;
    // The hero id needs 64 bits, and as a member name it is written in quotes.
    task.heroIds = std::make_shared<IdSet>(IdSet{{90000000000, true}});
    EXPECT_EQ(task.ToJson(), R"({"MsgSeqNum":0,"id":3,"heroIds":{"90000000000":true}})");
}

}  // namespace
}  // namespace wendle::test
