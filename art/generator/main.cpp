// Draws every picture of the picture table and writes every sound and
// particle description the game names, into the folder given.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "art/generator/canvas.h"
#include "art/generator/languages.h"
#include "art/generator/painters.h"
#include "art/generator/particles.h"
#include "art/generator/sounds.h"
#include "art/pictures.h"

namespace {

// Draws every `stride`-th picture from `first` on; returns the first problem
// with the index of the picture it concerns, or an empty problem.
std::pair<std::size_t, std::string> draw_share(const std::vector<std::string>& names, const std::string& folder,
                                               std::size_t first, std::size_t stride) {
  art::gen::Fonts fonts(art::gen::Face{QM_GENERATOR_FONT});
  // With 8 workers, worker 1 takes pictures 1, 9, 17 and so on, so no picture is drawn twice. The
  // index only rises, so the first problem met is also the earliest one of this share.
  for (std::size_t i = first; i < names.size(); i += stride) {
    const std::string& name = names[i];
    // An exception that left a thread's function would end the whole program, so it is turned into
    // an ordinary problem here.
    try {
      art::gen::Numbers numbers;
      const art::gen::Painter* painter = art::gen::find_painter(name, numbers);
      if (!painter) return {i, "no painter draws \"" + name + "\""};
      art::PictureSize size = *art::picture_size(name);
      art::gen::Canvas canvas(static_cast<int>(size.width), static_cast<int>(size.height), fonts);
      painter->paint(canvas, numbers);
      std::string error;
      if (!canvas.save_png(folder + "/" + name, error)) return {i, "cannot save \"" + name + "\": " + error};
    } catch (const std::exception& e) {
      return {i, "\"" + name + "\": " + e.what()};
    }
  }
  // The number of names is larger than any real index, so a share without problems sorts behind
  // each share that has one.
  return {names.size(), {}};
}

// Pictures are independent, so they are drawn on several threads; each thread
// has its own fonts. Returns the problem of the earliest failing picture.
std::string draw_pictures(const std::string& folder, std::size_t& count) {
  std::vector<std::string> names = art::all_picture_names();
  // hardware_concurrency may return 0 when the number is unknown; the clamp then still gives one
  // worker.
  std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  // Sized before the threads start and not resized afterwards. Each worker writes only its own
  // element, so no lock is needed.
  std::vector<std::pair<std::size_t, std::string>> results(workers);
  std::vector<std::thread> threads;
  for (std::size_t w = 0; w < workers; ++w) {
    // The worker's number is captured by value because the loop goes on changing it. The rest is
    // captured by reference and stays alive until the joins below.
    threads.emplace_back([&, w] { results[w] = draw_share(names, folder, w, workers); });
  }
  for (std::thread& t : threads) t.join();
  // Pairs compare by index first, so a problem at picture 12 wins over one at 40. If no share
  // failed, the smallest pair holds an empty text, which means success.
  auto first_problem = std::min_element(results.begin(), results.end());
  count = names.size();
  return first_problem->second;
}

// Returns an empty text on success, otherwise the first problem. The fonts are checked before
// anything is drawn, so a missing package is reported at once and not after a long run.
std::string generate(const std::string& folder) {
  if (!std::filesystem::exists(QM_GENERATOR_FONT)) {
    return std::string("font missing: ") + QM_GENERATOR_FONT + " (Debian package fonts-dejavu-core)";
  }
  if (std::string problem = art::gen::check_language_faces(); !problem.empty()) return problem;
  std::size_t pictures = 0;
  if (std::string problem = draw_pictures(folder, pictures); !problem.empty()) return problem;

  art::gen::SoundReport sounds = art::gen::write_sounds(folder);
  if (!sounds.error.empty()) return sounds.error;
  std::string error;
  auto particles = art::gen::write_particles(folder, error);
  if (!error.empty()) return error;

  std::printf("assets in %s: %zu pictures, %zu sounds, %zu particle descriptions\n", folder.c_str(), pictures,
              sounds.written.size(), particles.size());
  // A voice replaced by a tone is only reported; the run still counts as a success.
  for (const std::string& voice : sounds.voices_as_tones) {
    std::printf("espeak-ng unavailable or failed: \"%s\" is a tone\n", voice.c_str());
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    // Wrong usage ends with 2, and a failure while preparing or generating with 1.
    return 2;
  }
  std::string folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  // IMG_Init returns the formats that are ready, not an error code, so the PNG bit is tested.
  if (SDL_Init(0) != 0 || TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  std::string problem;
  // Catching here lets the libraries shut down and the message be printed in the same way as for a
  // returned problem.
  try {
    problem = generate(folder);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  if (!problem.empty()) {
    std::fprintf(stderr, "qm_art_generator: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}
