#pragma once

#include "LegacyApi.h"
#include "OpenEditor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

KWO_BEGIN_LEGACY_API

namespace guitest
{
// Counts the host notifications of each parameter, as a wrapper would forward them.
struct HostNotifications : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { ++count[index]; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    int count[2] = {};
};

// A product's processor, prepared at 44.1 kHz in blocks of 512, and its editor opened as a host
// opens it, on top of the product's own fixture (Base).
template <typename Base, typename Processor, typename Editor>
class EditorFixture : public Base
{
protected:
    ~EditorFixture() override
    {
        editor.reset();
        if (processor != nullptr)
            processor->removeListener (&notifications);
    }

    Processor& start()
    {
        processor = std::make_unique<Processor>();
        processor->setPlayConfigDetails (2, 2, 44100.0, 512);
        processor->prepareToPlay (44100.0, 512);
        processor->addListener (&notifications);
        return *processor;
    }

    // The editor's timer is stopped so the test drives every tick.
    Editor& open()
    {
        editor = openEditor<Editor> (*processor);
        editor->stopTimer();
        return *editor;
    }

    HostNotifications notifications;
    std::unique_ptr<Processor> processor;
    OpenEditor<Editor> editor;
};
} // namespace guitest

KWO_END_LEGACY_API
