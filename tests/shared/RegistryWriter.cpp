// Writes <count> values "<prefix>0" ... into the registry store, one write per value.
#include "Registry.h"

int main (int argc, char** argv)
{
    if (argc != 3)
        return 2;

    const juce::String prefix (argv[1]);
    const int count = juce::String (argv[2]).getIntValue();
    int failed = 0;
    for (int i = 0; i < count; ++i)
        if (! kwo::registry::setValue ("HKEY_CURRENT_USER\\Software\\Dravelle\\STRESS\\" + prefix + juce::String (i), juce::String (i)))
            ++failed;
    return failed == 0 ? 0 : 1;
}
