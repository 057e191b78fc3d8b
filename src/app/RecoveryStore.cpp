/*
 * Keeps recovery copies in one folder per run under a root folder, each run's folder guarded by a
 * QLockFile named "lock" inside it. Begin creates and locks this run's folder, Write and Remove
 * manage a key's ".dbr" copy and ".json" note, and EndCleanly unlocks and deletes the folder. At
 * start, LeftOver scans the other runs' folders whose lock can be taken and collects each copy
 * that has a readable note. It deletes folders that offer nothing and keeps the rest locked in
 * m_abandoned. DiscardLeftOver, RemoveLeftOverCopy or KeepLeftOverForLater later release those
 * folders, and SetAside moves an unreadable copy into a folder that LeftOver skips.
 */
#include "app/RecoveryStore.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include "files/FileReplacement.h"
#include "files/RegularFile.h"

namespace
{
const QString kLockName = QStringLiteral("lock");
const QString kAsideName = QStringLiteral("unreadable");
// Passed as the size limit to RegularFile::Read. Any error from that read makes the note count as
// unreadable.
constexpr qint64 kMaxNoteSize = 64 * 1024;

std::unique_ptr<QLockFile> MakeLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + u'/' + kLockName);
    // Only a dead owner makes a lock stale, however long the run has held it.
    lock->setStaleLockTime(0);
    return lock;
}

QByteArray NoteBytes(const RecoveryNote& note)
{
    // The time is written in UTC with milliseconds, in the same ISODateWithMs format that ReadNote
    // parses back.
    const QJsonObject object{
        {QStringLiteral("path"), note.originalPath},
        {QStringLiteral("title"), note.title},
        {QStringLiteral("written"), note.written.toUTC().toString(Qt::ISODateWithMs)},
    };
    return QJsonDocument(object).toJson();
}

std::optional<RecoveryNote> ReadNote(const QString& path)
{
    QByteArray bytes;
    if (RegularFile::Read(path, kMaxNoteSize, bytes) != RegularFile::Error::None)
        return std::nullopt;
    // Bytes that are not a JSON object give an empty object here, so the title check below rejects
    // them.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    RecoveryNote note{object.value(QStringLiteral("path")).toString(),
                      object.value(QStringLiteral("title")).toString(),
                      QDateTime::fromString(object.value(QStringLiteral("written")).toString(),
                                            Qt::ISODateWithMs)};
    // The title is the only field required. An empty path, which means a drawing never saved, is
    // accepted.
    if (note.title.isEmpty())
        return std::nullopt;
    return note;
}
} // namespace

struct RecoveryStore::Abandoned
{
    QString folder;
    std::unique_ptr<QLockFile> lock; // held by this run while it decides
};

QString RecoveryStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::Begin()
{
    // The session folder is named from the process id and a fresh UUID, so a repeated pid still
    // gives a new folder.
    const QString name = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid())
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString session = m_folder + u'/' + name;
    if (!QDir().mkpath(session))
        return false;
    m_lock = MakeLock(session);
    // The lock is tried without waiting. On failure the session stays empty, so Write and Remove
    // then do nothing.
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    m_session = session;
    return true;
}

QString RecoveryStore::CopyPath(int key) const
{
    return m_session + QStringLiteral("/%1.dbr").arg(key);
}

QString RecoveryStore::NotePath(int key) const
{
    return m_session + QStringLiteral("/%1.json").arg(key);
}

bool RecoveryStore::Write(int key, const QByteArray& bytes, const RecoveryNote& note)
{
    if (m_session.isEmpty())
        return false;
    // The drawing's bytes are written before the note. If that write fails, the short-circuit
    // skips the note.
    return FileReplacement::Write(CopyPath(key), bytes) && FileReplacement::Write(NotePath(key), NoteBytes(note));
}

void RecoveryStore::Remove(int key)
{
    if (m_session.isEmpty())
        return;
    // The side file first: a copy without one is never offered.
    QFile::remove(NotePath(key));
    QFile::remove(CopyPath(key));
}

