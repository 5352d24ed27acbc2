/*
 * Loads the named pictures from PNG resources on request and keeps them in three shared tables:
 * name to picture, cache key to name, and the keys of pictures already masked. Identity rests on
 * QPixmap::cacheKey first and on the name second, so a picture and its masked copy count as one.
 * The accessors and byName go through load, which fills the first two tables; weissDurchsichtig
 * replaces a loaded picture by its masked copy. The tables have no lock and QPixmap needs a
 * QGuiApplication, so calls belong on the GUI thread once that exists.
 */
#include "common/ui/Bilder.h"

#include <QAbstractButton>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QSet>

// Registers the resource file of the static library with Qt's resource
// system; has to be called from outside any namespace.
static void initPictureResources() { Q_INIT_RESOURCE(bilder); }

namespace Bilder {

namespace {

struct Entry {
    const char *name;
    const char *file;
};

// Name and file of every picture; five have a file of another name.
const Entry kEntries[] = {
    {"ArrowButtonLL", "ArrowButtonLL.png"}, {"ArrowButtonRR", "ArrowButtonRR.png"},
    {"lock", "lock.png"},                   {"unlock", "unlock.png"},
    {"goEinzel", "goEinzel.png"},           {"PfeilLi", "PfeilLi.png"},
    {"go1", "go1.png"},                     {"tausch", "tausch.png"},
    {"ausgl", "ausgl.png"},                 {"ArrowButtonRmin", "ArrowButtonRmin.png"},
    {"DataIn", "DataIn.png"},               {"Button", "+Button.png"},
    {"ArrowButtonR", "ArrowButtonR.png"},   {"ArrowButtonL", "ArrowButtonL.png"},
    {"DataDel", "DataDel.png"},             {"ausgl1", "ausgl1.png"},
    {"laden", "laden.png"},                 {"w", "w.png"},
    {"rein", "rein.png"},                   {"raus", "raus.png"},
    {"Kugelorange", "Kugelorange.png"},     {"Hinweis", "Hinweis.png"},
    {"InfominiRot", "InfominiRot.png"},     {"Screen1", "Screen.png"},
    {"plus2mini", "plus2mini.png"},         {"minus2mini", "minus2mini.png"},
    {"print", "print.png"},                 {"sehrrot", "sehrrot.png"},
    {"InfominiRot2", "InfominiRot2.png"},   {"Exit1", "Exit.png"},
    {"gelb", "gelb.png"},                   {"rose", "rose.png"},
    {"rosa", "rosa.png"},                   {"wahlen11", "wahlen1.png"},
    {"Shared1", "Shared.png"},              {"PfeilFrage", "PfeilFrage.png"},
    {"ww", "ww.png"},                       {"goalle2", "goalle2.png"},
    {"ButtonQuadr", "ButtonQuadr.png"},     {"ButtonQuadrChecked", "ButtonQuadrChecked.png"},
    {"round2", "round2.png"},               {"round1", "round1.png"},
};

QHash<QString, QPixmap> &pictureSlots()
{
    static QHash<QString, QPixmap> s;
    return s;
}

// The name of every loaded or marked named picture, by cache key: the
// marked picture is still the same named picture.
QHash<qint64, QString> &namesByKey()
{
    static QHash<qint64, QString> n;
    return n;
}

// Cache keys of pictures that are marked white-transparent.
QSet<qint64> &markedKeys()
{
    static QSet<qint64> m;
    return m;
}

// An unknown a fails the first test; an unknown b yields an empty string, which equals no stored
// name. Two unnamed pictures therefore never match here.
bool sameNamedPicture(qint64 a, qint64 b)
{
    const auto &n = namesByKey();
    const auto ia = n.constFind(a);
    return ia != n.constEnd() && n.value(b) == *ia;
}

const char *kIconKey = "ordalisBild";

QPixmap load(const char *name)
{
    static bool registered = false;
    if (!registered) {
        initPictureResources();
        registered = true;
    }
    auto &s = pictureSlots();
    const QString key = QString::fromLatin1(name);
    auto it = s.constFind(key);
    if (it != s.constEnd())
        return *it;
    // All pictures are PNG files: read as such, without asking every image
    // format plug-in (and loading each with its libraries) first.
    QImageReader leser(fileOf(key), "png");
    leser.setAutoDetectImageFormat(false);
    const QPixmap pic = QPixmap::fromImage(leser.read());
    // A missing picture is looked for again next time.
    if (!pic.isNull()) {
        s.insert(key, pic);
        // This key stays listed after a masked copy has taken the slot, so icons set earlier still
        // match by name.
        namesByKey().insert(pic.cacheKey(), key);
    }
    return pic;
}

} // namespace

// "Button" gives ":/bilder/+Button.png"; an unlisted name gives a null string, from which load can
// only get a null picture.
QString fileOf(const QString &name)
{
    for (const Entry &e : kEntries)
        if (name == QLatin1String(e.name))
            return QStringLiteral(":/bilder/") + QString::fromLatin1(e.file);
    return QString();
}

const QStringList &names()
{
    static const QStringList list = [] {
        QStringList l;
        for (const Entry &e : kEntries)
            l << QString::fromLatin1(e.name);
        return l;
    }();
    return list;
}

// The table is searched first, so an unlisted name never reaches load.
QPixmap byName(const QString &name)
{
    for (const Entry &e : kEntries)
        if (name == QLatin1String(e.name))
            return load(e.name);
    return QPixmap();
}

// Two null pictures are not the same picture: a null a always gives false.
bool gleich(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && (a.cacheKey() == b.cacheKey() || sameNamedPicture(a.cacheKey(), b.cacheKey()));
}

// Returns the picture with its pure white pixels transparent; near-white ones stay opaque. For a
// named picture the copy also becomes what load returns from then on.
QPixmap weissDurchsichtig(const QPixmap &picture)
{
    if (picture.isNull() || markedKeys().contains(picture.cacheKey()))
        return picture;
    // The copy shares its pixels until setMask detaches it, so the caller's picture keeps its look
    // and its key.
    QPixmap marked = picture;
    marked.setMask(picture.createMaskFromColor(Qt::white, Qt::MaskInColor));
    // Has to come after setMask, since only then does the copy have its own key. The test at the
    // top finds it and returns a masked picture unchanged.
    markedKeys().insert(marked.cacheKey());
    const auto name = namesByKey().constFind(picture.cacheKey());
    if (name != namesByKey().constEnd()) {
        // Copied out because the insert on the next line may rehash the table and invalidate the
        // iterator.
        const QString n = *name;
        namesByKey().insert(marked.cacheKey(), n);
        pictureSlots().insert(n, marked);
    }
    return marked;
}

void setzeIcon(QAbstractButton *button, const QPixmap &picture)
{
    if (!button)
        return;
    button->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    // An invalid QVariant removes the dynamic property, so a button with a cleared icon matches no
    // picture in hatIcon.
    button->setProperty(kIconKey, picture.isNull() ? QVariant() : QVariant(picture.cacheKey()));
}

// Reads the key stored by setzeIcon, not the icon itself; an icon changed through setIcon alone
// goes unnoticed.
bool hatIcon(const QAbstractButton *button, const QPixmap &picture)
{
    if (!button || picture.isNull())
        return false;
    const QVariant v = button->property(kIconKey);
    // If a button got "lock" under key 5 and masking then made key 9 the current "lock", the keys
    // differ but both lead to the same name: true.
    return v.isValid() && (v.toLongLong() == picture.cacheKey() || sameNamedPicture(v.toLongLong(), picture.cacheKey()));
}

// Buttons keep their stored keys, but these no longer lead to a name, so they do not match
// pictures loaded afterwards.
void vergessen()
{
    pictureSlots().clear();
    namesByKey().clear();
    markedKeys().clear();
}

// The argument is both the function's name and, as #n, the key for load, so it must be spelt as in
// kEntries.
#define ORDALIS_PICTURE(n) \
    QPixmap n() { return load(#n); }
ORDALIS_PICTURE(ArrowButtonLL)
ORDALIS_PICTURE(ArrowButtonRR)
ORDALIS_PICTURE(lock)
ORDALIS_PICTURE(unlock)
ORDALIS_PICTURE(goEinzel)
ORDALIS_PICTURE(PfeilLi)
ORDALIS_PICTURE(go1)
ORDALIS_PICTURE(tausch)
ORDALIS_PICTURE(ausgl)
ORDALIS_PICTURE(ArrowButtonRmin)
ORDALIS_PICTURE(DataIn)
ORDALIS_PICTURE(Button)
ORDALIS_PICTURE(ArrowButtonR)
ORDALIS_PICTURE(ArrowButtonL)
ORDALIS_PICTURE(DataDel)
ORDALIS_PICTURE(ausgl1)
ORDALIS_PICTURE(laden)
ORDALIS_PICTURE(w)
ORDALIS_PICTURE(rein)
ORDALIS_PICTURE(raus)
ORDALIS_PICTURE(Kugelorange)
ORDALIS_PICTURE(Hinweis)
ORDALIS_PICTURE(InfominiRot)
ORDALIS_PICTURE(Screen1)
ORDALIS_PICTURE(plus2mini)
ORDALIS_PICTURE(minus2mini)
ORDALIS_PICTURE(print)
ORDALIS_PICTURE(sehrrot)
ORDALIS_PICTURE(InfominiRot2)
ORDALIS_PICTURE(Exit1)
ORDALIS_PICTURE(gelb)
ORDALIS_PICTURE(rose)
ORDALIS_PICTURE(rosa)
ORDALIS_PICTURE(wahlen11)
ORDALIS_PICTURE(Shared1)
ORDALIS_PICTURE(PfeilFrage)
ORDALIS_PICTURE(ww)
ORDALIS_PICTURE(goalle2)
ORDALIS_PICTURE(ButtonQuadr)
ORDALIS_PICTURE(ButtonQuadrChecked)
ORDALIS_PICTURE(round2)
ORDALIS_PICTURE(round1)
#undef ORDALIS_PICTURE

} // namespace Bilder
