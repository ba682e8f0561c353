/*
 * Acts as the host callback: it records every opcode an effect sends and answers time-info
 * requests with the pointer last given to setTimeInfo. Every other request goes to the test host's
 * standard answers. The record is kept under a mutex, so callbacks and takeSentOpcodes do not
 * race. takeSentOpcodes hands over the set so far and starts it empty.
 */
#include "RecordingHost.h"

#include "Vst2Instance.h"

#include <atomic>
#include <mutex>

namespace recordinghost
{
namespace
{
std::mutex sentLock;
std::set<vst24::Int32> sent;
std::atomic<const vst24::TimeInfo*> handedOut { nullptr };
} // namespace

vst24::IntPtr answer (vst24::Effect* effect, vst24::Int32 opcode, vst24::Int32 index, vst24::IntPtr value, void* ptr, float opt)
{
    {
        const std::lock_guard<std::mutex> lock (sentLock);
        sent.insert (opcode);
    }
    if (opcode == vst24::hostOp::timeInfo)
        return (vst24::IntPtr) handedOut.load();
    return Vst2Instance::answerAsTestHost (effect, opcode, index, value, ptr, opt);
}

std::set<vst24::Int32> takeSentOpcodes()
{
    const std::lock_guard<std::mutex> lock (sentLock);
    auto taken = std::move (sent);
    // A moved-from set is valid but unspecified, so clear makes it certainly empty.
    sent.clear();
    return taken;
}

void setTimeInfo (const vst24::TimeInfo* timeInfo)
{
    handedOut = timeInfo;
}
} // namespace recordinghost
