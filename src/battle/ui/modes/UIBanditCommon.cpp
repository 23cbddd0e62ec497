// What the bandit views draw alike.
#include "battle/ui/modes/UIBanditCommon.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle::bandit_ui {

std::vector<eng::Ref<eng::Image>> MakeHats(eng::Image* hat, eng::SceneObject* parent) {
    std::vector<eng::Ref<eng::Image>> out;
    if (!hat || !parent) {
        return out;
    }
    for (int i = 0; i < kHatCount; ++i) {
        if (auto* copy = eng::Instantiate(*hat, &parent->transform())) {
            out.emplace_back(copy);
        }
    }
    return out;
}

int64_t LostHp(const CJsonBandit& bandit) {
    int64_t lost = 0;
    for (const auto& [id, data] : bandit.participants) {
        if (data) {
            lost += data->hp;
        }
    }
    return lost;
}

void DrawHats(const std::vector<eng::Ref<eng::Image>>& hats, int32_t hp, int64_t lost) {
    for (size_t i = 0; i < hats.size(); ++i) {
        eng::Image* hat = hats[i].get();
        if (!hat) {
            continue;
        }
        const auto at = static_cast<int64_t>(i);
        const bool shown = at < hp;
        hat->GameObject().SetActive(shown);
        if (shown) {
            if (eng::SceneObject* x = hat->GameObject().FindChild("imgX")) {
                x->SetActive(lost != 0 && at < lost);
            }
        }
    }
}

void HideHats(const std::vector<eng::Ref<eng::Image>>& hats) {
    for (const auto& hat : hats) {
        if (hat) {
            hat->GameObject().SetActive(false);
        }
    }
}

bool Crossed(const eng::Image& hat) {
    const eng::SceneObject* x = hat.GameObject().FindChild("imgX");
    return x && x->ActiveSelf();
}

std::string IconSprite(const JCBanditData& config) {
    const std::string item = config.extraData ? config.extraData->itemid : std::string();
    const bool chinese = Localization::Instance()->CurrentLanguage() == "Chinese";
    return "bandit_icon_" + item + (chinese ? "" : "_EN");
}

void DrawHead(const CJsonBandit& bandit, const JCBanditData& config, eng::Text* name, eng::Text* count,
              eng::Image* icon) {
    if (name) {
        name->SetText(Localization::GetText(config.extraData ? config.extraData->desc : std::string()));
        name->SetColor(Util::GetColorByQuality(config.quality));
    }
    if (count) {
        count->SetText(
            Localization::GetText("bandit_tips5", static_cast<int32_t>(bandit.participants.size()), config.max_player));
    }
    if (icon) {
        ImageRefHelperExt::SetSpriteDynamic(icon, IconSprite(config), kBanditAtlas);
    }
}

bool SelfJoined(const CJsonBandit& bandit) {
    return bandit.participants.Find(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) != nullptr;
}

bool SelfHasBandit() {
    return AllianceMgr::Instance()->GetAllianceBanditData().Find(
               SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) != nullptr;
}

}  // namespace wendle::bandit_ui
