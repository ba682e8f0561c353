// A VST2 module that crashes as soon as a host opens it: it writes through a null pointer that
// the compiler cannot see coming. tools/windows/test32.sh --self-test-broken runs it to show
// that a module that faults fails the stage within its time limit instead of stalling it.

#include <cstdint>

namespace
{
volatile std::uintptr_t nowhere = 0;
}

extern "C" void* VSTPluginMain (void*)
{
    *reinterpret_cast<volatile int*> (nowhere) = 1;
    return nullptr;
}
