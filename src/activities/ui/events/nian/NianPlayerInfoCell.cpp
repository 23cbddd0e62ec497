// One place of the year-beast team: its binding, its drawing, its team-up button and its firecracker.
#include "activities/ui/events/nian/NianPlayerInfoCell.h"

#include <memory>
#include <string>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/SafeNameText.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<NianPlayerInfoCell>("NianPlayerInfoCell", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

eng::SceneObject* ChildOf(const eng::Ref<eng::SceneObject>& o, const char* name) {
    eng::SceneObject* p = o.get();
    eng::Transform* t = p ? p->transform().Find(name) : nullptr;
    return t ? &t->GameObject() : nullptr;
}

}  // namespace

void NianPlayerInfoCell::Bind() {
    if (bound_) {
        return;
    }
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    bound_ = true;
    goPlayerInfo_ = link->Get("goPlayerInfo");
    goPlayerInfoNull_ = link->Get("goPlayerInfoNull");
    txtLv_ = link->Get<eng::Text>("txtLv");
    txtName_ = link->Get<eng::Text>("txtName");
    txtJinDu_ = link->Get<eng::Text>("txtJinDu");
    if (eng::SceneObject* icon = ChildOf(goPlayerInfo_, "imgIcon")) {
        imgIcon_ = icon->GetComponent<eng::Image>();
    }
    goBaoZhu_ = ChildOf(goPlayerInfo_, "goBaoZhu");
    link->AddClickEvent("btnTeamUp", UILink::ClickHandler(this, &NianPlayerInfoCell::onClickTeamUp));
    if (eng::Text* t = link->Get<eng::Text>("txtDes")) {
        t->SetText(Localization::GetText("nian_beast_35"));
    }
}

void NianPlayerInfoCell::SetBaseInfo(const YearBeastTeamData* data) {
    Bind();
    if (!data) {
        data_.reset();
        SetShown(goPlayerInfo_, false);
        SetShown(goPlayerInfoNull_, true);
        return;
    }
    data_ = *data;
    SetShown(goPlayerInfo_, true);
    SetShown(goPlayerInfoNull_, false);
    NianMgr* mgr = NianMgr::Instance();
    SetLabel(txtLv_, std::to_string(data->level));
    SetLabel(txtName_, text::SafeNameText(data->name));
    SetLabel(txtJinDu_, Localization::GetText(
                            "nian_beast_28", std::to_string(data->points) + "/" + std::to_string(mgr->MaxTaskScore())));
    mgr->SetWeapn(data->points, imgIcon_.get());
}

void NianPlayerInfoCell::onClickTeamUp() {
    const auto& info = NianMgr::Instance()->NianBeastLevelupDataInfo();
    if (info && info->js_time - Utility::GetServerTime() < 0) {
        return;
    }
    const AllianceMgr::MemberMap* members = AllianceMgr::Instance()->GetMembers();
    if (members && !members->empty()) {
        if (CUIManager* ui = CUIManager::Current()) {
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
    if (eng::SceneObject* ef1 = ChildOf(goBaoZhu_, "ef1")) {
        ef1->SetActive(false);
    }
    if (eng::SceneObject* ef2 = ChildOf(goBaoZhu_, "ef2")) {
        ef2->SetActive(true);
    }
}

}  // namespace wendle
