// The scout report sections and their cells.
#include "worldmap/ui/reports/UISLGBattleLogScoutSections.h"

#include <any>
#include <string>

#include "base/soldiers/SlgUnitData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/SlgBuffData.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/ui/march/UICommonPos.h"

namespace wendle {
namespace {

// Draws the sections of a scout report, each from one record passed as the first argument. OnAwake
// collects widgets from the section's link, and OnShow casts the argument to the record class it
// needs, keeps it and writes the texts. The list sections for players, bonuses, heroes and troops
// then size a cell list by the record's rows and let a callback fill the cells, reading the record
// through the stored pointer. The tip sections have no list; the two-sided one fills two equal
// blocks through one shared routine.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UISLGBattleLogScoutResCom>("UISLGBattleLogScoutResCom", {});
    using O = UISLGBattleLogScoutOverviewItem;
    table.Register<O>("UISLGBattleLogScoutOverviewItem",
                      {MemberComponentRef<eng::Text, &O::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &O::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &O::_txtNum>("_txtNum", "Text")});
    table.Register<UISLGBattleLogEnemyOverviewCom>("UISLGBattleLogEnemyOverviewCom", {});
    using B = UISLGBattleLogScoutBuffItem;
    table.Register<B>("UISLGBattleLogScoutBuffItem",
                      {MemberComponentRef<eng::Text, &B::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtValue>("_txtValue", "Text")});
    table.Register<UISLGBattleLogEnemyBuffCom>("UISLGBattleLogEnemyBuffCom", {});
    table.Register<UISLGBattleLogEnemyHeroCom>("UISLGBattleLogEnemyHeroCom", {});
    using U = UISLGBattleLogScoutUnitItem;
    table.Register<U>("UISLGBattleLogScoutUnitItem", {MemberComponentRef<eng::Image, &U::_imgIcon>("_imgIcon", "Image"),
                                                      MemberComponentRef<eng::Image, &U::_imgType>("_imgType", "Image"),
                                                      MemberComponentRef<eng::Text, &U::_txtLevel>("_txtLevel", "Text"),
                                                      MemberComponentRef<eng::Text, &U::_txtName>("_txtName", "Text"),
                                                      MemberComponentRef<eng::Text, &U::_txtNum>("_txtNum", "Text")});
    table.Register<UISLGBattleLogEnemyUnitCom>("UISLGBattleLogEnemyUnitCom", {});
    table.Register<UISLGBattleLogTipCom>("UISLGBattleLogTipCom", {});
    table.Register<UISLGBattleLogScoutTipCom>("UISLGBattleLogScoutTipCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// Null when the object is missing or when its transform is not a RectTransform, so callers can
// pass a link lookup straight in.
eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

template <class R>
std::shared_ptr<R> Arg(const std::vector<std::any>& args) {
    // any_cast matches the stored type exactly, so the record has to be passed as a pointer to the
    // base class; one stored under its own class gives null here. The dynamic cast then also gives
    // null for a record of another section.
    const auto* base = args.empty() ? nullptr : std::any_cast<std::shared_ptr<SlgBattleLogItemBaseData>>(&args[0]);
    return base ? std::dynamic_pointer_cast<R>(*base) : nullptr;
}

/// Binds a section's content and template and hides the template.
void BindList(UILink* link, const char* content, eng::Ref<eng::RectTransform>& goContent,
              eng::Ref<eng::SceneObject>& goTemp) {
    if (!link) {
        return;
    }
    goContent = RectOf(link->Get(content));
    goTemp = link->Get("goTemp");
    widget_show::SetShown(goTemp.get(), false);
}

}  // namespace

// ---- scouted resources ----

void UISLGBattleLogScoutResCom::OnShow() {
    _showData = Arg<SlgReportScoutResData>(args);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    // InitRes reads this list, so it is set first; with no record it is emptied rather than left
    // with the last target's items.
    _showList = _showData ? _showData->Res() : std::vector<JCItemData>{};
    HideTimeAndPos();
    InitRes();
}

// ---- players found ----

void UISLGBattleLogScoutOverviewItem::Show(const ReportEnemyOverviewPlayerData& data) {
    // With player info the name carries the server, so server 12 and name Ann read [s12]Ann;
    // without it the record's own name and level strings are shown unchanged.
    const SlgPlayerInfo* player = data.playerInfo.get();
    widget_show::SetText(_txtLevel.get(), player ? std::to_string(player->lev) : data.lev);
    widget_show::SetText(_txtName.get(),
                         player ? text::Format("[s{0}]{1}", player->serverId, player->name) : data.name);
    widget_show::SetText(_txtNum.get(), text::Format("{0:N0}", data.unitNum));
}

void UISLGBattleLogEnemyOverviewCom::OnAwake() {
    if (_uiLink) {
        _txtTitle = _uiLink->Get<eng::Text>("txtTitle");
    }
    // Runs outside the check above because BindList does its own null test.
    BindList(_uiLink, "goContent", _goContent, _goTemp);
}

void UISLGBattleLogEnemyOverviewCom::OnShow() {
    _contentData = Arg<SlgReportEnemyOverviewData>(args);
    widget_show::SetText(_txtTitle.get(), _contentData ? _contentData->Title() : std::string());
    InitPlayer();
}

void UISLGBattleLogEnemyOverviewCom::InitPlayer() {
    // A missing record counts as zero rows, and Fill still runs with it, so the callback below has
    // no index for which to touch a null record.
    const size_t rows = _contentData ? _contentData->PlayerDatas().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutOverviewItem& cell, size_t i) {
        // A null row still takes a cell, which keeps cell i in step with row i; its texts are just
        // not written.
        if (const auto& row = _contentData->PlayerDatas()[i]) {
            cell.Show(*row);
        }
    });
}

