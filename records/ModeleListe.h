#ifndef MODELELISTE_H
#define MODELELISTE_H

#include "core/Requete.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVector>

// Read-only result of a list statement, fetched whole so that sorting and filtering
// see every row, not only the first ones.
class ModeleListe : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Runs the statement; on failure the list is empty and false is returned.
    bool charger(const QString &sql, const Valeurs &valeurs = {});
    void setTitres(const QStringList &titres);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Stable sort of the rows on one column's stored values.
    void sort(int colonne, Qt::SortOrder ordre = Qt::AscendingOrder) override;

    const QVariant &valeur(int ligne, int colonne) const { return m_valeurs.at(qsizetype(ligne) * m_colonnes + colonne); }
    // Text of all columns of a row, for filtering.
    const QString &texteLigne(int ligne) const { return m_textes.at(ligne); }

private:
    QVector<QVariant> m_valeurs;  // row after row
    int m_nombre = 0;
    QVector<QString> m_textes;
    QStringList m_titres;
    int m_colonnes = 0;
};

// Case-insensitive filter over all columns at once, on the texts the model prepared.
// Sorting is left to the model, so a new filter text never sorts again.
class FiltreListe : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void sort(int colonne, Qt::SortOrder ordre = Qt::AscendingOrder) override;

public slots:
    // Keeps the rows whose text holds `texte`, whatever the case.
    void filtrer(const QString &texte);

protected:
    bool filterAcceptsRow(int ligne, const QModelIndex &parent) const override;

private:
    QString m_texte;
};

#endif
