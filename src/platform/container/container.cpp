/*
 * Makes the objects of a game scene, starts them in binding order and stops them in reverse. Build
 * constructs the objects first, because their injected members report what they need through
 * Expect during construction, and then replays those requests through Find. A request goes to the
 * container's own bindings, then to its parent, then to the fallback. The stage in State decides
 * whether requests are still recorded and whether Dispose has work to do.
 */
#include "platform/container/container.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "platform/container/checking.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary {
namespace {

bool checking = false;

struct Offer {
    di::Binding* binding;
    di::Cast cast;
};

std::string Describe(const di::Request& request) {
    std::string text = di::NameOf(*request.type);
    if (!request.id.empty()) text += fmt::format(" \"{}\"", request.id);
    if (request.consumer.type) text += ", needed by " + di::NameOf(*request.consumer.type);
    return text;
}

bool HasId(const di::Binding& binding, const std::string& id) {
    return std::ranges::count(binding.ids, id) > 0;
}

/// Lets a sub-container take its place in the order of its parent.
struct SubContainer final : IInitializable, IDisposable {
    explicit SubContainer(Container& container) : container(container) {}
    void Initialize() override { container.Start(); }
    void Dispose() override { container.Dispose(); }
    Container& container;
};

}  // namespace

struct Container::State {
    enum class Stage { Binding, Built, Started, Disposed };

    Container* parent = nullptr;
    Stage stage = Stage::Binding;
    // Binders, offers and the made list keep pointers to the elements, and a deque leaves these
    // valid as it grows at the end.
    std::deque<di::Binding> bindings;
    // In order of completion: an object needed while another is constructed is finished first, so
    // walking this backwards destroys the dependent before what it used.
    std::vector<di::Binding*> made;
    std::vector<std::unique_ptr<Container>> children;
    std::vector<di::Request> expected;
    std::function<std::vector<void*>(const di::Request&)> fallback;
    std::unordered_map<std::type_index, std::vector<Offer>> index;
    size_t indexed = 0;

    /// The newest binding stays out of the index, because its binder may still be adding contracts.
    std::vector<Offer> Offers(const std::type_info& type, const std::string& id) {
        // With three bindings this indexes the first two and leaves the third to the scan below.
        for (; indexed + 1 < bindings.size(); ++indexed) {
            for (const auto& [contract, cast] : bindings[indexed].contracts)
                index[*contract].push_back({&bindings[indexed], cast});
        }
        std::vector<Offer> offers;
        if (const auto known = index.find(type); known != index.end()) offers = known->second;
        // Even a new container has a last binding, because the constructor binds the container
        // itself.
        for (const auto& [contract, cast] : bindings.back().contracts) {
            if (*contract == type) offers.push_back({&bindings.back(), cast});
        }
        std::erase_if(offers, [&](const Offer& offer) { return !HasId(*offer.binding, id); });
        // Naming an interface that `Emits` has already offered is harmless.
        const auto repeats = std::ranges::unique(offers, {}, &Offer::binding);
        // Comparing neighbours is enough, because the contracts of one binding are added together.
        offers.erase(repeats.begin(), repeats.end());
        return offers;
    }

    void* ObjectOf(di::Binding& binding) {
        if (binding.object) return binding.object.get();
        // The flag is still set if making this object leads back to it, as when two constructors
        // resolve each other. It is cleared after a failure too, so a later request can try again.
        if (std::exchange(binding.making, true))
            throw ContainerError(di::NameOf(*binding.type) + " is needed to make itself");
        const Finally done([&] { binding.making = false; });
        binding.object = binding.make();
        made.push_back(&binding);
        return binding.object.get();
    }

    // Own offers come first, in binding order. Unless all are wanted, the parent is asked only if
    // nothing was found here, so a child's binding shadows its parent's.
    std::vector<void*> Search(const di::Request& request) {
        std::vector<void*> found;
        for (const auto& [binding, cast] : Offers(*request.type, request.id)) {
            // The test applies only when the request names the class itself, so a hidden class is
            // still found through its interfaces.
            const bool hidden =
                binding->visibleTo && *binding->type == *request.type && !binding->visibleTo(request.consumer);
            if (!hidden) found.push_back(cast(ObjectOf(*binding)));
        }
        const auto wantsMore = [&] { return found.empty() || request.need == di::Need::All; };
        if (parent && wantsMore()) std::ranges::copy(parent->state->Search(request), std::back_inserter(found));
        if (fallback && wantsMore()) std::ranges::copy(fallback(request), std::back_inserter(found));
        return found;
    }

    void MakeAll() {
        // Counts by index because a constructor may bind more, which would invalidate deque
        // iterators.
        for (size_t i = 0; i < bindings.size(); ++i) {
            di::Binding& binding = bindings[i];
            if (!binding.lazy || binding.asInitializable) ObjectOf(binding);
        }
        for (const auto& child : children) child->state->MakeAll();
    }

