// One symbol of the receiving dialog: its layout fields, its count, its senders and its receive button.
#include "activities/ui/events/collect_symbol/UIGetSymbolList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/CollectSymbolMgr.h"
#include "activities/ui/events/collect_symbol/UIGetSymbolPlayerItem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIGetSymbolList;

// Shows how many gifts of one symbol can be taken in and who sent them, and turns a button press
// into a request for one. UpdateInfo reads the count from CollectSymbolMgr into _cnt, refreshes
// the text, grey state and icon, then lets UpdatePlayerList turn sender ids into profiles, sort
// them and hand them to the scroll filler. OnGetBtnClick goes by the cached _cnt, which starts at
// 0, so a press does nothing until UpdateInfo has run. The count also stays as it was after a
// request, until UpdateInfo is called again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIGetSymbolList",
        {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         MemberComponentRef<eng::Text, &T::_txtCnt>("_txtCnt", "Text"),
         MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button"),
         MemberComponentRef<ScrollViewFiller, &T::_scrollViewFiller>("_scrollViewFiller", "ScrollViewFiller"),
         MemberComponentRef<UIGetSymbolPlayerItem, &T::_itemPrefab>("_itemPrefab", "UIGetSymbolPlayerItem"),
         Int32<T>(
             "_symbolType", [](const T& t) { return t._symbolType; }, [](T& t, int32_t v) { t._symbolType = v; }),
         MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics")});
}

// The constant exists for the side effect of its initializer, which hands RegisterFields to the
// type table during static initialization. RegisterFields is local to this translation unit and
// has no other caller.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UIGetSymbolList::~UIGetSymbolList() = default;

void UIGetSymbolList::Awake() {
    if (eng::Button* b = _btnGet.get()) {
        b->onClick.AddListener([this] { OnGetBtnClick(); });
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetTemplate(_itemPrefab ? &_itemPrefab->GameObject() : nullptr);
    }
}

// UpdateInfo, UpdatePlayerList and the click all ask here before they use _symbolType, and the
// flag keeps repeated refreshes from logging the same error again.
bool UIGetSymbolList::ValidType() {
    if (_symbolType >= 0 && _symbolType < CollectSymbolMgr::kSymbols) {
        return true;
    }
    if (!badTypeLogged_) {
        badTypeLogged_ = true;
        eng::Logger::Write(eng::LogType::Error,
                           "UIGetSymbolList: symbol index " + std::to_string(_symbolType) + " is not 0 to 3");
    }
    return false;
}

void UIGetSymbolList::UpdateInfo() {
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    const bool valid = ValidType();
    // A bad index counts as zero gifts, so the button goes grey and OnGetBtnClick returns early.
    _cnt = valid ? mgr->CanReceiveSymbolCnt(_symbolType) : 0;
    if (eng::Text* t = _txtCnt.get()) {
        t->SetText(Localization::GetText("symbol_text_6", _cnt));
    }
    if (GrayGraphics* grey = _grayGraphics.get()) {
        grey->SetGray(_cnt < 1);
    }
    if (valid) {
        // Icon names count from 1 while the index counts from 0: _symbolType 2 loads
        // ui_cjjz_icon_03_s. With a bad index the image keeps whatever it already shows.
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "ui_cjjz_icon_0" + std::to_string(_symbolType + 1) + "_s",
                                            kIconRoot, false, 1);
    }
    UpdatePlayerList();
}

void UIGetSymbolList::UpdatePlayerList() {
    std::vector<std::shared_ptr<CJsonPlayerBase>> rows;
    if (ValidType()) {
        rows = GetRenderListData(CollectSymbolMgr::Instance()->CanReceiveSymbolPlayIdList(_symbolType));
    }
    if (rows.size() > 1) {
        // Highest level first, and senders of equal level stay in id-list order: levels 5, 9, 5
        // become 9, first 5, second 5. The comparison can dereference freely because
        // GetRenderListData adds no null entries.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->lev > b->lev; });
    }
    // A new list each time: the filler keeps the one it shows.
    rows_ = std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>(std::move(rows));
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetItemsParams(ScrollItemList(rows_));
        list->RefreshItems(false);
    }
}

std::vector<std::shared_ptr<CJsonPlayerBase>> UIGetSymbolList::GetRenderListData(const std::vector<int64_t>& ids) {
    std::vector<std::shared_ptr<CJsonPlayerBase>> out;
    for (int64_t id : ids) {
        // An id without a profile is logged and skipped, so there can be fewer rows than ids. An
        // id that occurs twice gives two rows sharing one profile.
        if (std::shared_ptr<CJsonPlayerBase> found = GetDataById(id)) {
            out.push_back(std::move(found));
        } else {
            DebugLogger::LogError("can not find equal data." + std::to_string(id));
        }
    }
    return out;
}

std::shared_ptr<CJsonPlayerBase> UIGetSymbolList::GetDataById(int64_t id) {
    for (const auto& p : CollectSymbolMgr::Instance()->ReceivedPlayerList()) {
        if (p && p->playerId == id) {
            return p;
        }
    }
    return nullptr;
}

void UIGetSymbolList::OnGetBtnClick() {
    // Having nothing to take ends the press silently, whereas reaching the limit below shows a
    // message.
    if (_cnt <= 0 || !ValidType()) {
        return;
    }
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    if (mgr->GotCnt() >= mgr->GotCntLimit()) {
        UIPopupMessage::Show(Localization::GetText("symbol_text_20"), EMessageTipsStyle::ERROR);
        return;
    }
    const std::vector<int32_t>& ids = mgr->SymbolIdList();
    // The request takes the symbol's id, not its index: _symbolType 2 sends ids[2]. If the
    // manager's list is too short for the index, no request goes out.
    if (static_cast<size_t>(_symbolType) < ids.size()) {
        mgr->ReqGetSymbol(ids[static_cast<size_t>(_symbolType)]);
    }
}

}  // namespace wendle
