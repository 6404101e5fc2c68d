#pragma once
// A look at a sound file's structure without an audio device: the asset check finds a damaged
// clip even where the game runs silently, and the game names a clip whose data is cut short,
// which the mixer would play shortened without a word.
#include <cstdint>
#include <string>
#include <string_view>

namespace tr {

/// What is wrong with a WAV or OGG file (chosen by `extension`, ".wav" or ".ogg"), or "" when its
/// structure is sound: a WAV needs a RIFF/WAVE header, a format chunk with 1 to 8 channels, a rate
/// and 8, 16, 24 or 32 bits, and a data chunk that ends inside the file; an OGG needs its page
/// header. `head` is the file's start (at least up to its data chunk), `size` the whole length.
std::string SoundFault(std::string_view head, std::uint64_t size, std::string_view extension);
/// The same for a file on disk, reading only its start; "cannot be read" when it cannot.
std::string SoundFileFault(const std::string& file);

}  // namespace tr
