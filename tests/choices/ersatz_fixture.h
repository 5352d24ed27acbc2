#pragma once
// Year groups for the substitute-choice tests.
// "07", area 1: seven subjects Bio, Che, Inf, Mus, Deu, Eng, Kun with the
// catalogue names and base courses of kind WP12 (none for Inf), and Bio 1.
//   abel   Bio/1 Che/2 Inf/3 Mus/4, in Bio 1 and Che 0
//   brandt Bio/1 Mus/2 Inf/3 Che/4, in Bio 0 and Mus 0
//   conrad Inf/1 Che/2 Bio/3 Mus/4 (an inclusion student), in Che 0
//   diehl  no choice row
// "Q1", profiles Bio, Che, Phy (JahrgProfile "Bio, Che, Phy"), each with
// subjects, hours and teachers; profile choices:
//   emde   Bio/1 Che/2 Phy/3, fink Che/1 Bio/2 Phy/3,
//   gross  Che/2 Bio/1 Phy/3 (second choice taken into account)
#include "choices/wahleni_fixture.h"

#include "common/db/Db.h"

namespace ErsatzTest {

struct Sek1 {
    qint64 abel = 0, brandt = 0, conrad = 0, diehl = 0;
    qint64 bio1 = 0;
};

inline Sek1 sek1(const QString &jg = QStringLiteral("07"))
{
    Sek1 s;
    const QStringList faecher {"Bio", "Che", "Inf", "Mus", "Deu", "Eng", "Kun"};
    const QStringList namen {"Biologie", "Chemie", "Informatik", "Musik", "Deutsch", "Englisch", "Kunst"};
    Fixture::yearGroup(jg, "07", {{"JahrgWP12", faecher.join(QLatin1Char(','))}});
    Fixture::klasse(jg, "7a", "a");
    QHash<QString, qint64> basis;
    for (int i = 0; i < faecher.size(); ++i) {
        Fixture::subject(faecher.at(i), namen.at(i));
        if (faecher.at(i) != QLatin1String("Inf"))
            basis.insert(faecher.at(i), Fixture::course(jg, 1, faecher.at(i), "0", "WP12"));
    }
    s.bio1 = Fixture::course(jg, 1, "Bio", "1", "WP12");
    s.abel = Fixture::student(jg, "Abel", "Anna", "7a");
    s.brandt = Fixture::student(jg, "von Brandt", "Ben", "7b");
    s.conrad = Fixture::student(jg, "Conrad", "Clara", "7a", "I");
    s.diehl = Fixture::student(jg, "Diehl", "Dora", "7b");
    Fixture::choiceI(jg, s.abel, 1, {"Bio", "Che", "Inf", "Mus"});
    Fixture::choiceI(jg, s.brandt, 1, {"Bio", "Mus", "Inf", "Che"});
    Fixture::choiceI(jg, s.conrad, 1, {"Inf", "Che", "Bio", "Mus"});
    Fixture::membership(s.abel, s.bio1, jg, 1);
    Fixture::membership(s.abel, basis.value("Che"), jg, 1);
    Fixture::membership(s.brandt, basis.value("Bio"), jg, 1);
    Fixture::membership(s.brandt, basis.value("Mus"), jg, 1);
    Fixture::membership(s.conrad, basis.value("Che"), jg, 1);
    return s;
}

inline void profil(const QString &jg, qint64 nr, const QString &code, const QString &name)
{
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, Pro1Stdn, "
                            "PF1Lehrer, ProfilFach2, Pro2Stdn, PF2Lehrer, ProfilFach3, Pro3Stdn, PF3Lehrer) "
                            "VALUES (?, ?, ?, ?, 'Bio', 4, 'Mei', 'Che', 2, 'Sch', 'Mat', 3, 'Kra')"),
             {nr, jg, name, code});
}

struct Oberstufe {
    qint64 emde = 0, fink = 0, gross = 0;
};

inline Oberstufe profile(const QString &jg = QStringLiteral("Q1"))
{
    Oberstufe o;
    Fixture::yearGroup(jg, "Studienstufe", {{"JahrgProfile", "Bio, Che, Phy"}});
    profil(jg, 3, "Bio", "Biologie");
    profil(jg, 4, "Che", "Chemie");
    profil(jg, 5, "Phy", "Physik");
    Fixture::subject("Bio", "Biologie", 8);
    Fixture::subject("Che", "Chemie", 8);
    Fixture::subject("Phy", "Physik", 8);
    o.emde = Fixture::student(jg, "Emde", "Eva", "Q1");
    o.fink = Fixture::student(jg, "Fink", "Finn", "Q1");
    o.gross = Fixture::student(jg, "Groß", "Gil", "Q1");
    Fixture::choiceI(jg, o.emde, 8, {"Bio", "Che", "Phy"}, {1, 2, 3});
    Fixture::choiceI(jg, o.fink, 8, {"Che", "Bio", "Phy"}, {1, 2, 3});
    Fixture::choiceI(jg, o.gross, 8, {"Che", "Bio", "Phy"}, {2, 1, 3});
    return o;
}

// Size of the course (KursSchZ).
inline int groesse(qint64 kurs)
{
    return Db::scalar(QStringLiteral("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?"), {kurs}).toInt();
}

// Makes every change of the table fail while the condition holds.
inline void sperren(const QString &tabelle, const QString &ereignis, const QString &wann = QStringLiteral("1"))
{
    Db::exec(QStringLiteral("CREATE TRIGGER sperre_%1 BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                 .arg(tabelle, ereignis, wann));
}

} // namespace ErsatzTest
