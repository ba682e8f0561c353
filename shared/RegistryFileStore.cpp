#include "Registry.h"
#include "RegistryDocument.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// The registry of a system without one: one text file per user in the registry export format.
// Writes hold an exclusive lock across processes and replace the file atomically, so readers
// never see a half-written file and two writers never lose each other's values.
namespace kwo::registry
{
namespace
{
juce::File storeFile()
{
    if (const char* overridden = std::getenv ("KWO_REGISTRY_FILE"); overridden != nullptr && *overridden != 0)
        return juce::File (juce::String::fromUTF8 (overridden));

    juce::String configHome;
    if (const char* xdg = std::getenv ("XDG_CONFIG_HOME"); xdg != nullptr && juce::File::isAbsolutePath (xdg))
        configHome = juce::String::fromUTF8 (xdg);
    else
        configHome = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config").getFullPathName();

    return juce::File (configHome).getChildFile ("dravelle").getChildFile ("registry.reg");
}

class ExclusiveFileLock
{
public:
    explicit ExclusiveFileLock (const juce::File& lockFile)
        : fd (::open (lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (fd >= 0 && ::flock (fd, LOCK_EX) != 0)
        {
            ::close (fd);
            fd = -1;
        }
    }

    ~ExclusiveFileLock()
    {
        if (fd >= 0)
            ::close (fd); // closing releases the lock
    }

    bool isHeld() const { return fd >= 0; }

private:
    int fd;
};

// Moves a file that is no text out of the way under a name no earlier file has, and says so:
// the settings it may have held are not lost, but they no longer apply.
bool moveAside (const juce::File& file)
{
    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    for (int n = 0; n < 1000; ++n)
    {
        auto target = file.getSiblingFile (file.getFileName() + ".unreadable-" + stamp + (n > 0 ? "-" + juce::String (n) : juce::String()));
        if (target.exists())
            continue;
        if (! file.moveFileTo (target))
            break;
        std::fprintf (stderr, "Kwo meters: the settings file %s is not text; it was moved to %s and a new one started\n",
                      file.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8());
        return true;
    }
    return false;
}

bool writeAtomically (const juce::File& file, const std::string& bytes)
{
    const auto temp = file.getSiblingFile (file.getFileName() + ".tmp-" + juce::String (::getpid()));

    const int fd = ::open (temp.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;

    bool ok = ::write (fd, bytes.data(), bytes.size()) == (ssize_t) bytes.size();
    ok = ::fsync (fd) == 0 && ok;
    ok = ::close (fd) == 0 && ok;

    if (ok && std::rename (temp.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()) == 0)
        return true;

    temp.deleteFile();
    return false;
}
std::optional<RegistryDocument> documentOf (const juce::MemoryBlock& bytes)
{
    return RegistryDocument::read (static_cast<const char*> (bytes.getData()), bytes.getSize());
}
} // namespace

juce::String getValue (const juce::String& path, const juce::String& defaultText)
{
    const auto valuePath = splitValuePath (path);
    const auto file = storeFile();
    if (! valuePath.has_value() || ! file.existsAsFile())
        return defaultText;

    juce::MemoryBlock bytes;
    if (file.loadFileAsData (bytes))
        if (const auto doc = documentOf (bytes))
            if (auto value = doc->readValue (valuePath->key, valuePath->name))
                return *value;

    return defaultText;
}

bool setValue (const juce::String& path, const juce::String& text)
{
    if (! RegistryDocument::canHold (text))
        return false;

    const auto valuePath = splitValuePath (path);
    const auto file = storeFile();
    if (! valuePath.has_value() || ! file.getParentDirectory().createDirectory())
        return false;

    const ExclusiveFileLock lock (file.getSiblingFile (file.getFileName() + ".lock"));
    if (! lock.isHeld())
        return false;

    RegistryDocument doc;
    if (file.existsAsFile())
    {
        juce::MemoryBlock bytes;
        if (! file.loadFileAsData (bytes))
            return false; // left as it is: it may be readable again later
        if (auto existing = documentOf (bytes))
            doc = std::move (*existing);
        else if (! moveAside (file))
            return false;
    }

    doc.writeString (valuePath->key, valuePath->name, text);
    return writeAtomically (file, doc.toBytes());
}
} // namespace kwo::registry
