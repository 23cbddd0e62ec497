// The global holder's fields, the credit prices and the purchase dialogs.
#include "app/Global.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/VipMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "util/game/UiCameraSlot.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

/// The static fields at their initial values.
struct GlobalFields {
    bool init_complete = false;
    std::unique_ptr<CObjectManager> obj_mgr;
    std::shared_ptr<CCoroutineEngine> coroutine;
    std::shared_ptr<AssetsLoader> asset_loader_plus;
    std::shared_ptr<CLoopObject> ui_mgr;
    bool UIdisposed = false;
    std::string UItext;
    std::vector<std::string> loading_tips;
    // The optional fields tell a value that was never set from one that is set but empty.
    std::optional<std::vector<std::string>> name_first;
    std::optional<std::vector<std::string>> name_second;
    std::optional<std::string> uifont;
    std::map<std::string, std::shared_ptr<eng::Shader>> shaders;
    std::optional<std::string> client_ip;
    int32_t server_id = 0;
    uint32_t server_open_time = 0;
    std::optional<std::string> announce;
    bool today_show_announce = true;
    bool firstlogin_show_actnotice = true;
    bool is_server_closed = false;
    eng::MaterialPtr materialGray;
    eng::MaterialPtr materialHideMask;
    bool debug = false;
    int32_t FrameRate = 45;
    eng::Vector3 joyStickDir{0, 0, 0};
    bool joyStickProcess = false;
    int32_t itemPopAnimLimitCount = 12;
    std::string DefaultPackage = "DefaultPackage";
    // The dialog callbacks, each made on first use and reused.
    DialogsPort::ButtonCallback buyCreditsCallback;
    DialogsPort::ButtonCallback visitStoreCallback;
};

// The accessors below hand out references into this one struct. A reset of the global state makes
// a new one, so fetch a reference again instead of keeping it.
GlobalFields& F() { return eng::Global<GlobalFields>(); }

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

/// A rounded price as an int: past the range it saturates (a NaN, which only a negative
/// amount gives, counts as the lowest value, as the design's cast makes it).
int32_t ToInt(double v) {
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. NaN needs its own test, as it fails both comparisons.
    if (std::isnan(v) || v <= static_cast<double>(kIntMin)) {
        return kIntMin;
    }
    if (v >= static_cast<double>(kIntMax)) {
        return kIntMax;
    }
    return static_cast<int32_t>(v);
}

// Clamps in 64 bits before narrowing: 3000000000 becomes 2147483647 instead of wrapping to a
// negative price.
int32_t ToInt(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, kIntMin, kIntMax)); }

int64_t AddSat(int64_t a, int64_t b) {
    // The limit is moved to the other side of the comparison, so the test itself cannot overflow:
    // with b above 0, kLongMax - b stays in range.
    if (b > 0 && a > kLongMax - b) {
        return kLongMax;
    }
    if (b < 0 && a < kLongMin - b) {
        return kLongMin;
    }
    return a + b;
}

int64_t MulSat(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        // On overflow the stored product has wrapped, so the sign is taken from the operands:
        // equal signs give the highest value, different signs the lowest. A zero operand cannot
        // get here.
        return (a < 0) == (b < 0) ? kLongMax : kLongMin;
    }
    return out;
}

/// Ceiling of a / b for b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b > 0 ? 1 : 0); }

/// The design's single-precision power: double arithmetic on single-precision arguments,
/// rounded back to single precision.
float PowF(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float CeilF(float x) { return static_cast<float>(std::ceil(static_cast<double>(x))); }

/// 5 x m when m is above 1, else 5.
int32_t FiveTimes(int32_t m) { return m > 1 ? ToInt(static_cast<int64_t>(m) * 5) : 5; }

/// Widened single-precision constants, as the design computes with them.
constexpr double W(float f) { return static_cast<double>(f); }

}  // namespace