    void Check(Container& self, std::set<std::string>& problems) {
        // Finding a lazy object or a scene component makes it, and that adds to the list.
        for (size_t i = 0; i < expected.size(); ++i) {
            try {
                checking = true;
                const Finally done([] { checking = false; });
                // Find gets a copy, because an object made on the way can grow the list and move
                // its elements.
                self.Find(di::Request(expected[i]));
            } catch (const std::exception& problem) {
                problems.insert(problem.what());
            }
        }
        expected = {};
        // From here on Expect ignores requests; a member created later reports a missing binding
        // on first use.
        stage = Stage::Built;
        for (const auto& child : children) child->state->Check(*child, problems);
    }
};

bool di::Checking() {
    return checking;
}

Container::Container(Container* parent) : state(std::make_unique<State>()) {
    state->parent = parent;
    BindInstance(*this);
}

// Children go before the objects made here, since theirs may refer to these.
Container::~Container() {
    Dispose();
    state->children.clear();
    for (di::Binding* binding : state->made | std::views::reverse) binding->object.reset();
}

di::Binding& Container::Add(const std::type_info& type, std::function<std::shared_ptr<void>()> make,
                            di::Cast asInitializable, di::Cast asDisposable) {
    di::Binding& binding = state->bindings.emplace_back();
    binding.type = &type;
    binding.make = std::move(make);
    binding.asInitializable = asInitializable;
    binding.asDisposable = asDisposable;
    return binding;
}

// Takes the contract from each matching binding, under all its ids, but leaves the binding itself:
// its object keeps its place in the start order and its other contracts. The answer makes the last
// match on demand, and is empty if nothing matched.
std::function<void*()> Container::Withdraw(const std::type_info& type, const BindingId& id) {
    std::function<void*()> last;
    for (const Offer offer : state->Offers(type, id.text)) {
        std::erase_if(offer.binding->contracts, [&](const di::Contract& contract) { return *contract.type == type; });
        std::erase_if(state->index[type], [&](const Offer& other) { return other.binding == offer.binding; });
        last = [this, offer] { return offer.cast(state->ObjectOf(*offer.binding)); };
    }
    return last;
}

// Makes nothing, and considers neither visibleTo nor the fallback.
bool Container::Has(const std::type_info& type, const BindingId& id) const {
    return !state->Offers(type, id.text).empty() || (state->parent && state->parent->Has(type, id));
}

Container& Container::CreateSubContainer() {
    Container& child = *state->children.emplace_back(std::make_unique<Container>(this));
    Bind<SubContainer>(std::ref(child));
    return child;
}

void Container::Initialize() {
    Build();
    Start();
}

void Container::Build() {
    state->MakeAll();
    std::set<std::string> problems;
    state->Check(*this, problems);
    if (problems.empty()) return;
    std::string report = "The game cannot start:";
    for (const std::string& problem : problems) report += "\n  " + problem;
    throw ContainerError(report);
}

void Container::Start() {
    state->stage = State::Stage::Started;
    // A binding added by an Initialize joins the end and is started in this same loop.
    for (size_t i = 0; i < state->bindings.size(); ++i) {
        di::Binding& binding = state->bindings[i];
        if (!binding.asInitializable) continue;
        try {
            static_cast<IInitializable*>(binding.asInitializable(state->ObjectOf(binding)))->Initialize();
        } catch (const std::exception& error) {
            Log::Exception("{} failed to initialize: {}", di::NameOf(*binding.type), error.what());
        }
    }
}

void Container::Dispose() {
    // A second call, or one before Start, ends here.
    if (std::exchange(state->stage, State::Stage::Disposed) != State::Stage::Started) return;
    for (di::Binding& binding : state->bindings | std::views::reverse) {
        // A lazy object that was never used is not made just to be stopped.
        if (!binding.asDisposable || !binding.object) continue;
        try {
            static_cast<IDisposable*>(binding.asDisposable(binding.object.get()))->Dispose();
        } catch (const std::exception& error) {
            Log::Exception("{} failed to stop: {}", di::NameOf(*binding.type), error.what());
        }
    }
}

void Container::SetFallback(std::function<std::vector<void*>(const di::Request&)> find) {
    state->fallback = std::move(find);
}

std::vector<void*> Container::Find(const di::Request& request) {
    std::vector<void*> found = state->Search(request);
    // One demands exactly one object, while Optional accepts none but still rejects two.
    if (found.empty() && request.need == di::Need::One) throw ContainerError("Missing binding: " + Describe(request));
    if (found.size() > 1 && request.need != di::Need::All)
        throw ContainerError("More than one binding: " + Describe(request));
    return found;
}

void Container::Expect(const di::Request& request) {
    if (state->stage == State::Stage::Binding) state->expected.push_back(request);
}

}  // namespace tessary
