// The medal list's row widget.
#include "heroes/ui/medals/UIMedalCom.h"

#include <any>
#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/medals/UIMedalComData.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// A row shows either a quality title or a run of medal cells, depending on the type of the data it
// is given. Medal cells are filled by a coroutine, one after another with a short delay, and its
// handle lets a new fill, a disable or a destroy stop it. The cells are cloned from one template
// shared by all rows, which must be set before a row fills, as no cell is made without it. A click
// on a cell opens the upgrade dialog for an active medal and the activation dialog for any other.
struct MedalComShared {
    eng::Ref<eng::SceneObject> cellTemplate;
};

/// A row without a layout group of its own (a synthesised layout) gets its cells side by side across its width, so
/// each stays where a press finds it; the cell's click area is stretched over the cell, or it would lie where the
/// template put it, outside the row.
void PlaceSideBySide(UIMedalItem& cell, size_t index, eng::SceneObject& row) {
    if (row.GetComponent<eng::LayoutGroup>()) {
        return;
    }
    const auto stretch = [](eng::RectTransform* rt, float from, float to) {
        if (rt) {
            rt->SetAnchorMin({from, 0});
            rt->SetAnchorMax({to, 1});
            rt->SetSizeDelta({0, 0});
            rt->SetAnchoredPosition({0, 0});
        }
    };
    // With six cells to a row the share is 1/6, so the cell at index 2 spans from 2/6 to 3/6 of
    // the width. The anchors alone set the size, since the size delta is zero.
    const float share = 1.0f / static_cast<float>(UIMedalComData::kPerRow);
    stretch(widget_show::Rect(&cell.GameObject()), share * static_cast<float>(index),
            share * static_cast<float>(index + 1));
    if (cell._btnClick) {
        stretch(widget_show::Rect(&cell._btnClick->GameObject()), 0, 1);
    }
}

}  // namespace

// Maps a medal quality to its title's text key and sprite name; quality 3, for instance, gives
// "medal_text_2" and "ui_xz_pz_cheng".
UIMedalCom::UIMedalCom()
    : _titleInfo{{4, {"medal_text_51", "ui_xz_pz_hong"}},
                 {3, {"medal_text_2", "ui_xz_pz_cheng"}},
                 {2, {"medal_text_3", "ui_xz_pz_zi"}},
                 {1, {"medal_text_4", "ui_xz_pz_lan"}},
                 {0, {"medal_text_5", "ui_xz_pz_lv"}}} {}

// Returned by reference, so the same call serves to set the template and to read it.
eng::Ref<eng::SceneObject>& UIMedalCom::Template() { return eng::Global<MedalComShared>().cellTemplate; }

// A row's widgets, each named once: a title row's picture and text, a medal row's cells' parent.
const BindTable<UIMedalCom>& UIMedalCom::Bindings() {
    static const BindTable<UIMedalCom> table = {
        Bind::Image("imgTitle", &UIMedalCom::_imgTitle),
        Bind::Text("txtTitle", &UIMedalCom::_txtTitle),
        Bind::Object("goList", &UIMedalCom::_goList),
    };
    return table;
}

void UIMedalCom::Show(const std::shared_ptr<UIMedalComData>& data) {
    _showInfo = data;
    UpdateMedal();
}

void UIMedalCom::UpdateMedal() {
    if (!_showInfo) {
        return;
    }
    if (_showInfo->type == UIMedalComData::kTitle) {
        SetTitle(_showInfo->quality);
        return;
    }
    // Kept in a member because the coroutine goes on reading it after its waits.
    _showID = _showInfo->showID;
    Scheduler* scheduler = Scheduler::Instance();
    // An earlier fill still waiting would go on writing into the same cells, so it is stopped
    // before the new one starts.
    scheduler->StopCoroutine(fill_);
    scheduler->StartCoroutine(InitRewardView(), fill_);
}

void UIMedalCom::SetTitle(int32_t quality) {
    const auto found = _titleInfo.find(quality);
    // An unknown quality falls back to empty title data, so the row does not keep the title it
    // showed before.
    _titleData = found == _titleInfo.end() ? UIMedalComTitleData{} : found->second;
    if (_imgTitle) {
        ImageRefHelperExt::SetSpriteDynamic(_imgTitle.get(), _titleData.titleImage, kAtlasRoot, false, 1);
    }
    widget_show::SetText(_txtTitle.get(), Localization::GetText(_titleData.title));
}

eng::Routine UIMedalCom::InitRewardView() {
    for (const eng::Ref<UIMedalItem>& cell : _listItem) {
        widget_show::SetShown(cell.get(), false);
    }
    MedalMgr* mgr = MedalMgr::Instance();
    for (size_t i = 0; i < _showID.size(); ++i) {
        const std::shared_ptr<MedalData> medal = mgr->GetMedalData(_showID[i]);
        // A missing medal leaves a gap instead of moving the others up: if entry 2 is missing,
        // entry 3 still goes to cell 3, and cell 2 stays hidden.
        if (!medal) {
            continue;
        }
        while (_listItem.size() <= i && Template() && _goList) {
            eng::SceneObject* copy = eng::Instantiate(*Template(), &_goList->transform());
            UIMedalItem* cell = copy ? copy->GetComponent<UIMedalItem>() : nullptr;
            if (cell) {
                cell->SetClickCallback(&UIMedalCom::OnClickMedal);
                PlaceSideBySide(*cell, _listItem.size(), *_goList);
            }
            _listItem.emplace_back(cell);
        }
        UIMedalItem* cell = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!cell) {
            continue;
        }
        // The wait comes before each cell, so the first one is delayed too. The cell pointer is
        // held across it, which is why disabling or destroying the row must stop the coroutine.
        co_await eng::WaitSeconds{kCellDelay};
        widget_show::SetShown(cell, true);
        cell->Show(medal);
    }
    co_await eng::NextFrame{};
}

// Gives the cell's object rather than a yes or no, and null when no cell of this row shows the
// medal. A title row has no medals to compare.
eng::SceneObject* UIMedalCom::IsSelf(int32_t id) const {
    if (!_showInfo || _showInfo->type == UIMedalComData::kTitle) {
        return nullptr;
    }
    for (const eng::Ref<UIMedalItem>& cell : _listItem) {
        if (cell && cell->IsSelf(id)) {
            return &cell->GameObject();
        }
    }
    return nullptr;
}

void UIMedalCom::OnClickMedal(const std::shared_ptr<MedalData>& medal) {
    if (!medal) {
        return;
    }
    DialogContext ctx;
    // Stores a std::shared_ptr<MedalData>, the exact type UIMedalActive casts the payload to.
    ctx.customContex = medal;
    DialogsPort::Current()->OpenUI(medal->IsActive() ? "UIMedalUp" : "UIMedalActive", &ctx, false);
}

// Stopping midway leaves the cells not yet reached hidden until the next Show. The instance check
// covers a scheduler that is already gone.
void UIMedalCom::OnDisable() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(fill_);
    }
}

void UIMedalCom::OnDestroy() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(fill_);
    }
}

}  // namespace wendle
