// JPEG encode and decode of bitmaps (libjpeg-turbo's TurboJPEG API).
//
// Contract: pure functions, safe from any thread (each call uses its own
// TurboJPEG handle). Decoding reads only pictures of the kind the game
// writes (isGameJpeg: baseline, a few scans, bounded bytes and size), so a
// hostile picture costs a walk over its markers, never a long decode; any
// failure answers nullopt, never throws.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Bitmap.h"

namespace qm {

// The game's photos and thumbnails are 600 x 400 baseline JPEGs of one
// scan, about 30 KB at quality 80. The bounds leave room above that.
constexpr size_t kMaxJpegBytes = 512u << 10;
constexpr int kMaxJpegWidth = 1200, kMaxJpegHeight = 800;
constexpr int kMaxJpegScans = 3;  // a baseline picture may give each colour its own scan

// True for a whole baseline (sequential Huffman) JPEG within the bounds
// above: a walk over its markers, no decoding. Progressive, arithmetic,
// lossless and hierarchical pictures are refused, as is one cut short.
bool isGameJpeg(const uint8_t* data, size_t size);
inline bool isGameJpeg(const std::vector<uint8_t>& bytes) { return isGameJpeg(bytes.data(), bytes.size()); }

// The bitmap as a baseline JPEG of the given quality (1..100); empty on failure.
std::vector<uint8_t> encodeJpeg(const Bitmap& b, int quality);
// The picture at 1/scaleDenom of its size (1, 2, 4 or 8: decoded scaled, not
// resampled); nullopt for anything isGameJpeg refuses.
std::optional<Bitmap> decodeJpeg(const uint8_t* data, size_t size, int scaleDenom = 1);
inline std::optional<Bitmap> decodeJpeg(const std::vector<uint8_t>& bytes, int scaleDenom = 1) {
  return decodeJpeg(bytes.data(), bytes.size(), scaleDenom);
}

}  // namespace qm
