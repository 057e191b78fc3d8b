#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QObject>

#include "app/DocumentManager.h"
#include "app/RecoveryStore.h"

class AutoSaver;
class QTimer;
class RecoveryWriter;

// Autosave and recovery for one run of the program: recovery copies of the open drawings
// while it runs, none left after a clean exit, and the copies an earlier run left behind.
class DrawingRecovery final : public QObject
{
public:
    // intervalMs 0 or less: no copies are written (those of earlier runs are still offered).
    DrawingRecovery(DocumentManager& documents, QString folder, qint64 intervalMs);
    ~DrawingRecovery() override;

    struct Reopened
    {
        DocumentManager::Drawing* drawing;
        QString copyPath; // the left-over copy it was read from
    };

    // Copies of runs that did not end cleanly; then exactly one of the three calls below.
    std::vector<RecoveryCopy> LeftOver() { return m_store.LeftOver(); }
    // The left-over copies are open as drawings now. An old copy goes only once its drawing
    // has a copy of this run on the disk, or is saved or closed: never while it is the only
    // copy of the drawing's changes.
    void Recovered(const std::vector<Reopened>& drawings);
    // A left-over copy that could not be read: kept aside, never offered again. Returns
    // where it is kept.
    QString SetAside(const RecoveryCopy& copy) { return m_store.SetAside(copy.copyPath); }
    void Discard() { m_store.DiscardLeftOver(); }
    void KeepForLater() { m_store.KeepLeftOverForLater(); }

    // Tells which drawings are in the middle of a stroke; their copies wait for its end.
    void SetStrokeCheck(std::function<bool(const DocumentManager::Drawing&)> inStroke);

    // Before an operation that keeps the program busy for long.
    void BeforeLongWork();
    // Waits for the copies being written (tests look at the disk after it).
    void Flush();
    // A clean exit: no copy is left behind.
    void EndCleanly();

    // Told once, with the folder, when the recovery folder cannot be written (full, read-only).
    void SetTroubleReport(std::function<void(const QString& folder)> report) { m_report = std::move(report); }

private:
    qint64 Now() const { return m_clock.elapsed(); }
    void Watch(DocumentManager::Drawing& drawing, DocumentManager::Event event);
    void CheckTrouble();

    DocumentManager& m_documents;
    RecoveryStore m_store;
    std::unique_ptr<RecoveryWriter> m_writer;
    std::unique_ptr<AutoSaver> m_saver;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_clock;
    std::map<DocumentManager::Drawing*, QString> m_onlyCopies; // recovered, with no copy of this run yet
    std::function<void(const QString&)> m_report;
    bool m_started = false;
    bool m_troubleReported = false;
};
