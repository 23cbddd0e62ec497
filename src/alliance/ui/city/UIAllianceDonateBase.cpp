// The donation panel base: the donate button's binding.
#include "alliance/ui/city/UIAllianceDonateBase.h"

#include "engine/ui/Button.h"

namespace wendle {

void UIAllianceDonateBase::Awake() {
    if (_btnClick) {
        _btnClick->onClick.AddListener([this] { OnClick(); });
    }
}

}  // namespace wendle
