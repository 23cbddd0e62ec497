// The report's title block: banner, time, score, banner line and position; its delete button asks first.
#include "worldmap/ui/reports/UISLGBattleLogTitleCom.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Fills the report's title block from the report passed as the first argument and lets the player
// delete that report after a confirmation. OnShow keeps the report, and OnClickDelete later takes
// the id from it, so a click does nothing until a report has been shown. One binding table
// supplies both the widget fields and the layout rows.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogTitleCom>("UISLGBattleLogTitleCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the banner, the time, the score, the banner line, the delete button and the
// position.
const BindTable<UISLGBattleLogTitleCom>& UISLGBattleLogTitleCom::Bindings() {
    // Built once on first use; the click handler is bound here too, next to the widgets.
    static const BindTable<UISLGBattleLogTitleCom> table = [] {
        using U = UISLGBattleLogTitleCom;
        return BindTable<U>{Bind::Image("imgBanner", &U::_imgBanner),      Bind::Text("txtTime", &U::_txtTime),
                            Bind::Text("txtScore", &U::_txtScore),         Bind::Text("txtContent", &U::_txtContent),
                            Bind::OnClick("btnDelete", &U::OnClickDelete), Bind::Part("txtPos", &U::_comPos)};
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogTitleCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogTitleCom"});
}

void UISLGBattleLogTitleCom::OnShow() {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
    // argument must hold exactly this shared_ptr type; a raw pointer would count as no report.
    const auto* report = args.empty() ? nullptr : std::any_cast<std::shared_ptr<SlgBattleLogData>>(&args[0]);
    _showData = report ? *report : nullptr;
    // The widgets keep their earlier content in this case, but the stored report is already null,
    // so the delete button does nothing.
    if (!_showData) {
        return;
    }
    widget_show::SetText(_txtTime.get(), Utility::UtcToAllDay(_showData->Time(), true));
    widget_show::SetText(_txtContent.get(), _showData->BannerContent());
    widget_show::SetText(_txtScore.get(), _showData->ScoreInfo());
    ImageRefHelperExt::SetSpriteDynamic(_imgBanner.get(), _showData->Banner(), SlgBattleLogData::BannerRoot());
    if (UICommonPos* pos = _comPos.get()) {
        pos->ShowPos(_showData->Pos());
    }
    const bool collect = _showData->LogType() == ESlgBattleLogType::Collect;
    // Visibility is set both ways on each showing, so a block that hid its time and position for a
    // gathering report shows them again for the next report of another kind.
    widget_show::SetShown(_txtTime.get(), !collect);
    widget_show::SetShown(_comPos.get(), !collect);
}

void UISLGBattleLogTitleCom::OnClickDelete() {
    if (!_showData) {
        return;
    }
    // The id is copied into the callback, so the answer still applies to the report that was asked
    // about, even if this block shows another one or is gone by then.
    const int64_t id = _showData->UUID();
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("ui_slg_log_51"),
                         Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [id](EButtonType b) {
                             // Button2 belongs to the second label, the OK text; any other answer
                             // leaves the report alone.
                             if (b == EButtonType::Button2) {
                                 // The request takes a list, here with one id.
                                 SlgBattleLogMgr::Instance()->ReqDeleteLog({id});
                             }
                         });
}

}  // namespace wendle
