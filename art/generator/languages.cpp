/*
 * Keeps the table of eleven languages with the font face each one needs, and tests those faces
 * against the texts they must draw. The check goes language by language: the font file must exist,
 * it must open, and each code point of the name and the tagline, spaces aside, must have a glyph.
 * It stops at the first language with a problem and hands back the message. SDL_ttf must be
 * started before the check, because it opens fonts.
 */
#include "art/generator/languages.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace art::gen {
namespace {

constexpr const char* kDejaVu = QM_GENERATOR_FONT;
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Faces within the CJK collection.
constexpr int kJapanese = 0, kKorean = 1, kSimplifiedChinese = 2;

const std::array<Language, 11> kLanguages{{
    {"العربية",
     "ألعاب للأطفال",
     {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0, "Arab", true},
     "fonts-noto-core"},
    {"中文", "儿童游戏", {kCjk, kSimplifiedChinese, "Hani"}, "fonts-noto-cjk"},
    {"English", "Games for children", {kDejaVu}, "fonts-dejavu-core"},
    {"Français", "Jeux pour enfants", {kDejaVu}, "fonts-dejavu-core"},
    {"Deutsch", "Spiele für Kinder", {kDejaVu}, "fonts-dejavu-core"},
    {"हिन्दी",
     "बच्चों के लिए खेल",
     {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0, "Deva"},
     "fonts-noto-core"},
    {"Italiano", "Giochi per bambini", {kDejaVu}, "fonts-dejavu-core"},
    {"日本語", "こどものゲーム", {kCjk, kJapanese, "Hira"}, "fonts-noto-cjk"},
    {"한국어", "어린이 게임", {kCjk, kKorean, "Hang"}, "fonts-noto-cjk"},
    {"Русский", "Игры для детей", {kDejaVu, 0, "Cyrl"}, "fonts-dejavu-core"},
    {"Español", "Juegos para niños", {kDejaVu}, "fonts-dejavu-core"},
}};

// The code points of UTF-8 text that is known to be well formed.
std::vector<std::uint32_t> code_points(std::string_view text) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The first byte gives the length, and shifting 0x7F by it makes a mask that strips the length
    // bits. For 0xD0 0x90 the length is 2 and the mask 0x1F, so 0x10 is left; joined with the low
    // six bits of the second byte that gives 0x410.
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    // The second test stops the loop at the end of the text, so a sequence cut short is not read
    // past its end.
    for (int k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += static_cast<std::size_t>(length);
  }
  return points;
}

std::string check_face(const Language& l) {
  std::string where = std::string(l.face.file) + " (Debian package " + l.font_package + ")";
  if (!std::filesystem::exists(l.face.file)) return "font missing: " + where;
  TTF_Font* font = TTF_OpenFontIndex(l.face.file, 20, l.face.index);
  if (!font) return "cannot open the font " + where + ": " + TTF_GetError();
  // A later missing letter replaces an earlier one. The loops run to their end without returning,
  // so the font is closed on this path too.
  std::string problem;
  for (std::string_view text : {std::string_view(l.own_name), std::string_view(l.tagline)}) {
    for (std::uint32_t point : code_points(text)) {
      if (point != ' ' && !TTF_GlyphIsProvided32(font, point)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(point));
        problem = "the font " + where + " has no letter " + hex + " of \"" + std::string(text) + "\"";
      }
    }
  }
  TTF_CloseFont(font);
  return problem;
}

}  // namespace

std::span<const Language> languages() { return kLanguages; }

// Wraps around instead of failing: 12 gives the first language and 0 the last. Adding 11 before
// the second remainder keeps the index from being negative. The 11 must match the size of
// kLanguages.
const Language& language(int n) { return kLanguages[static_cast<std::size_t>(((n - 1) % 11 + 11) % 11)]; }

std::string check_language_faces() {
  for (const Language& l : kLanguages) {
    if (std::string problem = check_face(l); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace art::gen
