// One bullet of a year-beast shooting round: its binding and its drawing.
#include "activities/ui/events/nian/NianBullectCell.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) { table.Register<NianBullectCell>("NianBullectCell", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void SetLabel(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (eng::Text* p = t.get()) {
        p->SetText(text);
    }
}

}  // namespace

void NianBullectCell::Bind() {
    if (bound_) {
        return;
    }
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    bound_ = true;
    goShootDown_ = link->Get("goShootDown");
    imgWen_ = link->Get<eng::Image>("imgWen");
    txtOrder_ = link->Get<eng::Text>("txtOrder");
    txtWen_ = link->Get<eng::Text>("txtWen");
    txtScore_ = link->Get<eng::Text>("txtScore");
}

void NianBullectCell::SetBaseInfo(int32_t wenNum, int32_t orderNum, int32_t score, bool isNull) {
    Bind();
    if (eng::SceneObject* mark = goShootDown_.get()) {
        mark->SetActive(wenNum > 0);
    }
    if (eng::Image* img = imgWen_.get()) {
        img->SetColor(wenNum > 0 ? BULE : GRAY);
    }
    SetLabel(txtWen_, wenNum < 1 ? std::string("?") : std::to_string(wenNum));
    SetLabel(txtOrder_, "x" + std::to_string(orderNum));
    SetLabel(txtScore_, isNull ? std::string("?") : std::to_string(score) + Localization::GetText("nian_beast_17"));
}

}  // namespace wendle
