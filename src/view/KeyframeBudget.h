#pragma once

#include <vector>

#include <QtGlobal>

class KeyframeStore;

// One memory budget for the keyframes of every open drawing. The drawing replayed last (the
// one being worked on) comes first: when it wants room for a keyframe, the drawings left
// longest give up theirs.
class KeyframeBudget
{
public:
    static constexpr qsizetype kDefaultBytes = qsizetype(256) * 1024 * 1024;

    explicit KeyframeBudget(qsizetype bytes = kDefaultBytes) : m_limit(bytes) {}
    KeyframeBudget(const KeyframeBudget&) = delete;
    KeyframeBudget& operator=(const KeyframeBudget&) = delete;

    qsizetype Limit() const { return m_limit; }
    qsizetype Used() const;

    void Join(KeyframeStore* store);
    void Leave(KeyframeStore* store);
    // The store's drawing is the one being worked on.
    void Touch(KeyframeStore* store);
    // Makes room for `bytes` more keyframe memory for `store` by dropping the keyframes of
    // the drawings left longest; false when even all of theirs would not do.
    bool MakeRoom(KeyframeStore* store, qsizetype bytes);

private:
    std::vector<KeyframeStore*> m_stores; // the one left longest first
    qsizetype m_limit;
};
