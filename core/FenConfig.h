/*
 * Declares the database settings dialog: four line edits and two buttons, built and wired in its
 * constructor.
 */
#ifndef FENCONFIG_H
#define FENCONFIG_H

#include <QDialog>

class QLineEdit;
class QPushButton;

// Settings dialog of the database connection.
class FenConfig : public QDialog
{
    Q_OBJECT

public:
    explicit FenConfig(QWidget *parent = nullptr);

public slots:
    void enregistrerConfig();

private:
    QLineEdit *m_ip;
    QLineEdit *m_nom;
    QLineEdit *m_login;
    QLineEdit *m_mdp;
    QPushButton *m_fermer;
    QPushButton *m_enregistrer;
};

#endif
