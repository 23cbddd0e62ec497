// The alliance store dialog: its widgets, the group from the payload, the goods list and its cards.
#include "alliance/ui/city/UIAllianceStore.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceGoodsItem.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr const char* kCard = "goGoodsItem";        ///< the goods card template
constexpr const char* kContent = "goGoodsContent";  ///< where the cards go

constexpr const char* kAllianceAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";
constexpr int16_t kTip1Above = 3;  ///< ranks above this read the officers' arms tip

using widget_show::SetShown;

}  // namespace

// The store's widgets, each named once: the currency amount and icon, the arms tip, the title, the hidden card
// template and its content, the daily log button and the two ways out.
const BindTable<UIAllianceStore>& UIAllianceStore::Bindings() {
    static const BindTable<UIAllianceStore> table = [] {
        using U = UIAllianceStore;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text("txtLoyalNum", &U::_txtLoyal),
            Bind::Text("txtArmTip", &U::_txtArmTip),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Widget(eng::WidgetRow{kCard, K::Registered, "UIAllianceGoodsItem"}, &U::_goodsItem),
            Bind::Object(kContent, &U::_goodsContent),
            Bind::Image("imgIcon", &U::_imgCost),
            Bind::Button("btnDaily", &U::_btnDaily, &U::OnClickDaily),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the goods card template saved hidden and greyable, and the cards copied from it
// standing side by side in a grid, a line after another, each in a cell of its own (without the grid every copy kept
// the template's place, off the screen's right edge, one over the other).
const LayoutHintTable& UIAllianceStore::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow card = HintWithParts(kCard, {"GrayGraphics"});
        card.inactive = true;
        return LayoutHintTable{HintWithParts(kContent, {"GridLayoutGroup"}), std::move(card)};
    }();
    return hints;
}

void UIAllianceStore::RegisterClass() {
    RegisterBoundWithHints<UIAllianceStore, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceStore::Awake() {
    CGameUI::Awake();
    SetShown(_goodsItem, false);
}

void UIAllianceStore::OnClickClose() { Dispose(); }

void UIAllianceStore::OnClickDaily() { DialogsPort::Current()->OpenUI("UIAllianceStoreLog", nullptr, false); }

void UIAllianceStore::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    using City = CEvent::AllianceCityInfo;
    RegEventHandler<City>([this](const EventSender&, const City& e) {
        if (e.type == City::eType::Buy) {
            AllianceMgr::Instance()->ReqServerConfig(static_cast<int32_t>(_targetType));
        } else if (e.type == City::eType::Shop) {
            // The event names no group: its configs are taken as they come.
            _goodsList = e.configs ? *e.configs : std::vector<std::shared_ptr<JCShopData>>{};
            UpdateData();
        }
    });
    RegEventHandler<CEvent::AllianceInfo>([this](const EventSender&, const CEvent::AllianceInfo& e) {
        if (e.allianceInfo && e.allianceInfo->union_id == SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId()) {
            UpdateData();
        }
    });
    RegEventHandler<CEvent::PlayerBaseUpdate>(
        [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { UpdateData(); });
    if (const auto* group = Payload<EStoreGroupType>()) {
        _targetType = *group;
        AllianceMgr::Instance()->ReqServerConfig(static_cast<int32_t>(_targetType));
    }
    const bool arms = IsArms();
    SetShown(_txtArmTip, arms);
    SetShown(_btnDaily, !arms);
    if (_txtTitle) {
        _txtTitle->SetText(Localization::GetText(arms ? "union_store_munitioner" : "union_store_member"));
    }
    if (arms && _txtArmTip) {
        _txtArmTip->SetText(Localization::GetText(
            AllianceMgr::Instance()->GetMineAllianceRank() > kTip1Above ? "union_store_tip1" : "union_store_tip2"));
    }
    if (_imgCost) {
        ImageRefHelperExt::SetSpriteDynamic(_imgCost.get(), arms ? "contribution" : "ccbpng_loyal", kAllianceAtlas);
    }
}

void UIAllianceStore::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    for (const auto& card : _listItem) {
        if (card) {
            eng::Destroy(&card->GameObject());
        }
    }
    _listItem.clear();
}

void UIAllianceStore::UpdateData() {
    if (IsArms()) {
        const auto clan = AllianceMgr::Instance()->GetAllianceBaseInfo();
        _amount = clan ? clan->contribution : 0;
    } else {
        const auto& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
        _amount = player ? player->UnionLoyal() : 0;
    }
    ShowContent();
}

void UIAllianceStore::ShowContent() {
    if (_txtLoyal) {
        _txtLoyal->SetText(text::Format("{0:N0}", _amount));
    }
    for (const auto& card : _listItem) {
        if (card) {
            card->GameObject().SetActive(false);
        }
    }
    size_t used = 0;
    for (const auto& goods : goods_.First(_goodsList)) {
        if (!goods || goods->stock == 0) {
            continue;
        }
        UIAllianceGoodsItem* card = used < _listItem.size() ? _listItem[used].get() : nullptr;
        if (!card) {
            eng::SceneObject* copy =
                _goodsItem ? eng::Instantiate(*_goodsItem, _goodsContent ? &_goodsContent->transform() : nullptr)
                           : nullptr;
            card = copy ? copy->GetComponent<UIAllianceGoodsItem>() : nullptr;
            if (!card) {
                break;
            }
            if (used < _listItem.size()) {
                _listItem[used] = card;
            } else {
                _listItem.emplace_back(card);
            }
        }
        ++used;
        card->GameObject().SetActive(true);
        card->GameObject().SetName(std::to_string(goods->id));
        card->Show(goods);
    }
}

}  // namespace wendle
