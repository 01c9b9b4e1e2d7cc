// A UI event: listeners bound in the editor (persistent calls, read from content) and listeners
// added by code, invoked in that order, each group in the order it was added.
//
//   ListenerId id = button.OnClick().AddListener([this] { Buy(); });
//   button.OnClick().RemoveListener(id);
//
// Listeners receive the arguments by const reference. A listener may add and remove listeners
// while the event runs: one removed is not called any more, one added waits for the next
// Invoke. A copy of an event (a template's copy) takes the editor-bound listeners only: code
// added the others for the original.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/PersistentCall.h"

namespace Engine::UI {

struct ListenerId {
  std::uint64_t Value = 0;  // 0 is "no listener"
  friend bool operator==(const ListenerId&, const ListenerId&) = default;
};

template <class... Args>
class Event {
  static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                "event arguments are plain types; listeners receive them by const reference");

 public:
  using Listener = std::function<void(const Args&...)>;

  Event() = default;
  Event(const Event& other) : _persistent(other._persistent) {}
  // Takes the other's editor-bound listeners and keeps its own code-added ones.
  Event& operator=(const Event& other) {
    if (this != &other) _persistent = other._persistent;
    return *this;
  }
  ~Event() = default;

  ListenerId AddListener(Listener listener) {
    const ListenerId id{_nextId++};
    _listeners.push_back(Entry{id.Value, std::move(listener), false});
    return id;
  }
  void RemoveListener(ListenerId id) {
    for (Entry& entry : _listeners) {
      if (entry.Id == id.Value) entry.Removed = true;
    }
    Compact();
  }
  // Code-added listeners only; the editor-bound ones stay.
  void RemoveAllListeners() {
    for (Entry& entry : _listeners) entry.Removed = true;
    Compact();
  }

  void Invoke(const Args&... args) {
    const std::tuple<const Args&...> packed(args...);
    const Running running(*this);
    for (const PersistentCall& call : _persistent) call.Invoke(Params(), &packed);
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
      // By reference: a deque keeps the entry in place while listeners are added.
      const Entry& entry = _listeners[i];
      if (!entry.Removed && entry.Fn) entry.Fn(args...);
    }
  }

  std::size_t GetPersistentEventCount() const { return _persistent.size(); }
  const PersistentCall& GetPersistentCall(std::size_t index) const { return _persistent.at(index); }
  std::size_t GetListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return !e.Removed; }));
  }

  // Reads or walks the editor-bound listeners: a list of calls under `name`; absent is none.
  void Visit(FieldVisitor& v, std::string_view name) {
    std::size_t count = _persistent.size();
    if (!v.BeginList(name, count, Optional)) return;
    _persistent.resize(count);
    for (PersistentCall& call : _persistent) {
      if (!v.BeginStruct({}, Required)) continue;
      call.Visit(v, Params());
      v.EndStruct();
    }
    v.EndList();
  }

 private:
  struct Entry {
    std::uint64_t Id;
    Listener Fn;
    bool Removed;  // marked rather than erased: it may be the listener running now
  };
  // Counts nested Invokes, and compacts once the outermost one ends (also by an exception).
  class Running {
   public:
    explicit Running(Event& event) : _event(event) { ++_event._invoking; }
    ~Running() {
      --_event._invoking;
      _event.Compact();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    Event& _event;
  };

  static std::type_index Params() { return typeid(std::tuple<Args...>); }
  void Compact() {
    if (_invoking == 0) std::erase_if(_listeners, [](const Entry& e) { return e.Removed; });
  }

  std::vector<PersistentCall> _persistent;
  std::deque<Entry> _listeners;
  std::uint64_t _nextId = 1;
  int _invoking = 0;
};

}  // namespace Engine::UI
