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

/* Records taken from chunks of the pool's own and never given back one by
   one.  The records of one function all die when its definition ends:
   release_all() frees every chunk at once (so that a record used after
   that is an error the sanitizer sees), and the next function starts
   from the heap again.  Peak memory is then set by the largest function,
   not by their number. */
template <typename T>
struct RecordPool {
    enum { PER_CHUNK = 256 };
    struct Chunk {
        Chunk *older;
        T records[PER_CHUNK];
    };
    Chunk *chunks = nullptr;
    int used = PER_CHUNK;

    T *take(const char *who)
    {
        if (used == PER_CHUNK) {
            Chunk *c = static_cast<Chunk *>(malloc(sizeof(Chunk)));
            if (c == nullptr)
                fatal("%s: out of memory", who);
            c->older = chunks;
            chunks = c;
            used = 0;
        }
        return &chunks->records[used++];
    }

    void release_all()
    {
        while (chunks != nullptr) {
            Chunk *older = chunks->older;
            free(chunks);
            chunks = older;
        }
        used = PER_CHUNK;
    }
};

/* A free list over a RecordPool: released records are reused first, and
   release_all() empties both. */
template <typename T, T *&(*Link)(T *)>
struct PooledFreeList {
    T *head = nullptr;
    RecordPool<T> pool;

    T *take(const char *who)
    {
        T *r = head;
        if (r != nullptr) {
            head = Link(r);
            return r;
        }
        return pool.take(who);
    }

    void give(T *r)
    {
        if (r == nullptr)
            return;
        Link(r) = head;
        head = r;
    }

    void release_all()
    {
        pool.release_all();
        head = nullptr;
    }
};

#endif
