#pragma once
// A standard list of pointers that owns what they point to.

#include <algorithm>
#include <list>

template <class T>
class TVlastnickySeznam : public std::list<T*> {
 public:
  TVlastnickySeznam() = default;
  TVlastnickySeznam(const TVlastnickySeznam&) = delete;
  TVlastnickySeznam& operator=(const TVlastnickySeznam&) = delete;
  ~TVlastnickySeznam() { SmazVse(); }

  // Front to back.
  void SmazVse() {
    while (!this->empty()) {
      delete this->front();
      this->pop_front();
    }
  }

  // Drops every entry of the record and deletes it once. A record that is not in the list
  // belongs to someone else and stays alive.
  void Smaz(T* zaznam) {
    if (std::find(this->begin(), this->end(), zaznam) == this->end()) return;
    this->remove(zaznam);
    delete zaznam;
  }
};
