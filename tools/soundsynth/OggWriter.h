#pragma once
// Writes mono samples as an Ogg Vorbis file through libvorbisenc.
#include <string>
#include <vector>

namespace synth {

/// Encodes `samples` (-1..1, mono, at `rate`) at VBR `quality` (-0.1..1) into `path`. The stream
/// decodes back to exactly as many samples, so a looping clip keeps its period and its seam.
/// False when the file cannot be written or the encoder refuses the settings.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality);

}  // namespace synth
