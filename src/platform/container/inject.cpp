/*
 * Ties injected members to the container constructing their owner: a Construction scope marks the
 * current container and class, each new Slot takes both from it, and the look-up waits for first
 * use.
 */
#include "platform/container/inject.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/container/container.h"

namespace tessary::di {
namespace {

Construction* innermost = nullptr;

}  // namespace

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = text ? text.get() : type.name();
    for (const std::string_view noise : {"tessary::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

Construction::Construction(Container* container, Consumer consumer)
    : container(container), consumer(consumer), outer(std::exchange(innermost, this)) {}

Construction::~Construction() {
    // Scopes nest when making one object makes another, so the outer one resumes here.
    innermost = outer;
}

Slot::Slot(Request request) : container(innermost ? innermost->container : nullptr), request(std::move(request)) {
    if (!container)
        throw ContainerError("An object that injects " + NameOf(*this->request.type) + " was not made by a container");
    this->request.consumer = innermost->consumer;
    container->Expect(this->request);
}

const std::vector<void*>& Slot::Resolve() const {
    // The result is stored only after Find succeeds, so a failed look-up is repeated on the next
    // use.
    return objects.emplace(container->Find(request));
}

}  // namespace tessary::di
