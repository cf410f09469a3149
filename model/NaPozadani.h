#pragma once
// A part that most objects never fill, made only when it is first changed: until then it reads
// as an empty one and costs a null pointer. Reading never makes it, so readers on several
// threads share the one empty part.

#include <memory>

template <class T>
class TNaPozadani {
 public:
  const T* operator->() const { return cast_ ? cast_.get() : &Prazdna(); }
  const T& operator*() const { return *operator->(); }

  // The part to change, made now when it was not yet.
  T& Zmen() {
    if (!cast_) cast_ = std::make_unique<T>();
    return *cast_;
  }
  // Takes over the part given, null going back to none.
  void reset(T* cast = nullptr) { cast_.reset(cast); }

 private:
  static const T& Prazdna() {
    static const T prazdna;
    return prazdna;
  }

  std::unique_ptr<T> cast_;
};