bool& Global::init_complete() { return F().init_complete; }
std::unique_ptr<CObjectManager>& Global::obj_mgr() { return F().obj_mgr; }
std::shared_ptr<CCoroutineEngine>& Global::coroutine() { return F().coroutine; }
std::shared_ptr<AssetsLoader>& Global::asset_loader_plus() { return F().asset_loader_plus; }
std::shared_ptr<CLoopObject>& Global::ui_mgr() { return F().ui_mgr; }
// The camera is not part of GlobalFields but sits in UiCameraSlot, so it is read and set by
// pointer rather than through a reference.
eng::Camera* Global::uiCamera() { return UiCameraSlot::Get(); }
void Global::SetUiCamera(eng::Camera* camera) { UiCameraSlot::Set(camera); }
bool& Global::UIdisposed() { return F().UIdisposed; }
std::string& Global::UItext() { return F().UItext; }
std::vector<std::string>& Global::loading_tips() { return F().loading_tips; }
std::optional<std::vector<std::string>>& Global::name_first() { return F().name_first; }
std::optional<std::vector<std::string>>& Global::name_second() { return F().name_second; }
std::optional<std::string>& Global::uifont() { return F().uifont; }
std::map<std::string, std::shared_ptr<eng::Shader>>& Global::shaders() { return F().shaders; }
std::optional<std::string>& Global::client_ip() { return F().client_ip; }
int32_t& Global::server_id() { return F().server_id; }
uint32_t& Global::server_open_time() { return F().server_open_time; }
std::optional<std::string>& Global::announce() { return F().announce; }
bool& Global::today_show_announce() { return F().today_show_announce; }
bool& Global::firstlogin_show_actnotice() { return F().firstlogin_show_actnotice; }
bool& Global::is_server_closed() { return F().is_server_closed; }
eng::MaterialPtr& Global::materialGray() { return F().materialGray; }
eng::MaterialPtr& Global::materialHideMask() { return F().materialHideMask; }
bool& Global::debug() { return F().debug; }
int32_t& Global::FrameRate() { return F().FrameRate; }
eng::Vector3& Global::joyStickDir() { return F().joyStickDir; }
bool& Global::joyStickProcess() { return F().joyStickProcess; }
int32_t& Global::itemPopAnimLimitCount() { return F().itemPopAnimLimitCount; }
std::string& Global::DefaultPackage() { return F().DefaultPackage; }

// ---- credit prices ----

int32_t Global::TimeToCredits(int32_t rt) {
    // Free time has to cover the whole of rt to make it cost nothing; a shorter free time is not
    // deducted from the price.
    if (VipMgrPort::Current()->GetFreeTime() >= rt) {
        return 0;
    }
    if (rt < 301) {
        return 1;
    }
    // Two curves are rounded up and the higher one counts. The offsets are added in 64 bits, so an
    // rt near the int limit does not overflow. For rt = 86400 the curves give 42 and 62, and the
    // price is 5 x 62 = 310.
    const float a = CeilF(PowF(static_cast<float>(static_cast<int64_t>(rt) + 400000), 0.47f) - 429.32f);
    const float b = CeilF(PowF(static_cast<float>(static_cast<int64_t>(rt) + 700000), 0.514f) - 1010.8f);
    // FiveTimes has a floor of 5, so the price steps from 1 at rt = 300 to 5 at rt = 301.
    return FiveTimes(ToInt(static_cast<double>(std::max(a, b))));
}

int32_t Global::SlgTime2Credits(int32_t rt) {
    // One credit per 2.25 units of time, rounded up: 10 / 2.25 is 4.44, so 5 credits. A negative
    // rt ends as 0, and free time is not considered here.
    const int32_t credits = ToInt(static_cast<double>(CeilF(static_cast<float>(rt) / 2.25f)));
    return credits < 0 ? 0 : credits;
}

int32_t Global::ResourceToCredits(int64_t resource) {
    // Zero must leave early, because FiveTimes would turn it into a price of 5.
    if (resource == 0) {
        return 0;
    }
    const float half = static_cast<float>(resource) * 0.5f;
    const float tenth = static_cast<float>(resource) * 0.1f;
    // A plain product would overflow for amounts above about 1.2e17; the saturated one keeps the
    // curve at its top.
    const int64_t times75 = MulSat(resource, 75);
    const double c1 = std::ceil(std::pow(static_cast<double>(half), W(0.30375f)) * W(0.1f));
    const double c2 = std::ceil((std::pow(static_cast<double>(times75), W(0.2564f)) - W(2.2919f)) * W(0.1f));
    const double c3 = std::ceil((std::pow(static_cast<double>(tenth), W(0.4423f)) - W(3.0118f)) * W(0.1f));
    // The highest curve sets the price. For 10000 they give 2, 3 and 2, so the price is 5 x 3 =
    // 15. A negative amount makes all three NaN, which ToInt maps to kIntMin, and the floor of 5
    // applies.
    return FiveTimes(std::max({ToInt(c1), ToInt(c2), ToInt(c3)}));
}

