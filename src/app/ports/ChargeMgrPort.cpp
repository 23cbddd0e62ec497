// The payment manager's slot, and the display values of its packs and ticket exchanges.
#include "app/ports/ChargeMgrPort.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "foundation/design/ServiceSlotImpl.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Instantiates the payment manager's service slot and builds the records that purchase dialogs
// read. A pack from FromConfig starts with its id, group and icon folder only, so Refresh has to
// run before its price, award counts or icon are used. FromShopRow fills an exchange at once. Icon
// names depend on the language current when they are built, and a stored name does not follow a
// later language change.
template struct ServiceSlot<ChargeMgrPort>;

namespace {

constexpr int32_t kTypeCredit = 60;  // `EType.TYPE_CHANGE_CREDIT`
constexpr int32_t kTypeTicket = 62;  // `EType.TYPE_TICKET`
constexpr int32_t kTypeJXExp = 72;   // `EType.TYPE_JXEXP`

bool ChineseLanguage() {
    const LanguageType t = Localization::Instance()->CurrentLanguageType();
    return t == LanguageType::Chinese || t == LanguageType::ChineseSimplified;
}

}  // namespace

std::shared_ptr<ChargeData> ChargeData::FromConfig(std::shared_ptr<const CJsonChargeItem> config) {
    auto d = std::make_shared<ChargeData>();
    d->_config = std::move(config);
    // PId reads through _config, so the record must be stored first; a null record gives "0".
    d->ProductId = std::to_string(d->PId());
    d->Group = static_cast<EPayGroup>(d->_config ? d->_config->group : 0);
    // Zero is a valid sum here, so -1 marks "not computed". Credits and tickets use 0 as that mark
    // and are summed again on each Refresh while they stay 0.
    d->JXZLCnt = -1;
    d->IconRoot = kIconRoot;
    return d;
}

std::string ChargeData::ProductName() const {
    return _config ? Localization::GetText(_config->product_name, true) : std::string();
}

int32_t ChargeData::AwardSum(int32_t type) const {
    uint32_t sum = 0;  // the sum wraps at 32 bits as each term is taken
    if (_config) {
        for (const JCItemData& a : _config->awards) {
            if (a.type == type) {
                sum += static_cast<uint32_t>(static_cast<int32_t>(a.number));
            }
        }
    }
    return static_cast<int32_t>(sum);
}

void ChargeData::Refresh() {
    if (!_config) {
        return;
    }
    if (ShowPrice.empty()) {
        ShowPrice = PriceText(Amount());
    }
    if (CreditsCnt == 0) {
        CreditsCnt = AwardSum(kTypeCredit);
    }
    if (TicketCnt == 0) {
        TicketCnt = AwardSum(kTypeTicket);
    }
    if (JXZLCnt == -1) {
        JXZLCnt = AwardSum(kTypeJXExp);
    }
    if (Icon.empty()) {
        Icon = _config->GetExtraStr("icon", "");
        // The record's own icon name wins; the name built from the id is only the fallback.
        if (Icon.empty()) {
            Icon = GetPIcon(PId());
        }
    }
}

std::string ChargeData::GetPIcon(int32_t pId) {
    std::string icon = "big_" + std::to_string(pId);
    // Id 5 is outside the condition: 4 gives "big_4en" but 5 gives "big_5" in every language.
    if ((pId == 4 || (pId >= 6 && pId <= 14)) && !ChineseLanguage()) {
        icon += "en";
    }
    return icon;
}

std::string ChargeData::PriceText(int32_t amount) {
    // The price is scaled in single precision and only then widened, so the text keeps the
    // rounding the stores show (99 is 0.99, not 0.9899999...).
    const float scaled = static_cast<float>(amount) * 0.01f;
    const double wide = static_cast<double>(scaled);
    // For 99, wide * 100 is slightly above 99, rounds to 99 and divides to 0.99, which removes the
    // widened float's error.
    const double rounded = std::nearbyint(wide * 100.0) / 100.0;  // half to even in the default mode
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::shared_ptr<TicketExchangeData> TicketExchangeData::FromShopRow(std::shared_ptr<const JCShopData> cfg) {
    auto d = std::make_shared<TicketExchangeData>();
    d->_cfg = std::move(cfg);
    d->IconRoot = kIconRoot;
    if (!d->_cfg) {
        return d;
    }
    d->ShopId = d->_cfg->id;
    d->CostCnt = d->_cfg->cost.number;
    if (d->_cfg->extraData) {
        std::string icon = d->_cfg->extraData->icon;
        const std::string ext = GetPIconExt();
        if (!ext.empty()) {
            // The search resumes behind the inserted text because "en.png" itself contains ".png";
            // resuming at the match would find it again without end. "a.png" becomes "aen.png".
            for (size_t at = icon.find(".png"); at != std::string::npos; at = icon.find(".png", at + ext.size())) {
                icon.replace(at, 4, ext);
            }
        }
        d->Icon = std::move(icon);
    }
    return d;
}

std::string TicketExchangeData::GetPIconExt() { return ChineseLanguage() ? std::string() : std::string("en.png"); }

}  // namespace wendle
