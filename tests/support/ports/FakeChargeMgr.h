// A payment manager with set answers, for the game flow's tests.
#pragma once

#include <map>
#include <memory>
#include <string>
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
    void SetIsPaying(bool value) override { paying = value; }
    bool TagOpenPay() override { return openPay; }
    std::string CurrType() override { return currType; }
    std::vector<std::shared_ptr<ChargeData>> GetChargeDatas(EPayGroup group) override {
        auto it = packs.find(group);
        return it == packs.end() ? std::vector<std::shared_ptr<ChargeData>>{} : it->second;
    }
    std::vector<std::shared_ptr<TicketExchangeData>> GetExchangeDatas() override { return exchanges; }
    void ReqCreateChargeOrder(const std::string& productId) override { orders.push_back(productId); }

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
    bool paying = false;           ///< the answer of IsPaying; SetIsPaying sets it
    bool openPay = false;          ///< the answer of TagOpenPay
    std::string currType = "USD";  ///< the answer of CurrType
    std::map<EPayGroup, std::vector<std::shared_ptr<ChargeData>>> packs;  ///< GetChargeDatas by group
    std::vector<std::shared_ptr<TicketExchangeData>> exchanges;           ///< GetExchangeDatas
    std::vector<std::string> orders;                                      ///< every ReqCreateChargeOrder, oldest first
};

}  // namespace wendle::test
