// Systems are kept by shared ownership (the container owns them too); run entries are raw pointers into
// that list so a frame walks a flat array.
#include "engine/ecs/SystemGroup.h"

namespace sixages {

void EcsSystem::BindTo(World& world) {
    for (EcsBindable* field : fields_) {
        field->Bind(world);
    }
}

SystemGroup& SystemGroup::Add(std::shared_ptr<IEcsSystem> system) {
    if (initialised_) {
        Bind(*system);
    }
    if (auto* run = dynamic_cast<IEcsRunSystem*>(system.get())) {
        runEntries_.push_back(run);
    }
    all_.push_back(std::move(system));
    return *this;
}

void SystemGroup::Bind(IEcsSystem& system) {
    if (auto* bindable = dynamic_cast<EcsSystem*>(&system)) {
        bindable->BindTo(*world_);
    }
}

void SystemGroup::Init() {
    initialised_ = true;
    for (const auto& system : all_) {
        Bind(*system);
    }
    for (const auto& system : all_) {
        if (auto* init = dynamic_cast<IEcsInitSystem*>(system.get())) {
            init->Init();
        }
    }
}

void SystemGroup::Run() {
    const std::size_t count = runEntries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        runEntries_[i]->Run();
    }
}

void SystemGroup::Destroy() {
    runEntries_.clear();
    all_.clear();
}

}  // namespace sixages