int32_t Global::UraniumToCredits(int64_t resource) {
    if (resource < 1) {
        return 0;
    }
    // Larger amounts use the resource curves at ten times the price: 10001 costs 10 x 15 = 150.
    // The product is formed in 64 bits, since the curve price may already be near the int limit.
    if (resource > 10000) {
        return ToInt(static_cast<int64_t>(ResourceToCredits(resource)) * 10);
    }
    // One credit per started 65 units: 100 costs 2, and 10000 costs 154.
    return ToInt(CeilDiv(resource, 65));
}

int32_t Global::LithiumToCredits(int64_t resLi) {
    // Above this amount the price is linear, one credit per started 500 units: 750001 costs 1501.
    // Up to it the price is twice that of UraniumToCredits, so 100 costs 4 and zero or less costs
    // nothing.
    if (resLi > 750000) {
        return ToInt(CeilDiv(resLi, 500));
    }
    return ToInt(static_cast<int64_t>(UraniumToCredits(resLi)) * 2);
}

int32_t Global::R1R2R5ToCredits(int64_t r1, int64_t r2, int64_t r5, int64_t r6) {
    // r1 and r2 are added before pricing, so the floor of 5 applies once to the pair. With r1 =
    // 6000, r2 = 4000, r5 = 100 and r6 = 100 the sum is 15 + 2 + 4 = 21. Adding in 64 bits keeps
    // three saturated prices from overflowing before ToInt clamps them.
    const int64_t sum = static_cast<int64_t>(ResourceToCredits(AddSat(r1, r2))) +
                        static_cast<int64_t>(UraniumToCredits(r5)) + static_cast<int64_t>(LithiumToCredits(r6));
    return ToInt(sum);
}

int32_t Global::CostToCredits(const Data& data) {
    return R1R2R5ToCredits(data.getLongLong("r1"), data.getInteger("r2"), data.getInteger("r5"), data.getInteger("r6"));
}

// ---- affordability and purchase dialogs ----

void Global::SetTextContent(eng::Text* txt, int64_t num, bool check, int64_t checkValue, std::string_view fromat) {
    if (!txt) {
        return;
    }
    std::string out;
    // A format that does not apply costs only the formatting: the label still gets the plain
    // number, and the log names the format.
    if (!text::TryFormatValue(text::FormatArg(num), fromat, out)) {
        eng::Logger::Write(eng::LogType::Warning,
                           "SetTextContent: the number format \"" + std::string(fromat) + "\" does not apply");
        out = std::to_string(num);
    }
    txt->SetText(std::move(out));
    // Without check the colour is left alone, so a reused label keeps the red or white of an
    // earlier call. With check, owning exactly num counts as enough and shows white.
    if (check) {
        txt->SetColor(checkValue < num ? eng::Color(1, 0, 0, 1) : eng::Color(1, 1, 1, 1));
    }
}

void Global::SetTextContent(eng::Text* txt, int32_t num, bool check, int32_t checkValue, std::string_view fromat) {
    // The casts select the 64-bit overload; passing the ints on unchanged would call this function
    // again.
    SetTextContent(txt, static_cast<int64_t>(num), check, static_cast<int64_t>(checkValue), fromat);
}

void Global::SetTextContent(eng::Text* txt, EType ct, int64_t num, bool check, std::string_view fromat) {
    // Stays 0 for a type the switch does not list, so with check any positive num then shows red.
    int64_t owned = 0;
    if (check) {
        std::shared_ptr<BagMgrPort> bag = BagMgrPort::Current();
        switch (ct) {
            case EType::TYPE_R1:
            case EType::TYPE_R2:
            case EType::TYPE_R5:
            case EType::TYPE_R6:
            case EType::TYPE_CHANGE_CREDIT:
                owned = bag->GetGoodsCount(ct, 0);
                break;
            case EType::TYPE_CREDIT:
                owned = bag->AnyCredit();
                break;
            case EType::TYPE_TICKET:
                owned = bag->Ticket();
                break;
            default:
                break;
        }
    }
    SetTextContent(txt, num, check, owned, fromat);
}

void Global::ShowPay(bool bShowFirst, bool bBuyTicket) {
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    // The first-payment dialog takes the place of the charge screen, and bBuyTicket has no effect
    // on this path.
    if (bShowFirst && ChargeMgrPort::Current()->CanShowFirstPay()) {
        dialogs->OpenUI("UIFirstPayDialog", nullptr, true);
        return;
    }
    DialogContext context;
    context.tabIndex = bBuyTicket ? 1 : 0;
    dialogs->OpenUI("UICharge", &context, true);
}

