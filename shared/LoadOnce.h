#pragma once

#include <atomic>
#include <mutex>

namespace kwo
{
// Runs load for the first caller while loaded is clear and sets loaded once the load has
// finished. A host may construct instances on several threads at once: a caller that comes while
// another loads waits until it has finished, so that no instance goes on with values not loaded
// yet. For constructors only, never the audio thread: a caller may wait.
template <typename Load>
void loadOnce (std::atomic<bool>& loaded, Load&& load)
{
    if (loaded.load (std::memory_order_acquire))
        return;

    static std::mutex loading; // one per place that loads
    const std::lock_guard<std::mutex> lock (loading);
    if (loaded.load (std::memory_order_relaxed))
        return;
    load();
    loaded.store (true, std::memory_order_release);
}
} // namespace kwo
