// A clickable map position.
#include "worldmap/ui/march/UICommonPos.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/CUIManager.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

// Turns a server position into a grid cell, shows it as text and moves the map there on a tap.
// Both ShowPos forms store the cell as well as writing it, and the tap uses the stored cell, so it
// works even without a text widget.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UICommonPos;
    table.Register<T>("UICommonPos", {MemberComponentRef<eng::Text, &T::_txtPos>("_txtPos", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICommonPos::Awake() {
    if (auto* button = GameObject().GetComponent<eng::Button>()) {
        // Clears listeners added from code before, so that a tap runs this handler once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UICommonPos::OnClickPos));
    }
}

void UICommonPos::ShowPos(int pos) {
    _showPos = SlgMapTileMgr::Instance()->GetGridPos(pos);
    if (_txtPos) {
        _txtPos->SetText(text::Format("({0},{1})", _showPos.x, _showPos.y));
    }
}

void UICommonPos::ShowPos(const std::string& startStr, int pos) {
    _showPos = SlgMapTileMgr::Instance()->GetGridPos(pos);
    if (_txtPos) {
        _txtPos->SetText(text::Format("{0}({1},{2})", startStr, _showPos.x, _showPos.y));
    }
}

void UICommonPos::OnClickPos() {
    // Without a current UI manager no screens are closed, but the map still jumps.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->ReturnToMainUI();
    }
    SlgMapTileMgr::Instance()->JumpPos(_showPos);
}

}  // namespace wendle
