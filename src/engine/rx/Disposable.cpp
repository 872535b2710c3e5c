// The action is moved out before it runs, so a Dispose reached again from inside it finds nothing to do
// and the action's captures stay alive until it returns.
#include "engine/rx/Disposable.h"

#include <utility>

namespace sixages {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        if (auto action = std::exchange(action_, nullptr)) {
            action();
        }
    }

private:
    std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() {
    static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
    return empty;
}

}  // namespace sixages
