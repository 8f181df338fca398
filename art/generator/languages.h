#pragma once

#include <span>
#include <string>

#include "art/generator/canvas.h"

namespace art::gen {

// One language of the title pictures and the language buttons, written in
// its own script.
struct Language {
  const char* own_name;
  const char* tagline;
  Face face;
  // The Debian package that installs the face's file.
  const char* font_package;
};

// Languages 1 to 11, in the order of the language buttons.
std::span<const Language> languages();
// Language n, 1 to 11.
const Language& language(int n);

// Empty when every language's face is installed and has every letter of its
// texts; otherwise what is missing, naming the package to install.
std::string check_language_faces();

}  // namespace art::gen
