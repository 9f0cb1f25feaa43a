#ifndef FORMULAIRE_H
#define FORMULAIRE_H

#include "core/Requete.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QTextEdit;
class QVBoxLayout;

// An account's fields in a form: trainees, company contacts and trainers.
struct Compte
{
    QString type;  // "stg", "ent" or "frm"
    QLineEdit *nom = nullptr;
    QLineEdit *prenom = nullptr;
    QLineEdit *mail = nullptr;
    QLineEdit *login = nullptr;
    QLineEdit *mdp = nullptr;
    QLineEdit *confirmation = nullptr;
};

// The form of one record kind, shared by the add and the edit dialog.
// The dialog builds the frame and runs the save convention; the form brings its
// widgets, its checks and its statements.
class Formulaire : public QObject
{
    Q_OBJECT

public:
    // id: the edited row's key, 0 in the add dialog.
    Formulaire(QDialog *fenetre, bool edition, int id);

    // Group boxes into `disposition`; what the kind puts before the main buttons into `boutons`.
    virtual void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) = 0;
    // Checked before the mandatory fields: a choice the form cannot take (refusal text, empty when none).
    virtual QString choixImpossible() const { return QString(); }
    // The labels of the empty mandatory fields, as one text.
    virtual QString champsVides() const = 0;
    // Checked after the mandatory fields: typed values that cannot be stored (refusal text, empty when none).
    virtual QString valeursRefusees() const { return QString(); }
    // Adds only: the refusal text when the record already exists (or the test failed).
    virtual QString doublon() { return QString(); }
    // Insert or update; false when the statement failed.
    virtual bool ecrire() = 0;
    virtual QString texteSucces() const = 0;
    virtual QString texteEchec() const;
    // Fields of the account, for kinds with a login.
    virtual Compte compte() const { return Compte(); }

    bool edition() const { return m_edition; }
    int id() const { return m_id; }
    QDialog *fenetre() const { return m_fenetre; }

    // The save convention of every kind: impossible choice, mandatory fields, refused values,
    // password and confirmation, duplicate, login shared with another account, then the write.
    // Accepts the dialog on success.
    void enregistrer();

    // The empty account fields, as the missing-fields text lists them.
    QString videsCompte() const;

    // Fills login, password and confirmation from the account's names.
    void proposerIdentifiants();
    // Prepares the login mail of the account (template row by kind) in the mail program.
    void envoyerLoginMdp();

protected:
    // True only when the count of `sql` reads back as 0: a count that fails refuses too.
    static bool aucun(const QString &sql, const Valeurs &valeurs);

    // Widgets named for lookup; maximum 0 means no limit.
    static QLineEdit *ligne(const char *nom, int maximum = 0, bool masque = false);
    static QTextEdit *zoneTexte(const char *nom);
    static QCheckBox *coche(const char *nom, const QString &bulle);

    // Shows the remaining characters of a multi-line box next to it.
    void compteur(QTextEdit *zone, int limite, int decalageX = 0) const;
    // Shows `reste` characters left next to `zone` (tool tip of the box and at its place).
    void afficherReste(QTextEdit *zone, int reste, int decalageX) const;
    // Counter kept up to date on every change of the box.
    void suivre(QTextEdit *zone, int limite, int decalageX = 0);

private:
    QDialog *m_fenetre;
    bool m_edition;
    int m_id;
};

// Login proposed from a surname and a first name: the first name's first character,
// the surname without its 7th to 36th characters, lower-cased.
QString loginPropose(const QString &nom, const QString &prenom);
// Login followed by a number from 0 to 999 drawn from the system's random source.
QString motDePassePropose(const QString &login);

// Number of other accounts (trainees, company contacts, trainers) using `login`;
// -1 when it cannot be read. The account `type`/`id` itself is not counted.
int comptesAvecLogin(const QString &login, const QString &type, int id);

// The form of a kind, or nullptr for a kind without one.
Formulaire *creerFormulaire(int typeEntite, QDialog *fenetre, bool edition, int id);

#endif
