#pragma once
// Makes the pixels of textures that still wait for their source (pictures loaded but not yet
// decoded) on worker threads, as many as the machine has cores, so a frame that shows many new
// pictures decodes them side by side. Only the textures' own pixels are touched off the main
// thread; the lines the decoders log are written on the main thread once all are done.
#include <vector>

namespace tr {

class DrawList;
class Texture;

/// Resolves every waiting texture of the list; returns when all are made.
void MakePendingPixels(const DrawList& list);
/// The same for any set of textures (each once; ones already made are skipped).
void MakePendingPixels(const std::vector<const Texture*>& textures);

}  // namespace tr