void RecoveryStore::EndCleanly()
{
    if (m_session.isEmpty())
        return;
    // The lock is released first because its lock file lives inside the folder that is removed
    // next.
    m_lock.reset(); // unlocks
    QDir(m_session).removeRecursively();
    m_session.clear();
    QDir().rmdir(m_folder); // only when no other run keeps copies there
}

std::vector<RecoveryCopy> RecoveryStore::LeftOver()
{
    std::vector<RecoveryCopy> copies;
    const QDir root(m_folder);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = root.filePath(name);
        // Skips this run's own folder and the folder of set-aside copies.
        if (folder == m_session || name == kAsideName)
            continue;
        auto lock = MakeLock(folder);
        if (!lock->tryLock(0))
            continue; // a program still running owns it
        const qsizetype before = qsizetype(copies.size());
        for (const QString& noteName : QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files)) {
            // Strips ".json" (five characters) from the note's name, so "3.json" pairs with
            // "3.dbr".
            const QString copy = folder + u'/' + noteName.chopped(5) + QStringLiteral(".dbr");
            // A note without its copy, or a copy without a readable note, is not offered.
            if (const auto note = ReadNote(folder + u'/' + noteName); note && QFile::exists(copy))
                copies.push_back({copy, *note});
        }
        // If this folder added no copies, it is deleted rather than kept locked.
        if (qsizetype(copies.size()) == before) {
            lock.reset();
            QDir(folder).removeRecursively(); // nothing in it worth offering
            continue;
        }
        // Keeping the lock stops another program starting now from offering the same copies too.
        m_abandoned.push_back(std::make_unique<Abandoned>(Abandoned{folder, std::move(lock)}));
    }
    // Sorting by write time, oldest first, while the stable sort keeps scan order for equal times.
    std::stable_sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.note.written < b.note.written;
    });
    return copies;
}

void RecoveryStore::DiscardLeftOver()
{
    for (const auto& abandoned : m_abandoned) {
        abandoned->lock.reset();
        QDir(abandoned->folder).removeRecursively();
    }
    m_abandoned.clear();
}

// Removes the note before the copy, matching Remove. The folder is deleted only when no note is
// left and it belongs to a held abandoned folder, compared by absolute path.
void RecoveryStore::RemoveLeftOverCopy(const QString& copyPath)
{
    const QFileInfo copy(copyPath);
    QFile::remove(copy.dir().filePath(copy.completeBaseName() + QStringLiteral(".json")));
    QFile::remove(copyPath);
    const QString folder = copy.absolutePath();
    if (!QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty())
        return;
    std::erase_if(m_abandoned, [&](const std::unique_ptr<Abandoned>& abandoned) {
        if (QFileInfo(abandoned->folder).absoluteFilePath() != folder)
            return false;
        abandoned->lock.reset();
        QDir(folder).removeRecursively();
        return true;
    });
}

QString RecoveryStore::SetAside(const QString& copyPath)
{
    const QFileInfo copy(copyPath);
    const QString aside = m_folder + u'/' + kAsideName;
    // The session folder's name is prefixed to the file name, so copies with the same key from
    // different runs do not collide, e.g. "<session>-3.dbr".
    const QString target = aside + u'/' + copy.dir().dirName() + u'-' + copy.fileName();
    // If the folder cannot be made or the move fails, an empty path is returned and the note stays
    // in place.
    if (!QDir().mkpath(aside) || !QFile::rename(copyPath, target))
        return {};
    // The note goes only after the copy has moved, so a copy is never left behind without its
    // note.
    QFile::remove(copy.dir().filePath(copy.completeBaseName() + QStringLiteral(".json")));
    return target;
}

void RecoveryStore::KeepLeftOverForLater()
{
    // Unlocked, the folders read as abandoned again at the next start.
    m_abandoned.clear();
}
