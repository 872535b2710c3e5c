#pragma once
/// Binding extensions: helpers over a container for factory interfaces, a value replaced through a factory,
/// and driving a scene decorator context by hand.

#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/DecoratorContext.h"
#include "engine/di/Factory.h"

namespace sixages {

/// Binds factory interfaces to factory classes.
struct BindFactoryExtensions {
    /// Binds IFactory<T, Args...> (zero to three arguments) to TFactory, single, built from its
    /// dependencies.
    template <class TFactory, class T, class... Args>
    static BindingBuilder<TFactory> BindFactoryInterface(Container& container) {
        auto binding = container.BindInterfaces<TFactory, IFactory<T, Args...>>();
        binding.AsSingle();
        return binding;
    }
};

/// Replaces a bound value with one a factory makes.
struct BindDefaultValueWithFactoryExtension {
    /// Resolves TContract now as the default, then rebinds TContract in `container` to a single whose object
    /// is `factory`'s Create on first request, or the default when Create returns null. The "[Container] No
    /// binding" error when TContract has no value yet.
    template <class TContract>
    static void RebindValue(Container& container, std::shared_ptr<IFactory<TContract>> factory) {
        std::shared_ptr<TContract> fallback = container.Resolve<TContract>();
        container.Rebind<TContract>()
            .FromFactory([factory = std::move(factory), fallback = std::move(fallback)](Container&) {
                std::shared_ptr<TContract> made = factory->Create();
                return made ? made : fallback;
            })
            .AsSingle();
    }
};

/// Drives scene decorator contexts.
struct DecoratorContextExtensions {
    /// Initialises `decoratorContext` with `container`, then installs its scene bindings, its decorator
    /// installers and its late decorator installers, in that order.
    static void Run(SceneDecoratorContext& decoratorContext, Container& container) {
        decoratorContext.Initialize(container);
        decoratorContext.InstallDecoratorSceneBindings();
        decoratorContext.InstallDecoratorInstallers();
        decoratorContext.InstallLateDecoratorInstallers();
    }
};

}  // namespace sixages
