/*
 * Builds the game's sounds from arithmetic and saves them as WAV data. Each effect function adds
 * notes and noise to a Mix, which scales the sum into 16-bit samples; the tables pair those
 * functions with file names. Voice clips are spoken by espeak-ng into a temporary file and read
 * back, and a short two-note tone stands in when that fails. The temporary file has one fixed name
 * per folder, so clips are made one after another, and two runs on the same folder would disturb
 * each other.
 */
#include "art/generator/sounds.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "art/generator/wav.h"

// POSIX leaves this declaration to the program; it lets the child process inherit the current
// environment.
extern char** environ;

namespace art::gen {
namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;

// A mono mix in floats, built up from notes and noise, then written as 16-bit.
class Mix {
 public:
  explicit Mix(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

  // A note gliding from `from` to `to` Hz, with a short attack and an
  // exponential fade; `bright` adds odd harmonics.
  void note(float start, float length, float from, float to, float gain, float bright = 0) {
    // Phase is summed sample by sample because the pitch moves. Using sin(2 * pi * f * t) with a
    // changing f would overshoot: a glide from 400 to 900 Hz would end at 1400.
    float phase = 0;
    for_each_sample(start, length, [&](std::size_t i, float t) {
      float f = from + (to - from) * (t / length);
      phase += 2 * kPi * f / kRate;
      // The harmonics are the third and fifth, weighted by 1/3 and 1/5. A bright note should stay
      // below 2205 Hz, or its fifth harmonic passes half the sample rate and folds back as a false
      // pitch.
      float wave = std::sin(phase) + bright * std::sin(3 * phase) / 3 + bright * std::sin(5 * phase) / 5;
      samples_[i] += gain * envelope(t, length) * wave;
    });
  }

  void noise(float start, float length, float gain) {
    for_each_sample(start, length, [&](std::size_t i, float t) {
      seed_ = seed_ * 1664525u + 1013904223u;  // fixed generator: the same file every build
      // Dropping the low 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 gives 0
      // up to but not including 1, then the range is stretched to -1 up to 1.
      float white = static_cast<float>(seed_ >> 8) / static_cast<float>(1 << 24) * 2 - 1;
      samples_[i] += gain * envelope(t, length) * white;
    });
  }

  // Scales the loudest sample to 0.8 of full range, about 26214, so the result cannot overflow 16
  // bits however many notes overlap. Gains therefore matter only relative to each other within one
  // mix: a lone note sounds the same at 0.5 as at 1. The tiny starting peak avoids dividing by
  // zero in a silent mix.
  Sound sound() const {
    float peak = 1e-6f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    float scale = 0.8f / peak * 32767;
    Sound out{kRate, {}};
    out.samples.reserve(samples_.size());
    for (float s : samples_) out.samples.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    return out;
  }

 private:
  // Rises over 5 ms, or a quarter of a very short note, then decays to e^-4, about 2 percent. The
  // last factor brings the final 5 ms down to zero, because stopping even at 2 percent would
  // click.
  static float envelope(float t, float length) {
    float attack = std::min(0.005f, length / 4);
    float rise = t < attack ? t / attack : 1.0f;
    return rise * std::exp(-4.0f * t / length) * std::min(1.0f, (length - t) * 200);
  }

  // Calls `each` with the index in the mix and the time since the note's own start. Whatever runs
  // past the end of the mix is dropped silently. Start and length must not be negative, since they
  // are converted to unsigned; a zero length makes no calls, which also keeps the envelope from
  // dividing by zero.
  template <typename Each>
  void for_each_sample(float start, float length, Each each) {
    auto first = static_cast<std::size_t>(start * kRate);
    auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t k = 0; k < count && first + k < samples_.size(); ++k) each(first + k, static_cast<float>(k) / kRate);
  }

