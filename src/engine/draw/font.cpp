/*
 * Loads chains of typefaces with FreeType, measures characters and turns them into bitmaps.
 * Measuring and drawing pick the face through the same search, so a character's width belongs to
 * the shape that is drawn. Widths are cached per font; bitmaps are made anew on each call.
 */
#include "engine/draw/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>
#include <unordered_map>

#include "engine/scene/template_source.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace engine {
namespace {

// FreeType counts lengths in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

Font::Glyph ToGlyph(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& source = rendered.bitmap;
  Font::Glyph glyph{{int(source.width), int(source.rows)}, rendered.left, rendered.top};
  glyph.bitmap.pixels.reserve(size_t(source.width) * source.rows * 4);
  // Coverage goes into all four channels, which makes white with premultiplied alpha. Source rows
  // are stepped by pitch, as they may be padded beyond the width.
  for (int y = 0; y < glyph.bitmap.height; ++y)
    for (int x = 0; x < glyph.bitmap.width; ++x)
      glyph.bitmap.pixels.insert(glyph.bitmap.pixels.end(), 4, source.buffer[y * source.pitch + x]);
  return glyph;
}

}  // namespace

struct Font::Faces {
  struct Face {
    std::string file;
    int index;
    /// Added weight, in ems.
    float embolden;
    FT_Face opened = nullptr;
  };

  Faces() { FT_Init_FreeType(&library); }
  // Closes the opened faces along with the library.
  ~Faces() { FT_Done_FreeType(library); }

  /// A fallback is large, so it is opened only when a character needs it.
  Face* For(char32_t code) {
    // The order of the list is the order of preference. A file that fails to open has its name
    // cleared, so the error is recorded once and the face is passed over from then on.
    for (Face& face : list) {
      if (!face.opened && !face.file.empty() &&
          FT_New_Face(library, face.file.c_str(), face.index, &face.opened) != 0)
        platform::RecordError("cannot open the typeface " + std::exchange(face.file, ""));
      if (face.opened && FT_Get_Char_Index(face.opened, code) != 0) return &face;
    }
    // A character that no face has is replaced by a question mark; the recursion ends there when
    // that is missing too.
    return code == U'?' ? nullptr : For(U'?');
  }

  // For may have chosen this face for its question mark, so the index has to fall back in the same
  // way.
  static FT_UInt IndexIn(const Face& face, char32_t code) {
    const FT_UInt index = FT_Get_Char_Index(face.opened, code);
    return index != 0 ? index : FT_Get_Char_Index(face.opened, U'?');
  }

  FT_Library library = nullptr;
  std::vector<Face> list;
  std::unordered_map<char32_t, float> advances;
};

Font::Font(const std::string& path, int id) : faces_(std::make_unique<Faces>()), id_(id) {
  for (const platform::Json& face : PackagedJson(path).AsArray())
    faces_->list.push_back({platform::Device::Get().resources().PathOf(face["file"].AsString()),
                            face["index"].AsInt(), face["embolden"].AsFloat()});
}

Font::~Font() = default;

Font* Font::Find(const std::string& path) {
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  // The entry is made before the id is taken, so the first font gets 1. A missing resource leaves
  // an empty entry, which is looked up again next time.
  std::unique_ptr<Font>& font = fonts[path];
  if (!font && platform::Device::Get().resources().Has(path + ".json"))
    font.reset(new Font(path, static_cast<int>(fonts.size())));
  return font.get();
}

Font& Font::Default() {
  static Font* const font = Find(PackagedJson("Fonts/default").AsString());
  if (!font) throw std::logic_error("the default font is missing");
  return *font;
}

float Font::Advance(char32_t code) {
  // The zero is stored first, so a character that cannot be loaded keeps no width and is not tried
  // again.
  const auto [entry, isNew] = faces_->advances.emplace(code, 0);
  const Faces::Face* face = isNew ? faces_->For(code) : nullptr;
  // Unscaled advances are in font units: 1024 in a face of 2048 units per em gives 0.5. Half of
  // the added weight widens the step.
  if (face && FT_Load_Glyph(face->opened, Faces::IndexIn(*face, code), FT_LOAD_NO_SCALE) == 0)
    entry->second =
        float(face->opened->glyph->advance.x) / face->opened->units_per_EM + face->embolden / 2;
  return entry->second;
}

Font::Glyph Font::Rasterize(char32_t code, float pixelSize, float stroke) {
  const Faces::Face* face = faces_->For(code);
  // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
  if (!face || FT_Set_Char_Size(face->opened, 0, Fixed(pixelSize), 72, 72) != 0 ||
      FT_Load_Glyph(face->opened, Faces::IndexIn(*face, code),
                    FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return {};
  FT_Outline& outline = face->opened->glyph->outline;
  const FT_Pos weight = Fixed(face->embolden * pixelSize);
  FT_Outline_Embolden(&outline, weight);
  // Emboldening grows the shape to the right and up. Moving it back by a quarter of the weight
  // leaves equal room on both sides, as Advance adds only half of the weight; half of it centres
  // the shape vertically.
  FT_Outline_Translate(&outline, -weight / 4, -weight / 2);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->opened->glyph, &shape) != 0) return {};
  if (FT_Stroker stroker = nullptr; stroke > 0 && FT_Stroker_New(faces_->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, Fixed(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, filled, and replaces `shape`, freeing the glyph it held.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  Glyph glyph;
  // On success `shape` becomes the bitmap glyph and the outline is freed; on failure it stays the
  // outline. Either way one FT_Done_Glyph below releases it.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
    glyph = ToGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape));
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace engine
