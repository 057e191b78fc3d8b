/*
 * Keeps the stores that share one limit in a list ordered from the one touched longest ago to the
 * latest. Touch moves a store to the end. MakeRoom drops keyframes from the front stores, never
 * the asking store's own, until the new bytes fit. Join leaves first, so a store is listed only
 * once.
 */
#include "view/KeyframeBudget.h"

#include <algorithm>

qsizetype KeyframeBudget::Used() const
{
    qsizetype used = 0;
    for (const KeyframeHolder* store : m_stores)
        used += store->Bytes();
    return used;
}

void KeyframeBudget::Join(KeyframeHolder* store)
{
    Leave(store);
    m_stores.push_back(store);
}

void KeyframeBudget::Leave(KeyframeHolder* store)
{
    std::erase(m_stores, store);
}

void KeyframeBudget::Touch(KeyframeHolder* store)
{
    const auto at = std::find(m_stores.begin(), m_stores.end(), store);
    if (at != m_stores.end())
        std::rotate(at, at + 1, m_stores.end());
}

bool KeyframeBudget::MakeRoom(KeyframeHolder* store, qsizetype bytes)
{
    Touch(store);
    qsizetype used = Used();
    for (KeyframeHolder* other : m_stores) {
        if (other == store)
            continue;
        // Each other store gives up keyframes one at a time until the bytes fit or the store is
        // empty, and only then is the next store asked.
        while (used + bytes > m_limit && other->Count() > 0)
            used -= other->DropOne();
    }
    return used + bytes <= m_limit;
}
