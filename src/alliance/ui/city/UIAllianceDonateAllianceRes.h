// The donation panel of the alliance's own coin and oil, for officers: 1000 units a point under the same cap.
#pragma once

#include <string>

#include "alliance/ui/city/UIAllianceDonateRes.h"

namespace wendle {

/// The own-resource panel taken from the alliance's stock, with its own daily counters and tip.
class UIAllianceDonateAllianceRes final : public UIAllianceDonateRes {
protected:
    [[nodiscard]] int64_t StockR1() const override;
    [[nodiscard]] int64_t StockR2() const override;
    [[nodiscard]] std::string UsedKeyR1() const override;
    [[nodiscard]] std::string UsedKeyR2() const override;
    [[nodiscard]] const char* TipLang() const override { return "oreswar_dist_desc"; }
    [[nodiscard]] int32_t ContributionType() const override { return 3; }
    void BeforeSliders() override;
};

}  // namespace wendle
