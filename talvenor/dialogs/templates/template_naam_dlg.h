#pragma once

#include <QDialog>
#include <string>

#include "platform/message_sink.h"

class QLineEdit;

// Dialog 197 "Template naam": the name of a new profile template. OK with a
// name that is empty or only blanks is told and keeps the dialog open.
class dlg_TemplateNaam : public QDialog {
public:
    static constexpr int resourceId = 197;
    static constexpr int naamId = 1202;
    static constexpr int okId = 1;
    static constexpr int annulerenId = 2;

    explicit dlg_TemplateNaam(QWidget* parent = nullptr);

    // Who answers the box; a message box over the dialog by default.
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }
    // 1 after OK, 2 after a cancel.
    int DoModal();
    // OK: false when the name was refused.
    bool OnOK();
    std::string GetNaam() const { return m_Naam; }

private:
    QLineEdit* m_pNaam;
    std::string m_Naam;
    platform::MessageSink* m_pMeldingen = nullptr;
};
