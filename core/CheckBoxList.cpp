/*
 * A combo box whose popup list draws and edits its items as check boxes. The delegate paints each
 * item from its Qt::UserRole bool. Because the view's edit trigger is CurrentChanged, moving onto
 * an item opens a real QCheckBox editor over it. setModelData then writes the editor's text and
 * ticked state back in one setItemData call.
 */
#include "core/CheckBoxList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QStyle>
#include <QStyleOptionButton>

CheckBoxListDelegate::CheckBoxListDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void CheckBoxListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const bool coche = index.data(Qt::UserRole).toBool();
    const QString texte = index.data(Qt::DisplayRole).toString();

    // Only the check box: the view's state, font and palette are ignored.
    QStyleOptionButton bouton;
    bouton.state = (coche ? QStyle::State_On : QStyle::State_Off) | QStyle::State_Enabled;
    bouton.text = texte;
    bouton.rect = option.rect;

    QApplication::style()->drawControl(QStyle::CE_CheckBox, &bouton, painter, nullptr);
}

QWidget *CheckBoxListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &) const
{
    return new QCheckBox(parent);
}

void CheckBoxListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The editor always comes from createEditor, which only returns a QCheckBox.
    auto *caseACocher = static_cast<QCheckBox *>(editor);
    caseACocher->setText(index.data(Qt::DisplayRole).toString());
    caseACocher->setChecked(index.data(Qt::UserRole).toBool());
}

void CheckBoxListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    auto *caseACocher = static_cast<QCheckBox *>(editor);
    QMap<int, QVariant> donnees;
    donnees.insert(Qt::DisplayRole, caseACocher->text());
    donnees.insert(Qt::UserRole, caseACocher->isChecked());
    model->setItemData(index, donnees);
}

void CheckBoxListDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

CheckBoxList::CheckBoxList(QWidget *parent)
    : QComboBox(parent)
{
    view()->setItemDelegate(new CheckBoxListDelegate(this));
    // Making an item current is enough to open its editor, so one click or arrow key can toggle
    // it.
    view()->setEditTriggers(QAbstractItemView::CurrentChanged);
}

CheckBoxList::~CheckBoxList() = default;
