// Every deliverable loaded, opened, played, closed and unloaded again and again in one process,
// as a host scanning, opening and closing projects does; the rounds take turns through the
// channel configurations. Run under valgrind by the CI's
// load-unload stage.

#include "HostedPlugin.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
constexpr int rounds = 50;

struct Format
{
    const char* name;
    const std::vector<PluginModule>* modules;
    std::function<std::unique_ptr<HostedPlugin> (const PluginModule&, int configuration)> open;
};

const Format formats[] = { { "VST2", &vst2Modules, HostedPlugin::openVst2 }, { "AAX", &aaxBundles, HostedPlugin::openAax } };
} // namespace

TEST (LoadUnload, EveryModuleFiftyTimesInOneProcess)
{
    const TempRegistry registry;
    for (const auto& format : formats)
    {
        for (const auto& module : *format.modules)
        {
            SCOPED_TRACE (std::string (format.name) + " " + module.product);
            for (int round = 0; round < rounds; ++round)
            {
                auto plugin = format.open (module, round);
                ASSERT_EQ (plugin->openError(), "") << "round " << round;
                EXPECT_TRUE (plugin->play()) << "round " << round;
                EXPECT_TRUE (plugin->close()) << "round " << round;
            }
        }
    }
}
