#pragma once
// Storage of the display-list records: fixed blocks that never move, so a record's address
// stays valid until the list is emptied, and that are kept when it is emptied. Every rebuild
// empties the list and adds a few hundred thousand records again; with the blocks kept it
// writes into memory it already has instead of freeing and allocating it all once more.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

template <class T, std::size_t BLOK = 512>
class C_Zasoba {
 public:
  // The next record: a used one of an earlier filling (the caller sets every member it needs)
  // or a new default one. Throws std::bad_alloc when a block cannot be had; the storage is
  // then as it was.
  T& Pridej() {
    if (dalsi_ == konec_) NajdiBlok();
    ++pouzito;
    return *dalsi_++;
  }
  // Forgets the last record (it stays for reuse).
  void pop_back() {
    if (!pouzito) return;
    --pouzito;
    T* blok = bloky[pouzito / BLOK].get();
    dalsi_ = blok + pouzito % BLOK;
    konec_ = blok + BLOK;
  }
  // Forgets every record; the blocks stay for the next filling, as many as twice the filling
  // just ended took (a small route after a large one does not hold the large one's memory).
  void clear() {
    const std::size_t potreba = (pouzito + BLOK - 1) / BLOK;
    if (bloky.size() > 2 * potreba + 2) bloky.resize(2 * potreba + 2);
    pouzito = 0;
    dalsi_ = konec_ = nullptr;
  }
  // Gives the blocks back too.
  void Uvolni() {
    clear();
    bloky.clear();
    bloky.shrink_to_fit();
  }

  std::size_t size() const { return pouzito; }
  bool empty() const { return pouzito == 0; }
  T& operator[](std::size_t i) { return bloky[i / BLOK][i % BLOK]; }
  const T& operator[](std::size_t i) const { return bloky[i / BLOK][i % BLOK]; }

  // The records in the order they were added.
  template <class Z, class R>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = R*;
    using reference = R&;
    Iterator() = default;
    Iterator(Z* z, std::size_t i) : z_(z), i_(i) {}
    R& operator*() const { return (*z_)[i_]; }
    R* operator->() const { return &(*z_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator k = *this;
      ++i_;
      return k;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }
    bool operator!=(const Iterator& o) const { return i_ != o.i_; }

   private:
    Z* z_ = nullptr;
    std::size_t i_ = 0;
  };
  using iterator = Iterator<C_Zasoba, T>;
  using const_iterator = Iterator<const C_Zasoba, const T>;
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, pouzito); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, pouzito); }

 private:
  // The block of the next record: a kept one, or a new one at the end.
  void NajdiBlok() {
    const std::size_t b = pouzito / BLOK;
    if (b == bloky.size()) bloky.push_back(std::make_unique<T[]>(BLOK));
    dalsi_ = bloky[b].get();
    konec_ = dalsi_ + BLOK;
  }

  std::vector<std::unique_ptr<T[]>> bloky;
  std::size_t pouzito = 0;
  T* dalsi_ = nullptr;  // the next free record in the current block
  T* konec_ = nullptr;  // the end of the current block
};
