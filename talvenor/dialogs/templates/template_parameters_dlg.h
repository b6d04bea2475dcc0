#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/logical_font.h"
#include "platform/ui/message_box_sink.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class kzlClass_DocIni;
class kzlClass_ProgrammaDatabase;

// Page 220 of the profile-template dialog: every template parameter the
// program database's ref_parameter defines, with the value of the selected
// one in the settings being defined. A value goes into the settings when its
// field loses the focus.
class dlg_TemplateParameters : public QWidget {
public:
    static constexpr int resourceId = 220;
    static constexpr int parametersId = 1168;
    static constexpr int omschrijvingId = 1173;
    static constexpr int waardeId = 1228;
    static constexpr int opNeerId = 1009;
    static constexpr int hintId = 1236;
    static constexpr int aanpassenId = 1237;
    static constexpr int voorbeeldId = 1257;

    // Edits a font; true on OK.
    using FontKiezer = std::function<bool(platform::LogicalFont& font)>;

    explicit dlg_TemplateParameters(QWidget* parent = nullptr);

    void SetTemplate(kzlClass_DocIni* instellingen) { m_pInstellingen = instellingen; }
    void SetDatabase(kzlClass_ProgrammaDatabase* database) { m_pDatabase = database; }
    void SetSecondaryDatabase(long database) { m_nDatabase = database; }
    void SetMeldingen(platform::MessageSink* meldingen) { m_pMeldingen = meldingen; }
    // The font dialog by default.
    void SetFontKiezer(FontKiezer kiezer) { m_FontKiezer = std::move(kiezer); }

    // Fills the list from ref_parameter and selects the first parameter.
    void OnInitDialog();
    void OnParameterGekozen();
    // The value field lost the focus: writes the value back.
    void OnWaardeVerlaten();
    // The link lists open their link dialogs over the program database, a
    // font its font dialog.
    void OnAanpassen();
    void OnOpNeer(int stap);

    long GetParameterId() const { return m_nParameterId; }

private:
    int Code() const;
    void ZetControls();
    platform::MessageSink& Meldingen() { return m_pMeldingen ? *m_pMeldingen : m_EigenMeldingen; }

    QListWidget* m_pParameters;
    QPlainTextEdit* m_pOmschrijving;
    QLineEdit* m_pWaarde;
    QWidget* m_pOpNeer;
    QLabel* m_pHint;
    QPushButton* m_pAanpassen;
    QTextEdit* m_pVoorbeeld;

    kzlClass_DocIni* m_pInstellingen = nullptr;
    kzlClass_ProgrammaDatabase* m_pDatabase = nullptr;
    long m_nParameterId = 0;
    long m_nType = 0;
    std::string m_Factor;
    long m_nDatabase = 1;
    platform::MessageSink* m_pMeldingen = nullptr;
    platform::ui::MessageBoxSink m_EigenMeldingen;
    FontKiezer m_FontKiezer;
};
