#include "Registry.h"
#include "RegistryDocument.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// Moves an unreadable file out of the way under a name no earlier file has.
bool moveAside (const juce::File& file)
{
    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    for (int n = 0; n < 1000; ++n)
    {
        auto target = file.getSiblingFile (file.getFileName() + ".unreadable-" + stamp + (n > 0 ? "-" + juce::String (n) : juce::String()));
        if (! target.exists())
            return file.moveFileTo (target);
    }
    return false;
}

bool writeAtomically (const juce::File& file, const juce::String& text)
{
    const auto temp = file.getSiblingFile (file.getFileName() + ".tmp-" + juce::String (::getpid()));
    const auto utf8 = text.toStdString();

    const int fd = ::open (temp.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;

    bool ok = ::write (fd, utf8.data(), utf8.size()) == (ssize_t) utf8.size();
    ok = ::fsync (fd) == 0 && ok;
    ok = ::close (fd) == 0 && ok;

    if (ok && std::rename (temp.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()) == 0)
        return true;

    temp.deleteFile();
    return false;
}
// The file's document; nothing when it is not UTF-8 text in the format. Bytes that are not
// UTF-8 never reach a juce::String, whose text operations would read past their end.
std::optional<RegistryDocument> readDocument (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes)
        || ! juce::CharPointer_UTF8::isValidString (static_cast<const char*> (bytes.getData()), (int) bytes.getSize()))
        return std::nullopt;
    return RegistryDocument::parse (juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize()));
}
} // namespace

juce::String getValue (const juce::String& path, const juce::String& defaultText)
{
    const auto valuePath = splitValuePath (path);
    const auto file = storeFile();
    if (! valuePath.has_value() || ! file.existsAsFile())
        return defaultText;

    if (const auto doc = readDocument (file))
        if (auto value = doc->readValue (valuePath->key, valuePath->name))
            return *value;

    return defaultText;
}

bool setValue (const juce::String& path, const juce::String& text)
{
    // A line break would end the value's line in the file and make the whole file unreadable.
    if (text.containsAnyOf ("\r\n"))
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
        if (auto existing = readDocument (file))
            doc = std::move (*existing);
        else if (! moveAside (file))
            return false;
    }

    doc.writeString (valuePath->key, valuePath->name, text);
    return writeAtomically (file, doc.toText());
}
} // namespace kwo::registry