  std::vector<float> samples_;
  std::uint32_t seed_ = 12345;
};

// Note 69 is 440 Hz and every 12 steps double the frequency, so 81 is 880 Hz.
float midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

Sound tap() { Mix m(0.1f); m.note(0, 0.09f, 880, 990, 1); return m.sound(); }
Sound tap_soft() { Mix m(0.1f); m.note(0, 0.09f, 660, 700, 1, 0.5f); return m.sound(); }
Sound click() { Mix m(0.05f); m.noise(0, 0.02f, 0.6f); m.note(0, 0.04f, 1500, 1400, 0.8f); return m.sound(); }
Sound pop() { Mix m(0.08f); m.note(0, 0.07f, 300, 650, 1); return m.sound(); }

Sound play_button() {
  Mix m(0.4f);
  m.note(0, 0.3f, 400, 900, 1, 0.6f);
  m.note(0.22f, 0.16f, 1320, 1320, 0.6f);
  return m.sound();
}

// Multiplying by a large number and taking the remainder makes the pitches jump about without a
// random source. With seed 3 the first two are 1503 and 1922 Hz. The extra 0.2 s leaves room for
// the last ping, which is 0.18 s long.
Sound sparkle(float seconds, int pings, int seed) {
  Mix m(seconds + 0.2f);
  for (int i = 0; i < pings; ++i) {
    float f = 1500 + static_cast<float>((i * 7919 + seed) % 1500);
    m.note(seconds * i / pings, 0.18f, f, f * 1.02f, 0.5f);
  }
  return m.sound();
}

Sound burst() {
  Mix m(0.9f);
  m.noise(0, 0.5f, 0.5f);
  for (int i = 0; i < 6; ++i) m.note(0.2f + i * 0.08f, 0.25f, midi(84 + i * 2), midi(84 + i * 2), 0.5f);
  return m.sound();
}

Sound dice_rattle() {
  Mix m(1.6f);
  for (int i = 0; i < 14; ++i) {
    // The second term upsets the even beat: the first hits fall at 0, 0.16, 0.23 and 0.3 s.
    float at = 0.1f * i + 0.03f * static_cast<float>((i * 5) % 3);
    m.noise(at, 0.02f, 0.7f);
    m.note(at, 0.05f, 220 + 30.0f * static_cast<float>(i % 4), 180, 0.6f);
  }
  return m.sound();
}

Sound slide_down() {
  Mix m(0.8f);
  m.noise(0, 0.7f, 0.25f);
  m.note(0, 0.7f, 700, 200, 1, 0.3f);
  return m.sound();
}

Sound glitter() {
  Mix m(1.2f);
  const std::array notes{84, 88, 91, 96, 91, 96};
  for (std::size_t i = 0; i < notes.size(); ++i) m.note(0.09f * static_cast<float>(i), 0.4f, midi(notes[i]), midi(notes[i]), 0.6f);
  return m.sound();
}

Sound shutter() { Mix m(0.2f); m.noise(0, 0.03f, 1); m.noise(0.08f, 0.04f, 0.8f); return m.sound(); }

Sound change() {
  Mix m(0.3f);
  m.note(0, 0.12f, midi(72), midi(72), 1, 0.4f);
  m.note(0.12f, 0.16f, midi(79), midi(79), 1, 0.4f);
  return m.sound();
}

Sound jingle() {
  Mix m(1.0f);
  const std::array notes{67, 72, 76, 79};
  for (std::size_t i = 0; i < notes.size(); ++i) m.note(0.12f * static_cast<float>(i), 0.2f, midi(notes[i]), midi(notes[i]), 0.8f, 0.3f);
  // The chord starts at 0.5 s, while the last single note is still fading until 0.56 s, and ends
  // at 0.95 s, inside the mix.
  for (int n : {72, 76, 79}) m.note(0.5f, 0.45f, midi(n), midi(n), 0.5f, 0.3f);
  return m.sound();
}

// Four bars at 120 beats a minute; every note ends inside the 8 s so the
// track loops without a click.
Sound menu_tune() {
  Mix m(8.0f);
  const std::array<int, 16> melody{72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 72};
  const std::array<int, 4> bass{48, 53, 48, 55};
  for (std::size_t beat = 0; beat < melody.size(); ++beat) {
    float at = 0.5f * static_cast<float>(beat);
    m.note(at, 0.45f, midi(melody[beat]), midi(melody[beat]), 0.5f, 0.4f);
    // A bass note sounds on every second beat and changes every four. The melody may hold at most
    // four notes per bass entry, or this index runs off the array.
    if (beat % 2 == 0) m.note(at, 0.9f, midi(bass[beat / 4]), midi(bass[beat / 4]), 0.45f);
  }
  return m.sound();
}

Sound cheer() {
  Mix m(0.5f);
  m.note(0, 0.18f, midi(76), midi(76), 1, 0.3f);
  m.note(0.15f, 0.3f, midi(83), midi(83), 1, 0.3f);
  return m.sound();
}

// Speaks `words` through espeak-ng into a file beside the assets; nullopt
// when the program is missing or fails.
std::optional<Sound> speak(const std::string& folder, const std::string& words) {
  std::string file = folder + "/.voice.wav";
  // The pointers in argv refer to these strings and to `text`, so both must outlive the spawn
  // call. No shell is involved: the words travel as one argument, and spaces need no quoting.
  std::array<std::string, 9> args{"espeak-ng", "-v", "en-us", "-s", "150", "-p", "70", "-w", file};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  std::string text = words;
  argv.push_back(text.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  int status = 0;
  // Waiting comes before reading, or the file could be incomplete. A missing program may show up
  // here as a non-zero exit instead of as a spawn error.
  bool spoke = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The inner block has closed the stream by now. Removal comes before the success check, so a
  // failed run leaves no file behind for the next clip to pick up.
  std::remove(file.c_str());
  auto sound = read_wav(bytes);
  if (!spoke || !sound || sound->samples.empty()) return std::nullopt;
  return sound;
}

// `make` is a plain function pointer, so a lambda in the table may not capture anything.
struct Effect {
  std::string_view name;
  Sound (*make)();
};

// Keep the array size equal to the number of entries. Too large a size compiles but leaves null
// functions at the end, which write_sounds would call.
const std::array<Effect, 14> kEffects{{
    {"Tap.mp3", tap},
    {"tap_sound.mp3", tap_soft},
    {"click.mp3", click},
    {"Button_press.m4a", pop},
    {"PLay_button.wav", play_button},
    {"Particle_sound.mp3", [] { return sparkle(0.5f, 8, 3); }},
    {"PARTICLE.mp3", burst},
    {"DICE_Anim_Sound.mp3", dice_rattle},
    {"Snake.mp3", slide_down},
    {"spa_glitter.mp3", glitter},
    {"camera_Click.wav", shutter},
    {"Change_Sound.mp3", change},
    {"Moorvale_Title.mp3", jingle},
    {"mainmenu.mp3", menu_tune},
}};

struct Voice {
  std::string_view name;
  std::string_view words;
};

const std::array<Voice, 9> kVoices{{
    {"cool.mp3", "Cool!"},
    {"Cool!.mp3", "Cool!"},
    {"Fantastic!.mp3", "Fantastic!"},
    {"good.mp3", "Good!"},
    {"nice.mp3", "Nice!"},
    {"owsome.mp3", "Awesome!"},
    {"Perfect.mp3", "Perfect!"},
    {"pretty.mp3", "Pretty!"},
    {"I like it.mp3", "I like it!"},
}};

}  // namespace

// The first failed write stops all later ones, because `save` returns at once when an error is
// set. The loops still run on, so voices_as_tones can name a clip that is absent from `written`.
SoundReport write_sounds(const std::string& folder) {
  SoundReport report;
  auto save = [&](std::string_view name, const Sound& sound) {
    if (!report.error.empty()) return;
    if (write_wav(folder + "/" + std::string(name), sound, report.error)) report.written.emplace_back(name);
  };
  for (const Effect& effect : kEffects) save(effect.name, effect.make());
  for (const Voice& voice : kVoices) {
    auto spoken = speak(folder, std::string(voice.words));
    if (!spoken) report.voices_as_tones.emplace_back(voice.name);
    save(voice.name, spoken ? *spoken : cheer());
  }
  return report;
}

}  // namespace art::gen
