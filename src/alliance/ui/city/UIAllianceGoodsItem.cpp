// The alliance goods card: its drawing in eleven steps, the purchase checks and confirmation, and the flip.
#include "alliance/ui/city/UIAllianceGoodsItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "alliance/AllianceMgr.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceGoodsItem;

// Draws one shop goods as a card with two faces and handles its purchase. Show stores the goods
// and its purchase counter and fills the widgets, and the buy and flip handlers work from that
// state. The kind of currency decides several things at once: whose balance pays, whose counter
// limits the purchase, which cost icon appears and whether a rank is needed. A purchase is
// requested only after the confirmation dialog; a flip changes _isFlipped at once but swaps the
// visible faces halfway through the turn.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceGoodsItem", {MemberComponentRef<eng::Button, &T::_goPanelA>("_goPanelA", "Button"),
                                              MemberComponentRef<eng::Button, &T::_goPanelB>("_goPanelB", "Button"),
                                              MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                              MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtStock>("_txtStock", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtCost>("_txtCost", "Text"),
                                              MemberComponentRef<eng::Image, &T::_imgCost>("_imgCost", "Image"),
                                              MemberComponentRef<eng::Button, &T::_btnDesc>("_btnDesc", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kAllianceAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";
constexpr int32_t kContributionType = 94;  ///< TYPE_UNION_R14: paid from the alliance's contribution points
constexpr int16_t kOfficerRank = 4;        ///< the lowest rank that may buy contribution goods
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

using widget_show::SetText;

/// The amount of the goods' currency, read afresh.
int64_t Currency(const JCShopData& goods) {
    // CheckPay goes through here both when the card is drawn and when it is clicked, so a balance
    // changed since the drawing counts for the purchase. Without a clan or player record the
    // balance is 0.
    if (UIAllianceGoodsItem::IsContributionPaid(goods)) {
        const auto clan = AllianceMgr::Instance()->GetAllianceBaseInfo();
        return clan ? clan->contribution : 0;
    }
    const auto& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    return player ? player->UnionLoyal() : 0;
}

/// The normalised linear blend of two rotations.
eng::Quaternion Blend(const eng::Quaternion& a, const eng::Quaternion& b, float k) {
    // Blending component by component shortens the quaternion: halfway between two rotations 90
    // degrees apart its length is about 0.92. It is scaled back to 1 so that it remains a pure
    // rotation.
    eng::Quaternion q{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k, a.w + (b.w - a.w) * k};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Opposite quaternions cancel to length 0 at the midpoint; the target is returned then instead
    // of dividing by zero.
    return len > 0 ? eng::Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

float FrameTime() {
    return eng::Engine::Current() ? static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime()) : 0.0f;
}

}  // namespace

bool UIAllianceGoodsItem::IsContributionPaid(const JCShopData& goods) { return goods.cost.type == kContributionType; }

// Contribution goods are counted under the alliance's id, so its members share one limit, while
// other goods are counted per player. Owner 77, group 3 and goods 12 give "union_sp_77_3_12_c".
// The key must match the variable's name exactly, or the count read is not that of the goods.
std::string UIAllianceGoodsItem::CounterKey(const JCShopData& goods) {
    const int64_t owner = IsContributionPaid(goods) ? AllianceMgr::Instance()->GetAllianceID()
                                                    : SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    return "union_sp_" + std::to_string(owner) + "_" + std::to_string(goods.group) + "_" + std::to_string(goods.id) +
           "_c";
}

void UIAllianceGoodsItem::Awake() {
    _grayGraphics = GameObject().GetComponent<GrayGraphics>();
    if (_btnDesc) {
        _btnDesc->onClick.AddListener([this] { PlayFlip(); });
    }
    if (_goPanelA) {
        _goPanelA->onClick.AddListener([this] { OnClickBuy(); });
    }
    if (_goPanelB) {
        _goPanelB->onClick.AddListener([this] { PlayFlip(); });
    }
}

// Show must set _showData before calling this, as it is not tested here. For contribution goods of
// kArmGroup the reward's id names another shop goods, and that goods' first reward is the item to
// show.
std::shared_ptr<CItemData> UIAllianceGoodsItem::ShownItem() const {
    if (_showData->rewards.empty()) {
        return nullptr;
    }
    JCItemData& reward = _showData->rewards.front();
    if (IsContributionPaid(*_showData) && _showData->group == kArmGroup) {
        const auto local = StoreMgr::Instance()->GetLocalShopDataById(reward.id);
        if (local && !local->rewards.empty()) {
            return local->rewards.front().GetItemData();
        }
        // The goods it names is missing: the card shows the goods' own reward, and the other cards still fill.
        eng::Logger::Write(eng::LogType::Warning, "UIAllianceGoodsItem: goods " + std::to_string(_showData->id) +
                                                      " names no local goods " + std::to_string(reward.id));
    }
    return reward.GetItemData();
}

void UIAllianceGoodsItem::Show(const std::shared_ptr<JCShopData>& goods) {
    // Only a stock of exactly 0 hides the card. A negative stock is drawn with an empty stock line
    // and does not block the purchase in OnClickBuy.
    if (!goods || goods->stock == 0) {
        GameObject().SetActive(false);
        return;
    }
    // ShownItem and CheckPay read _showData, so it is set before either is called.
    _showData = goods;
    _isFlipped = false;
    const std::shared_ptr<CItemData> item = ShownItem();
    // OnClickBuy compares this stored count with the limit and does not read the variable again.
    _endNum = AllianceMgr::Instance()->GetVar(CounterKey(*goods));
    if (_imgIcon && item) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), item->GetIconPath(), item->GetPathRoot());
    }
    if (_imgCost) {
        ImageRefHelperExt::SetSpriteDynamic(
            _imgCost.get(), IsContributionPaid(*goods) ? "contribution" : "ccbpng_loyal", kAllianceAtlas);
    }
    // The number comes from the goods' own first reward even when the item was taken from a local
    // goods. An item named "Ammo" with number 5 reads "Ammo X5".
    const int64_t number = goods->rewards.empty() ? 0 : goods->rewards.front().number;
    SetText(_txtName, (item ? item->Name() : std::string()) + " X" + std::to_string(number));
    SetText(_txtDesc, item ? item->Des() : std::string());
    SetText(_txtLimit, std::to_string(_endNum) + "/" + std::to_string(goods->QuotaNumber()));
    SetText(_txtStock, goods->stock >= 1 ? Localization::GetText("guild_shop_tips") + std::to_string(goods->stock)
                                         : std::string());
    if (_txtCost) {
        _txtCost->SetText(std::to_string(goods->cost.number));
        _txtCost->SetColor(CheckPay() ? kWhite : kRed);
    }
    if (_grayGraphics) {
        // With a limit of 3 the card turns grey at the third purchase. The grey is only drawn
        // here; OnClickBuy makes the same comparison itself to refuse the purchase.
        _grayGraphics->SetGray(_endNum >= goods->QuotaNumber());
    }
    // Since _isFlipped was cleared above, a card refilled while turned over shows its front again.
    ChangeContent();
}

