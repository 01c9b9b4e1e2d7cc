// A move-only type-erased callable with an inline buffer. Tween records hold several callables
// each (getter, setter, callbacks, link); keeping the usual small lambdas inline means that
// making and recycling pooled tweens does not touch the heap. A callable too large for the
// buffer still works: it is moved to the heap, the one case that allocates.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine::Tween {

template <class Signature, std::size_t BufferSize = 48>
class SmallFunction;

namespace Detail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
}  // namespace Detail

template <class R, class... Args, std::size_t BufferSize>
class SmallFunction<R(Args...), BufferSize> {
 public:
  SmallFunction() noexcept = default;
  SmallFunction(std::nullptr_t) noexcept {}  // NOLINT: implicit, like std::function

  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                     std::is_invocable_r_v<R, D&, Args...>>>
  SmallFunction(F&& callable) {  // NOLINT: implicit, like std::function
    // An empty std::function or a null pointer makes an empty callable, as std::function does.
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                  Detail::IsStdFunction<D>::value) {
      if (callable == nullptr) return;
    }
    if constexpr (FitsInline<D>()) {
      ::new (Storage()) D(std::forward<F>(callable));
      _ops = &InlineOps<D>;
    } else {
      ::new (Storage()) D*(new D(std::forward<F>(callable)));
      _ops = &HeapOps<D>;
    }
  }

  SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  SmallFunction(const SmallFunction&) = delete;
  SmallFunction& operator=(const SmallFunction&) = delete;
  ~SmallFunction() { Reset(); }

  void Reset() noexcept {
    if (_ops != nullptr) {
      _ops->Destroy(Storage());
      _ops = nullptr;
    }
  }

  explicit operator bool() const noexcept { return _ops != nullptr; }
  // Whether the callable lives in the buffer (false when empty or moved to the heap).
  bool IsInline() const noexcept { return _ops != nullptr && _ops->Inline; }

  R operator()(Args... args) { return _ops->Invoke(Storage(), std::forward<Args>(args)...); }

 private:
  struct Ops {
    R (*Invoke)(void*, Args&&...);
    void (*MoveTo)(void* from, void* to) noexcept;  // move-constructs at `to`, destroys `from`
    void (*Destroy)(void*) noexcept;
    bool Inline;
  };

  template <class D>
  static constexpr bool FitsInline() {
    return sizeof(D) <= BufferSize && alignof(D) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<D>;
  }

  template <class D>
  static D* As(void* storage) {
    return std::launder(static_cast<D*>(storage));
  }

  template <class D>
  static constexpr Ops InlineOps = {
      [](void* s, Args&&... args) -> R { return std::invoke(*As<D>(s), std::forward<Args>(args)...); },
      [](void* from, void* to) noexcept {
        ::new (to) D(std::move(*As<D>(from)));
        As<D>(from)->~D();
      },
      [](void* s) noexcept { As<D>(s)->~D(); },
      true};

  template <class D>
  static constexpr Ops HeapOps = {
      [](void* s, Args&&... args) -> R { return std::invoke(**As<D*>(s), std::forward<Args>(args)...); },
      [](void* from, void* to) noexcept { ::new (to) D*(*As<D*>(from)); },
      [](void* s) noexcept { delete *As<D*>(s); },
      false};

  void TakeFrom(SmallFunction& other) noexcept {
    if (other._ops != nullptr) {
      other._ops->MoveTo(other.Storage(), Storage());
      _ops = other._ops;
      other._ops = nullptr;
    }
  }

  void* Storage() noexcept { return static_cast<void*>(_buffer); }

  alignas(std::max_align_t) std::byte _buffer[BufferSize];
  const Ops* _ops = nullptr;
};

}  // namespace Engine::Tween