// ---- bonuses ----

void UISLGBattleLogScoutBuffItem::Show(const SlgBuffData& data) {
    widget_show::SetText(_txtName.get(), data.Name());
    widget_show::SetText(_txtValue.get(), data.StrValue(false));
}

void UISLGBattleLogEnemyBuffCom::OnAwake() {
    if (_uiLink) {
        _txtTitle = _uiLink->Get<eng::Text>("txtTitle");
    }
    BindList(_uiLink, "goAttrContent", _goContent, _goTemp);
}

void UISLGBattleLogEnemyBuffCom::OnShow() {
    _showData = Arg<SlgReportEnemyBuffData>(args);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    InitBuff();
}

void UISLGBattleLogEnemyBuffCom::InitBuff() {
    const size_t rows = _showData ? _showData->BuffData().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutBuffItem& cell, size_t i) {
        if (const auto& buff = _showData->BuffData()[i]) {
            cell.Show(*buff);
        }
    });
}

// ---- heroes ----

void UISLGBattleLogEnemyHeroCom::OnAwake() { BindList(_uiLink, "goContent", _goContent, _goTemp); }

void UISLGBattleLogEnemyHeroCom::OnShow() {
    _showData = Arg<SlgReportEnemyHeroData>(args);
    InitHero();
}

void UISLGBattleLogEnemyHeroCom::InitHero() {
    const size_t rows = _showData ? _showData->HeroData().size() : 0;
    // Each hero entry is handed to the card as stored; how an empty one is drawn is up to the
    // card.
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows,
                   [this](UISLGBattleLogScoutHeroItem& card, size_t i) { card.Show(_showData->HeroData()[i]); });
}

// ---- troops ----

