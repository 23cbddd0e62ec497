// The engine's scheduler of asynchronous operations.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/GameAsyncOperation.h"
#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"

namespace eng {

/// Starts each operation once and updates it every frame, in the Update phase and in start
/// order, until it succeeds or fails. It holds the operations it runs.
class OperationSystem final : public Service {
public:
    explicit OperationSystem(Engine& engine);
    ~OperationSystem() override;

    /// The current engine's scheduler (std::logic_error without an engine).
    [[nodiscard]] static OperationSystem& Get();

    /// Starts `operation` now (its start call runs at once) and updates it from the next frame
    /// on. A null or already started operation is ignored.
    void StartOperation(std::shared_ptr<GameAsyncOperation> operation);
    /// Drops every running operation, calling each one's abort.
    void AbortAll();
    /// Operations still running.
    [[nodiscard]] size_t Count() const { return running_.size(); }

private:
    void Update();

    Engine& engine_;
    std::vector<std::shared_ptr<GameAsyncOperation>> running_;
    Subscription hook_;
};

}  // namespace eng
