// A state block saved by one product, handed to another (a host that mixes up its plug-ins, or
// a project edited by hand), leaves the other's parameters exactly as they were; the product's
// own block still restores.

#include "MeterProducts.h"
#include "TempRegistry.h"

#include <gtest/gtest.h>

KWO_BEGIN_LEGACY_API

TEST (ForeignStateBlock, ChangesNoOtherProductsParameters)
{
    const TempRegistry registry;
    const auto& products = meterProducts();

    for (const auto& source : products)
    {
        auto saver = source.create();
        for (int i = 0; i < saver->getNumParameters(); ++i)
            saver->setParameter (i, 1.0f);
        juce::MemoryBlock block;
        saver->getStateInformation (block);

        for (const auto& target : products)
        {
            SCOPED_TRACE (std::string (source.name) + " block into " + target.name);
            auto receiver = target.create();
            for (int i = 0; i < receiver->getNumParameters(); ++i)
                receiver->setParameter (i, 0.25f);
            const auto before = hostParameters (*receiver);

            receiver->setStateInformation (block.getData(), (int) block.getSize());

            if (&source == &target)
                EXPECT_EQ (hostParameters (*receiver), hostParameters (*saver));
            else
                EXPECT_EQ (hostParameters (*receiver), before);
        }
    }
}

KWO_END_LEGACY_API
