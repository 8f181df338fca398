#include "engine/particle_description.h"

#include <array>
#include <charconv>
#include <cmath>
#include <variant>

namespace engine {
namespace {

using FloatField = float ParticleDescription::*;
using IntField = int ParticleDescription::*;
using ColourField = ParticleColour ParticleDescription::*;

enum class Bound { any, not_negative, positive };

struct Field {
  std::string_view key;
  std::variant<FloatField, IntField, ColourField> member;
  Bound bound = Bound::any;
};

// More would stall the frame that emits them; a description asking for it is
// broken, not ambitious.
constexpr int kMaxParticles = 10000;

const std::array<Field, 14> kFields{{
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
    {"start_size", &ParticleDescription::start_size, Bound::not_negative},
    {"end_size", &ParticleDescription::end_size, Bound::not_negative},
    {"gravity_x", &ParticleDescription::gravity_x},
    {"gravity_y", &ParticleDescription::gravity_y},
}};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

template <typename Number>
bool parse_whole(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && at == end;
}

bool within(double value, Bound bound) {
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

bool parse_colour(std::string_view text, ParticleColour& out) {
  std::array<int, 4> parts{};
  for (int& part : parts) {
    text = trim(text);
    std::size_t space = text.find_first_of(" \t");
    std::string_view word = text.substr(0, space);
    if (word.empty() || !parse_whole(word, part) || part < 0 || part > 255) return false;
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space);
  }
  if (!trim(text).empty()) return false;
  out = {static_cast<unsigned char>(parts[0]), static_cast<unsigned char>(parts[1]),
         static_cast<unsigned char>(parts[2]), static_cast<unsigned char>(parts[3])};
  return true;
}

// Empty when the value was taken, else what was wrong with it.
std::string set_field(ParticleDescription& d, const Field& field, std::string_view value) {
  std::string wanted;
  if (auto* member = std::get_if<FloatField>(&field.member)) {
    float number = 0;
    if (parse_whole(value, number) && within(number, field.bound)) {
      d.*(*member) = number;
      return {};
    }
    wanted = bound_text(field.bound);
  } else if (auto* member = std::get_if<IntField>(&field.member)) {
    int number = 0;
    if (parse_whole(value, number) && within(number, field.bound) && number <= kMaxParticles) {
      d.*(*member) = number;
      return {};
    }
    wanted = "a whole number from 0 to " + std::to_string(kMaxParticles);
  } else {
    if (parse_colour(value, d.*std::get<ColourField>(field.member))) return {};
    wanted = "four whole numbers 0-255 (r g b a)";
  }
  return "\"" + std::string(field.key) + "\" needs " + wanted + ", got \"" + std::string(value) + "\"";
}

void append_float(std::string& out, float value) {
  std::array<char, 32> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

}  // namespace

std::string write_particle_description(const ParticleDescription& d) {
  std::string out;
  for (const Field& field : kFields) {
    out += field.key;
    out += '=';
    if (auto* member = std::get_if<FloatField>(&field.member)) {
      append_float(out, d.*(*member));
    } else if (auto* member = std::get_if<IntField>(&field.member)) {
      out += std::to_string(d.*(*member));
    } else {
      const ParticleColour& c = d.*std::get<ColourField>(field.member);
      out += std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b) + ' ' + std::to_string(c.a);
    }
    out += '\n';
  }
  return out;
}

std::optional<ParticleDescription> read_particle_description(std::string_view text, std::string& error) {
  ParticleDescription d;
  std::array<bool, kFields.size()> seen{};
  int line_number = 0;
  while (!text.empty()) {
    std::size_t newline = text.find('\n');
    std::string_view line = trim(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++line_number;
    if (line.empty() || line.front() == '#') continue;

    std::string where = "line " + std::to_string(line_number) + ": ";
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      error = where + "expected key=value, got \"" + std::string(line) + "\"";
      return std::nullopt;
    }
    std::string_view key = trim(line.substr(0, equals));
    std::size_t index = 0;
    while (index < kFields.size() && kFields[index].key != key) ++index;
    if (index == kFields.size()) {
      error = where + "unknown key \"" + std::string(key) + "\"";
      return std::nullopt;
    }
    if (seen[index]) {
      error = where + "\"" + std::string(key) + "\" appears twice";
      return std::nullopt;
    }
    seen[index] = true;
    if (std::string problem = set_field(d, kFields[index], trim(line.substr(equals + 1))); !problem.empty()) {
      error = where + problem;
      return std::nullopt;
    }
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (!seen[i]) {
      error = "missing key \"" + std::string(kFields[i].key) + "\"";
      return std::nullopt;
    }
  }
  error.clear();
  return d;
}

}  // namespace engine
