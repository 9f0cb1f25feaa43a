/*
 * Timing helpers shared by the benchmarks. preparerBase readies settings and a test database
 * before any statement, sql runs one statement on the default connection, and mediane and comparer
 * time callbacks with a monotonic timer and keep the median. ligne prints one result with its
 * ratio to the bare time.
 */
#include "Mesure.h"
#include "support/Banc.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QVector>
#include <algorithm>
#include <cstdio>

namespace Mesure {

bool preparerBase()
{
    Banc::isolerReglages();
    QString raison;
    if (Banc::preparerBase(&raison))
        return true;
    std::fprintf(stderr, "base indisponible : %s\n", qPrintable(raison));
    return false;
}

bool sql(const QString &texte)
{
    QSqlQuery q;
    if (!q.exec(texte)) {
        std::fprintf(stderr, "échec : %s\n", qPrintable(texte));
        return false;
    }
    return true;
}

double mediane(const std::function<void()> &travail, const std::function<void()> &avant, int fois)
{
    QVector<double> t;
    for (int i = 0; i < fois; ++i) {
        if (avant)
            avant();
        QElapsedTimer chrono;
        chrono.start();
        travail();
        t << chrono.nsecsElapsed() / 1e6;
    }
    // After sorting, index size/2 is the middle run for an odd count (3 runs: index 1) and the
    // upper middle one for an even count. fois must be at least 1.
    std::sort(t.begin(), t.end());
    return t.at(t.size() / 2);
}

Paire comparer(const std::function<void()> &brut, const std::function<void()> &programme,
               const std::function<void()> &avant, int fois)
{
    QVector<double> b;
    QVector<double> p;
    for (int i = 0; i < fois; ++i) {
        // Each call times a single run, alternating bare and program. With fois 5, index 2 of each
        // sorted list is kept.
        b << mediane(brut, avant, 1);
        p << mediane(programme, avant, 1);
    }
    std::sort(b.begin(), b.end());
    std::sort(p.begin(), p.end());
    return {b.at(fois / 2), p.at(fois / 2)};
}

void ligne(const char *quoi, double ms, double base)
{
    std::printf("%-45s %9.1f ms   (x%.2f du brut, %.1f ms)\n", quoi, ms, base > 0 ? ms / base : 0.0, base);
    std::fflush(stdout);
}

} // namespace Mesure
