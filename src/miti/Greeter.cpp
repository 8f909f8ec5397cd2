/*
 * The draws here reduce to randomReal(), which takes one number from the shared generator, so the
 * number and order of calls decide what later draws return. Ranges are half-open throughout.
 */
#include "miti/Greeter.h"

#include <cmath>

namespace qm {
namespace {

// The width is that of widthOf itself, not of the largest value drawn: random(10) gives "00" to
// "09".
std::string padLeft(int value, int widthOf) {
  std::string text = std::to_string(value);
  const std::size_t width = std::to_string(widthOf).size();
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// A Value as the text it sorts by: texts as they are, anything else as JSON.
std::string sortText(const Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

double Greeter::randomReal(double) { return rng_.uniform(); }

// The real stays below 1, so n itself is not reached; n = 0 gives 0 but still uses up a draw.
int Greeter::random(int n) { return static_cast<int>(std::trunc(randomReal() * n)); }

int Greeter::randomRange(int low, int high) { return random(high - low) + low; }

std::vector<int> Greeter::range(int a, int b) {
  int from = 0;
  int to = 10;
  if (b != kNotGiven) {
    from = a == kNotGiven ? 0 : a;
    to = b;
  } else if (a != kNotGiven) {
    to = a;
  }
  std::vector<int> out;
  for (int i = from; i < to; ++i) out.push_back(i);
  return out;
}

std::vector<int> Greeter::generatePermutation(int a, int b) {
  // rndOrder() takes its list by reference and empties it, so the range needs a named vector.
  std::vector<int> all = range(a, b);
  return rndOrder(all);
}

std::string Greeter::rndToStr(int n) { return padLeft(random(n), n); }

std::string Greeter::rndToStrRange(int low, int high) { return padLeft(randomRange(low, high), high); }

void Greeter::sortValues(ValueList& v) {
  const bool allNumbers =
      std::all_of(v.begin(), v.end(), [](const Value& e) { return e.is_number(); });
  if (allNumbers) {
    std::stable_sort(v.begin(), v.end(), [](const Value& x, const Value& y) {
      return x.get<double>() < y.get<double>();
    });
  } else {
    // One text in the list is enough to sort all of it as text, which puts 10 before 9.
    std::stable_sort(v.begin(), v.end(),
                     [](const Value& x, const Value& y) { return sortText(x) < sortText(y); });
  }
}

}  // namespace qm
