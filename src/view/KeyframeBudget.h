#pragma once

#include <vector>

#include <QtGlobal>

// What a budget asks of the keyframes of one drawing.
class KeyframeHolder
{
public:
    virtual qsizetype Bytes() const = 0;
    virtual int Count() const = 0;
    // Gives up one keyframe for another drawing; returns the bytes freed.
    virtual qsizetype DropOne() = 0;

protected:
    ~KeyframeHolder() = default;
};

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

    void Join(KeyframeHolder* store);
    void Leave(KeyframeHolder* store);
    // The store's drawing is the one being worked on.
    void Touch(KeyframeHolder* store);
    // Makes room for `bytes` more keyframe memory for `store` by dropping the keyframes of
    // the drawings left longest; false when even all of theirs would not do.
    bool MakeRoom(KeyframeHolder* store, qsizetype bytes);

private:
    std::vector<KeyframeHolder*> m_stores; // the one left longest first
    qsizetype m_limit;
};
