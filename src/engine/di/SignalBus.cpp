// Each declaration keeps one Subject of its signal type, which gives the delivery rules (snapshot of the
// subscribers, removal during delivery, handles that refer to it weakly); the bus only finds the right
// subject. Fire copies the declaration, so the subject stays alive through its delivery even if a
// handler destroys the bus. Subscriptions a bus forwarded to a parent are disposed with it, so nothing of
// a torn-down scene stays subscribed to the project's signals; that list is not pruned of ended ones, as a
// scene makes only a handful of them.
#include "engine/di/SignalBus.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace sixages {
namespace {

std::string Describe(std::type_index type, BindingId id) {
    return "[SignalBus] Signal " + TypeName(type) + " with identifier " + id.ToString();
}

}  // namespace

SignalBus::SignalBus(SignalBus* parent) : parent_(parent) {}

SignalBus::~SignalBus() {
    forwarded_.Dispose();
}

void SignalBus::Add(std::type_index type, BindingId id, Declaration declaration) {
    if (!declarations_.try_emplace(Key{type, id}, std::move(declaration)).second) {
        throw std::runtime_error(Describe(type, id) + " is already declared");
    }
}

std::pair<SignalBus::Declaration, const SignalBus*> SignalBus::FindWithOwner(std::type_index type,
                                                                             BindingId id) const {
    for (const SignalBus* bus = this; bus; bus = bus->parent_) {
        const auto found = bus->declarations_.find(Key{type, id});
        if (found != bus->declarations_.end()) {
            return {found->second, bus};
        }
    }
    throw std::runtime_error(Describe(type, id) + " is not declared");
}

void SignalBus::ReportMissingSubscriber(std::type_index type, BindingId id) const {
    for (const SignalBus* bus = this; bus; bus = bus->parent_) {
        if (bus->reporter_) {
            bus->reporter_(Describe(type, id) + " was fired with no subscriber");
            return;
        }
    }
}

}  // namespace sixages
