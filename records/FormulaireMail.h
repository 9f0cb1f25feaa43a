#ifndef FORMULAIREMAIL_H
#define FORMULAIREMAIL_H

#include "records/Formulaire.h"

#include <QPointer>

class QComboBox;

// Mail template form, with the editor of the signature (row 0 of `mail`).
class FormulaireMail : public Formulaire
{
    Q_OBJECT

public:
    using Formulaire::Formulaire;

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;
    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;

public slots:
    void voirSignature();
    void modifierSignature();

private:
    void charger();

    QLineEdit *m_nom = nullptr;
    QComboBox *m_destinataire = nullptr;
    QLineEdit *m_sujet = nullptr;
    QTextEdit *m_corps = nullptr;
    // Set while the signature dialog is open.
    QPointer<QDialog> m_signature;
    QTextEdit *m_texteSignature = nullptr;
};

#endif
