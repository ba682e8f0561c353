// Every deliverable loaded, opened, played, closed and unloaded again and again in one process,
// as a host scanning, opening and closing projects does; the rounds take turns through the
// channel configurations. Run under valgrind by the CI's load-unload stage, one module per test
// so that the stage can spread them over processes.

#include "HostedPlugin.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
constexpr int rounds = 50;

struct Deliverable
{
    std::string format;
    PluginModule module;
    std::unique_ptr<HostedPlugin> (*open) (const PluginModule&, int configuration);
};

// How a failure names the deliverable (and not the raw bytes of the struct).
void PrintTo (const Deliverable& d, std::ostream* os)
{
    *os << d.format << " " << d.module.product;
}

std::vector<Deliverable> everyDeliverable()
{
    std::vector<Deliverable> all;
    for (const auto& m : vst2Modules)
        all.push_back ({ "VST2", m, HostedPlugin::openVst2 });
    for (const auto& b : aaxBundles)
        all.push_back ({ "AAX", b, HostedPlugin::openAax });
    return all;
}

class LoadUnload : public ::testing::TestWithParam<Deliverable>
{
protected:
    TempRegistry registry;
};
} // namespace

TEST_P (LoadUnload, FiftyTimesInOneProcess)
{
    const auto& d = GetParam();
    for (int round = 0; round < rounds; ++round)
    {
        auto plugin = d.open (d.module, round);
        ASSERT_EQ (plugin->openError(), "") << "round " << round;
        EXPECT_TRUE (plugin->play()) << "round " << round;
        EXPECT_TRUE (plugin->close()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P (EveryDeliverable, LoadUnload, ::testing::ValuesIn (everyDeliverable()),
                          [] (const auto& p) { return p.param.format + juce::String (p.param.module.product).removeCharacters (" ").toStdString(); });
