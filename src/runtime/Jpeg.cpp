#include "runtime/Jpeg.h"

#include <turbojpeg.h>

namespace qm {

namespace {
struct Handle {
  explicit Handle(bool compress) : h(compress ? tjInitCompress() : tjInitDecompress()) {}
  ~Handle() {
    if (h) tjDestroy(h);
  }
  tjhandle h;
};
}  // namespace

std::vector<uint8_t> encodeJpeg(const Bitmap& b, int quality) {
  if (b.empty() || b.rgba.size() < size_t(b.w) * size_t(b.h) * 4) return {};
  Handle t(true);
  if (!t.h) return {};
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
  if (!data || size < 4 || size > (64u << 20)) return std::nullopt;
  if (scaleDenom != 1 && scaleDenom != 2 && scaleDenom != 4 && scaleDenom != 8) return std::nullopt;
  Handle t(false);
  if (!t.h) return std::nullopt;
  int w = 0, h = 0, sub = 0, space = 0;
  if (tjDecompressHeader3(t.h, data, (unsigned long)size, &w, &h, &sub, &space) != 0) return std::nullopt;
  if (w <= 0 || h <= 0 || w > kMaxJpegSide || h > kMaxJpegSide) return std::nullopt;
  const tjscalingfactor f{1, scaleDenom};
  Bitmap b(TJSCALED(w, f), TJSCALED(h, f));
  if (tjDecompress2(t.h, data, (unsigned long)size, b.rgba.data(), b.w, b.w * 4, b.h, TJPF_RGBA, TJFLAG_FASTDCT) != 0)
    return std::nullopt;
  return b;
}

bool jpegSize(const std::vector<uint8_t>& bytes, int* w, int* h) {
  if (bytes.size() < 4 || bytes.size() > (64u << 20)) return false;
  Handle t(false);
  int sub = 0, space = 0;
  return t.h && tjDecompressHeader3(t.h, bytes.data(), (unsigned long)bytes.size(), w, h, &sub, &space) == 0;
}

}  // namespace qm
