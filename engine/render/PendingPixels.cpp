/*
 * Gathers the distinct textures that still wait and has the calling thread and its helpers take
 * them one by one through a shared counter, returning when all have been tried.
 */
#include "engine/render/PendingPixels.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace tr {

void MakePendingPixels(const DrawList& list) {
    std::vector<const Texture*> textures;
    for (const DrawCommand& cmd : list.Commands())
        if (cmd.texture && cmd.texture->Deferred()) textures.push_back(cmd.texture.get());
    MakePendingPixels(textures);
}

void MakePendingPixels(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> waiting;
    // Duplicates must go: taking the pixels changes the texture's own members outside its lock, so
    // two threads may not work on one texture.
    for (const Texture* t : textures)
        if (t && t->Deferred() && std::find(waiting.begin(), waiting.end(), t) == waiting.end()) waiting.push_back(t);
    if (waiting.empty()) return;
    if (waiting.size() == 1) {
        waiting[0]->HasPixels();
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands out each index once, and a thread held up by a large picture
        // does not delay the others.
        for (std::size_t i = next++; i < waiting.size(); i = next++) waiting[i]->HasPixels();
    };
#if TENROOMS_SINGLE_THREAD
    // A build without threads decodes them in turn.
    {
        Log::WorkerScope scope;
        work();
    }
#else
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread is one of the workers: 8 cores and 3 textures give 2 helpers.
    std::size_t helpers = std::min<std::size_t>(cores, waiting.size()) - 1;
    {
        // Leaving this block joins the threads, so the queued lines are delivered only after the
        // last decoder ends.
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        for (std::size_t i = 0; i < helpers; ++i)
            threads.emplace_back([&] {
                Log::WorkerScope scope;
                work();
            });
        // The main thread decodes too; its lines wait with the others so they keep their order.
        {
            Log::WorkerScope scope;
            work();
        }
    }
#endif
    Log::DeliverQueued();
}

}  // namespace tr
