/*
 * Keeps one document in an entry of the system's keyring. The entry is read once, in a blocking
 * wait, and the outcome picks either the keyring-backed storage or the plain file. The former
 * answers reads from memory once it has a document, and sends each write as a job that finishes
 * later.
 */
#include "engine/storage/KeyringStorage.h"

#include "engine/storage/FileStorage.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace velmor {
namespace {

constexpr auto ServiceName = "Velmor";
constexpr auto EntryName = "protected-store";

class KeyringStorage final : public IStorage {
public:
    KeyringStorage(std::string stored, const std::string& fallbackFile)
        : document(std::move(stored)), fallback(fallbackFile)
    {
    }

    ~KeyringStorage() override
    {
        // Jobs finish through events and their handlers touch this object's members, so all of
        // them must have run before those go away.
        while (writesInFlight > 0)
            loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }

    // The file holds what was saved before this device had a keyring.
    std::string Read() override { return document.empty() ? fallback.Read() : document; }

    bool Write(const std::string& changed) override
    {
        document = changed;
        auto* job = new QKeychain::WritePasswordJob(ServiceName, &loop);
        job->setKey(EntryName);
        job->setTextData(QString::fromStdString(document));
        QObject::connect(job, &QKeychain::Job::finished, &loop, [this](QKeychain::Job* done) {
            --writesInFlight;
            if (done->error() != QKeychain::NoError)
                fallback.Write(document);
            else if (movesFile)
                fallback.Remove();
        });
        ++writesInFlight;
        job->start();
        // True only says that the job was started; if the keyring then refuses, the handler puts
        // the document in the fallback file.
        return true;
    }

private:
    // Must stay declared before movesFile, whose initializer reads it.
    std::string document;
    FileStorage fallback;
    // A file that the keyring's entry hides may hold another account's only credential, so it is left alone.
    const bool movesFile = document.empty();
    QEventLoop loop;
    int writesInFlight = 0;
};

} // namespace

std::unique_ptr<IStorage> MakeKeyringStorage(const std::string& fallbackFile)
{
    QKeychain::ReadPasswordJob job(ServiceName);
    // The job lives on the stack, so it must not delete itself after finishing.
    job.setAutoDelete(false);
    job.setKey(EntryName);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();

    // A missing entry still means a working keyring: the document starts empty and reads go to the
    // file.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        return std::make_unique<FileStorage>(fallbackFile);
    return std::make_unique<KeyringStorage>(job.textData().toStdString(), fallbackFile);
}

} // namespace velmor
