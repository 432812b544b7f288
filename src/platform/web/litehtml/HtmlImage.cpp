/*
 * Turns picture bytes into an ARGB32 cairo surface that is freed with its last shared owner.
 * Decode turns away empty or oversized input, then searches the start of the data to choose
 * between librsvg and gdk-pixbuf. Both paths give null on failure.
 */
#include "platform/web/litehtml/HtmlImage.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

// Takes over the caller's reference. Cairo reports a failed creation through the surface's status,
// not a null pointer, so the status decides, and a failed surface is destroyed here.
std::shared_ptr<cairo_surface_t> Own(cairo_surface_t* surface) {
  if (!surface) return nullptr;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::shared_ptr<cairo_surface_t>(surface, &cairo_surface_destroy);
}

bool LooksLikeSvg(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, 512);
  return head.find("<svg") != std::string_view::npos || head.find("<?xml") != std::string_view::npos;
}

std::shared_ptr<cairo_surface_t> DecodeSvg(std::string_view bytes) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    return nullptr;
  }
  gdouble width = 0, height = 0;
  // The negated comparisons also catch NaN. A drawing with no pixel size of its own, or with a
  // side under 1, is drawn at 100 by 100.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || !(width >= 1) || !(height >= 1)) {
    width = 100;
    height = 100;
  }
  // Each side is capped separately, so 4096 by 1024 gives a 2048 by 1024 surface.
  width = std::min<gdouble>(width, HtmlImage::kMaxSide);
  height = std::min<gdouble>(height, HtmlImage::kMaxSide);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                                        static_cast<int>(std::ceil(height)));
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, width, height};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error) g_error_free(error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return Own(surface);
}

// A picture that says it is huge is decoded smaller, before any pixel is kept.
void LimitSize(GdkPixbufLoader* loader, gint width, gint height, gpointer) {
  if (width <= HtmlImage::kMaxSide && height <= HtmlImage::kMaxSide) return;
  // One scale for both sides keeps the proportions: 4096 by 1024 gives 0.5, so 2048 by 512. At
  // 8000 by 2 the short side would truncate to 0, hence the floor of 1.
  const double scale = static_cast<double>(HtmlImage::kMaxSide) / std::max(width, height);
  gdk_pixbuf_loader_set_size(loader, std::max(1, static_cast<int>(width * scale)),
                             std::max(1, static_cast<int>(height * scale)));
}

std::shared_ptr<cairo_surface_t> DecodeRaster(std::string_view bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  // Must be connected before the first write, because the signal fires during loading, as soon as
  // the size is known.
  g_signal_connect(loader, "size-prepared", G_CALLBACK(&LimitSize), nullptr);
  GError* error = nullptr;
  const bool written =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error);
  if (error) g_clear_error(&error);
  // A loader has to be closed even after a failed write. Closing also finishes the decoding, so a
  // truncated picture can fail here.
  const bool closed = gdk_pixbuf_loader_close(loader, &error);
  if (error) g_clear_error(&error);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  std::shared_ptr<cairo_surface_t> result;
  if (pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (width > 0 && height > 0 && width <= HtmlImage::kMaxSide && height <= HtmlImage::kMaxSide &&
        gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && channels >= 3) {
      result = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
      if (result) {
        // Cairo requires a flush before its pixels are touched directly and a mark_dirty
        // afterwards.
        cairo_surface_flush(result.get());
        const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
        unsigned char* target = cairo_image_surface_get_data(result.get());
        const int targetStride = cairo_image_surface_get_stride(result.get());
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            const guchar* p = source + y * stride + x * channels;
            const unsigned a = alpha ? p[3] : 255;
            // Cairo wants colour premultiplied by alpha: a red of 200 at alpha 128 is stored as
            // 200 * 128 / 255 = 100.
            auto* out = reinterpret_cast<uint32_t*>(target + y * targetStride) + x;
            *out = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
          }
        cairo_surface_mark_dirty(result.get());
      }
    }
  }
  // The pixbuf belongs to the loader, so the loader is released only once the pixels are copied.
  g_object_unref(loader);
  return result;
}

}  // namespace

std::shared_ptr<cairo_surface_t> HtmlImage::Decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxBytes) return nullptr;
  return LooksLikeSvg(bytes) ? DecodeSvg(bytes) : DecodeRaster(bytes);
}

}  // namespace engine
