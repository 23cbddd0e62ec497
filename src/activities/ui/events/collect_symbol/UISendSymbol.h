// The collect-symbol sending dialog: the alliance's members, one member's symbols with their send buttons, and the
// confirmation step, one panel at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class UISendSymbolConfirm;
class UISendSymbolDetail;
class UISendSymbolList;
struct CJsonAllianceMember;

/// Opened from the collect-symbol dialog; each showing starts on the member list. The panels talk to the dialog
/// only through events: picking a member shows its detail, a symbol's send button the confirmation, and the
/// manager's success event the same member's detail again.
class UISendSymbol : public SingleInstanceUI<UISendSymbol> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/CollectSymbols/UISendSymbol";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void UpdateUI() { ShowListInfo(); }
    void ShowListInfo();
    void ShowDetailInfo(const std::shared_ptr<CJsonAllianceMember>& member);
    void ShowConfirmInfo(const std::shared_ptr<CJsonAllianceMember>& member, int32_t symbolType);

    /// `CEvent.ConfirmSendSymbol`: the send, within today's limit.
    void OnConfirmSendSymbol(const std::shared_ptr<CJsonAllianceMember>& member, int32_t symbolType);
    /// `CEvent.SendSymbolFinish`: the detail of the member last sent to.
    void OnSendSymbolFinish();

    [[nodiscard]] UISendSymbolList* List() const { return _sendSymbolList.get(); }
    [[nodiscard]] UISendSymbolDetail* Detail() const { return _sendSymbolDetail.get(); }
    [[nodiscard]] UISendSymbolConfirm* Confirm() const { return _sendSymbolConfirm.get(); }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& LastMember() const { return _lastMember; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISendSymbol>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Shows exactly one of the three panels.
    void ShowOnly(const eng::Component* panel);

    eng::Ref<UISendSymbolList> _sendSymbolList;
    eng::Ref<UISendSymbolDetail> _sendSymbolDetail;
    eng::Ref<UISendSymbolConfirm> _sendSymbolConfirm;
    std::shared_ptr<CJsonAllianceMember> _lastMember;  ///< the member of the last send request
};

}  // namespace wendle
