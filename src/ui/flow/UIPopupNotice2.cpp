// The notice dialog: the class map from the payload, the tabs with their red dots, the rows and the shown notice.
#include "ui/flow/UIPopupNotice2.h"

#include <any>

#include "app/NoticeMgr.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/flow/UINoticeItem.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/images/UINetRawImage.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kTabs = "goTab";  ///< the notice classes' tab bar

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupNotice2::RegisterClass();
    return true;
}();

void SetActive(eng::SceneObject* o, bool on) {
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}

bool AnyUnseen(const UIPopupNotice2::Notices* list) {
    if (list) {
        for (const auto& n : *list) {
            if (!n->IsDisplayed) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The dialog's widgets, each named once: the close button, the tabs with their two red dots, the list area, the list
// and its row template, the text and the notice's picture.
const BindTable<UIPopupNotice2>& UIPopupNotice2::Bindings() {
    static const BindTable<UIPopupNotice2> table = [] {
        using K = eng::WidgetKind;
        using U = UIPopupNotice2;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::_OnClickClose),
            Bind::Part(kTabs, &U::_tabs),
            Bind::Image("imgRed0", &U::_goRed0),
            Bind::Image("imgRed1", &U::_goRed1),
            Bind::Object("goNotices", &U::_goNotices),
            Bind::Part("ScrollView", &U::_svf),
            Bind::Widget(eng::WidgetRow{"UINoticeItem", K::Registered, "UINoticeItem"}, &U::_noticeItem),
            Bind::Text("txtDes", &U::_txtDes),
            Bind::Part("UINetRawImage", &U::_netImage),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar holds the two notice classes' tabs, which the layout had none of, so no
// press could switch to the second class.
const LayoutHintTable& UIPopupNotice2::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 2;
        tabs.tabType = std::string(eng::SimpleTypeName<TabButton>());
        return LayoutHintTable{std::move(tabs)};
    }();
    return hints;
}

void UIPopupNotice2::RegisterClass() {
    RegisterBoundWithHints<UIPopupNotice2, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIPopupNotice2::Awake() {
    CGameUI::Awake();
    if (_tabs) {
        _tabs->SetCurIndex(0);
        _tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIPopupNotice2::_OnClickTab));
    }
    SetActive(_noticeItem, false);
    if (_netImage) {
        SetActive(&_netImage->GameObject(), false);
    }
}

void UIPopupNotice2::OnUIEnable() {
    const auto* list = uicontext ? std::any_cast<std::shared_ptr<Notices>>(&uicontext->customContex) : nullptr;
    if (list && *list) {
        for (const auto& notice : **list) {
            if (notice) {
                _noticeDic[notice->Classify()].push_back(notice);
            }
        }
    }
    _RefreshContent();
    RegEventHandler<CEvent::NoticeClickOnce>([this](const EventSender&, const CEvent::NoticeClickOnce& e) {
        if (e.notice) {
            _SetShowNotice(e.notice, false);
            _RefreshTabNotices();
        }
    });
}

void UIPopupNotice2::OnUIDisable() { CEventManager::UnregEventHandler(this); }

const UIPopupNotice2::Notices* UIPopupNotice2::TabList(int32_t tab) const {
    auto it = _noticeDic.find(tab == 0 ? 1 : tab == 1 ? 2 : -1);
    return it == _noticeDic.end() ? nullptr : &it->second;
}

void UIPopupNotice2::_RefreshContent() {
    if (_noticeDic.empty()) {
        return;
    }
    const Notices* list = TabList(_tabs ? _tabs->CurIndex() : 0);
    const bool any = list && !list->empty();
    SetActive(_goNotices, any);
    if (any) {
        _SetShowNotice(list->front(), true);
        if (_svf) {
            _svf->SetTemplate(_noticeItem);
            _svf->SetItemsParams(ScrollItemList(*list));
            _svf->SkipToIndex(0);
            _svf->RefreshItems(true);
        }
    }
    _RefreshTabNotices();
}

void UIPopupNotice2::_RefreshTabNotices() {
    SetActive(_goRed0, AnyUnseen(TabList(0)));
    SetActive(_goRed1, AnyUnseen(TabList(1)));
    if (_svf) {
        _svf->ForceShowItems();
        for (const auto& view : _svf->ActiveItems) {
            if (auto* row = view.As<UINoticeItem>()) {
                row->Refresh();
            }
        }
    }
}

void UIPopupNotice2::_SetShowNotice(const std::shared_ptr<CJsonAnnounce>& notice, bool setLast) {
    _curShowNotice = notice;
    _RefreshNotice();
    if (setLast) {
        NoticeMgr::Instance()->SetLastShowNotice(notice);
    }
}

void UIPopupNotice2::_RefreshNotice() {
    if (!_curShowNotice) {
        return;
    }
    const std::string url = _curShowNotice->TopImageUrl();
    if (_netImage) {
        SetActive(&_netImage->GameObject(), !url.empty());
        // A web address is fetched from there, anything else by name from the content server;
        // both fit the widget to the picture.
        if (!url.empty()) {
            _netImage->AutoSetCDNRes(url, nullptr, true);
        }
    }
    if (_txtDes) {
        _txtDes->SetText(_curShowNotice->content);
    }
}

void UIPopupNotice2::_OnClickTab(int32_t v) {
    if (!_tabs || v == _tabs->CurIndex()) {
        return;
    }
    _tabs->SetCurIndex(v);
    _RefreshContent();
}

void UIPopupNotice2::_OnClickClose() {
    Dispose();
    NoticeMgr::Instance()->SetLastShowNotice(nullptr);
    CEventManager::FireEvent(EventSender(this), CEvent::NoticeShowEnd());
}

}  // namespace wendle