void UISLGBattleLogScoutUnitItem::Show(const SlgUnitData& data) {
    // The two pictures are looked up under different roots, so each name has to go with its own
    // root.
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), data.Icon(), std::string(SlgUnitData::IconRoot));
    ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), data.TypeIcon(), std::string(SlgUnitData::TypeIconRoot));
    widget_show::SetText(_txtLevel.get(), "Lv." + std::to_string(data.Level()));
    widget_show::SetText(_txtName.get(), data.Name());
    widget_show::SetText(_txtNum.get(), Util::NumberShort(data.Number()));
}

void UISLGBattleLogEnemyUnitCom::OnAwake() { BindList(_uiLink, "goContent", _goContent, _goTemp); }

void UISLGBattleLogEnemyUnitCom::OnShow() {
    _showData = Arg<SlgReportEnemyUnitData>(args);
    InitUnit();
}

void UISLGBattleLogEnemyUnitCom::InitUnit() {
    const size_t rows = _showData ? _showData->Units().size() : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), rows, [this](UISLGBattleLogScoutUnitItem& cell, size_t i) {
        if (const auto& unit = _showData->Units()[i]) {
            cell.Show(*unit);
        }
    });
}

// ---- tips ----

void UISLGBattleLogTipCom::OnAwake() {
    if (_uiLink) {
        _txtContent = _uiLink->Get<eng::Text>("txtContent");
    }
}

void UISLGBattleLogTipCom::OnShow() {
    _showData = Arg<SlgReportTipData>(args);
    // The record's title is the whole message; without a record the line is cleared instead of
    // keeping old text.
    widget_show::SetText(_txtContent.get(), _showData ? _showData->Title() : std::string());
}

// Looks the widgets up through the block's own link, which lets both blocks use the same four
// names. A missing block or link leaves the side's references unset.
void UISLGBattleLogScoutTipCom::Bind(eng::SceneObject* block, Side& side) {
    UILink* link = block ? block->GetComponent<UILink>() : nullptr;
    if (!link) {
        return;
    }
    side.name = link->Get<eng::Text>("txtName");
    side.unionName = link->Get<eng::Text>("txtUnion");
    side.unionIcon = link->Get<eng::Image>("imgIcon");
    side.pos = link->Get<UICommonPos>("txtPos");
}

void UISLGBattleLogScoutTipCom::OnAwake() {
    if (!_uiLink) {
        return;
    }
    _txtContent = _uiLink->Get<eng::Text>("txtContent");
    // goSelf holds the player reading the notice and goTarget the one who scouted, so the second
    // block goes to source_.
    Bind(_uiLink->Get("goSelf"), self_);
    Bind(_uiLink->Get("goTarget"), source_);
}

void UISLGBattleLogScoutTipCom::Fill(const Side& side, const BattleLogScoutTipData& data) {
    widget_show::SetText(side.name.get(), data.name);
    widget_show::SetText(side.unionName.get(), data.unionName);
    if (UICommonPos* pos = side.pos.get()) {
        pos->ShowPos(data.pos);
    }
    // An empty alliance name means no alliance: the flag is hidden and its sprite is not
    // requested, so the icon value does not matter then.
    const bool badge = !data.unionName.empty();
    widget_show::SetShown(side.unionIcon.get(), badge);
    if (badge) {
        ImageRefHelperExt::SetSpriteDynamic(side.unionIcon.get(), data.unionIcon);
    }
}

void UISLGBattleLogScoutTipCom::OnShow() {
    _showData = Arg<SlgScoutTipData>(args);
    // Must come before the Init calls, which use the record without a test. The section then keeps
    // whatever it showed before.
    if (!_showData) {
        return;
    }
    widget_show::SetText(_txtContent.get(), _showData->Title());
    InitSourceInfo();
    InitSelfInfo();
}

// False asks the record for the scouting side. Being public, this may be called only once OnShow
// has found a record.
void UISLGBattleLogScoutTipCom::InitSourceInfo() { Fill(source_, _showData->GetOverview(false)); }

void UISLGBattleLogScoutTipCom::InitSelfInfo() { Fill(self_, _showData->GetOverview(true)); }

}  // namespace wendle
