#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

namespace guitest
{
// A stand-in for the desktop's opener, first on PATH, that writes down what it was asked to open.
class RecordingOpener
{
public:
    explicit RecordingOpener (const juce::File& folder)
        : bin (folder.getChildFile ("bin")), record (folder.getChildFile ("opened.txt")), oldPath (std::getenv ("PATH"))
    {
        bin.createDirectory();
        const auto opener = bin.getChildFile ("xdg-open");
        opener.replaceWithText ("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.getFullPathName() + ".tmp'\nmv '"
                                    + record.getFullPathName() + ".tmp' '" + record.getFullPathName() + "'\n",
                                false, false, "\n");
        opener.setExecutePermission (true);
        setenv ("PATH", (bin.getFullPathName() + ":" + oldPath).toRawUTF8(), 1);
    }

    ~RecordingOpener() { setenv ("PATH", oldPath.toRawUTF8(), 1); }

    // "argument count|first argument", once the opener has run.
    juce::String waitForRecord() const
    {
        for (int wait = 0; wait < 500 && ! record.exists(); ++wait)
            juce::Thread::sleep (10);
        return record.loadFileAsString();
    }

private:
    juce::File bin, record;
    juce::String oldPath;
};
} // namespace guitest
