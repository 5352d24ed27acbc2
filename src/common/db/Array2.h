#pragma once
// Two-dimensional array with inclusive upper bounds (index 0..ub), as the
// program's tables are declared. Every access is bounds-checked: an index
// outside the declared bounds throws instead of touching foreign memory.
#include <stdexcept>
#include <vector>

template <class T>
class Array2 {
public:
    Array2() { resize(0, 0); }
    Array2(int ub1, int ub2) { resize(ub1, ub2); }

    // New bounds; every element takes its empty value.
    void resize(int ub1, int ub2)
    {
        if (ub1 < 0 || ub2 < 0)
            throw std::out_of_range("Array2: negative bound");
        m_ub1 = ub1;
        m_ub2 = ub2;
        m_data.assign(std::size_t(ub1 + 1) * std::size_t(ub2 + 1), T());
    }
    void fill(const T &v) { std::fill(m_data.begin(), m_data.end(), v); }

    int ub1() const { return m_ub1; }
    int ub2() const { return m_ub2; }
    bool inBounds(int i, int j) const { return i >= 0 && j >= 0 && i <= m_ub1 && j <= m_ub2; }

    T &operator()(int i, int j) { check(i, j); return m_data[std::size_t(i) * (m_ub2 + 1) + j]; }
    const T &operator()(int i, int j) const { check(i, j); return m_data[std::size_t(i) * (m_ub2 + 1) + j]; }

private:
    void check(int i, int j) const
    {
        if (!inBounds(i, j))
            throw std::out_of_range("Array2: index out of bounds");
    }
    int m_ub1 = 0, m_ub2 = 0;
    std::vector<T> m_data;
};