void Global::ShowPayRec(const JCItemData* needCost, bool autoLaunch, std::function<void()> callback) {
    // When paying cannot be shown, callback is dropped without being called, so a caller must not
    // rely on it to continue.
    if (!ChargeMgrPort::Current()->CanShowPay(false)) {
        return;
    }
    DialogsPort::Current()->ShowRecommend(needCost, autoLaunch, std::move(callback));
}

bool Global::EnoughCredit(const JCItemData* cost) {
    // This is a check with a side effect: false means that a purchase prompt has already been
    // requested, so the caller just stops.
    if (BagMgrPort::Current()->CheckResEnough(cost)) {
        return true;
    }
    // A null cost is allowed here and takes the credits branch.
    if (cost && cost->BigType() == EType::TYPE_TICKET) {
        DialogsPort::Current()->ShowBuyTicket(nullptr);
    } else {
        ShowNotEnoughCredit(cost);
    }
    return false;
}

bool Global::EnoughCredit(EType et, int64_t needV) {
    if (BagMgrPort::Current()->CheckResEnough(et, needV, 0)) {
        return true;
    }
    if (et == EType::TYPE_TICKET) {
        DialogsPort::Current()->ShowBuyTicket(nullptr);
    } else {
        // Only a type and an amount are known here, so the dialog is given no item.
        ShowNotEnoughCredit(nullptr);
    }
    return false;
}

bool Global::EnoughCredit(const JCShopData& shop) {
    // A discount price of 0 stands for no discount, and the row's own cost applies.
    if (shop.discount_price == 0) {
        return EnoughCredit(&shop.cost);
    }
    // The price is changed on a clone, which keeps the shared shop row as it is.
    JCItemData cost = shop.cost.Clone();
    cost.number = shop.discount_price;
    return EnoughCredit(&cost);
}

void Global::ShowNotEnoughCredit(const JCItemData* itemData) {
    // A reference to the stored slot, so the assignment below fills it for later calls too. The
    // lambda captures nothing and can therefore be reused with any item.
    DialogsPort::ButtonCallback& callback = F().buyCreditsCallback;
    if (!callback) {
        callback = [](int32_t button) {
            if (button == DialogsPort::Button1) {
                // Skips the first-payment dialog and goes to the charge screen at tab 0.
                ShowPay(false, false);
            }
        };
    }
    DialogsPort::Current()->ShowBuyCredits(callback, itemData);
}

bool Global::EnoughCreditNew(const JCShopData& shop) {
    if (shop.discount_price == 0) {
        return EnoughCreditNew(&shop.cost);
    }
    JCItemData cost;  // only the kind and the discount price; nothing else of the row's cost
    cost.type = shop.cost.type;
    cost.number = shop.discount_price;
    return EnoughCreditNew(&cost);
}

bool Global::EnoughCreditNew(const JCItemData* cost) {
    if (BagMgrPort::Current()->CheckResEnough(cost)) {
        return true;
    }
    // Tickets get no dialog of their own here, unlike in EnoughCredit. The answer is false even
    // when ShowPayRec shows nothing.
    ShowPayRec(cost, false, nullptr);
    return false;
}

bool Global::ShowNotEnoughResource(int64_t r1, int64_t r2, int64_t r5, int64_t r6) {
    Data costs(DATA_TYPE::Type_Dictionary);
    costs.set("r1", r1);
    costs.set("r2", r2);
    costs.set("r5", r5);
    costs.set("r6", r6);
    Data need(DATA_TYPE::Type_Dictionary);
    // The port writes its result into need, whose total decides the answer below.
    BagMgrPort::Current()->CalcResourceNeed(costs, need);
    // True means that nothing is missing and the caller may go on; false means that the store
    // prompt was opened.
    if (need.getLongLong("total") == 0) {
        return true;
    }
    DialogsPort::ButtonCallback& callback = F().visitStoreCallback;
    if (!callback) {
        callback = [](int32_t button) {
            // Any real button leads to the store at tab 1; closing without a choice does nothing.
            if (button != DialogsPort::ButtonNone) {
                DialogContext context;
                context.tabIndex = 1;
                DialogsPort::Current()->OpenUI("UIStore", &context, true);
            }
        };
    }
    DialogsPort::Current()->Open1(Localization::GetText("need_resources_title"),
                                  Localization::GetText("not_enough_resource_tip"),
                                  Localization::GetText("btn_visit_the_store"), callback);
    return false;
}

}  // namespace wendle
