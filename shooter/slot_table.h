// The fixed tables that hold bullets, shots, items and effects.
//
// Each slot owns the storage of its record, so a spawn never allocates and a
// record stays at one address while it lives. Occupancy and held identifiers
// are kept in bitsets, which keeps the slot search and the identifier choice
// at a few word operations even when a table is nearly full.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

// One bit per slot (or per identifier).
template <int32_t kBits>
class SlotBits {
 public:
  bool test(int32_t i) const { return (words_[i >> 6] >> (i & 63)) & 1u; }
  void set(int32_t i) { words_[i >> 6] |= uint64_t{1} << (i & 63); }
  void reset(int32_t i) { words_[i >> 6] &= ~(uint64_t{1} << (i & 63)); }

  // Lowest clear bit in [from, to), or -1.
  int32_t first_clear(int32_t from, int32_t to) const {
    for (int32_t w = from >> 6; w <= (to - 1) >> 6; ++w) {
      uint64_t free = ~words_[w];
      if (w == from >> 6) free &= ~uint64_t{0} << (from & 63);
      if (free == 0) continue;
      const int32_t i = (w << 6) + std::countr_zero(free);
      return i < to ? i : -1;
    }
    return -1;
  }

  // Lowest set bit at or after `from`, or kBits.
  int32_t first_set(int32_t from) const {
    for (int32_t w = from >> 6; w < kWords; ++w) {
      uint64_t held = words_[w];
      if (w == from >> 6) held &= ~uint64_t{0} << (from & 63);
      if (held != 0) return (w << 6) + std::countr_zero(held);
    }
    return kBits;
  }

 private:
  static constexpr int32_t kWords = (kBits + 63) / 64;
  uint64_t words_[kWords] = {};
};

// A record type that carries an identifier unique among the live records of
// its table (bullets, shots, items; effects have none).
template <typename Record>
concept Identified = requires(Record r) { r.id; };

template <typename Record, int32_t kSlots>
class SlotTable {
 public:
  static constexpr int32_t size = kSlots;

  // The record in a slot, or nullptr when the slot is empty.
  Record* operator[](int32_t slot) { return used_.test(slot) ? &records_[slot] : nullptr; }
  const Record* operator[](int32_t slot) const { return used_.test(slot) ? &records_[slot] : nullptr; }

  // First occupied slot at or after `from`; `size` when there is none.
  int32_t next_live(int32_t from) const { return from >= kSlots ? kSlots : used_.first_set(from); }
  // First empty slot in [from, to), or -1.
  int32_t first_free(int32_t from, int32_t to) const { return used_.first_clear(from, to); }

  // Slot of the live record holding `id`, or -1.
  int32_t slot_of(int32_t id) const
    requires Identified<Record>
  {
    if (id < 0 || id >= kSlots || !ids_.test(id)) return -1;
    return slot_of_id_[id];
  }
  // Smallest identifier no live record holds, searching from `from` upward
  // and then from 0. Only called while a slot is free, so one exists.
  int32_t free_id(int32_t from) const
    requires Identified<Record>
  {
    const int32_t id = ids_.first_clear(from, kSlots);
    return id >= 0 ? id : ids_.first_clear(0, kSlots);
  }

  // Puts a fresh record (every field at its initial value) into an empty slot.
  Record& occupy(int32_t slot) {
    used_.set(slot);
    records_[slot] = Record{};
    return records_[slot];
  }
  Record& occupy(int32_t slot, int32_t id)
    requires Identified<Record>
  {
    Record& r = occupy(slot);
    r.id = id;
    ids_.set(id);
    slot_of_id_[id] = static_cast<int16_t>(slot);
    return r;
  }

  void vacate(int32_t slot) {
    if constexpr (Identified<Record>) ids_.reset(records_[slot].id);
    used_.reset(slot);
  }

 private:
  struct NoIds {};
  SlotBits<kSlots> used_;
  [[no_unique_address]] std::conditional_t<Identified<Record>, SlotBits<kSlots>, NoIds> ids_;
  [[no_unique_address]] std::conditional_t<Identified<Record>, int16_t[kSlots], NoIds> slot_of_id_;
  Record records_[kSlots];
};

// Places a new record by the rule every table shares. The search starts at
// slot 0, or at the middle slot when `half` is 1; a search from the middle
// stops short of the last slot and, finding nothing, clears `half` and starts
// again from 0. Identifiers: 0 when nothing is live; otherwise, with `half`
// 1, the smallest free one from the middle up (and `half` cleared), else the
// smallest free one from 0. Then the count rises and `half` flips, so in
// steady play new records keep going to the upper half.
// Returns nullptr (and changes nothing else) when the table is full.
template <typename Record, int32_t kSlots>
Record* claim_record(SlotTable<Record, kSlots>& table, int32_t& count, int32_t& half) {
  constexpr int32_t middle = kSlots / 2;
  int32_t slot = -1;
  if (half == 1) {
    slot = table.first_free(middle, kSlots - 1);
    if (slot < 0) half = 0;
  }
  if (half != 1) slot = table.first_free(0, kSlots);
  if (slot < 0) return nullptr;

  Record* record;
  if constexpr (Identified<Record>) {
    int32_t id = 0;
    if (count != 0) {
      const int32_t from = half == 1 ? middle : 0;
      half = 0;
      id = table.free_id(from);
    }
    record = &table.occupy(slot, id);
  } else {
    record = &table.occupy(slot);
  }
  count += 1;
  half = half == 0 ? 1 : 0;
  return record;
}

// Visits the live records in slot order, at most as many as `count` said
// before the walk; records placed further along during the walk are visited
// and count toward that number.
template <typename Record, int32_t kSlots, typename Visit>
void for_each_live(SlotTable<Record, kSlots>& table, int32_t count, Visit visit) {
  int32_t visited = 0;
  for (int32_t slot = table.next_live(0); slot < kSlots && visited < count; slot = table.next_live(slot + 1)) {
    ++visited;
    visit(*table[slot]);
  }
}

// Visits every occupied slot number in slot order; the visit may empty it.
template <typename Record, int32_t kSlots, typename Visit>
void for_each_live_slot(SlotTable<Record, kSlots>& table, Visit visit) {
  for (int32_t slot = table.next_live(0); slot < kSlots; slot = table.next_live(slot + 1)) visit(slot);
}
