// Random helpers the puzzles use: draws, ranges, shuffles and padded number
// texts. Every draw comes from the game's one seeded Random, so a replay with
// the same seed makes the same puzzles. Not thread-safe (neither is Random).
#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/Random.h"
#include "runtime/Value.h"

namespace qm {

// A list as the scripts see it: numbers and texts mixed.
using ValueList = std::vector<Value>;

class Greeter {
 public:
  // Marks an argument of range() as not given.
  static constexpr int kNotGiven = -99999;

  // `rng` must outlive the Greeter.
  explicit Greeter(Random& rng) : rng_(rng) {}

  // Real in [0, 1). The argument is ignored (scripts pass one).
  double randomReal(double ignored = 0);
  double uniformDistribution() { return randomReal(); }
  // int(randomReal() * n), truncated toward zero: 0..n-1 for n > 0.
  int random(int n);
  // low..high-1.
  int randomRange(int low, int high);
  // a..b-1 ascending (empty when a >= b); range(a) is 0..a-1; range() is 0..9.
  static std::vector<int> range(int a = kNotGiven, int b = kNotGiven);
  // A random order of a..b-1.
  std::vector<int> generatePermutation(int a, int b);
  // random(n) as decimal text, left-padded with '0' to as many characters as
  // n has ("000".."099" for 100).
  std::string rndToStr(int n);
  // randomRange(low, high), padded to the width of high.
  std::string rndToStrRange(int low, int high);

  // Moves the elements of `list` into a new list in random order, drawing
  // position random(remaining) each time. `list` is left empty.
  template <class T>
  std::vector<T> rndOrder(std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    while (!list.empty()) {
      const auto at = static_cast<std::size_t>(random(static_cast<int>(list.size())));
      out.push_back(std::move(list[at]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
  }

  // The first n of rndOrder(list) (all of them when n is larger); empties `list`.
  template <class T>
  std::vector<T> rndOrderRange(std::vector<T>& list, int n) {
    std::vector<T> out = rndOrder(list);
    if (n < 0) n = 0;
    if (static_cast<std::size_t>(n) < out.size()) out.resize(static_cast<std::size_t>(n));
    return out;
  }

  // rndOrderRange, then sorted ascending: numbers by value, otherwise as texts
  // (a list of Values mixing numbers and texts sorts every element as text).
  template <class T>
  std::vector<T> rndOrderRangeSort(std::vector<T>& list, int n) {
    std::vector<T> out = rndOrderRange(list, n);
    sortAscending(out);
    return out;
  }

  // One element at position random(size); nothing for an empty list.
  template <class T>
  std::optional<T> rndSelect(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(random(static_cast<int>(list.size())))];
  }

  // n independent rndSelect draws (n empty entries for an empty list).
  template <class T>
  std::vector<std::optional<T>> rndArray(const std::vector<T>& list, int n) {
    std::vector<std::optional<T>> out;
    for (int i = 0; i < n; ++i) out.push_back(rndSelect(list));
    return out;
  }

  // rndArray(list, target.size()) drawn again until it differs from `target`
  // somewhere. When no draw can differ (empty target, or every element equal
  // to the target entry it would replace) the first draw is returned.
  template <class T>
  std::vector<std::optional<T>> rndDiffArray(const std::vector<T>& list,
                                             const std::vector<T>& target) {
    const int n = static_cast<int>(target.size());
    std::vector<std::optional<T>> draw = rndArray(list, n);
    if (!canDiffer(list, target)) return draw;
    while (!differs(draw, target)) draw = rndArray(list, n);
    return draw;
  }

  // True when some position i < a.size() holds different elements (a missing
  // b[i] counts as different).
  template <class T>
  static bool differs(const std::vector<std::optional<T>>& a, const std::vector<T>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (i >= b.size() || !a[i] || !(*a[i] == b[i])) return true;
    return false;
  }

 private:
  template <class T>
  static bool canDiffer(const std::vector<T>& list, const std::vector<T>& target) {
    if (target.empty()) return false;
    if (list.empty()) return true;  // every draw is empty, unlike any element
    for (const T& want : target)
      for (const T& have : list)
        if (!(have == want)) return true;
    return false;
  }

  template <class T>
  static void sortAscending(std::vector<T>& v) {
    if constexpr (std::is_same_v<T, Value>)
      sortValues(v);
    else
      std::sort(v.begin(), v.end());
  }
  static void sortValues(ValueList& v);

  Random& rng_;
};

}  // namespace qm
