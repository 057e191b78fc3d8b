/*
 * Ties autosave to the document manager. It registers as the manager's watcher and passes every
 * change, save and close to the AutoSaver. A timer ticks the saver, which writes copies through
 * the RecoveryWriter into the RecoveryStore. Recovered drawings whose only copy is from an earlier
 * run are tracked until a save or close lets that copy go.
 */
#include "app/DrawingRecovery.h"

#include <algorithm>

#include <QTimer>

#include "app/AutoSaver.h"
#include "app/DocumentManager.h"
#include "app/RecoveryWriter.h"

DrawingRecovery::DrawingRecovery(DocumentManager& documents, QString folder, qint64 intervalMs)
    : m_documents(documents), m_store(std::move(folder))
{
    m_clock.start();
    // Whether this run's store began decides if its copies may replace the old ones.
    m_started = m_store.Begin();
    m_writer = std::make_unique<RecoveryWriter>(m_store);
    m_saver = std::make_unique<AutoSaver>(*m_writer, intervalMs);
    m_documents.SetWatcher([this](DocumentManager::Drawing& drawing, DocumentManager::Event event) {
        Watch(drawing, event);
    });
    if (!m_saver->Enabled())
        return;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_saver->Tick(Now());
        CheckTrouble();
    });
    // Ticks at a quarter of the interval, kept between 50 ms and 1 s. For example, 60000 ms ticks
    // every 1000 ms, and 100 ms ticks every 50 ms.
    m_timer->start(int(std::clamp<qint64>(intervalMs / 4, 50, 1000)));
}

DrawingRecovery::~DrawingRecovery()
{
    // Unhooks so the manager never calls into a destroyed object.
    m_documents.SetWatcher({});
}

void DrawingRecovery::Recovered(const std::vector<Reopened>& drawings)
{
    // Failures are counted before writing, so only failures of this write are compared.
    const int failures = m_writer->Failures();
    m_saver->WriteAllNow();
    m_writer->Flush();
    // Old copies go only when the store began, saving is on, and every copy written just now
    // succeeded.
    if (m_started && m_saver->Enabled() && m_writer->Failures() == failures) {
        m_store.DiscardLeftOver();
        return;
    }
    // No copy of this run holds them: each old copy stays until its drawing is saved or closed.
    for (const Reopened& reopened : drawings)
        m_onlyCopies[reopened.drawing] = reopened.copyPath;
    CheckTrouble();
}

void DrawingRecovery::Watch(DocumentManager::Drawing& drawing, DocumentManager::Event event)
{
    m_saver->Note(drawing, event, Now());
    // A change does not release an old copy; only a save or a close does.
    if (event == DocumentManager::Event::Changed)
        return;
    const auto only = m_onlyCopies.find(&drawing);
    if (only == m_onlyCopies.end())
        return;
    m_store.RemoveLeftOverCopy(only->second);
    m_onlyCopies.erase(only);
}

void DrawingRecovery::CheckTrouble()
{
    // Reported once only, and not at all when no one listens or when the store began and no write
    // has failed.
    if (m_troubleReported || !m_report || (m_started && m_writer->Failures() == 0))
        return;
    // A store that failed to begin matters only when copies are to be written.
    if (!m_started && !m_saver->Enabled())
        return;
    m_troubleReported = true;
    m_report(m_store.Folder());
}

void DrawingRecovery::SetStrokeCheck(std::function<bool(const DocumentManager::Drawing&)> inStroke)
{
    m_saver->SetStrokeCheck(std::move(inStroke));
}

void DrawingRecovery::BeforeLongWork()
{
    m_saver->WriteAllNow();
}

void DrawingRecovery::Flush()
{
    m_writer->Flush();
}

void DrawingRecovery::EndCleanly()
{
    if (m_timer)
        m_timer->stop();
    m_documents.SetWatcher({});
    // Pending writes finish before the store ends, so none lands after it.
    m_writer->Flush();
    m_store.EndCleanly();
    // Copies whose drawings were neither saved nor closed stay for the next start.
    m_store.KeepLeftOverForLater();
}
