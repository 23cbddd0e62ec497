// The medal draw panel.
#include "heroes/ui/medals/UIMedalDrawCom.h"

#include <utility>

#include "base/BagMgr.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/medals/MedalMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Chooses the table rows that price a single and a multi draw of one draw kind, shows them, and
// sends the draw request on a click. Show stores the kind and copies its rows; UpdateInfo then
// picks anew and redraws. The pick depends on the bag, so UpdateInfo has to run after each draw. A
// click goes through Train, which checks the cost, keeps the row's award and asks MedalMgr to
// draw. The owning dialog handles the result: it calls UpdateInfo first, then reads GetCostInfo
// and GetBaseReward.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIMedalDrawCom;
    table.Register<T>("UIMedalDrawCom", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                         MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
                                         MemberComponentRef<eng::Button, &T::_btnOne>("_btnOne", "Button"),
                                         MemberComponentRef<eng::Button, &T::_btnTen>("_btnTen", "Button"),
                                         MemberComponentRef<ResItem, &T::_oneCost>("_oneCost", "ResItem"),
                                         MemberComponentRef<ResItem, &T::_tenCost>("_tenCost", "ResItem")});
}

}  // namespace

UIMedalDrawCom::UIMedalDrawCom()
    : _tipLang{{MedalTrainType::Best, "medal_text_32"}, {MedalTrainType::Normal, "medal_text_35"}} {}

void UIMedalDrawCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIMedalDrawCom::Awake() {
    if (_btnOne) {
        // Cleared first so that one press sends one draw, whatever was attached before.
        _btnOne->onClick.RemoveAllListeners();
        _btnOne->onClick.AddListener(eng::Delegate<void()>(this, &UIMedalDrawCom::OnClickOne));
    }
    if (_btnTen) {
        _btnTen->onClick.RemoveAllListeners();
        _btnTen->onClick.AddListener(eng::Delegate<void()>(this, &UIMedalDrawCom::OnClickTen));
    }
    for (ResItem* cost : {_oneCost.get(), _tenCost.get()}) {
        if (cost) {
            cost->SetBGEnable(false);
        }
    }
}

void UIMedalDrawCom::Show(MedalTrainType type) {
    _curType = type;
    const std::vector<JCMedalTrainData>* rows = MedalMgr::Instance()->GetTrainCfg(type);
    // With no rows for the kind the list is emptied, so rows of a kind shown earlier cannot be
    // drawn under the new one.
    _allTrainCfg = rows ? *rows : std::vector<JCMedalTrainData>{};
    UpdateInfo();
}

void UIMedalDrawCom::UpdateInfo() {
    // Both picks must be emptied first. InitShowCfg replaces a filled slot only with an affordable
    // item-paid row, so an old pick would outlive the items that paid for it.
    _oneTrainCfg.reset();
    _tenTrainCfg.reset();
    InitShowCfg();
    SetDrawInfo();
}

void UIMedalDrawCom::InitShowCfg() {
    BagMgr* bag = BagMgr::Instance();
    for (const JCMedalTrainData& row : _allTrainCfg) {
        // Just a dropcount of exactly 1 is a single draw; any other value goes to the multi slot.
        std::optional<JCMedalTrainData>& chosen = row.dropcount == 1 ? _oneTrainCfg : _tenTrainCfg;
        // The first row of a size is the fallback; a later one replaces it only if it is paid with
        // an item and the bag covers it, and the last such row wins. With row A not item-paid and
        // row B costing one item, a bag holding one picks B and an empty bag keeps A.
        if (!chosen || (row.IsUseProp() && bag->CheckResEnough(&row.cost))) {
            chosen = row;
        }
    }
    // Runs again on each refresh, so the flag limits the report to one per panel, also when Show
    // later changes the kind.
    if ((!_oneTrainCfg || !_tenTrainCfg) && !missingLogged_) {
        // A table without both rows of a kind leaves that button without a price: it stays inert.
        missingLogged_ = true;
        eng::Logger::Write(eng::LogType::Error, "medal draw: draw kind " +
                                                    std::to_string(static_cast<int32_t>(_curType)) + " has no " +
                                                    (_oneTrainCfg ? "multi" : "single") + "-draw row");
    }
}

void UIMedalDrawCom::SetDrawInfo() {
    widget_show::SetText(_txtName.get(), _oneTrainCfg ? _oneTrainCfg->name() : std::string());
    const auto key = _tipLang.find(_curType);
    widget_show::SetText(_txtTip.get(),
                         key == _tipLang.end() ? std::string() : Localization::GetText(key->second, GetEndCount()));
    if (_oneCost && _oneTrainCfg) {
        _oneCost->SetData(_oneTrainCfg->cost, true);
    }
    if (_tenCost && _tenTrainCfg) {
        _tenCost->SetData(_tenTrainCfg->cost, true);
    }
}

int32_t UIMedalDrawCom::GetEndCount() const {
    if (!_oneTrainCfg) {
        return 0;
    }
    const int32_t m = _oneTrainCfg->mustcount;
    if (m <= 0) {
        return 0;  // no guaranteed drop to count towards
    }
    const std::shared_ptr<CJsonVar> var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(kTrainTimesVar);
    // Draws are counted per group of the row, not per row id; a group without a counter has the
    // full count ahead.
    const int32_t* done = var && var->values ? var->values->Find(_oneTrainCfg->group) : nullptr;
    if (!done) {
        return m;
    }
    const int32_t t = *done;
    // With m = 10: t = 3 leaves 7, t = 10 starts a new round with 10, and t = 23 leaves 10 - 3 =
    // 7. For a count of 0 or more the result lies between 1 and m.
    return t >= m ? m - t % m : m - t;
}

void UIMedalDrawCom::OnClickOne() { Train(_oneTrainCfg); }

void UIMedalDrawCom::OnClickTen() { Train(_tenTrainCfg); }

void UIMedalDrawCom::Train(std::optional<JCMedalTrainData>& row) {
    if (!row) {
        return;  // reported when the rows were chosen
    }
    // Items are checked silently; other costs offer their own not-enough pop-up.
    if (!BagMgr::Instance()->CheckResEnough(&row->cost, [](bool) {})) {
        return;
    }
    // Kept before the request goes out, because the dialog reads it when the result arrives. A
    // draw that fails the cost check leaves the former award in place.
    _baseAward = row->award;
    MedalMgr::Instance()->ReqMedalTrain(_curType, row->id);
}

std::vector<std::shared_ptr<UIPopupRewardBtnData>> UIMedalDrawCom::GetCostInfo() {
    // The pop-up's callbacks hold a Ref and test it at the press instead of keeping a bare this.
    const eng::Ref<UIMedalDrawCom> self(this);
    auto one = std::make_shared<UIPopupRewardBtnData>();
    one->title = Localization::GetText("medal_text_36");
    one->callback = [self] {
        if (self) {
            self->OnClickOne();
        }
    };
    if (_oneTrainCfg) {
        // The price is copied now, while the press draws with the row chosen at that moment.
        one->cost = _oneTrainCfg->cost;
    }
    auto ten = std::make_shared<UIPopupRewardBtnData>();
    ten->title = Localization::GetText("medal_text_37");
    ten->callback = [self] {
        if (self) {
            self->OnClickTen();
        }
    };
    if (_tenTrainCfg) {
        ten->cost = _tenTrainCfg->cost;
    }
    return {one, ten};
}

}  // namespace wendle
