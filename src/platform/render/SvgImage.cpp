/*
 * Parses an SVG with librsvg and draws it through a cairo surface into straight RGBA bytes. Load
 * hands out an object only once it has a handle and a positive size, which Rasterise relies on
 * when it divides by that size. Failures come back as null or an empty vector with the reason in
 * `error`, which success leaves untouched.
 */
#include "platform/render/SvgImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace engine {

namespace {

RsvgHandle* AsHandle(void* handle) { return static_cast<RsvgHandle*>(handle); }

// Consumes the GError: the text is copied before the error is freed, and the fallback serves when
// there is no error or no message.
std::string TakeMessage(GError* error, const char* fallback) {
  std::string message = error != nullptr && error->message != nullptr ? error->message : fallback;
  if (error != nullptr) g_error_free(error);
  return message;
}

// Cairo keeps native-endian premultiplied ARGB words; textures take straight RGBA bytes.
void UnpremultiplyInto(const unsigned char* source, int stride, int width, int height, std::uint8_t* out) {
  for (int y = 0; y < height; ++y) {
    // Rows are found by stride, since cairo may pad them beyond width * 4 bytes.
    const auto* row = reinterpret_cast<const std::uint32_t*>(source + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x, out += 4) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Alpha 0 would divide by zero and 255 needs no change. Otherwise a / 2 rounds to nearest:
      // red 64 at alpha 128 gives 16384 / 128 = 128.
      if (a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      // A channel larger than its alpha comes out above 255 and would wrap in the cast, so it is
      // capped.
      out[0] = static_cast<std::uint8_t>(r > 255 ? 255 : r);
      out[1] = static_cast<std::uint8_t>(g > 255 ? 255 : g);
      out[2] = static_cast<std::uint8_t>(b > 255 ? 255 : b);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
}

}  // namespace

std::unique_ptr<SvgImage> SvgImage::Load(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "file not found";
    return nullptr;
  }
  GError* gerror = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
  if (handle == nullptr) {
    error = TakeMessage(gerror, "not a readable SVG");
    return nullptr;
  }
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
    // No absolute size: fall back to the view box.
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    width = viewBox.width;
    height = viewBox.height;
    if (!hasViewBox || width <= 0 || height <= 0) {
      // The handle is still owned here; only a constructed SvgImage releases it in its destructor.
      g_object_unref(handle);
      error = "the SVG has neither a size nor a view box";
      return nullptr;
    }
  }
  return std::unique_ptr<SvgImage>(new SvgImage(handle, {static_cast<float>(width), static_cast<float>(height)}));
}

SvgImage::~SvgImage() { g_object_unref(AsHandle(_handle)); }

std::vector<std::uint8_t> SvgImage::Rasterise(int width, int height, std::string& error) const {
  std::vector<std::uint8_t> pixels;
  if (width <= 0 || height <= 0) {
    error = "no pixels to draw into";
    return pixels;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo returns an error surface rather than null, for instance when the size is too large, and
  // that surface must be destroyed too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return pixels;
  }
  cairo_t* cr = cairo_create(surface);
  GError* gerror = nullptr;
  // render_document fits the document into the viewport keeping its aspect; scale the
  // context so that the picture fills it exactly instead.
  const double sx = width / static_cast<double>(_size.x), sy = height / static_cast<double>(_size.y);
  cairo_scale(cr, sx, sy);
  // The viewport stays in document units: a 100 x 50 picture drawn to 200 x 200 gets scales 2 and
  // 4, so its aspect matches and no margin is left.
  const RsvgRectangle unitViewport{0, 0, _size.x, _size.y};
  const bool drawn = rsvg_handle_render_document(AsHandle(_handle), cr, &unitViewport, &gerror);
  cairo_destroy(cr);
  // Pending drawing must reach the surface's memory before its bytes are read directly.
  cairo_surface_flush(surface);
  if (!drawn) {
    error = TakeMessage(gerror, "cannot draw the SVG");
  } else {
    // The cast comes first so that the product is computed in size_t and not in int.
    pixels.resize(static_cast<size_t>(width) * height * 4);
    UnpremultiplyInto(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), width, height,
                      pixels.data());
  }
  cairo_surface_destroy(surface);
  return pixels;
}

}  // namespace engine
