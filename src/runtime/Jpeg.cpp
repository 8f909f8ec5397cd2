/*
 * Turns bitmaps into JPEG bytes and back through TurboJPEG. Decoding first walks the markers
 * without touching a pixel, and the library sees the bytes only once their structure, frame size
 * and scan count fit the limits. Both directions keep their TurboJPEG instance in a small owner
 * that destroys it on every return path.
 */
#include "runtime/Jpeg.h"

#include <turbojpeg.h>

namespace qm {

namespace {
// h is null when TurboJPEG could not create an instance, so callers test it before use.
struct Handle {
  explicit Handle(bool compress) : h(compress ? tjInitCompress() : tjInitDecompress()) {}
  ~Handle() {
    if (h) tjDestroy(h);
  }
  tjhandle h;
};
}  // namespace

bool isGameJpeg(const uint8_t* data, size_t size) {
  if (!data || size < 4 || size > kMaxJpegBytes || data[0] != 0xFF || data[1] != 0xD8) return false;
  size_t i = 2;
  bool frame = false;
  int scans = 0;
  auto u16 = [&](size_t at) { return (size_t(data[at]) << 8) | data[at + 1]; };
  while (i < size) {
    if (data[i] != 0xFF) return false;
    while (i < size && data[i] == 0xFF) ++i;  // fill bytes
    if (i >= size) return false;
    const uint8_t m = data[i++];
    if (m == 0xD9) return frame && scans > 0;  // end of picture
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) return false;  // no segment may start here
    if (i + 2 > size) return false;
    // The length counts its own two bytes but not the marker, so less than 2 is malformed and i +
    // len is where the next marker must start.
    const size_t len = u16(i);
    if (len < 2 || i + len > size) return false;
    if (m == 0xC0) {  // baseline frame: precision, height, width, components
      // A length of at least 8 that also fits in the buffer keeps the reads up to data[i + 7] in
      // bounds. A second frame header is refused.
      if (frame || len < 8 || data[i + 2] != 8) return false;
      const size_t h = u16(i + 3), w = u16(i + 5);
      const int comps = data[i + 7];
      if (w == 0 || h == 0 || int(w) > kMaxJpegWidth || int(h) > kMaxJpegHeight || (comps != 1 && comps != 3))
        return false;
      frame = true;
    } else if ((m >= 0xC1 && m <= 0xCF && m != 0xC4) || m == 0xDE || m == 0xDF) {
      return false;  // any other kind of frame, arithmetic coding, hierarchy
    } else if (m == 0xDA) {
      if (!frame || ++scans > kMaxJpegScans) return false;
      i += len;
      // The entropy-coded data runs to the next marker (FF then neither 00
      // nor a restart marker).
      while (i + 1 < size && !(data[i] == 0xFF && data[i + 1] != 0x00 && !(data[i + 1] >= 0xD0 && data[i + 1] <= 0xD7)))
        ++i;
      // The data ended with no marker after the scan, so the picture is cut short. Otherwise i
      // rests on the FF that the outer loop expects.
      if (i + 1 >= size) return false;
      continue;
    }
    i += len;
  }
  return false;
}

std::vector<uint8_t> encodeJpeg(const Bitmap& b, int quality) {
  if (b.empty() || b.rgba.size() < size_t(b.w) * size_t(b.h) * 4) return {};
  Handle t(true);
  if (!t.h) return {};
  // Starting from null lets TurboJPEG allocate the output, which is why tjFree releases it, after
  // a failure too.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const int rc = tjCompress2(t.h, b.rgba.data(), b.w, b.w * 4, b.h, TJPF_RGBA, &out, &size, TJSAMP_420, quality,
                             TJFLAG_FASTDCT);
  std::vector<uint8_t> bytes;
  if (rc == 0 && out) bytes.assign(out, out + size);
  tjFree(out);
  return bytes;
}

std::optional<Bitmap> decodeJpeg(const uint8_t* data, size_t size, int scaleDenom) {
  if (!isGameJpeg(data, size)) return std::nullopt;
  if (scaleDenom != 1 && scaleDenom != 2 && scaleDenom != 4 && scaleDenom != 8) return std::nullopt;
  Handle t(false);
  if (!t.h) return std::nullopt;
  int w = 0, h = 0, sub = 0, space = 0;
  if (tjDecompressHeader3(t.h, data, (unsigned long)size, &w, &h, &sub, &space) != 0) return std::nullopt;
  if (w <= 0 || h <= 0 || w > kMaxJpegWidth || h > kMaxJpegHeight) return std::nullopt;
  const tjscalingfactor f{1, scaleDenom};
  // TJSCALED rounds up: at 1/8, 600 becomes 75 and 601 becomes 76. The buffer must have this size,
  // as TurboJPEG picks its scaling from the width and height passed below.
  Bitmap b(TJSCALED(w, f), TJSCALED(h, f));
  if (tjDecompress2(t.h, data, (unsigned long)size, b.rgba.data(), b.w, b.w * 4, b.h, TJPF_RGBA, TJFLAG_FASTDCT) != 0)
    return std::nullopt;
  return b;
}

}  // namespace qm
