#pragma once

#include "AaxInstance.h"
#include "KwoAax.h"

#include <cstdint>

// The module's side of the class factory: its instances, counted so that the module knows
// when it may be unloaded.
namespace kwo::aax
{
// A new instance of the variant with this plug-in id; null for an unknown id.
Instance* createInstance (std::uint32_t plugInId);
void destroyInstance (Instance* instance);

// The function table that ACFGetClassFactory hands out.
extern const KwoAaxInterface classFactory;
} // namespace kwo::aax
