#pragma once

#include <utility>

// One counted reference to an object that counts its own (retain() and release(), the last
// release destroys it). A new object starts with one reference, which a holder takes over with
// adopt; a plain pointer handed to share() gains one more. Copies share, moves hand over, and
// the holder's end gives its reference back, so no code outside the counted class calls
// release().
template <typename T>
class KxRefPtr {
 public:
  KxRefPtr() = default;
  KxRefPtr(const KxRefPtr& other) : object_(other.object_) {
    if (object_) object_->retain();
  }
  KxRefPtr(KxRefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  KxRefPtr& operator=(KxRefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~KxRefPtr() {
    if (object_) object_->release();
  }

  // Takes over the one reference the caller holds (a new object's first).
  static KxRefPtr adopt(T* object) {
    KxRefPtr holder;
    holder.object_ = object;
    return holder;
  }
  // Adds a reference of its own to one somebody else holds.
  static KxRefPtr share(T* object) {
    if (object) object->retain();
    return adopt(object);
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { KxRefPtr().swap(*this); }
  void swap(KxRefPtr& other) noexcept { std::swap(object_, other.object_); }

 private:
  T* object_ = nullptr;
};

template <typename T>
bool operator==(const KxRefPtr<T>& holder, const T* object) {
  return holder.get() == object;
}
template <typename T>
bool operator!=(const KxRefPtr<T>& holder, const T* object) {
  return holder.get() != object;
}
