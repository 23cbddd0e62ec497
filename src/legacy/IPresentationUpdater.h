// IPresentationUpdater: a link of the list of objects whose presentation is refreshed each frame.
#pragma once

namespace wendle::legacy {

/// One object of an intrusive list of presentation updaters. Nothing links or walks such a
/// list yet; the links are kept for those that will.
class IPresentationUpdater {
public:
    virtual ~IPresentationUpdater() = default;

    [[nodiscard]] virtual IPresentationUpdater* Prev() const = 0;
    virtual void SetPrev(IPresentationUpdater* prev) = 0;
    [[nodiscard]] virtual IPresentationUpdater* Next() const = 0;
    virtual void SetNext(IPresentationUpdater* next) = 0;
    /// Refreshes the presentation.
    virtual void UpdatePresentation() = 0;
};

}  // namespace wendle::legacy
