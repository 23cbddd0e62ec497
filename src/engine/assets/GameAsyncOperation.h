// An operation the operation scheduler drives: started once, updated every frame until it ends.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace eng {

/// Where an operation is.
enum class EOperationStatus : uint8_t {
    None,        ///< not started
    Processing,  ///< started, updated every frame
    Succeed,     ///< ended well
    Failed,      ///< ended with `Error`
};

/// The base of an operation that `OperationSystem` runs.
class GameAsyncOperation {
public:
    virtual ~GameAsyncOperation() = default;

    [[nodiscard]] EOperationStatus Status() const { return status_; }
    [[nodiscard]] bool IsDone() const {
        return status_ == EOperationStatus::Succeed || status_ == EOperationStatus::Failed;
    }
    [[nodiscard]] const std::string& Error() const { return error_; }

protected:
    friend class OperationSystem;
    /// Called once when the scheduler takes the operation.
    virtual void OnStart() = 0;
    /// Called every frame while the operation is processing.
    virtual void OnUpdate() = 0;
    /// Called when the scheduler drops the operation before it ended.
    virtual void OnAbort() = 0;

    /// Ends the operation well or with `error`; the scheduler updates it no more.
    void Succeed() { status_ = EOperationStatus::Succeed; }
    void Fail(std::string error) {
        error_ = std::move(error);
        status_ = EOperationStatus::Failed;
    }

private:
    EOperationStatus status_ = EOperationStatus::None;
    std::string error_;
};

}  // namespace eng
