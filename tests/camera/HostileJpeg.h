// Pictures unlike the game's own, for the tests and benchmarks of the JPEG
// bounds: progressive, with many scans, too large, cut short.
#pragma once
#include <turbojpeg.h>

#include <cstdint>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Jpeg.h"

namespace qm::test {

// A picture with detail everywhere, so that every scan carries data.
inline Bitmap busyPicture(int w, int h) {
  Bitmap b(w, h);
  uint32_t s = 12345;
  for (size_t k = 0; k < b.rgba.size(); ++k) {
    s = s * 1103515245u + 12345u;
    b.rgba[k] = (k % 4 == 3) ? 255 : uint8_t(s >> 24);
  }
  return b;
}

// The same encoder the game uses, asked for a progressive picture.
inline std::vector<uint8_t> progressiveJpeg(const Bitmap& b, int quality = 80) {
  tjhandle t = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> bytes;
  if (t && tjCompress2(t, b.rgba.data(), b.w, b.w * 4, b.h, TJPF_RGBA, &out, &size, TJSAMP_420, quality,
                       TJFLAG_PROGRESSIVE) == 0)
    bytes.assign(out, out + size);
  tjFree(out);
  if (t) tjDestroy(t);
  return bytes;
}

// Where each scan (its SOS header and entropy-coded data) starts, and where
// the picture's end marker is.
inline std::vector<size_t> scanStarts(const std::vector<uint8_t>& j, size_t* eoi) {
  std::vector<size_t> out;
  size_t i = 2;
  while (i + 4 <= j.size()) {
    const uint8_t m = j[i + 1];
    if (m == 0xD9) break;
    const size_t len = (size_t(j[i + 2]) << 8) | j[i + 3];
    if (m != 0xDA) {
      i += 2 + len;
      continue;
    }
    out.push_back(i);
    i += 2 + len;
    while (i + 1 < j.size() && !(j[i] == 0xFF && j[i + 1] != 0 && !(j[i + 1] >= 0xD0 && j[i + 1] <= 0xD7))) ++i;
  }
  *eoi = i;
  return out;
}

// The picture with its last scan repeated `extra` more times (for a
// progressive picture each repeat is another refinement pass to decode).
inline std::vector<uint8_t> withRepeatedLastScan(const std::vector<uint8_t>& j, int extra) {
  size_t eoi = 0;
  const std::vector<size_t> scans = scanStarts(j, &eoi);
  if (scans.empty()) return j;
  std::vector<uint8_t> out(j.begin(), j.begin() + long(eoi));
  for (int k = 0; k < extra; ++k) out.insert(out.end(), j.begin() + long(scans.back()), j.begin() + long(eoi));
  out.insert(out.end(), j.begin() + long(eoi), j.end());
  return out;
}

// The picture with its smallest scan repeated until the whole is at least
// `bytes` long: many scans of a few bytes each, every one of which a
// decoder runs over every block of the picture.
inline std::vector<uint8_t> withManySmallScans(const std::vector<uint8_t>& j, size_t bytes) {
  size_t eoi = 0;
  const std::vector<size_t> scans = scanStarts(j, &eoi);
  if (scans.empty()) return j;
  size_t best = 0, bestLen = SIZE_MAX;
  for (size_t k = 0; k < scans.size(); ++k) {
    const size_t end = k + 1 < scans.size() ? scans[k + 1] : eoi;
    if (end - scans[k] < bestLen) best = k, bestLen = end - scans[k];
  }
  const size_t from = scans[best], to = from + bestLen;
  std::vector<uint8_t> out(j.begin(), j.begin() + long(to));
  while (out.size() + (j.size() - to) < bytes) out.insert(out.end(), j.begin() + long(from), j.begin() + long(to));
  out.insert(out.end(), j.begin() + long(to), j.end());
  return out;
}

// A flat picture: its scans past the first are nearly empty.
inline Bitmap flatPicture(int w, int h) {
  Bitmap b(w, h);
  for (size_t k = 0; k < b.rgba.size(); ++k) b.rgba[k] = (k % 4 == 3) ? 255 : 128;
  return b;
}

}  // namespace qm::test
