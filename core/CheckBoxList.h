#ifndef CHECKBOXLIST_H
#define CHECKBOXLIST_H

#include <QComboBox>
#include <QItemDelegate>

// Draws each item as a check box and edits its ticked state with a real one.
// The state is the item's Qt::UserRole value, a bool.
class CheckBoxListDelegate : public QItemDelegate
{
public:
    explicit CheckBoxListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

// Combo box whose list items carry check boxes. It keeps no state of its own:
// callers add items with user data false and read Qt::UserRole back.
class CheckBoxList : public QComboBox
{
    Q_OBJECT

public:
    explicit CheckBoxList(QWidget *parent = nullptr);
    ~CheckBoxList() override;
};

#endif
