// A payment manager with set answers, for the game flow's tests.
#pragma once

#include <memory>
#include <vector>

#include "app/ports/ChargeMgrPort.h"

namespace wendle::test {

/// Answers whether paying and the first-purchase offer may show, and records the questions.
class FakeChargeMgr final : public ChargeMgrPort {
public:
    bool CanShowPay(bool bReqConfig) override {
        payAsked.push_back(bReqConfig);
        return canShowPay;
    }
    bool CanShowFirstPay() override { return canShowFirstPay; }
    void SetTagOpenPay(bool open) override { tagOpenPay.push_back(open); }
    bool IsPaying() override { return paying; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeChargeMgr> Install() {
        auto fake = std::make_shared<FakeChargeMgr>();
        ChargeMgrPort::Install(fake);
        return fake;
    }

    bool canShowPay = true;        ///< the answer of CanShowPay
    bool canShowFirstPay = false;  ///< the answer of CanShowFirstPay
    std::vector<bool> payAsked;    ///< the `bReqConfig` of every CanShowPay, oldest first
    std::vector<bool> tagOpenPay;  ///< every `TagOpenPay` set, oldest first
    bool paying = false;           ///< the answer of IsPaying
};

}  // namespace wendle::test
