#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// What the app did, as one line each ("sound Tap.mp3", "flush", ...). The
// headless driver prints these with --trace; flow tests assert on them.
class Trace {
 public:
  virtual ~Trace() = default;
  virtual void record(const std::string& line) = 0;
};

// Debug lines of the game, already formatted.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const std::string& line) = 0;
};

// Persistent int and string values. Reads come from memory; an absent key
// reads 0 or "". flush() makes every value so far durable at once.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int get_int(const std::string& key) const = 0;
  virtual std::string get_string(const std::string& key) const = 0;
  virtual void set_int(const std::string& key, int value) = 0;
  virtual void set_string(const std::string& key, const std::string& value) = 0;
  virtual void flush() = 0;
};

// Effects play once; one background track loops. A missing file is silent.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play_effect(const std::string& file, float pitch, float pan, float gain) = 0;
  virtual void stop_all_effects() = 0;
  virtual void set_effects_volume(float volume) = 0;
  virtual void play_music(const std::string& file, bool loop) = 0;
  virtual void pause_music() = 0;
  virtual void resume_music() = 0;
  virtual void set_music_volume(float volume) = 0;
};

// One GET; the answer (true when the request was answered) arrives on the main
// thread through poll(). A request whose owner is gone delivers nothing.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void get(const std::string& url, std::weak_ptr<void> owner,
                   std::function<void(bool answered)> done) = 0;
  // Main thread, once per frame: delivers answers that have arrived.
  virtual void poll() = 0;
};

// Static methods of the host activity, looked up by class, name and signature
// ("()V" or "()F").
class Host {
 public:
  virtual ~Host() = default;
  virtual bool has_method(const std::string& cls, const std::string& name,
                          const std::string& signature) = 0;
  virtual void call_void(const std::string& cls, const std::string& name) = 0;
  virtual float call_float(const std::string& cls, const std::string& name) = 0;
};

// One seedable generator, the same sequence on every platform.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint32_t next_u32() = 0;
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // Two-letter code such as "en".
  virtual std::string language() const = 0;
  // Folder where the app may write files such as snapshots.
  virtual std::string writable_folder() const = 0;
};

// Everything the engine and the game reach outside themselves.
struct Services {
  Trace* trace = nullptr;
  LogSink* log = nullptr;
  KeyValueStore* store = nullptr;
  Audio* audio = nullptr;
  HttpClient* http = nullptr;
  Host* host = nullptr;
  RandomSource* random = nullptr;
  DeviceInfo* device = nullptr;
};

}  // namespace engine
