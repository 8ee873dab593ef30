// A fixed-capacity list of records that are reused in place: nothing is
// allocated during play, only the count of live records changes.
#pragma once

template <class T, int Capacity> struct ReuseList {
    T items[Capacity];
    int count = 0; // records in use at the front (live or waiting for reuse)

    static constexpr int capacity() { return Capacity; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T& operator[](int i) { return items[i]; }
    const T& operator[](int i) const { return items[i]; }
    bool empty() const { return count == 0; }
    void clear() { count = 0; }

    // Appends a record (the old contents stay for the caller to overwrite);
    // null when the list is full.
    T* push() { return count < Capacity ? &items[count++] : nullptr; }
    // Appends a copy of v; false when the list is full.
    bool push(const T& v) {
        if (count >= Capacity)
            return false;
        items[count++] = v;
        return true;
    }

    // Removes element i by moving the later ones down (keeps order).
    void removeAt(int i) {
        for (int k = i; k + 1 < count; ++k)
            items[k] = items[k + 1];
        if (i < count)
            --count;
    }
    bool contains(const T& v) const {
        for (int i = 0; i < count; ++i)
            if (items[i] == v)
                return true;
        return false;
    }
};

// For lists of effect records with an `active` flag: the first free record,
// else a new one at the end; null when every record is busy.
template <class T, int N> T* takeFree(ReuseList<T, N>& list) {
    for (T& r : list)
        if (!r.active)
            return &r;
    return list.push();
}

// Shrinks the count to just past the last live record.
template <class T, int N> void trimInactive(ReuseList<T, N>& list) {
    while (list.count > 0 && !list.items[list.count - 1].active)
        --list.count;
}
