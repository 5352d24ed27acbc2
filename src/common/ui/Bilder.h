#pragma once
// The program's named pictures. Each accessor loads its picture from the
// resource file once and from then on returns the same shared picture, so
// windows can tell a state by comparing an icon with a named picture
// (Bilder::gleich, or setzeIcon/hatIcon on buttons). A missing file gives
// a null picture and is looked for again at the next request.
#include <QPixmap>
#include <QString>

class QAbstractButton;

namespace Bilder {

QPixmap ArrowButtonLL();
QPixmap ArrowButtonRR();
QPixmap lock();
QPixmap unlock();
QPixmap goEinzel();
QPixmap PfeilLi();
QPixmap go1();
QPixmap tausch();
QPixmap ausgl();
QPixmap ArrowButtonRmin();
QPixmap DataIn();
QPixmap Button();
QPixmap ArrowButtonR();
QPixmap ArrowButtonL();
QPixmap DataDel();
QPixmap ausgl1();
QPixmap laden();
QPixmap w();
QPixmap rein();
QPixmap raus();
QPixmap Kugelorange();
QPixmap Hinweis();
QPixmap InfominiRot();
QPixmap Screen1();
QPixmap plus2mini();
QPixmap minus2mini();
QPixmap print();
QPixmap sehrrot();
QPixmap InfominiRot2();
QPixmap Exit1();
QPixmap gelb();
QPixmap rose();
QPixmap rosa();
QPixmap wahlen11();
QPixmap Shared1();
QPixmap PfeilFrage();
QPixmap ww();
QPixmap goalle2();
QPixmap ButtonQuadr();
QPixmap ButtonQuadrChecked();
QPixmap round2();
QPixmap round1();

// A picture by its accessor's name ("Exit1"); null for an unknown name.
QPixmap byName(const QString &name);
// The file of a picture in the resource folder (":/bilder/Exit.png").
QString fileOf(const QString &name);
// Every picture name, in the order of the list above.
const QStringList &names();

// Identity of pictures: the same loaded picture, not merely equal pixels.
bool gleich(const QPixmap &a, const QPixmap &b);
// Sets a named picture as a button's icon and remembers which it is, so
// hatIcon can read the state back by identity.
void setzeIcon(QAbstractButton *button, const QPixmap &picture);
bool hatIcon(const QAbstractButton *button, const QPixmap &picture);

// Forget loaded pictures (tests). The resource folder stays registered.
void vergessen();

} // namespace Bilder
