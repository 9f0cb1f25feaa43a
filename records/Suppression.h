#ifndef SUPPRESSION_H
#define SUPPRESSION_H

class QWidget;

// Asks for confirmation, deletes the record of kind `typeEntite` (0..15, the record-kind table) whose row id is `id`,
// reports the outcome; true when the record was deleted (the page then reloads its list).
// A module or competence already gone from the database also gives true, after a warning.
bool supprimerEnregistrement(QWidget *parent, int typeEntite, int id);

#endif
