// Dispose takes the role lists out before running them, so that a disposable that reaches Dispose or Tick
// again finds nothing to do. Children register with their parent so that a scene context can be found
// by name without knowing where it lives.
#include "engine/di/Context.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/FrameProfile.h"
#include "engine/di/Installer.h"

namespace sixages {

Context::Context(std::string name, Context* parent)
    : name_(std::move(name)), parent_(parent), container_(parent ? &parent->GetContainer() : nullptr) {
    if (parent_) {
        parent_->children_.push_back(this);
    }
}

Context::~Context() {
    Dispose();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
}

void Context::AddInstaller(std::shared_ptr<IInstaller> installer) {
    installers_.push_back(std::move(installer));
}

void Context::Start() {
    if (started_) {
        throw std::runtime_error("[Context] " + name_ + " has already started");
    }
    started_ = true;
    const ProfileScope whole("context start " + name_);
    {
        const ProfileScope scope("context install " + name_);
        for (const auto& installer : installers_) {
            installer->InstallBindings(container_);
        }
    }
    {
        const ProfileScope scope("context create " + name_);
        roles_ = container_.CollectRoles();
    }
    const ProfileScope scope("context initialise " + name_);
    for (const auto& initializable : roles_.initializables) {
        initializable->Initialize();
    }
}

void Context::Tick() {
    // A copy, because a tickable may tear this context down while the frame is being ticked.
    const auto tickables = roles_.tickables;
    for (const auto& tickable : tickables) {
        tickable->Tick();
    }
}

void Context::Dispose() {
    const auto roles = std::exchange(roles_, {});
    for (auto it = roles.disposables.rbegin(); it != roles.disposables.rend(); ++it) {
        (*it)->Dispose();
    }
}

Context* Context::FindChild(std::string_view name) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name](const Context* child) { return child->Name() == name; });
    return found == children_.end() ? nullptr : *found;
}

}  // namespace sixages
