/* Free lists of records, threaded through one link field of each record.
   Every record kind of the semantic trees and of the control stack keeps
   one: released records are reused before the heap is asked for more. */
#ifndef FREELIST_H
#define FREELIST_H

#include <cstdlib>

#include "message.h"

/* Link names the record's pointer field that chains the free list.
   take() returns a released record as it was left (not cleared) or a
   fresh one from the heap; give() pushes a record and ignores null. */
template <typename T, T *&(*Link)(T *)>
struct FreeList {
    T *head = nullptr;

    T *take(const char *who)
    {
        T *r = head;
        if (r != nullptr) {
            head = Link(r);
            return r;
        }
        r = static_cast<T *>(malloc(sizeof(T)));
        if (r == nullptr)
            fatal("%s: out of memory", who);
        return r;
    }

    void give(T *r)
    {
        if (r == nullptr)
            return;
        Link(r) = head;
        head = r;
    }
};

#endif
