// The declaration list: its request, its event and its reused rows.
#include "worldmap/ui/syscity/UIDeclareWarList.h"

#include <any>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/syscity/SysCityWire.h"
#include "worldmap/ui/syscity/UIDeclareWarListItem.h"

namespace wendle {

// The list's widgets, each named once: the row template, the rows' parent, the empty note and the close button.
const BindTable<UIDeclareWarList>& UIDeclareWarList::Bindings() {
    static const BindTable<UIDeclareWarList> table = [] {
        using U = UIDeclareWarList;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"goItem", eng::WidgetKind::Registered, "UIDeclareWarListItem"}, &U::_goItem),
            Bind::Object("goContent", &U::_goContent),
            Bind::Text("txtEmpty", &U::_txtEmpty),
            Bind::OnClick("btnClose", &U::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the title first, and the row template saved hidden.
const LayoutHintTable& UIDeclareWarList::LayoutHints() {
    static const LayoutHintTable hints{eng::WidgetRow{"txtTitle", eng::WidgetKind::Txt, {}}, HiddenHint("goItem")};
    return hints;
}

void UIDeclareWarList::RegisterClass() {
    RegisterBoundWithHints<UIDeclareWarList, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The handler is registered before the request goes out, so the answer cannot arrive unheard. The
// context is read on the first showing only; later showings keep that copy and just ask again.
void UIDeclareWarList::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (!read_ && uicontext) {
        read_ = true;
        // The pointer form of any_cast gives null for another type instead of throwing, and _info
        // then keeps its default.
        if (const auto* info = std::any_cast<SystemCityInfo>(&uicontext->customContex)) {
            _info = *info;
        }
    }
    RegEventHandler<CEvent::GetDeclareWarUnionsInfo>(
        [this](const EventSender&, const CEvent::GetDeclareWarUnionsInfo& e) {
            refreshUI_(e.data.get());
            // A null list and an empty one both bring up the empty note.
            widget_show::SetShown(_txtEmpty.get(), !e.data || e.data->empty());
        });
    reqDeclareWarListInfo_();
}

void UIDeclareWarList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

// A cell without a config row sends nothing, so the rows stay as they are until a declaration-list
// event comes.
void UIDeclareWarList::reqDeclareWarListInfo_() {
    if (const JCSlgSystemCityData* cfg = syscity_wire::ConfigAt(_info.pos)) {
        SLGHelpMgr::Instance()->ReqDeclareWarList(cfg->id, syscity_wire::TargetId(_info.uuId));
    }
}

// Fills the rows by index and makes one only where none is left. With three rows made, an answer
// of five refills those three and clones two more; a later answer of two refills two and hides the
// other three. A null list takes none and hides them all.
void UIDeclareWarList::refreshUI_(const UnionList* list) {
    const int64_t self = SelfPlayerInfo::HasInstance() ? SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() : 0;
    const size_t count = list ? alliances_.Take(list->size()) : 0;
    size_t n = 0;
    for (; n < count; ++n) {
        UIDeclareWarListItem* row = n < _list.size() ? _list[n].get() : nullptr;
        if (!row) {
            // Without the template or its parent no row can be made; n then counts the rows filled
            // so far, and the last loop hides from there on.
            if (!_goItem || !_goContent) {
                break;
            }
            eng::SceneObject* made = eng::Instantiate(*_goItem, &_goContent->transform());
            row = made->GetComponent<UIDeclareWarListItem>();
            if (!row) {
                row = made->AddComponent<UIDeclareWarListItem>();
            }
            // A row whose object is gone is replaced in its own slot, which keeps slot n on
            // alliance n.
            if (n < _list.size()) {
                _list[n] = row;
            } else {
                _list.emplace_back(row);
            }
        }
        // The template is saved hidden, and a reused row may have been hidden by a shorter answer.
        row->GameObject().SetActive(true);
        row->SetData((*list)[n], self);
    }
    for (size_t i = n; i < _list.size(); ++i) {
        widget_show::SetShown(_list[i].get(), false);
    }
}

}  // namespace wendle
