#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Intrusive reference count. Everything the engine shares (nodes, actions, textures) derives from Ref
// and is held through Ptr. The engine is single-threaded, so the count is a plain integer.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++refCount_; }
    void release() const {
        if (--refCount_ == 0) delete this;
    }
    int referenceCount() const { return refCount_; }

  protected:
    virtual ~Ref() = default;

  private:
    mutable int refCount_ = 0;
};

// Strong pointer to a Ref. A Ptr can be made from a raw pointer at any time (`Ptr<Node>(this)`),
// which is what lets a callback keep its node alive while it runs.
template <class T>
class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    template <class U>
    Ptr(Ptr<U>&& o) noexcept : p_(o.detach()) {}
    ~Ptr() {
        if (p_) p_->release();
    }

    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

    // Gives up ownership without releasing.
    T* detach() { return std::exchange(p_, nullptr); }

  private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

template <class T, class U>
Ptr<T> ptr_cast(const Ptr<U>& p) {
    return Ptr<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace engine
