// The rising map message.
#include "base/ui/MapSceneMsg.h"

#include "base/ui/IMapUICtrl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"

namespace wendle {

void MapSceneMsg::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    ParentAndShow(parent);
    if (holder) {
        PlaceAt(holder->VPosition());
    }
}

void MapSceneMsg::ShowMsg(const std::string& msg) {
    eng::SceneObject* number = _goNumber.get();
    if (!number) {
        // Without its label there is nothing to rise: the widget goes back at once instead of
        // staying handed out for good.
        CloseUI();
        return;
    }
    const eng::Vector3 at = GameObject().transform().position();
    number->transform().SetPosition(at);
    if (auto* text = number->GetComponent<eng::Text>()) {
        text->SetText(msg);
    }
    number->SetActive(true);
    eng::Ref<MapSceneMsg> self = this;
    eng::DOMove(number->transform(), eng::Vector3{at.x, at.y + 1, at.z}, 1)
        .SetEase(eng::Ease::OutQuint)
        .OnComplete([self] {
            if (MapSceneMsg* ui = self.get()) {
                if (ui->_goNumber) {
                    ui->_goNumber->SetActive(false);
                }
                ui->CloseUI();
            }
        });
}

}  // namespace wendle
