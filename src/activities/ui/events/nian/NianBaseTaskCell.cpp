// One ordinary task of the year-beast event: its binding, its drawing and its claim.
#include "activities/ui/events/nian/NianBaseTaskCell.h"

#include <string>
#include <vector>

#include "activities/ui/events/nian/NianCellRows.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Common/";

// The field list is empty because the cell's widgets are found by name through `Bindings`.
void RegisterFields(eng::UiTypeTable& table) { table.Register<NianBaseTaskCell>("NianBaseTaskCell", {}); }

// Runs while the program's statics are set up, purely for the `Ship` call; nobody reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

// Lets the drawing code pass a widget the layout does not have; the text is then dropped.
void Label(eng::Text* t, const std::string& text) {
    if (t) {
        t->SetText(text);
    }
}

}  // namespace

// The cell's widgets, each named once: the reward label, the task's name, description and progress, the running and
// claimed marks (with their fixed texts), the claim with its label, the icon, the progress bar, the hidden reward
// template and the rewards' grid.
const BindTable<NianBaseTaskCell>& NianBaseTaskCell::Bindings() {
    static const BindTable<NianBaseTaskCell> table = [] {
        using C = NianBaseTaskCell;
        // Named once so that the button and its label's path, "btnGetAward/txtDes", cannot drift
        // apart.
        const std::string claim = "btnGetAward";
        return BindTable<C>{
            nian_cells::Label<C>("txtJL", "campaign_text_23"),
            Bind::Text("txtName", &C::txtName_),
            Bind::Text("txtTaskDes", &C::txtTaskDes_),
            Bind::Text("txtJinDu", &C::txtJinDu_),
            Bind::Text("txtState1", &C::txtState1_),
            Bind::Text("txtState3", &C::txtState3_),
            Bind::Button(claim, &C::btnGetAward_, &C::OnClickGetAward),
            nian_cells::Label<C>(claim + "/txtDes", "newvip_desc12"),
            Bind::Image("imgIcon", &C::imgIcon_),
            Bind::Image("imgJinDu", &C::imgJinDu_),
            Bind::Part("goAwardItem", &C::goAwardItem_),
            Bind::Object("grid", &C::grid_),
        };
    }();
    return table;
}

// The predicate separates the rows by their names: "txtName" has no slash and passes,
// "btnGetAward/txtDes" lies deeper and does not.
std::vector<eng::WidgetRow> NianBaseTaskCell::Widgets(const std::string& path) {
    // The cell's own link names the widgets at its top.
    return TemplateRows(path, WidgetRows(Bindings()), "NianBaseTaskCell", true,
                        [](const eng::WidgetRow& row) { return row.name.find('/') == std::string::npos; });
}

void NianBaseTaskCell::Bind() {
    // `SetBaseInfo` calls this for every task it draws, so `bound_` keeps the binding and the
    // fixed texts to one time.
    if (!nian_cells::BindOnce(*this, bound_, Bindings())) {
        return;
    }
    // The template only serves to be copied, so it stays hidden; `SetBaseInfo` switches each copy
    // on.
    if (UIPropItem* tmpl = goAwardItem_.get()) {
        tmpl->GameObject().SetActive(false);
    }
    Label(txtState1_.get(), Localization::GetText("campaign_text_92"));
    Label(txtState3_.get(), Localization::GetText("campaign_text_141"));
}

// Can be called again with another task: the rewards are rebuilt from nothing. A null task changes
// only `task_`, after which a click on the claim does nothing.
void NianBaseTaskCell::SetBaseInfo(const TaskItemPtr& taskItemData) {
    Bind();
    task_ = taskItemData;
    if (!task_) {
        return;
    }
    // The three widgets are tied to three different states, so at most one shows. In any other
    // state all three are hidden.
    const int32_t state = task_->CurState();
    SetShown(txtState1_, state == static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING));
    SetShown(txtState3_, state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
    SetShown(btnGetAward_, state == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    const JCQuestData* cfg = task_->CfgData().get();
    // Not null only when `cfg` is not null either, which the description below relies on when it
    // reads `cfg->progress`.
    const JCQuestExtraData* extra = cfg && cfg->extraData ? cfg->extraData.get() : nullptr;
    if (extra) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon_.get(), extra->iconName, kIconRoot, false, 1, nullptr);
    }
    if (eng::Image* bar = imgJinDu_.get()) {
        bar->SetFillAmount(task_->CurProgress());
    }
    Label(txtJinDu_.get(), task_->CurProgressTxt());
    // Without the extra data the name and description are emptied, so a cell used again does not
    // keep the previous task's words.
    Label(txtName_.get(), extra ? Localization::GetText(extra->titleKey) : std::string());
    Label(txtTaskDes_.get(), extra ? Localization::GetText(extra->contentKey, cfg->progress) : std::string());
    eng::SceneObject* grid = grid_.get();
    UIPropItem* tmpl = goAwardItem_.get();
    // The rewards need the grid, the template and the configuration; the rest of the cell is
    // already drawn by now.
    if (!grid || !tmpl || !cfg) {
        return;
    }
    // Runs from the last child to the first, so the indices still to come hold even if a destroyed
    // child leaves the list at once. With three children it takes 2, 1, 0. Testing `i > 0` and
    // using `i - 1` keeps the unsigned counter from wrapping.
    for (size_t i = grid->transform().ChildCount(); i > 0; --i) {
        eng::Destroy(&grid->transform().GetChild(i - 1)->GameObject());
    }
    for (JCItemData reward : cfg->awards) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &grid->transform());
        UIPropItem* item = copy ? copy->GetComponent<UIPropItem>() : nullptr;
        // A copy without the component is passed over before it is activated.
        if (!item) {
            continue;
        }
        // The copy is made from a template that `Bind` switched off, so it has to be switched on
        // itself.
        copy->SetActive(true);
        item->Show(reward);
        item->SetDescEnable(true);
    }
}

void NianBaseTaskCell::OnClickGetAward() {
    if (!task_) {
        return;
    }
    // The cell may be gone when the reply arrives, so the callback goes through a `Ref` and does
    // nothing if it has become null.
    eng::Ref<NianBaseTaskCell> self(this);
    TaskMgr::Instance()->ReqReceiveQuestReward(
        task_->id,
        [self](const std::shared_ptr<CSTcpMsg>& msg) {
            if (NianBaseTaskCell* cell = self.get()) {
                cell->OnGetAward(msg);
            }
        },
        false);
}

void NianBaseTaskCell::OnGetAward(const std::shared_ptr<CSTcpMsg>& result) {
    // A failed or empty reply leaves the claim button showing, so the player can press it again.
    if (!result || !result->Rsp || result->Rsp->code != 0) {
        return;
    }
    // Only the reward pop-up depends on the configuration; the marks below change even without it.
    if (const JCQuestData* cfg = task_ && task_->CfgData() ? task_->CfgData().get() : nullptr) {
        UIPopupReward::Show(cfg->awards, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0,
                            nullptr);
    }
    // Puts the cell in its claimed look directly, the same one `SetBaseInfo` draws for a completed
    // and rewarded task, without drawing the whole cell again.
    SetShown(txtState1_, false);
    SetShown(btnGetAward_, false);
    SetShown(txtState3_, true);
}

}  // namespace wendle
