#include "app/Vorlauf.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

namespace {

void schriftenListeFuellen()
{
    QFontDatabase::families();
    QFontMetrics(QFont()).height();
}

} // namespace

Vorlauf::~Vorlauf() { warten(); }

void Vorlauf::nachAnwendung()
{
    if (!m_nachAnwendung.joinable())
        m_nachAnwendung = std::thread(schriftenListeFuellen);
}

void Vorlauf::warten()
{
    if (m_nachAnwendung.joinable())
        m_nachAnwendung.join();
}
