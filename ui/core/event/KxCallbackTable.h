#pragma once

#include <functional>
#include <map>
#include <vector>

class KxClassInfo;
class KxEvent;

// Callbacks of one owner keyed by event class record: callback(owner, event).
template <typename Owner>
class KxCallbackTable {
 public:
  using Callback = std::function<void(Owner*, KxEvent*)>;

  // The only callback of type from now on.
  void replace(const KxClassInfo* type, Callback callback) {
    callbacks_[type].assign(1, std::move(callback));
  }
  void append(const KxClassInfo* type, Callback callback) {
    callbacks_[type].push_back(std::move(callback));
  }
  // A copy: a callback may listen, or destroy the table's owner, while the list runs.
  std::vector<Callback> callbacksFor(const KxClassInfo* type) const {
    auto found = callbacks_.find(type);
    return found == callbacks_.end() ? std::vector<Callback>() : found->second;
  }

 private:
  std::map<const KxClassInfo*, std::vector<Callback>> callbacks_;
};
