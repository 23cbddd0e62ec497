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
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// The attribute line's two texts of a row or side.
const std::vector<std::string> kAttrTexts = {"txtAttrName", "txtAttrValue"};

void SetAttrLine(UILink* link, const HeroEquipAttrData& attr) {
    if (!link) {
        return;
    }
    SetText(link->Get<eng::Text>("txtAttrName"), attr.name);
    SetText(link->Get<eng::Text>("txtAttrValue"), attr.valueStr);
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

void UIHeroEquipCompare::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"goTargetEquip", K::Registered, "HeroEquipItem"},
                                        {"goCurEquip", K::Registered, "HeroEquipItem"},
                                        {"goTargetExAttr", K::Go, {}},
                                        {"goCurExAttr", K::Go, {}},
                                        {"txtTargetSkill", K::Txt, {}},
                                        {"txtCurSkill", K::Txt, {}},
                                        {"txtTargetName", K::Txt, {}},
                                        {"txtCurName", K::Txt, {}},
                                        {"btnConfirm", K::Btn, {}},
                                        {"btnClose", K::Btn, {}},
                                        {"imgMask", K::Btn, {}}};
    for (const char* side : {"goTargetBaseAttr", "goCurBaseAttr", "goAttrTemp"}) {
        const bool temp = std::string(side) == "goAttrTemp";
        widgets.push_back(UILink::NestedRow(side, kAttrTexts, {}, temp));
        for (const std::string& text : kAttrTexts) {
            widgets.push_back({std::string(side) + "/" + text, K::Txt, {}});
        }
    }
    DialogRegistry::Register<UIHeroEquipCompare, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHeroEquipCompare::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _targetEquip = link->Get<HeroEquipItem>("goTargetEquip");
    _curEquip = link->Get<HeroEquipItem>("goCurEquip");
    _linkTargetAttr = link->Get<UILink>("goTargetBaseAttr");
    _linkCurAttr = link->Get<UILink>("goCurBaseAttr");
    _attrTemp = link->Get("goAttrTemp");
    _targetAttrContent = link->Get("goTargetExAttr");
    _curAttrContent = link->Get("goCurExAttr");
    _txtTargetSkill = link->Get<eng::Text>("txtTargetSkill");
    _txtCurSkill = link->Get<eng::Text>("txtCurSkill");
    _txtTargetName = link->Get<eng::Text>("txtTargetName");
    _txtCurName = link->Get<eng::Text>("txtCurName");
    link->AddClickEvent("btnConfirm", [this] { OnClickConfirm(); });
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { Dispose(); });
    }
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
