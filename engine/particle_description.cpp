/*
 * Converts particle descriptions to and from an XML property list. One table, kFields, ties each
 * key to a struct member, its allowed range and whether it may be absent, and both directions run
 * off it: the writer emits the entries in table order, while the reader takes the pairs in any
 * order, looks each key up and ticks it off. Reading stops at the first problem, leaves a message
 * in `error` and returns no description.
 */
#include "engine/particle_description.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <variant>

namespace engine {
namespace {

using FloatField = float ParticleDescription::*;
using IntField = int ParticleDescription::*;
using ColourField = ParticleColour ParticleDescription::*;

enum class Bound { any, not_negative, positive };

// The type of the member pointer decides how a value is parsed, what the error message asks for
// and how it is written. The bound has no effect on colours, whose channels have their own 0-255
// check.
struct Field {
  std::string_view key;
  std::variant<FloatField, IntField, ColourField> member;
  Bound bound = Bound::any;
  bool optional = false;
};

// More would stall the frame that emits them; a description asking for it is
// broken, not ambitious.
constexpr int kMaxParticles = 10000;

// A new struct member needs an entry here and a larger array size, or it is neither written nor
// read. Unless the entry is optional, files that lack the key are then rejected.
const std::array<Field, 16> kFields{{
    {"duration", &ParticleDescription::duration, Bound::not_negative},
    {"particle_count", &ParticleDescription::particle_count, Bound::not_negative},
    {"life", &ParticleDescription::life, Bound::positive},
    {"life_variance", &ParticleDescription::life_variance, Bound::not_negative},
    {"speed", &ParticleDescription::speed, Bound::not_negative},
    {"speed_variance", &ParticleDescription::speed_variance, Bound::not_negative},
    {"angle", &ParticleDescription::angle},
    {"angle_variance", &ParticleDescription::angle_variance, Bound::not_negative},
    {"start_colour", &ParticleDescription::start_colour},
    {"end_colour", &ParticleDescription::end_colour},
    {"start_colour_variance", &ParticleDescription::start_colour_variance, Bound::any, true},
    {"end_colour_variance", &ParticleDescription::end_colour_variance, Bound::any, true},
    {"start_size", &ParticleDescription::start_size, Bound::not_negative},
    {"end_size", &ParticleDescription::end_size, Bound::not_negative},
    {"gravity_x", &ParticleDescription::gravity_x},
    {"gravity_y", &ParticleDescription::gravity_y},
}};

// Pieces appended one by one: GCC 12 warns falsely on chains of string +.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out.append(part);
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::string_view(" \t\r\n").find(s.front()) != std::string_view::npos)
    s.remove_prefix(1);
  while (!s.empty() && std::string_view(" \t\r\n").find(s.back()) != std::string_view::npos)
    s.remove_suffix(1);
  return s;
}

// An empty element has no text, so GetText gives null and this an empty view. The view points into
// the document and must not outlive it.
std::string_view text_of(const tinyxml2::XMLElement& e) { return trim(e.GetText() ? e.GetText() : ""); }

template <typename Number>
bool parse_whole(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so the text counts only if that point
  // is its end: for an int "12" passes, while "12px" and "12.5" fail. Overflow shows up in ec.
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc{} && at == end;
}

bool within(double value, Bound bound) {
  // from_chars also reads "inf" and "nan" as floats, so even Bound::any has to turn them away.
  if (!std::isfinite(value)) return false;
  if (bound == Bound::not_negative) return value >= 0;
  if (bound == Bound::positive) return value > 0;
  return true;
}

std::string_view bound_text(Bound bound) {
  if (bound == Bound::not_negative) return "a number of 0 or more";
  if (bound == Bound::positive) return "a number above 0";
  return "a number";
}

bool is(const tinyxml2::XMLElement& e, std::string_view name) { return name == e.Name(); }

bool parse_colour(const tinyxml2::XMLElement& value, ParticleColour& out) {
  if (!is(value, "array")) return false;
  std::array<int, 4> parts{};
  const tinyxml2::XMLElement* item = value.FirstChildElement();
  // Each of the four channels needs its own integer element; a list of three runs out here, and a
  // fifth is caught after the loop. The output is set only once all have passed.
  for (int& part : parts) {
    if (!item || !is(*item, "integer") || !parse_whole(text_of(*item), part) || part < 0 || part > 255)
      return false;
    item = item->NextSiblingElement();
  }
  if (item) return false;
  out = {static_cast<unsigned char>(parts[0]), static_cast<unsigned char>(parts[1]),
         static_cast<unsigned char>(parts[2]), static_cast<unsigned char>(parts[3])};
  return true;
}

