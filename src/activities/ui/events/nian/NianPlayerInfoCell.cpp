// One place of the year-beast team: its binding, its drawing, its team-up button and its firecracker.
#include "activities/ui/events/nian/NianPlayerInfoCell.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianCellRows.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/SafeNameText.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows one place of the team, either a member's data or an empty view with a team-up button, and
// plays a two-step firecracker over it. SetBaseInfo copies the data and switches the views as a
// pair, so one is shown when the other is hidden. The team-up click checks the event time and then
// the alliance's members before it opens the invitation dialog. PlayEffect shows the firecracker
// and schedules PlayEffectHit, which swaps the two effects.
void RegisterFields(eng::UiTypeTable& table) { table.Register<NianPlayerInfoCell>("NianPlayerInfoCell", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

// The layout rows and the lookup at the hit both use these names, so a changed name must match the
// effect's object in the layout as well.
constexpr const char* kEf1 = "ef1";            ///< the firecracker's flight, under its object
constexpr const char* kEf2 = "ef2";            ///< its hit
constexpr const char* kInfo = "goPlayerInfo";  ///< the member's view

/// The firecracker, in the member's view.
std::string BaoZhu() { return std::string(kInfo) + "/goBaoZhu"; }

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

// Looks the child up at the time of the call. An empty reference and a missing child both give
// null, so callers have a single result to test.
eng::SceneObject* ChildOf(const eng::Ref<eng::SceneObject>& o, const char* name) {
    eng::SceneObject* p = o.get();
    eng::Transform* t = p ? p->transform().Find(name) : nullptr;
    return t ? &t->GameObject() : nullptr;
}

}  // namespace

// The cell's widgets, each named once: the member's view (level, name, progress, weapon and the firecracker) and the
// empty view (its fixed text and the team-up button).
const BindTable<NianPlayerInfoCell>& NianPlayerInfoCell::Bindings() {
    // Paths start with the name of one of the two views, so hiding a view hides the widgets bound
    // below it too.
    static const BindTable<NianPlayerInfoCell> table = [] {
        using C = NianPlayerInfoCell;
        const std::string info = kInfo;
        const std::string none = "goPlayerInfoNull";
        return BindTable<C>{
            Bind::Object(info, &C::goPlayerInfo_),
            Bind::Text(info + "/txtLv", &C::txtLv_),
            Bind::Text(info + "/txtName", &C::txtName_),
            Bind::Text(info + "/txtJinDu", &C::txtJinDu_),
            Bind::Image(info + "/imgIcon", &C::imgIcon_),
            Bind::Object(BaoZhu(), &C::goBaoZhu_),
            Bind::Object(none, &C::goPlayerInfoNull_),
            nian_cells::Label<C>(none + "/txtDes", "nian_beast_35"),
            Bind::OnClick(none + "/btnTeamUp", &C::onClickTeamUp),
        };
    }();
    return table;
}

// How the cell is laid out: the firecracker's two effects under it.
const LayoutHintTable& NianPlayerInfoCell::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string baoZhu = BaoZhu();
        return LayoutHintTable{
            HintFor(baoZhu),
            eng::WidgetRow{baoZhu + "/" + kEf1, eng::WidgetKind::Effect, {}},
            eng::WidgetRow{baoZhu + "/" + kEf2, eng::WidgetKind::Effect, {}},
        };
    }();
    return hints;
}

std::vector<eng::WidgetRow> NianPlayerInfoCell::Widgets(const std::string& path) {
    // The link names every widget but the firecracker's effects, which are found below it.
    return TemplateRows(path, PartLayoutRows("NianPlayerInfoCell", Bindings(), LayoutHints()), "NianPlayerInfoCell",
                        false, [](const eng::WidgetRow& row) { return row.kind != eng::WidgetKind::Effect; });
}

void NianPlayerInfoCell::Bind() { nian_cells::BindOnce(*this, bound_, Bindings()); }

void NianPlayerInfoCell::SetBaseInfo(const YearBeastTeamData* data) {
    Bind();
    if (!data) {
        // Cleared along with the view, so Data() doesn't go on reporting a member who has left
        // this place.
        data_.reset();
        SetShown(goPlayerInfo_, false);
        SetShown(goPlayerInfoNull_, true);
        return;
    }
    // A copy is kept because the pointer may lead into a list that its owner refills:
    // NianPlayerInfoNode passes elements of its _list and clears that list on the next fill.
    data_ = *data;
    SetShown(goPlayerInfo_, true);
    SetShown(goPlayerInfoNull_, false);
    NianMgr* mgr = NianMgr::Instance();
    SetLabel(txtLv_, std::to_string(data->level));
    SetLabel(txtName_, text::SafeNameText(data->name));
    // The score goes into the localized text as one argument: 120 points with a top score of 300
    // passes "120/300".
    SetLabel(txtJinDu_, Localization::GetText(
                            "nian_beast_28", std::to_string(data->points) + "/" + std::to_string(mgr->MaxTaskScore())));
    mgr->SetWeapn(data->points, imgIcon_.get());
}

void NianPlayerInfoCell::onClickTeamUp() {
    const auto& info = NianMgr::Instance()->NianBeastLevelupDataInfo();
    // The difference turns negative only after js_time has passed: with js_time 1000, a click at
    // 1000 still goes on and one at 1001 stops here. Without event info the time isn't checked.
    if (info && info->js_time - Utility::GetServerTime() < 0) {
        return;
    }
    const AllianceMgr::MemberMap* members = AllianceMgr::Instance()->GetMembers();
    // Having members ends the method even when there is no current UI manager, so the message
    // below appears only for a null or empty member map.
    if (members && !members->empty()) {
        if (CUIManager* ui = CUIManager::Current()) {
            // The 2 is the same number that NianInvitationItemCell::SetInfo takes for inviting
            // members.
            ui->OpenUI<UINianInvitationDiglog>(std::make_shared<UIContex>(2, std::any{}));
        }
        return;
    }
    UIPopupMessage::Show(Localization::GetText("nian_beast_29"), EMessageTipsStyle::IDLE);
}

void NianPlayerInfoCell::PlayEffect() {
    SetShown(goBaoZhu_, true);
    Invoke(&NianPlayerInfoCell::PlayEffectHit, kHitDelay);
}

void NianPlayerInfoCell::PlayEffectHit() {
    // Each effect is looked up and tested by itself, so a missing flight effect doesn't keep the
    // hit from showing.
    if (eng::SceneObject* ef1 = ChildOf(goBaoZhu_, kEf1)) {
        ef1->SetActive(false);
    }
    if (eng::SceneObject* ef2 = ChildOf(goBaoZhu_, kEf2)) {
        ef2->SetActive(true);
    }
}

}  // namespace wendle
