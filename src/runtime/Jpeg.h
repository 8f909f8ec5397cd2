// JPEG encode and decode of bitmaps (libjpeg-turbo's TurboJPEG API).
//
// Contract: pure functions, safe from any thread (each call uses its own
// TurboJPEG handle). Decoding checks the header and refuses pictures larger
// than kMaxSide per side; any failure answers nullopt, never throws.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Bitmap.h"

namespace qm {

constexpr int kMaxJpegSide = 4096;

// The bitmap as a baseline JPEG of the given quality (1..100); empty on failure.
std::vector<uint8_t> encodeJpeg(const Bitmap& b, int quality);
// The picture at 1/scaleDenom of its size (1, 2, 4 or 8: decoded scaled, not resampled).
std::optional<Bitmap> decodeJpeg(const uint8_t* data, size_t size, int scaleDenom = 1);
inline std::optional<Bitmap> decodeJpeg(const std::vector<uint8_t>& bytes, int scaleDenom = 1) {
  return decodeJpeg(bytes.data(), bytes.size(), scaleDenom);
}

// The picture's size from its header; false when the header does not read.
bool jpegSize(const std::vector<uint8_t>& bytes, int* w, int* h);

}  // namespace qm
