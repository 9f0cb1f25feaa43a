#ifndef FENVOIR_H
#define FENVOIR_H

#include <QDialog>
#include <QHash>
#include <QVariant>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSqlQuery;

// Read-only sheet of a trainee (kind 0), a company (kind 1) or a CEFR level (kind 6).
// Staff get the full sheet, every other user the restricted one.
class FenVoir : public QDialog
{
    Q_OBJECT

public:
    FenVoir(int typeEntite, int idEntite, QWidget *parent);

    int typeEntite() const { return m_typeEntite; }
    int idEntite() const { return m_idEntite; }
    int idEntreprise() const { return m_idEntreprise; }

    // Embedded as the trainee's home screen, the sheet does not close on Escape.
    void reject() override;

private slots:
    void copier(int champs);
    void ouvrirEntreprise();
    void editerStagiaire();
    void Imprimer();

private:
    void creerFiche();
    void creerFicheRestreinte();
    void creerStagiaire(bool restreinte);
    void creerEntreprise();
    void creerCecr();
    // Runs the kind's statement on its first row; warns and returns false when it fails.
    bool lire(QSqlQuery &requete, const QString &sql);
    // A value of the row read, empty when there is none.
    static QVariant valeur(const QSqlQuery &requete, int colonne);

    QLabel *etiquette(const QVariant &valeur);
    QWidget *zoneTexte(const QVariant &valeur);
    QPushButton *boutonCopier(int champs, const QString &texte, int largeur);
    // One form row: the value with its copy button (none when champs < 0) and what follows it.
    void ligne(QFormLayout *grille, const QString &libelle, QWidget *valeur, int champs,
               QWidget *suite = nullptr);
    // A form row per value of the row read: label, column, copy number, text area or label.
    struct Rangee
    {
        QString libelle;
        int colonne;
        int champs;
        bool zone = false;
    };
    void lignes(QFormLayout *grille, const QSqlQuery &requete, const QList<Rangee> &rangees);
    // "&Imprimer" at the left when asked, "&Fermer" at the right.
    QHBoxLayout *rangeeBoutons(bool imprimer);

    int m_typeEntite;
    int m_idEntite;
    int m_idEntreprise = 0;
    bool m_copieAGauche = false;

    // The widget each copy number reads.
    QHash<int, QWidget *> m_champs;
    QLabel *m_rue = nullptr;
    QLabel *m_cp = nullptr;
    QLabel *m_ville = nullptr;

    QPushButton *m_voir = nullptr;
    QPushButton *m_editer = nullptr;
    QPushButton *m_imprimer = nullptr;
    QPushButton *m_fermer = nullptr;
};

#endif
