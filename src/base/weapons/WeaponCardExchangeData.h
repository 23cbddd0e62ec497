// One row of the weapon exchange shop: its price in weapon-honor points and the item it gives.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

struct JCShopData;
struct PropData;

class WeaponCardExchangeData {
public:
    explicit WeaponCardExchangeData(std::shared_ptr<JCShopData> shopData);

    /// The honor price; 0 when the row is not paid in honor points.
    [[nodiscard]] int32_t Score();
    /// The first item reward as a template item; null without one.
    [[nodiscard]] std::shared_ptr<PropData> Prop();
    [[nodiscard]] int32_t ShopId() const;

private:
    std::shared_ptr<JCShopData> _shopData;
    int32_t _needScore = 0;
    std::shared_ptr<PropData> _prop;
};

}  // namespace wendle
