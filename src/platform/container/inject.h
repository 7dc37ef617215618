#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tessary {

class Container;

/// Tells bindings of one type apart: a text or an enumerator.
struct BindingId {
    BindingId() = default;
    BindingId(const char* text) : text(text) {}
    BindingId(std::string text) : text(std::move(text)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    BindingId(Enum value) : text("#" + std::to_string(std::to_underlying(value))) {}

    std::string text;
};

namespace di {

std::string NameOf(const std::type_info& type);

/// The class whose member asks for something.
struct Consumer {
    template <class T>
    static Consumer Of() {
        return {&typeid(T), [] { throw static_cast<T*>(nullptr); }};
    }

    /// Catching a thrown pointer is the one portable way to test a base class without an object.
    template <class Base>
    bool IsA() const {
        try {
            if (throwPointer) throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

    const std::type_info* type = nullptr;
    void (*throwPointer)() = nullptr;
};

enum class Need { One, Optional, All };

/// Something that no binding lists and that is asked for its interfaces instead: a component of the scene.
struct Object {
    virtual ~Object() = default;
};

template <class T>
void* CrossCast(Object* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<T*>(object);
    } else {
        return nullptr;
    }
}

struct Request {
    /// Scene handles and components say how to make themselves from an item with a static `FromItem`.
    using Maker = std::shared_ptr<void> (*)(const void* item);

    template <class T>
    static Request For(const BindingId& id, Need need) {
        Maker fromItem = nullptr;
        if constexpr (requires { &T::template FromItem<T>; } && !std::is_abstract_v<T>)
            fromItem = &T::template FromItem<T>;
        return {&typeid(T), id.text, need, fromItem, CrossCast<T>, {}};
    }

    const std::type_info* type;
    std::string id;
    Need need;
    Maker fromItem;
    void* (*crossCast)(Object*);
    Consumer consumer;
};

/// While one lives, new `Inject` members belong to its container.
class Construction {
public:
    Construction(Container* container, Consumer consumer);
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;

private:
    friend class Slot;
    Container* container;
    Consumer consumer;
    Construction* outer;
};

class Slot {
public:
    explicit Slot(Request request);
    const std::vector<void*>& Objects() const { return objects ? *objects : Resolve(); }

private:
    const std::vector<void*>& Resolve() const;

    Container* container;
    Request request;
    mutable std::optional<std::vector<void*>> objects;
};

}  // namespace di

/// A dependency, as a member of a class that the container makes. It resolves on first use, so cycles are fine,
/// but a constructor must not use it.
template <class T>
class Inject {
public:
    Inject() : Inject(BindingId()) {}
    explicit Inject(const BindingId& id) : slot(di::Request::For<T>(id, di::Need::One)) {}

    T* Get() const { return static_cast<T*>(slot.Objects().front()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    di::Slot slot;
};

/// A dependency that some builds do not bind.
template <class T>
class InjectOptional {
public:
    InjectOptional() : InjectOptional(BindingId()) {}
    explicit InjectOptional(const BindingId& id) : slot(di::Request::For<T>(id, di::Need::Optional)) {}

    T* Get() const { return slot.Objects().empty() ? nullptr : static_cast<T*>(slot.Objects().front()); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    di::Slot slot;
};

/// Everything bound as `T`, in binding order, as a range of pointers.
template <class T>
class InjectAll {
public:
    InjectAll() : InjectAll(BindingId()) {}
    explicit InjectAll(const BindingId& id) : slot(di::Request::For<T>(id, di::Need::All)) {}

    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    size_t size() const { return Items().size(); }

private:
    const std::vector<T*>& Items() const {
        if (items.empty()) {
            for (void* object : slot.Objects()) items.push_back(static_cast<T*>(object));
        }
        return items;
    }

    di::Slot slot;
    mutable std::vector<T*> items;
};

}  // namespace tessary
