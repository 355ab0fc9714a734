#pragma once

#include <memory>
#include <utility>

namespace zizovu {

/// The base of whatever a callback or a handle may outlive.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    /// Wraps a callback so that it does nothing once this object has gone.
    template <class Callback>
    auto guard(Callback callback) const
    {
        return [alive = token(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (*alive)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    ~Mortal() { expire(); }

    /// Makes the handles and guards given out so far treat this object as gone, ahead of its destruction.
    void expire()
    {
        if (alive_)
            *std::exchange(alive_, nullptr) = false;
    }

private:
    template <class>
    friend class Weak;

    std::shared_ptr<const bool> token() const
    {
        if (!alive_)
            alive_ = std::make_shared<bool>(true);
        return alive_;
    }

    mutable std::shared_ptr<bool> alive_;
};

/// A pointer that owns nothing and goes null when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? static_cast<const Mortal*>(object)->token() : nullptr) {}
    Weak(T& object) : Weak(&object) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace zizovu
