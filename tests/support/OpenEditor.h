#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// An editor opened and closed as the plug-in wrappers do: the processor creates it and learns
// that it goes before it is deleted.
struct EditorCloser
{
    void operator() (juce::AudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

template <typename Editor = juce::AudioProcessorEditor>
using OpenEditor = std::unique_ptr<Editor, EditorCloser>;

template <typename Editor = juce::AudioProcessorEditor>
OpenEditor<Editor> openEditor (juce::AudioProcessor& processor)
{
    return OpenEditor<Editor> (dynamic_cast<Editor*> (processor.createEditorIfNeeded()));
}
