#ifndef FICHIERSCSV_H
#define FICHIERSCSV_H

class QWidget;

// Trainee and company files: ";"-separated, one header line, seven fields a line,
// written in Latin-1 with CR LF line ends. Every chooser and message has `parent` as parent.

// Asks for the file and writes every trainee that has a company, or every company.
void exporterStagiaires(QWidget *parent);
void exporterEntreprises(QWidget *parent);

// Asks for one file and adds its trainees or companies, one transaction for the whole file;
// each refused or failing line gets its own warning.
void importerStagiaires(QWidget *parent);
void importerEntreprises(QWidget *parent);

#endif
