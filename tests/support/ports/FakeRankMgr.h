// A counting rankings manager, for the game flow's tests.
#pragma once

#include <memory>

#include "app/ports/RankMgrPort.h"

namespace wendle::test {

/// Counts the refreshes and clearings asked of the rankings manager.
class FakeRankMgr final : public RankMgrPort {
public:
    void InitAndUpdateRankData() override { ++refreshes; }
    void Clear() override { ++clears; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeRankMgr> Install() {
        auto fake = std::make_shared<FakeRankMgr>();
        RankMgrPort::Install(fake);
        return fake;
    }

    int refreshes = 0;  ///< InitAndUpdateRankData calls
    int clears = 0;     ///< Clear calls
};

}  // namespace wendle::test