bool UIAllianceGoodsItem::IsGray() const { return _grayGraphics && _grayGraphics->IsGray(); }

// A balance equal to the price is enough: 500 pays for 500, 499 does not.
bool UIAllianceGoodsItem::CheckPay() const { return _showData && Currency(*_showData) >= _showData->cost.number; }

// The checks run in the order rank, stock, limit, balance, and the first that fails decides the
// tip. An empty stock and a short balance both fall through to the resource tip at the end.
void UIAllianceGoodsItem::OnClickBuy() {
    if (!_showData) {
        return;
    }
    // Ranks 4 and above pass. Goods paid in the player's own currency skip this check.
    if (IsContributionPaid(*_showData) && AllianceMgr::Instance()->GetMineAllianceRank() < kOfficerRank) {
        UIPopupTips::ShowLocalized("union_store_tip2");
        return;
    }
    if (_showData->stock != 0) {
        // A goods without a limit rule has a limit of 0: it cannot be bought.
        if (_endNum >= _showData->QuotaNumber()) {
            UIPopupTips::ShowLocalized("limit_purchase_tip2");
            return;
        }
        if (CheckPay()) {
            // The price is copied, so the item lookup works on the copy and not on the goods
            // shared with the shop data.
            JCItemData cost = _showData->cost;
            const auto currency = cost.GetItemData();
            const std::string name = _txtName ? _txtName->text() : std::string();
            const int32_t id = _showData->id;
            // The answer arrives later, so the callback holds its own copies of the id and name.
            // It still buys the goods named in the dialog if the card has been refilled by then.
            UIPopupDialog::Open1(Localization::GetText("limit_purchase_tip4"),
                                 Localization::GetText("limit_purchase_tip12", cost.number,
                                                       currency ? currency->Name() : std::string(), name),
                                 Localization::GetText("btn_ok"), [id, name](EButtonType answer) {
                                     if (answer == EButtonType::Button1) {
                                         AllianceMgr::Instance()->ReqBuyGoods(id, name);
                                     }
                                 });
            return;
        }
    }
    UIPopupTips::ShowLocalized("not_enough_resource_tip");
}

// Exactly one face is active, and with it only that face's button can be clicked.
void UIAllianceGoodsItem::ChangeContent() {
    if (_goPanelA) {
        _goPanelA->GameObject().SetActive(!_isFlipped);
    }
    if (_goPanelB) {
        _goPanelB->GameObject().SetActive(_isFlipped);
    }
}

// The flag is toggled before the routine starts, because Flip reads it through ChangeContent at
// the middle of the turn.
void UIAllianceGoodsItem::PlayFlip() {
    _isFlipped = !_isFlipped;
    StartRoutine(Flip());
}

// Turns the card 90 degrees away from its starting rotation, swaps the faces and turns it back to
// the start. It does not go on to 180 degrees, so the second face is not seen mirrored.
eng::Routine UIAllianceGoodsItem::Flip() {
    eng::Transform& rect = GameObject().transform();
    const eng::Quaternion start = rect.LocalRotation();
    const eng::Quaternion end = start * eng::Quaternion::Euler({0, 90, 0});
    const auto half = [&rect](eng::Quaternion from, eng::Quaternion to, float& t) {
        t += FrameTime();
        // The sine makes each half start fast and slow down: at half the time k is already about
        // 0.71. The clamp keeps a long frame from overshooting, so the last step of a half lands
        // on k = 1.
        const float k = std::sin(std::clamp(t / kFlipHalf, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2);
        rect.SetLocalRotation(Blend(from, to, k));
    };
    float t = 0;
    while (t < kFlipHalf) {
        half(start, end, t);
        co_await eng::NextFrame{};
    }
    // Edge-on: the other face turns in.
    ChangeContent();
    // The time starts again at 0 for the second half; any excess of the first half's last frame is
    // dropped.
    t = 0;
    while (t < kFlipHalf) {
        half(end, start, t);
        co_await eng::NextFrame{};
    }
}

}  // namespace wendle
