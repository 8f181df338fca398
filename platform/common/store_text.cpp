/*
 * Turns the two maps of a store into one text and back. Writing escapes keys and string values,
 * which leaves blanks and newlines free to act as separators. Reading splits the text at its
 * newlines, checks the header and the closing count, then passes the lines between them to
 * parse_entry() one by one. A fault at any step discards the whole result, so a caller gets either
 * all entries or nothing. escape() and unescape() must change together, or saved stores stop
 * loading.
 */
#include "platform/common/store_text.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "stored ints are 32-bit");

constexpr std::string_view kHeader = "qm-store 1";
constexpr std::string_view kEnd = "end ";
constexpr char kHex[] = "0123456789abcdef";

std::string escape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case ' ':
        out += "\\s";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Tested on the unsigned byte: where char is signed, a non-ASCII byte would be negative
        // and count as below 0x20. Byte 0x1f comes out as "\x1f".
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0f];
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Lower case only, as escape() writes it; "\x1F" is refused.
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // escape() leaves none of these bytes bare, so one found here means damage: "s a b c" fails on
    // the blank inside its value "b c".
    if (byte < 0x20 || byte == 0x7f || text[i] == ' ') return std::nullopt;
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        if (i + 2 >= text.size()) return std::nullopt;
        const auto high = hex_digit(text[i + 1]);
        const auto low = hex_digit(text[i + 2]);
        if (!high || !low) return std::nullopt;
        out += static_cast<char>(*high * 16 + *low);
        // Skips the first digit and lands on the second; the loop's own step then moves past it.
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Without the end check "12x" would pass as 12. A number too large for the type sets the error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One "i KEY VALUE" or "s KEY VALUE" line into `contents`; false if malformed
// or a key repeats.
bool parse_entry(std::string_view line, StoreContents& contents) {
  if (line.size() < 2 || line[1] != ' ') return false;
  const std::string_view rest = line.substr(2);
  // An escaped key holds no blank, so the first one ends it. An empty key puts it at 0 and is
  // still accepted.
  const std::size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return false;
  const auto key = unescape(rest.substr(0, blank));
  const std::string_view value = rest.substr(blank + 1);
  if (!key) return false;
  if (line[0] == 'i') {
    const auto number = parse_number<int>(value);
    // emplace() reports false for a key already present, which makes a repeated line malformed.
    return number && contents.ints.emplace(*key, *number).second;
  }
  if (line[0] == 's') {
    auto text = unescape(value);
    return text && contents.strings.emplace(*key, std::move(*text)).second;
  }
  return false;
}

}  // namespace

std::optional<StoreContents> parse_store_text(std::string_view text) {
  // With a final newline assured, the find() below succeeds for every line.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2 || lines.front() != kHeader) return std::nullopt;
  const std::string_view last = lines.back();
  if (!last.starts_with(kEnd)) return std::nullopt;
  const auto count = parse_number<std::size_t>(last.substr(kEnd.size()));
  // Header and end line don't count: four lines need "end 2". The size check above keeps the
  // subtraction from wrapping.
  if (!count || *count != lines.size() - 2) return std::nullopt;

  StoreContents contents;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (!parse_entry(lines[i], contents)) return std::nullopt;
  }
  return contents;
}

std::string store_text(const StoreContents& contents) {
  const auto& [ints, strings] = contents;
  std::string text{kHeader};
  text += '\n';
  // Maps iterate in key order, so equal contents always give the same text.
  for (const auto& [key, value] : ints) {
    text += "i " + escape(key) + " " + std::to_string(value) + "\n";
  }
  for (const auto& [key, value] : strings) {
    text += "s " + escape(key) + " " + escape(value) + "\n";
  }
  text += std::string{kEnd} + std::to_string(ints.size() + strings.size()) + "\n";
  return text;
}

}  // namespace platform
