// Passes are called from a copy of the list, so one may add or remove passes (itself too) while it draws.
// The target list is set only for the length of a run, which is what keeps DrawLine outside a pass harmless.
#include "engine/debug/Gizmos.h"

#include <utility>

namespace sixages {
namespace {

struct Pass {
    int id;
    std::function<void()> draw;
};

struct State {
    std::vector<Pass> passes;
    int nextId = 1;
    std::vector<DebugLine>* target = nullptr;
};

State& Passes() {
    static State state;
    return state;
}

}  // namespace

DisposablePtr Gizmos::AddPass(std::function<void()> pass) {
    const int id = Passes().nextId++;
    Passes().passes.push_back({id, std::move(pass)});
    return Disposable::Create(
        [id] { std::erase_if(Passes().passes, [id](const Pass& p) { return p.id == id; }); });
}

void Gizmos::DrawLine(Vector3 from, Vector3 to, Color color) {
    if (Passes().target != nullptr) {
        Passes().target->push_back({from, to, color});
    }
}

void Gizmos::RunPasses(std::vector<DebugLine>& lines) {
    const std::vector<Pass> passes = Passes().passes;
    Passes().target = &lines;
    struct Reset {
        ~Reset() { Passes().target = nullptr; }
    } reset;
    for (const Pass& pass : passes) {
        pass.draw();
    }
}

}  // namespace sixages
