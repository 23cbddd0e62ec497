// Recording stand-ins of the services above the player model, for the player layer's tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "player/PlayerPorts.h"

namespace wendle::test {

/// Makes a fake of port type F, installs it and returns it.
template <class F>
std::shared_ptr<F> InstallFake() {
    auto fake = std::make_shared<F>();
    F::Install(fake);
    return fake;
}

/// Keeps every reward pop-up it is asked to show: (reward count, title type).
class FakeRewardPresenter final : public IRewardPresenter {
public:
    void Show(const std::vector<JCItemData>& rewards, int32_t titleType) override {
        shown.emplace_back(rewards.size(), titleType);
    }
    std::vector<std::pair<size_t, int32_t>> shown;  ///< oldest first
};

/// Counts the server badge lists it is given.
class FakeRedDots final : public RedDotPort {
public:
    void UpdateNetRedDot(const std::vector<std::shared_ptr<NtfRedDot>>&) override { ++lists; }
    size_t lists = 0;
};

/// Answers the alliance questions as set.
class FakeAlliance final : public AlliancePort {
public:
    int64_t GetR5MemberPlayerId() override { return leader; }
    bool IsBanditInitiator() override { return initiator; }
    std::optional<JCBanditData> GetClickingBanditConfig() override { return bandit; }
    int64_t R14() override { return r14; }
    bool IsSendHelp(EAllianceHelpType type) override { return helpSent.count(type) != 0; }
    int64_t leader = 0;                    ///< the leader's player id
    bool initiator = false;                ///< the player started the bandit attack
    std::optional<JCBanditData> bandit;    ///< the selected bandit row
    int64_t r14 = 0;                       ///< the alliance contribution
    std::set<EAllianceHelpType> helpSent;  ///< kinds of help the player has asked for
};

/// Answers the carried super weapons as set.
class FakeSuperWeapons final : public SuperWeaponPort {
public:
    eng::OrderedMap<int64_t, int32_t> GetCarryWeaponDic() override { return carried; }
    eng::OrderedMap<int64_t, int32_t> carried;  ///< id -> number carried
};

/// Keeps the screen locks as they are added and removed: (key, seconds), and the removed keys.
class FakeScreenLock final : public ScreenLockPort {
public:
    void AddLock(const std::string& key, float seconds) override { added.emplace_back(key, seconds); }
    void RemoveLock(const std::string& key) override { removed.push_back(key); }
    std::vector<std::pair<std::string, float>> added;  ///< oldest first
    std::vector<std::string> removed;                  ///< oldest first
};

}  // namespace wendle::test
