// The battle list of a war cycle.
#include "alliance/ui/war/UIAllianceWarLogBattleCom.h"

#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/war/UIAllianceWarLogBattleItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIAllianceWarLogBattleCom;

// Lists the battles of one war cycle under a header with the two alliances. Awake connects the
// scroll view to UpdateList, Show swaps the list in and tells the view its size, and the view then
// has UpdateList fill rows by index. ShowUnion has to come before Show: it sets the alliance id
// that rows read while being filled, and it does not refresh rows already on screen.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarLogBattleCom",
                      {
                          MemberComponentRef<eng::Text, &T::_tetSelfName>("_tetSelfName", "Text"),
                          MemberComponentRef<eng::Text, &T::_tetTargetName>("_tetTargetName", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgSelf>("_imgSelf", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgTarget>("_imgTarget", "Image"),
                          MemberComponentRef<eng::RectTransform, &T::_logTemp>("_logTemp", "RectTransform"),
                          MemberComponentRef<ScrollViewEx, &T::_scrollView>("_scrollView", "ScrollViewEx"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

std::string Flag(const CJsonAllianceCampaignResult& r) { return "u_f" + std::to_string(r.flag); }

}  // namespace

void UIAllianceWarLogBattleCom::Awake() {
    ScrollViewEx* list = _scrollView.get();
    if (!list) {
        return;
    }
    // The callback holds a bare pointer to this component, so it is valid only while the component
    // lives.
    list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
    list->UseItemTemplate(_logTemp);
}

void UIAllianceWarLogBattleCom::ShowUnion(const std::shared_ptr<CJsonAllianceCampaignResult>& self,
                                          const std::shared_ptr<CJsonAllianceCampaignResult>& target) {
    // A cycle whose results lack the own alliance still lists its battles from the own side.
    _selfUnionID = self ? self->unionId : AllianceMgr::Instance()->GetAllianceID();
    // The flag's object is switched both ways because the header is reused between cycles; a
    // missing result would otherwise leave the previous alliance's flag standing.
    if (_imgSelf) {
        _imgSelf->GameObject().SetActive(self != nullptr);
        if (self) {
            ImageRefHelperExt::SetSpriteDynamic(_imgSelf.get(), Flag(*self), "");
        }
    }
    if (_tetSelfName) {
        _tetSelfName->SetText(self ? self->union_name : "???");
    }
    if (_imgTarget) {
        _imgTarget->GameObject().SetActive(target != nullptr);
        if (target) {
            ImageRefHelperExt::SetSpriteDynamic(_imgTarget.get(), Flag(*target), "");
        }
    }
    if (_tetTargetName) {
        _tetTargetName->SetText(target ? target->union_name : "???");
    }
}

void UIAllianceWarLogBattleCom::Show(std::shared_ptr<LogList> showData) {
    // _showData is never null, which UpdateList relies on when it reads the size untested. The
    // list is shared with the caller, not copied, so a caller that changes its length must call
    // Show again.
    _showData = showData ? std::move(showData) : std::make_shared<LogList>();
    if (ScrollViewEx* list = _scrollView.get()) {
        // The count comes from the member because the parameter may have been moved from by now.
        list->UpdateData(static_cast<int32_t>(_showData->size()), true);
    }
}

void UIAllianceWarLogBattleCom::UpdateList(int32_t index, eng::RectTransform* row) {
    // With 3 battles only indices 0 to 2 pass. The negative test must precede the cast, which
    // would turn -1 into a huge unsigned value.
    if (!row || index < 0 || static_cast<size_t>(index) >= _showData->size()) {
        return;
    }
    auto it = _listItem.find(row);
    // An entry with an empty reference counts as not found and is looked up again. It needs
    // insert_or_assign, since a plain insert would keep the empty entry under the same key.
    if (it == _listItem.end() || !it->second) {
        it = _listItem
                 .insert_or_assign(
                     row, eng::Ref<UIAllianceWarLogBattleItem>(row->GetComponent<UIAllianceWarLogBattleItem>()))
                 .first;
    }
    UIAllianceWarLogBattleItem* item = it->second.get();
    if (!item) {
        return;
    }
    item->GameObject().SetActive(true);
    item->ShowLog((*_showData)[static_cast<size_t>(index)], _selfUnionID);
}

}  // namespace wendle
