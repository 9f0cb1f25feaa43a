#ifndef MESURE_H
#define MESURE_H

#include <QString>
#include <functional>

// What every benchmark needs: statements run bare, timings and their printing.
namespace Mesure {

// Isolated settings and a fresh test database as the default connection; false, told on stderr, when
// the database cannot be had.
bool preparerBase();

// Runs one statement on the default connection; false, told on stderr, when it fails.
bool sql(const QString &texte);

// Median of `fois` runs of `travail`, in milliseconds; `avant` runs untimed before each.
double mediane(const std::function<void()> &travail, const std::function<void()> &avant = {}, int fois = 3);

// Medians of `fois` runs of the bare work and of the program's, taken in turns so that a change of
// the machine's load weighs on both alike; `avant` runs untimed before each run.
struct Paire
{
    double brut;
    double programme;
};
Paire comparer(const std::function<void()> &brut, const std::function<void()> &programme,
               const std::function<void()> &avant = {}, int fois = 5);

// One result line with its ratio to the bare work measured in the same run.
void ligne(const char *quoi, double ms, double base);

} // namespace Mesure

#endif
