#pragma once
// A small school whose questions and lists must tell students apart: two
// upper-secondary year groups, V27 made before S2, and a lower-secondary
// one, each with its lists; twins in S2 (no class) and in 07 (7a and 7b).
// Students numbered 1 to 7 in this order: Berg (V27); Otto, Otto, Nowak
// (S2); Otto 7a, Otto 7b, Abel 7a (07).
#include "support/TestEnv.h"

#include <utility>

namespace Zwillingsschule {

inline void anlegen()
{
    for (const auto &[code, name] : {std::pair {"Deu", "Deutsch"}, {"Mat", "Mathematik"}, {"Fra", "Französisch"},
                                     {"Inf", "Informatik"}, {"Tec", "Technik"}, {"Kun", "Kunst"}})
        Fixture::subject(QString::fromUtf8(code), QString::fromUtf8(name));
    Fixture::subject("Vol", "Volleyball", 7);
    Fixture::subject("P01", "Profil eins", 8);
    Fixture::yearGroup("V27", "Vorstufe", {{"JahrgVS", "Deu, Mat"}});
    Fixture::yearGroup("S2", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}, {"JahrgSport", "Vol"}, {"JahrgProfile", "P01"}});
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}, {"JahrgWP34", "Inf"}, {"JahrgVS", "Deu, Mat"}, {"JahrgWPA1", "Tec"},
                                   {"JahrgWPA2", "Kun"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("07", "7b", "b");
    Fixture::student("V27", "Berg", "Ben");
    Fixture::student("S2", "Otto", "Elias");
    Fixture::student("S2", "Otto", "Elias");
    Fixture::student("S2", "Nowak", "Lena");
    Fixture::student("07", "Otto", "Elias", "7a");
    Fixture::student("07", "Otto", "Elias", "7b");
    Fixture::student("07", "Abel", "Anna", "7a");
}

} // namespace Zwillingsschule
