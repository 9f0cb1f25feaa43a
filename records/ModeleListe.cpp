#include "records/ModeleListe.h"

#include <QDate>
#include <QLocale>
#include <QSqlRecord>

bool ModeleListe::charger(const QString &sql, const Valeurs &valeurs)
{
    beginResetModel();
    m_lignes.clear();
    m_textes.clear();
    m_colonnes = 0;

    QSqlQuery q;
    q.setForwardOnly(true);
    const bool ok = executer(q, sql, valeurs);
    if (ok) {
        m_colonnes = q.record().count();
        while (q.next()) {
            QVector<QVariant> ligne(m_colonnes);
            QString texte;
            for (int c = 0; c < m_colonnes; ++c) {
                ligne[c] = q.value(c);
                if (c > 0)
                    texte += QChar(0x1f);
                texte += ligne[c].toString();
            }
            m_lignes.append(std::move(ligne));
            m_textes.append(texte.toLower());
        }
    }
    endResetModel();
    return ok;
}

void ModeleListe::setTitres(const QStringList &titres)
{
    m_titres = titres;
    if (m_colonnes > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_colonnes - 1);
}

int ModeleListe::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

int ModeleListe::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_colonnes;
}

QVariant ModeleListe::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return m_lignes.at(index.row()).at(index.column());
}

QVariant ModeleListe::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_titres.size())
        return m_titres.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool FiltreListe::filterAcceptsRow(int ligne, const QModelIndex &parent) const
{
    const QRegularExpression &motif = filterRegularExpression();
    if (motif.pattern().isEmpty())
        return true;
    const auto *modele = qobject_cast<const ModeleListe *>(sourceModel());
    if (!modele)
        return QSortFilterProxyModel::filterAcceptsRow(ligne, parent);
    return motif.match(modele->texteLigne(ligne)).hasMatch();
}

bool FiltreListe::lessThan(const QModelIndex &gauche, const QModelIndex &droite) const
{
    const auto *modele = qobject_cast<const ModeleListe *>(sourceModel());
    if (!modele)
        return QSortFilterProxyModel::lessThan(gauche, droite);
    // Straight from the stored values: sorting 100,000 rows must not go through data().
    const QVariant &a = modele->valeur(gauche.row(), gauche.column());
    const QVariant &b = modele->valeur(droite.row(), droite.column());
    const int ta = a.typeId();
    if (ta == b.typeId()) {
        switch (ta) {
        case QMetaType::QString:
            return *static_cast<const QString *>(a.constData()) < *static_cast<const QString *>(b.constData());
        case QMetaType::Int: return a.toInt() < b.toInt();
        case QMetaType::LongLong: return a.toLongLong() < b.toLongLong();
        case QMetaType::Double: return a.toDouble() < b.toDouble();
        default: break;
        }
    }
    return QSortFilterProxyModel::lessThan(gauche, droite);
}
