// One position of the alliance war's battle grid.
#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows one fighter of the battle grid and opens that fighter's battle tip on a click. InitBase
// has to run first, since it binds the widgets and fills the star list that Show walks. Show keeps
// the war record, looks up the matching member in the war manager and fills the texts and stars
// from both; the click handler later works from the kept record alone. The type is entered in the
// UI type table during static initialisation, before any layout asks for it by name.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceLayouPlayerItem>("UIAllianceLayouPlayerItem"); });
    return true;
}();

}  // namespace

// The position's widgets, each named once: the four texts, the three stars, the mark of a fought rival and the
// button.
const BindTable<UIAllianceLayouPlayerItem>& UIAllianceLayouPlayerItem::Bindings() {
    // Built on the first call and shared by every position: the table holds member pointers, not
    // objects, so the instance is supplied only when it is bound.
    static const BindTable<UIAllianceLayouPlayerItem> table = [] {
        using I = UIAllianceLayouPlayerItem;
        const auto star = [](const char* name, eng::Ref<GrayGraphics> I::*member) {
            return Bind::Widget(eng::WidgetRow{name, eng::WidgetKind::Img, {}, {"GrayGraphics"}}, member);
        };
        return BindTable<I>{
            Bind::Text("txtLv", &I::_txtLv),
            Bind::Text("txtPos", &I::_txtPos),
            Bind::Text("txtName", &I::_txtName),
            Bind::Text("txtUnionName", &I::_txtUnionName),
            star("imgStar1", &I::_star1),
            star("imgStar2", &I::_star2),
            star("imgStar3", &I::_star3),
            Bind::Image("imgTarget", &I::_goTarget),
            Bind::OnClick("btnItem", &I::OnClickItem),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceLayouPlayerItem::Widgets(const std::string& path) {
    return TemplateRows(path, WidgetRows(Bindings()), std::string(eng::SimpleTypeName<UIAllianceLayouPlayerItem>()),
                        false);
}

void UIAllianceLayouPlayerItem::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    // Without a link nothing is bound and the star list stays empty, which is why Show tests each
    // widget before using it.
    if (!_uiLink) {
        return;
    }
    BindWidgets(Bindings(), *this, *_uiLink);
    // Has to follow BindWidgets: the list holds copies of the three references, and copies taken
    // earlier would stay empty.
    _stars = {_star1, _star2, _star3};
}

void UIAllianceLayouPlayerItem::Show(std::shared_ptr<CJsonAllianceBattleState> player, int32_t index) {
    // Stored before the early returns, so a position reused with a null record no longer answers
    // clicks for its former fighter. This method only ever switches the object off, so the caller
    // must have activated it beforehand.
    _mapData = std::move(player);
    if (_txtPos) {
        _txtPos->SetText(std::to_string(index));
    }
    if (!_mapData) {
        GameObject().SetActive(false);
        return;
    }
    AllianceWarMgr* mgr = AllianceWarMgr::Instance();
    // The side comes from the record's alliance id, not from the caller, and must be known before
    // GetMember, which takes it to look up the fighter.
    _isSelf = _mapData->union_id == AllianceMgr::Instance()->GetAllianceID();
    _member = mgr->GetMember(_mapData->player_id, _isSelf);
    if (_goTarget) {
        _goTarget->SetActive(!_isSelf && mgr->IsSelectPlayer(_mapData->player_id));
    }
    if (!_member) {
        GameObject().SetActive(false);
        return;
    }
    if (_txtName) {
        _txtName->SetText(_member->Name());
    }
    if (_txtUnionName) {
        // Stays empty when the alliance's data is not there, so the text is cleared and does not
        // keep the name from an earlier showing.
        std::string unionName;
        if (_isSelf) {
            if (const auto info = AllianceMgr::Instance()->GetAllianceInfo()) {
                unionName = info->union_name;
            }
        } else if (const auto target = mgr->GetTargetUnionInfo()) {
            unionName = target->name;
        }
        _txtUnionName->SetText(unionName);
    }
    if (_txtLv) {
        _txtLv->SetText(std::to_string(_member->Lv()));
    }
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (_stars[i]) {
            // With 2 stars, indices 0 and 1 keep their colour and index 2 turns grey; 0 stars grey
            // all three.
            _stars[i]->SetGray(static_cast<int32_t>(i) >= _mapData->star);
        }
    }
}

void UIAllianceLayouPlayerItem::OnClickItem() {
    if (!_mapData || SelfPlayerInfo::Instance()->IsSelfWithPlayerID(_mapData->player_id)) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        // The context holds the shared pointer itself, so the tip must cast the argument back to
        // exactly that type, and the record stays alive while the tip uses it.
        mgr->OpenUI("UIAllianceWarBattleTip", std::make_shared<UIContex>(std::any(_mapData)), true);
    }
}

}  // namespace wendle
