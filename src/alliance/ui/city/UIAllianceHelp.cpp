// The help dialog: its widgets, the fill from the manager, help-all and the help events while shown.
#include "alliance/ui/city/UIAllianceHelp.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceHelpItemData.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kList = "goHelpList";     ///< the help list
constexpr const char* kRow = "goHelpItem";      ///< its row template
constexpr const char* kHelpAll = "btnHelpAll";  ///< the help-all button

}  // namespace

// The dialog's widgets, each named once: the list with its hidden row template, help-all with its grey state and
// the two ways out.
const BindTable<UIAllianceHelp>& UIAllianceHelp::Bindings() {
    static const BindTable<UIAllianceHelp> table = [] {
        using U = UIAllianceHelp;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part(kList, &U::_objHelpList),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIAllianceHelpItem"}, &U::_objHelpItem),
            Bind::Button(kHelpAll, &U::_btnHelpGray, &U::OnClickHelpAll),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: each row a cell as high as its two lines of widgets (a lower cell let the next row lie
// over its help button), their template saved hidden, and the help-all button greyable.
const LayoutHintTable& UIAllianceHelp::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t = ListOfSmallRows(kList, kRow, 60);
        t.push_back(GreyHint(kHelpAll));
        return t;
    }();
    return hints;
}

void UIAllianceHelp::RegisterClass() {
    RegisterBoundWithHints<UIAllianceHelp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceHelp::Awake() {
    CGameUI::Awake();
    if (_objHelpList && _objHelpItem) {
        _objHelpList->SetTemplate(_objHelpItem.get());
    }
}

void UIAllianceHelp::OnClickClose() { Dispose(); }

void UIAllianceHelp::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceHelp>([this](const EventSender&, const CEvent::AllianceHelp&) { ShowContent(); });
    RegEventHandler<CEvent::AllianceNtf>([this](const EventSender&, const CEvent::AllianceNtf& e) {
        if (e.type == CEvent::AllianceNtf::eType::Help) {
            ShowContent();
        }
    });
    ShowContent();
}

void UIAllianceHelp::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceHelp::ShowContent() {
    auto items = std::make_shared<ItemList>();
    int own = 0;
    for (const auto& [key, help] : AllianceMgr::Instance()->GetAllianceHelpData()) {
        auto item = std::make_shared<UIAllianceHelpItemData>();
        item->helpKey = key;
        item->svrData = help;
        if (help && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(help->player_id)) {
            own = 1;
        }
        items->push_back(std::move(item));
    }
    _isHaveHelp = static_cast<int>(items->size()) > own;
    if (_btnHelpGray) {
        _btnHelpGray->SetGray(!_isHaveHelp);
    }
    _items = std::move(items);
    if (_objHelpList) {
        _objHelpList->SetItemsParams(ScrollItemList(_items));
        _objHelpList->RefreshItems(false);
    }
}

void UIAllianceHelp::OnClickHelpAll() {
    if (_isHaveHelp) {
        AllianceMgr::Instance()->ReqHelpAll();
    }
}

}  // namespace wendle
