#ifndef ONGLET_H
#define ONGLET_H

#include <QModelIndex>
#include <QWidget>

class ModeleListe;
class QPushButton;
class FiltreListe;
class QTableView;

// Tab page listing one kind of record.
class Onglet : public QWidget
{
    Q_OBJECT

public:
    Onglet(int typeEntite, const QString &cle);

    FiltreListe *getProxy() const { return m_proxy; }
    QTableView *vue() const { return m_vue; }
    void actualiser();

    // Row id (column 0) of a row of the view, -1 when there is none.
    int idLigne(const QModelIndex &index) const;

private slots:
    void ajouter();
    void voir();
    void voirSimple();
    void editer();
    void supprimer();
    void actualiserBtn(const QModelIndex &index);
    void actualiserBtnSimple(const QModelIndex &index);
    void clickModel(const QModelIndex &index);
    void voirEntite(const QModelIndex &index);
    void voirEntiteSimple(const QModelIndex &index);

private:
    void construirePage();
    void construirePageSimple();
    void preparerVue();
    // Model, proxy and view settings shared by both forms of the page.
    void afficher(const QList<int> &cachees, const QList<QPair<int, int>> &largeurs, bool alternance);
    void trier();
    QString texte(int ligne, int colonne) const;
    // Runs the sheet of a record modally and maximised.
    void ouvrirFiche(int typeEntite, int id);
    void ouvrirLien(const QUrl &lien);

    int m_typeEntite;
    QString m_cle;
    int m_idConnecte;
    QString m_typeConnecte;
    int m_accesConnecte;
    bool m_simple = false;

    QPushButton *m_voir = nullptr;
    QPushButton *m_editer = nullptr;
    QPushButton *m_ajouter = nullptr;
    QPushButton *m_supprimer = nullptr;
    QPushButton *m_quitter = nullptr;
    ModeleListe *m_modele = nullptr;
    QTableView *m_vue = nullptr;
    FiltreListe *m_proxy = nullptr;
};

#endif
