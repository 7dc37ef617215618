#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/container/inject.h"
#include "platform/reactive/subject.h"

namespace tessary {

/// Started by the container in binding order, and stopped in reverse before anything is destroyed.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace di {

using Cast = void* (*)(void*);

template <class From, class To>
void* Upcast(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

template <class From, class To>
constexpr Cast UpcastIfBase() {
    if constexpr (std::is_convertible_v<From*, To*>) return Upcast<From, To>;
    return nullptr;
}

struct Contract {
    const std::type_info* type;
    Cast cast;
};

/// One object, and the contracts and ids under which it is found.
struct Binding {
    const std::type_info* type = nullptr;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> object;
    std::vector<Contract> contracts;
    std::vector<std::string> ids{""};
    Cast asInitializable = nullptr;
    Cast asDisposable = nullptr;
    std::function<bool(const Consumer&)> visibleTo;
    bool lazy = false;
    bool making = false;
};

}  // namespace di

/// Says more about the binding just made.
template <class T>
class Binder {
public:
    explicit Binder(di::Binding& binding) : binding(binding) {}

    /// Offers the object under these interfaces too.
    template <class... Interface>
    Binder As() {
        (binding.contracts.push_back({&typeid(Interface), di::Upcast<T, Interface>}), ...);
        return *this;
    }

    /// Found only under this id.
    Binder WithId(const BindingId& id) {
        binding.ids = {id.text};
        return *this;
    }

    /// Found under this id as well.
    Binder AlsoWithId(const BindingId& id) {
        binding.ids.push_back(id.text);
        return *this;
    }

    /// Made on first use instead of at start.
    Binder Lazy() {
        binding.lazy = true;
        return *this;
    }

    /// Hides the class itself from all but `Consumer` and the classes derived from it. Its interfaces stay visible.
    template <class Consumer>
    Binder OnlyFor() {
        binding.visibleTo = [](const di::Consumer& consumer) { return consumer.template IsA<Consumer>(); };
        return *this;
    }

    /// Hides the class itself from everybody.
    Binder InterfacesOnly() {
        binding.visibleTo = [](const di::Consumer&) { return false; };
        return *this;
    }

private:
    di::Binding& binding;
};

/// Makes, wires and owns the objects of one scene. What it lacks it asks of its parent.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// One `T`, made at start with these constructor arguments and found as itself and as the signals it `Emits`.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        return BindFactory<T>([... args = std::move(args)] { return std::make_shared<T>(args...); });
    }

    /// One `T`, made by a function that answers a shared pointer to it.
    template <class T, class Factory>
    Binder<T> BindFactory(Factory make) {
        auto makeInjected = [this, make = std::move(make)]() -> std::shared_ptr<void> {
            const di::Construction scope(this, di::Consumer::Of<T>());
            return std::shared_ptr<T>(make());
        };
        return Register<T>(std::move(makeInjected), di::UpcastIfBase<T, IInitializable>(),
                           di::UpcastIfBase<T, IDisposable>());
    }

    /// A plain value, such as a configuration record or a function.
    template <class T>
    Binder<T> BindValue(T value) {
        return Register<T>([held = std::make_shared<T>(std::move(value))] { return held; });
    }

    /// An object that somebody else owns, starts and stops.
    template <class T>
    Binder<T> BindInstance(T& object) {
        return Register<T>([&object] { return std::shared_ptr<void>(std::shared_ptr<void>(), &object); });
    }

    /// A `T` that lives inside another bound object, such as a controller's property.
    template <class T, class Owner, class Getter>
    Binder<T> BindFrom(Getter get) {
        return Register<T>([this, get] {
                   const T& part = std::invoke(get, Resolve<Owner>());
                   return std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<T*>(&part));
               })
            .Lazy();
    }

    /// A signal that anybody may raise: found as `Subject<X>` and as its stream.
    template <class X>
    Binder<Subject<X>> BindSubject() {
        return Bind<Subject<X>>().template As<StreamOf<X>>();
    }

    /// Shared state: found as `ReactiveProperty<T>`, as the read-only property and as the stream.
    template <class T>
    Binder<ReactiveProperty<T>> BindProperty(T initial = {}) {
        return Bind<ReactiveProperty<T>>(std::move(initial))
            .template As<IReadOnlyReactiveProperty<T>, IObservable<T>>();
    }

    /// From now on `Interface` is a `Decorator`, constructed with a reference to what it was so far.
    template <class Interface, class Decorator>
    Binder<Decorator> Decorate() {
        auto inner = Withdraw(typeid(Interface), {});
        if (!inner) throw ContainerError("Nothing to decorate: " + di::NameOf(typeid(Interface)));
        return BindFactory<Decorator>(
                   [inner] { return std::make_shared<Decorator>(*static_cast<Interface*>(inner())); })
            .template As<Interface>();
    }

    /// With `HasBinding` and a new binding, this makes bind-if-absent and rebind.
    template <class T>
    void Unbind(const BindingId& id = {}) {
        Withdraw(typeid(T), id);
    }

    template <class T>
    bool HasBinding(const BindingId& id = {}) const {
        return Has(typeid(T), id);
    }

    /// Runs `T::InstallBindings(container)`.
    template <class T, class... Args>
    void Install(Args&&... args) {
        T{std::forward<Args>(args)...}.InstallBindings(*this);
    }

    /// A child whose bindings this container cannot see. It starts, at this place in the order, and stops with it.
    Container& CreateSubContainer();

    template <class T>
    T& Resolve(const BindingId& id = {}) {
        return *static_cast<T*>(Find(di::Request::For<T>(id, di::Need::One)).front());
    }

    template <class T>
    T* TryResolve(const BindingId& id = {}) {
        const auto found = Find(di::Request::For<T>(id, di::Need::Optional));
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    /// An object with injected members that the caller owns. Inject `Container` itself to call this.
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args) {
        const di::Construction scope(this, di::Consumer::Of<T>());
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    /// Makes the objects, checks every dependency (one `ContainerError` lists all that are missing), then initializes.
    void Initialize();
    /// The two halves of `Initialize`, for a scene that wakes its components in between.
    void Build();
    void Start();
    /// Stops the objects; they are destroyed with the container.
    void Dispose();

    /// Asked for whatever no binding offers: this is how a scene offers its items.
    void SetFallback(std::function<std::vector<void*>(const di::Request&)> find);
    std::vector<void*> Find(const di::Request& request);
    /// Notes a dependency to check at start.
    void Expect(const di::Request& request);

private:
    template <class T>
    Binder<T> Register(std::function<std::shared_ptr<void>()> make, di::Cast asInitializable = nullptr,
                       di::Cast asDisposable = nullptr) {
        Binder<T> binder(Add(typeid(T), std::move(make), asInitializable, asDisposable));
        binder.template As<T>();
        if constexpr (requires { typename T::EmittedStreams; }) {
            [&]<class... Stream>(std::tuple<Stream...>*) {
                binder.template As<Stream...>();
            }(static_cast<typename T::EmittedStreams*>(nullptr));
        }
        return binder;
    }

    di::Binding& Add(const std::type_info& type, std::function<std::shared_ptr<void>()> make, di::Cast asInitializable,
                     di::Cast asDisposable);
    std::function<void*()> Withdraw(const std::type_info& type, const BindingId& id);
    bool Has(const std::type_info& type, const BindingId& id) const;

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tessary
