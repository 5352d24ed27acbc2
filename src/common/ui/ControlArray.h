#pragma once
// A control array of a window: the controls of its .ui named
// "<name>_<index>" (Wahlein_1, Wahlein_2, ...), reached by index, with one
// handler that takes the index. Built in the window's constructor, so a
// control missing from the .ui (renamed, deleted, of another class) is found
// when the window opens: it is reported through ControlArrays (a fatal
// error in debug builds and in the tests, a critical message otherwise) and
// its slot stays empty. An index outside the array or a control deleted
// since gives nullptr, never a dangling pointer.
//
//     ControlArray<QPushButton> Wahlein {this, "Wahlein", 1, 8};
//     Wahlein.connect(&QPushButton::clicked, [this](int i) { Wahlein_Action(i); });
//     Wahlein.setEnabled(3, false);
//     for (QPushButton *b : Wahlein) ...
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace ControlArrays {
// Receives "Window: control Name_3 (QPushButton) is missing" texts.
using MissingHandler = std::function<void(const QString &text)>;
// Replaces the handler (the test kit makes it fatal) and returns the one
// before; an empty handler restores the default.
MissingHandler setMissingHandler(MissingHandler handler);
void reportMissing(const QWidget *window, const QString &controlName, const char *className);
} // namespace ControlArrays

template <class T>
class ControlArray {
public:
    ControlArray() = default;
    // The controls name_i for every i in indexes.
    ControlArray(QWidget *window, const QString &name, const QList<int> &indexes) : m_name(name)
    {
        for (int i : indexes)
            add(window, i);
    }
    // The controls name_first .. name_last.
    ControlArray(QWidget *window, const QString &name, int first, int last) : m_name(name)
    {
        for (int i = first; i <= last; ++i)
            add(window, i);
    }

    const QString &name() const { return m_name; }
    // The control at index, or nullptr (no such index, missing, deleted).
    T *value(int index) const { return m_controls.value(index).data(); }
    T *operator[](int index) const { return value(index); }
    bool contains(int index) const { return value(index) != nullptr; }
    // The indexes of the array, ascending (also those whose control is gone).
    QList<int> keys() const { return m_controls.keys(); }
    int size() const { return int(m_controls.size()); }

    // Enables or disables one control / every control; a missing one is
    // skipped.
    void setEnabled(int index, bool enabled) const
    {
        if (T *c = value(index))
            c->setEnabled(enabled);
    }
    void setEnabled(bool enabled) const
    {
        for (T *c : *this)
            c->setEnabled(enabled);
    }

    // Connects signal of every control to handler(index); the connection
    // ends with the control.
    template <class Signal>
    void connect(Signal signal, const std::function<void(int index)> &handler) const
    {
        for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
            if (T *c = it.value().data()) {
                const int index = it.key();
                QObject::connect(c, signal, c, [handler, index] { handler(index); });
            }
    }

    // Iterates over the present controls in index order.
    class const_iterator {
    public:
        using Inner = typename QMap<int, QPointer<T>>::const_iterator;
        const_iterator(Inner it, Inner end) : m_it(it), m_end(end) { skip(); }
        T *operator*() const { return m_it.value().data(); }
        int index() const { return m_it.key(); }
        const_iterator &operator++()
        {
            ++m_it;
            skip();
            return *this;
        }
        bool operator!=(const const_iterator &o) const { return m_it != o.m_it; }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }

    private:
        void skip()
        {
            while (m_it != m_end && !m_it.value())
                ++m_it;
        }
        Inner m_it, m_end;
    };
    const_iterator begin() const { return {m_controls.cbegin(), m_controls.cend()}; }
    const_iterator end() const { return {m_controls.cend(), m_controls.cend()}; }

private:
    void add(QWidget *window, int index)
    {
        const QString objectName = m_name + QLatin1Char('_') + QString::number(index);
        T *c = window ? window->findChild<T *>(objectName) : nullptr;
        if (!c)
            ControlArrays::reportMissing(window, objectName, T::staticMetaObject.className());
        m_controls.insert(index, c);
    }

    QString m_name;
    QMap<int, QPointer<T>> m_controls;
};
