// The equipment comparison dialog.
#include "heroes/ui/equipment/UIHeroEquipCompare.h"

#include <any>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// An attribute line's texts (a side's base line or a row), bound through the line's own link.
struct AttrLine {
    eng::Ref<eng::Text> name;   ///< the attribute
    eng::Ref<eng::Text> value;  ///< its value

    static const BindTable<AttrLine>& Bindings() {
        static const BindTable<AttrLine> table = {
            Bind::Text("txtAttrName", &AttrLine::name),
            Bind::Text("txtAttrValue", &AttrLine::value),
        };
        return table;
    }
};

/// The attribute lines, each with its own link naming its name and value: both sides' base lines and the row
/// template, saved hidden.
struct LineRow {
    const char* path;
    bool hidden;
};
constexpr LineRow kLines[] = {{"goTargetBaseAttr", false}, {"goCurBaseAttr", false}, {"goAttrTemp", true}};

void SetAttrLine(UILink* line, const HeroEquipAttrData& attr) {
    const AttrLine texts = BindRow<AttrLine>(line);
    SetText(texts.name.get(), attr.name);
    SetText(texts.value.get(), attr.valueStr);
}

/// The suit skill's name and description, or the empty mark for a piece without one.
std::string SuitSkillLine(const std::shared_ptr<HeroEquipData>& piece) {
    if (piece && piece->IsHaveSuitSkill()) {
        if (const auto suit = piece->SuitData()) {
            return suit->SkillName() + ":" + suit->SkillDesc();
        }
    }
    return Localization::GetText("common_tip_null");
}

}  // namespace

// The comparison's widgets, each named once: both pieces' cells, both sides' extra attribute parents, suit skills and
// names, the confirm, the two ways out (each destroys the dialog), and the attribute lines: both sides' base lines
// and the hidden row template, each with its own link naming its name and value.
const BindTable<UIHeroEquipCompare>& UIHeroEquipCompare::Bindings() {
    static const BindTable<UIHeroEquipCompare> table = [] {
        using U = UIHeroEquipCompare;
        using K = eng::WidgetKind;
        BindTable<U> widgets{
            Bind::Part("goTargetEquip", &U::_targetEquip),
            Bind::Part("goCurEquip", &U::_curEquip),
            Bind::Object("goTargetExAttr", &U::_targetAttrContent),
            Bind::Object("goCurExAttr", &U::_curAttrContent),
            Bind::Text("txtTargetSkill", &U::_txtTargetSkill),
            Bind::Text("txtCurSkill", &U::_txtCurSkill),
            Bind::Text("txtTargetName", &U::_txtTargetName),
            Bind::Text("txtCurName", &U::_txtCurName),
            Bind::OnClick("btnConfirm", &U::OnClickConfirm),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
        Append(widgets, {
                            Bind::Part(kLines[0].path, &U::_linkTargetAttr),
                            Bind::Part(kLines[1].path, &U::_linkCurAttr),
                            Bind::Widget(eng::WidgetRow{kLines[2].path, K::Registered, "UILink"}, &U::_attrTemp),
                        });
        return widgets;
    }();
    return table;
}

// How the widgets are laid out: each attribute line's link and texts.
const LayoutHintTable& UIHeroEquipCompare::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out;
        for (const LineRow& line : kLines) {
            Append(out, PlainTemplateRows(line.path, WidgetRows(AttrLine::Bindings()), {}, line.hidden));
        }
        return out;
    }();
    return hints;
}

void UIHeroEquipCompare::RegisterClass() {
    RegisterBoundWithHints<UIHeroEquipCompare, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroEquipCompare::OnUIEnable() {
    _compareData = nullptr;
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        if (const auto* data = std::any_cast<std::shared_ptr<HeroEquipCompareData>>(&ctx->customContex)) {
            _compareData = *data;
        }
    }
    if (!_compareData) {
        Dispose();
        return;
    }
    ShowContent();
}

void UIHeroEquipCompare::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroEquipCompare::ShowContent() {
    const HeroEquipCompareData& data = *_compareData;
    if (HeroEquipItem* cell = _targetEquip.get()) {
        cell->Show(data.targetEquip);
    }
    if (HeroEquipItem* cell = _curEquip.get()) {
        cell->Show(data.curEquip);
    }
    SetBaseAttr(data.targetEquip, _linkTargetAttr.get());
    SetBaseAttr(data.curEquip, _linkCurAttr.get());
    InitAttr();
    SetText(_txtTargetSkill.get(), SuitSkillLine(data.targetEquip));
    SetText(_txtCurSkill.get(), SuitSkillLine(data.curEquip));
}

void UIHeroEquipCompare::SetBaseAttr(const std::shared_ptr<HeroEquipData>& data, UILink* link) {
    if (!data) {
        return;
    }
    const std::vector<HeroEquipAttrData> base = data->BaseAttrText();
    if (!base.empty()) {
        SetAttrLine(link, base.front());
    }
}

void UIHeroEquipCompare::InitAttr() {
    for (const eng::Ref<UILink>& row : _listDescItem) {
        SetShown(row.get(), false);
    }
    const std::vector<HeroEquipAttrData> worn =
        _compareData->targetEquip ? _compareData->targetEquip->UpAttrText() : std::vector<HeroEquipAttrData>{};
    const std::vector<HeroEquipAttrData> candidate =
        _compareData->curEquip ? _compareData->curEquip->UpAttrText() : std::vector<HeroEquipAttrData>{};
    InitAttrList(worn, _targetAttrContent ? &_targetAttrContent->transform() : nullptr, 0);
    InitAttrList(candidate, _curAttrContent ? &_curAttrContent->transform() : nullptr, worn.size());
}

void UIHeroEquipCompare::InitAttrList(const std::vector<HeroEquipAttrData>& info, eng::Transform* content,
                                      size_t startIndex) {
    for (size_t i = 0; i < info.size(); ++i) {
        const size_t at = startIndex + i;
        while (_listDescItem.size() <= at && _attrTemp) {
            eng::SceneObject* copy = eng::Instantiate(*_attrTemp, content);
            _listDescItem.emplace_back(copy ? copy->GetComponent<UILink>() : nullptr);
        }
        UILink* row = at < _listDescItem.size() ? _listDescItem[at].get() : nullptr;
        if (!row) {
            continue;
        }
        if (content) {
            row->GameObject().transform().SetParent(content, false);
            row->GameObject().transform().SetLocalPosition(eng::Vector3{});
        }
        SetShown(row, true);
        SetAttrLine(row, info[i]);
    }
}

void UIHeroEquipCompare::OnClickConfirm() {
    // The dialog goes first, so the wear request the answer makes meets no comparison still open.
    const std::shared_ptr<HeroEquipCompareData> data = _compareData;
    Dispose();
    if (data && data->callback) {
        data->callback(true);
    }
}

}  // namespace wendle