// Empty when the value was taken, else what was wrong with it.
std::string set_field(ParticleDescription& d, const Field& field, const tinyxml2::XMLElement& value) {
  std::string_view wanted;
  if (auto* member = std::get_if<FloatField>(&field.member)) {
    float number = 0;
    bool numeric = is(value, "real") || is(value, "integer");
    if (numeric && parse_whole(text_of(value), number) && within(number, field.bound)) {
      d.*(*member) = number;
      return {};
    }
    wanted = bound_text(field.bound);
  } else if (auto* member = std::get_if<IntField>(&field.member)) {
    int number = 0;
    // The cap and the lower bound of 0 are spelled out again in the message below, which must
    // change with them.
    if (is(value, "integer") && parse_whole(text_of(value), number) && within(number, field.bound) &&
        number <= kMaxParticles) {
      d.*(*member) = number;
      return {};
    }
    wanted = "an integer from 0 to 10000";
  } else {
    if (parse_colour(value, d.*std::get<ColourField>(field.member))) return {};
    wanted = "an array of four integers 0-255 (r g b a)";
  }
  return joined(
      {"\"", field.key, "\" needs ", wanted, ", got <", value.Name(), "> \"", text_of(value), "\""});
}

std::string number_text(float value) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float: 0.1f
  // becomes "0.1". It adds no terminator, hence the end pointer; a failure would give an empty
  // string.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

void write_value(tinyxml2::XMLElement& dict, const ParticleDescription& d, const Field& field) {
  if (auto* member = std::get_if<FloatField>(&field.member)) {
    dict.InsertNewChildElement("real")->SetText(number_text(d.*(*member)).c_str());
  } else if (auto* member = std::get_if<IntField>(&field.member)) {
    dict.InsertNewChildElement("integer")->SetText(d.*(*member));
  } else {
    const ParticleColour& c = d.*std::get<ColourField>(field.member);
    tinyxml2::XMLElement* array = dict.InsertNewChildElement("array");
    // Channels promote to int for SetText, so 65 is written as a number and not as a letter.
    for (unsigned char channel : {c.r, c.g, c.b, c.a})
      array->InsertNewChildElement("integer")->SetText(channel);
  }
}

// The one "dict" under the "plist" root, or null with the reason.
const tinyxml2::XMLElement* dict_of(const tinyxml2::XMLDocument& doc, std::string& error) {
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (!root || !is(*root, "plist")) {
    error = "not a property list: the root element must be <plist>";
    return nullptr;
  }
  const tinyxml2::XMLElement* dict = root->FirstChildElement();
  if (!dict || !is(*dict, "dict") || dict->NextSiblingElement()) {
    error = "the <plist> must hold exactly one <dict>";
    return nullptr;
  }
  return dict;
}

}  // namespace

std::string write_particle_description(const ParticleDescription& d) {
  tinyxml2::XMLDocument doc;
  doc.InsertEndChild(doc.NewDeclaration());
  tinyxml2::XMLElement* plist = doc.NewElement("plist");
  plist->SetAttribute("version", "1.0");
  doc.InsertEndChild(plist);
  tinyxml2::XMLElement* dict = plist->InsertNewChildElement("dict");
  for (const Field& field : kFields) {
    dict->InsertNewChildElement("key")->SetText(std::string(field.key).c_str());
    write_value(*dict, d, field);
  }
  tinyxml2::XMLPrinter printer;
  doc.Print(&printer);
  return printer.CStr();
}

std::optional<ParticleDescription> read_particle_description(std::string_view text, std::string& error) {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    error = joined({"not well-formed XML: ", doc.ErrorStr()});
    return std::nullopt;
  }
  const tinyxml2::XMLElement* dict = dict_of(doc, error);
  if (!dict) return std::nullopt;
  // Starts from the struct's defaults, so an absent colour variance stays 0.
  ParticleDescription d;
  std::array<bool, kFields.size()> seen{};
  for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
    const tinyxml2::XMLElement* value = key->NextSiblingElement();
    // Two keys in a row mean that the first lacks a value; a last key with nothing after it is
    // caught here too.
    if (!is(*key, "key") || !value || is(*value, "key")) {
      error = joined({"expected a <key> and its value, got <", key->Name(), "> \"", text_of(*key), "\""});
      return std::nullopt;
    }
    std::size_t index = 0;
    while (index < kFields.size() && kFields[index].key != text_of(*key)) ++index;
    std::string_view name = text_of(*key);
    // An index at the end of the table means that no entry matched; it is tested first because
    // seen has no such slot.
    if (index == kFields.size() || seen[index]) {
      error = joined({"\"", name, index == kFields.size() ? "\" is not a known key" : "\" appears twice"});
      return std::nullopt;
    }
    seen[index] = true;
    if (std::string problem = set_field(d, kFields[index], *value); !problem.empty()) {
      error = problem;
      return std::nullopt;
    }
    // Steps onto the value so that the loop's own step lands on the next key: key, real, key,
    // integer is read as two pairs.
    key = value;
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (!seen[i] && !kFields[i].optional) {
      error = joined({"missing key \"", kFields[i].key, "\""});
      return std::nullopt;
    }
  }
  // A caller may reuse the string, so success clears an older message.
  error.clear();
  return d;
}

}  // namespace engine
